#pragma once
// The site-search query boxes met by a walk, in walk order: the boxes a new
// results page is linked to.
#include "visitors/Visitor.h"

#include <vector>

class SiteSearchQueryVisitor : public Visitor {
public:
    SiteSearchQueryVisitor() : Visitor(0, true) {}

    const std::vector<DrawObject*>& GetQueryObjects() const { return m_queries; }

    int VisitSiteSearchQueryObject(Visited<SiteSearchQueryObject> query) override;

private:
    std::vector<DrawObject*> m_queries;
};
