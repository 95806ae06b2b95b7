#pragma once
// Replaces colours in a set of objects: in their fills and line fills, in
// the colour maps of pictures and in the colours that objects keep as
// properties. Given a list of (source, replacement) pairs and walked over a
// selection; a replaced colour keeps the tint of the colour it replaces.
#include "platform/graphics/CColourReplaceVisitor.h"
#include "visitors/Visitor.h"

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace OrvelGDI {
class CColour;
class CColourMapper;
class CFill;
} // namespace OrvelGDI

namespace Story {
class CAttsDelta;
class CStory;
class CStyleSheet;
} // namespace Story

class KDColourReplaceVisitor : public OrvelGDI::CColourReplaceVisitor, public Visitor {
public:
    KDColourReplaceVisitor();
    ~KDColourReplaceVisitor() override;

    // Copies of both; ignored when either is null. The first mapping whose
    // source equals a colour applies.
    void AddMapping(const OrvelGDI::CColour* source, const OrvelGDI::CColour* replacement);

    bool ReplaceColour(std::unique_ptr<OrvelGDI::CColour>& colour) override;
    const OrvelGDI::CColour* FindReplacement(const OrvelGDI::CColour& colour) const override;
    // The map's colours replaced in place; true when any was.
    bool ReplaceColourMap(OrvelGDI::CColourMapper& map);

    // Fill and line fill, then the generic visit (menu designs are not
    // visited).
    int VisitDrawObject(Visited<DrawObject> object) override;
    // A group's own fill is left; its members are walked.
    int VisitGroupObject(Visited<GroupObject> group) override;
    int VisitLogoObject(Visited<LogoObject> logo) override;
    int VisitPictureObject(Visited<PictureObject> picture) override;
    // As any object; a new fill leaves an open curve's fill hidden or shown
    // as it was.
    int VisitPolyCurveObject(Visited<PolyCurveObject> curve) override;
    // The text colours of the frame's story (once per walk for frames
    // linked into one story), then the frame itself.
    int VisitFrame(Visited<Frame> frame) override;
    // The text colours of the story (text on a path: of each run's story);
    // the object's own fill and line are not part of its look.
    int VisitArtTextObject(Visited<ArtTextObject> text) override;

    // Colours and rule fills of the story's paragraphs, runs and paragraph
    // styles; false when the story was filtered before in this walk.
    bool FilterStory(Story::CStory& story);

    int GetReplacementCount() const { return m_count; }

protected:
    // A copy of the fill takes the replacements; the changed copy, or null.
    std::unique_ptr<OrvelGDI::CFill> Replaced(const OrvelGDI::CFill* fill);
    int m_count = 0;

    // The object attributes of the change whose colours were replaced, as a
    // change to lay over it; false when none was.
    bool FilteredAtts(const Story::CAttsDelta& atts, Story::CAttsDelta& replaced);
    void FilterStyle(Story::CStyleSheet& sheet, const std::wstring& name);

private:
    std::vector<std::pair<std::unique_ptr<OrvelGDI::CColour>, std::unique_ptr<OrvelGDI::CColour>>> m_mappings;
    // Stories and styles already filtered: a colour replaced twice could
    // chain through two mappings.
    std::set<const Story::CStory*> m_stories;
    std::set<std::pair<const Story::CStyleSheet*, std::wstring>> m_styles;
};
