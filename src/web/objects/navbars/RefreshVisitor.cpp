#include "web/objects/navbars/RefreshVisitor.h"

#include "web/objects/navbars/NavBarObject.h"

RefreshVisitor::RefreshVisitor() : Visitor(VISIT_HIDDEN_PANELS | VISIT_NONPRINTING_LAYERS, true) {}

int RefreshVisitor::VisitNavBarObject(Visited<NavBarObject> bar)
{
    if (!bar->IsUpToDate())
        m_stale.push_back(bar.Get());
    return WALK_SKIP_CHILDREN;
}
