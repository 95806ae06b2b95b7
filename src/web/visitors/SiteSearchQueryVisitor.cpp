#include "web/visitors/SiteSearchQueryVisitor.h"

#include "objects/DrawObject.h"

int SiteSearchQueryVisitor::VisitSiteSearchQueryObject(Visited<SiteSearchQueryObject> query)
{
    m_queries.push_back(query.As<DrawObject>().Get());
    return WALK_CONTINUE;
}
