#pragma once
// The object anchored in text at one place is replaced by another; each run
// exchanges the anchored object with the one the command holds. The object
// out of the text belongs to the command and goes with it.
#include "commands/DocumentCmd.h"
#include "platform/kernel/CRefCount.h"

#include <memory>

class DrawObject;
class GlyphObject;
namespace Story {
class CStory;
}

class ReplaceGlyphObjectCmd : public DocumentCmd {
public:
    // owner: the text object holding the story (may be null); story: laid
    // out again after each run (may be null).
    ReplaceGlyphObjectCmd(DrawObject* owner, Story::CStory* story, GlyphObject* glyph,
                          std::unique_ptr<DrawObject> object, std::wstring description);
    ~ReplaceGlyphObjectCmd() override;

    std::wstring GetDescription(int) const override { return m_description; }
    void Do() override { Redo(); }
    void Undo() override { Redo(); }
    void Redo() override;

private:
    DrawObject* m_owner;    // not owned
    Story::CStory* m_story; // not owned
    Kernel::CPtr<GlyphObject> m_glyph;
    std::unique_ptr<DrawObject> m_object; // the one not anchored now
    std::wstring m_description;
};
