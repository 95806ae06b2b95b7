#include "visitors/OnPageVisitor.h"

#include "document/Layer.h"
#include "document/Spread.h"
#include "objects/shapes/GroupObject.h"

OnPageVisitor::OnPageVisitor(Spread* spread, Page* page, Layer* layer, bool enterGroups)
    : InfoVisitorEx(spread ? spread->GetDocument() : nullptr, true, false, enterGroups, 0), m_spread(spread),
      m_page(page), m_layer(layer)
{
}

int OnPageVisitor::VisitLayer(Visited<Layer>)
{
    return WALK_CONTINUE;
}

void OnPageVisitor::GatherIfOnPage(DrawObject* object)
{
    Tree* parent = object->GetParent();
    if (DynamicDowncast<Layer>(object) || !DynamicDowncast<Layer>(parent))
        return;
    if (m_layer && parent != m_layer)
        return;
    if (m_spread && m_spread->GetPageOfObject(object) == m_page)
        Gather(object);
}

int OnPageVisitor::VisitDrawObject(Visited<DrawObject> object)
{
    GatherIfOnPage(object);
    return WALK_CONTINUE;
}

// Members are met next but, their parent not being a layer, never gathered.
int OnPageVisitor::VisitGroupObject(Visited<GroupObject> group)
{
    GatherIfOnPage(group);
    return WALK_CONTINUE;
}

int OnPageVisitor::VisitInnerSpread(Visited<InnerSpread> spread)
{
    GatherIfOnPage(spread.As<DrawObject>());
    return WALK_SKIP_CHILDREN;
}
