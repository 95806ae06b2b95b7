#pragma once
// Replaces colours in a set of objects: in their fills and line fills, in
// the colour maps of pictures and in the colours that objects keep as
// properties. Given a list of (source, replacement) pairs and walked over a
// selection; a replaced colour keeps the tint of the colour it replaces.
#include "platform/graphics/CColourReplaceVisitor.h"
#include "visitors/Visitor.h"

#include <memory>
#include <utility>
#include <vector>

namespace OrvelGDI {
class CColour;
class CColourMapper;
class CFill;
} // namespace OrvelGDI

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

    int GetReplacementCount() const { return m_count; }

protected:
    // A copy of the fill takes the replacements; the changed copy, or null.
    std::unique_ptr<OrvelGDI::CFill> Replaced(const OrvelGDI::CFill* fill);
    int m_count = 0;

private:
    std::vector<std::pair<std::unique_ptr<OrvelGDI::CColour>, std::unique_ptr<OrvelGDI::CColour>>> m_mappings;
};
