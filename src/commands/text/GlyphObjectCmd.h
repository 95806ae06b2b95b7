#pragma once
// "Edit Attached Object": the settings of an object anchored in text (how
// it sits inline or floats). Undo gives the old settings back and, after a
// change to inline scaled with the font, the object's old size and its
// distances from text too.
#include "commands/SelectionCmd.h"
#include "platform/geometry/CRect.h"
#include "platform/kernel/CRefCount.h"
#include "text/AnchoredObjectSettings.h"

class GlyphObject;
namespace Story {
class CStory;
}

class GlyphObjectCmd : public SelectionCmd {
public:
    // The anchoring glyph is given: an anchored object does not lead back to
    // its glyph. The story (may be null) is laid out again after each run.
    GlyphObjectCmd(GlyphObject* glyph, Story::CStory* story, const AnchoredObjectSettings& settings);
    std::wstring GetDescription(int) const override { return L"Edit Attached Object"; }
    void DoSelection(Selection& selection) override;
    void Undo() override;
    void Redo() override;

private:
    void Apply(const AnchoredObjectSettings& settings);
    void RestoreSizeAndDistances();

    Kernel::CPtr<GlyphObject> m_glyph;
    Story::CStory* m_story; // not owned
    AnchoredObjectSettings m_new;
    AnchoredObjectSettings m_old;
    CRect m_oldBox;       // the object's box under its own transform, without its line
    CRect m_oldDistances; // from text: left, top, right, bottom
};
