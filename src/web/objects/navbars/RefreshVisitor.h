#pragma once
// Finds the objects made from the rest of the site that no longer match it.
// What such an object holds is generated, so its children are never walked;
// objects of layers that do not print and of hidden panels are found too.
#include "visitors/Visitor.h"

#include <vector>

class NavBarObject;

class RefreshVisitor : public Visitor {
public:
    RefreshVisitor();

    const std::vector<NavBarObject*>& GetStaleBars() const { return m_stale; }

    int VisitNavBarObject(Visited<NavBarObject> bar) override;

private:
    std::vector<NavBarObject*> m_stale;
};
