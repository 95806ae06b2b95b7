#include "visitors/KDColourReplaceVisitor.h"

#include "objects/PictureObject.h"
#include "objects/shapes/GroupObject.h"
#include "objects/shapes/LogoObject.h"
#include "platform/graphics/CColour.h"
#include "platform/graphics/CColourMapper.h"
#include "platform/graphics/CFill.h"

using OrvelGDI::CColour;
using OrvelGDI::CFill;

KDColourReplaceVisitor::KDColourReplaceVisitor()
    : Visitor(VISIT_HIDDEN_PANELS | VISIT_3D_CHILDREN | VISIT_DESIGNS, true)
{
}

KDColourReplaceVisitor::~KDColourReplaceVisitor() = default;

void KDColourReplaceVisitor::AddMapping(const CColour* source, const CColour* replacement)
{
    if (source && replacement)
        m_mappings.emplace_back(source->Clone(), replacement->Clone());
}

const CColour* KDColourReplaceVisitor::FindReplacement(const CColour& colour) const
{
    for (const auto& [source, replacement] : m_mappings)
        if (colour.IsEqual(*source))
            return replacement.get();
    return nullptr;
}

bool KDColourReplaceVisitor::ReplaceColour(std::unique_ptr<CColour>& colour)
{
    if (!OrvelGDI::CColourReplaceVisitor::ReplaceColour(colour))
        return false;
    ++m_count;
    return true;
}

bool KDColourReplaceVisitor::ReplaceColourMap(OrvelGDI::CColourMapper& map)
{
    const int before = m_count;
    map.Accept(*this);
    return m_count != before;
}

std::unique_ptr<CFill> KDColourReplaceVisitor::Replaced(const CFill* fill)
{
    if (!fill)
        return nullptr;
    std::unique_ptr<CFill> copy = fill->Clone();
    copy->Accept(*this);
    return copy->IsEqual(*fill) ? nullptr : std::move(copy);
}

int KDColourReplaceVisitor::VisitDrawObject(Visited<DrawObject> object)
{
    if (auto brush = Replaced(object->GetBrushFill()))
        object->SetBrushFill(*brush);
    if (auto pen = Replaced(object->GetPenFill()))
        object->SetPenFill(*pen);
    return VisitObject(object.Node());
}

int KDColourReplaceVisitor::VisitGroupObject(Visited<GroupObject>)
{
    return WALK_CONTINUE;
}

int KDColourReplaceVisitor::VisitLogoObject(Visited<LogoObject> logo)
{
    if (const CColour* canvas = logo->GetCanvasColour()) {
        std::unique_ptr<CColour> copy = canvas->Clone();
        if (ReplaceColour(copy))
            logo->SetCanvasColour(copy.get());
    }
    return VisitGroupObject(logo.As<GroupObject>());
}

int KDColourReplaceVisitor::VisitPictureObject(Visited<PictureObject> picture)
{
    if (const OrvelGDI::CColourMapper* map = picture->GetColourMapper()) {
        std::unique_ptr<OrvelGDI::CColourMapper> copy = map->Clone();
        if (ReplaceColourMap(*copy))
            picture->SetColourMapper(copy.get());
    }
    VisitDrawObject(picture.As<DrawObject>());
    return WALK_CONTINUE;
}
