#include "visitors/InfoVisitor.h"

#include "document/Spread.h"
#include "objects/DrawObject.h"
#include "visitors/ClassNames.h"

InfoVisitor::InfoVisitor(KendrelDoc* document, bool allowDuplicates, bool skipAnchored, uint32_t flags)
    : Visitor(flags, true), m_selection(document), m_allowDuplicates(allowDuplicates), m_skipAnchored(skipAnchored)
{
}

bool InfoVisitor::IsAnchoredInText(const DrawObject* object)
{
    for (const Tree* t = object; t; t = t->GetParent())
        if (const DrawObject* d = DrawObject::AsDrawObject(const_cast<Tree*>(t)); d && d->GetInlineHolder())
            return true;
    return false;
}

void InfoVisitor::Gather(DrawObject* object, bool countFrame)
{
    ++m_objects;
    m_selection.Add(object, m_allowDuplicates, -1);
    if (countFrame && IsKindOfNamed(object, "Frame"))
        ++m_frames;
}

int InfoVisitor::VisitDrawObject(Visited<DrawObject> object)
{
    if (m_skipAnchored && IsAnchoredInText(object))
        return WALK_SKIP_CHILDREN;
    Gather(object);
    return WALK_CONTINUE;
}

int InfoVisitor::VisitPageContent(Spread* spread)
{
    ++m_pages;
    return Visitor::VisitPageContent(spread);
}

int InfoVisitor::VisitModeSpread(Spread* spread)
{
    ++m_modeSpreads;
    return VisitPageContent(spread);
}

int InfoVisitor::VisitLogoSpread(Spread* spread)
{
    return VisitPageContent(spread);
}
