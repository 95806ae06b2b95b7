#include "web/objects/navbars/NavBarObjectPosition.h"

#include "web/objects/navbars/NavBarObject.h"

#include <vector>

NavBarObjectPosition::NavBarObjectPosition(NavBarObject* bar, bool withAppearance)
    : ObjectPosition(bar, withAppearance), m_bar(bar), m_contentGeneration(bar->GetContentGeneration())
{
}

void NavBarObjectPosition::Apply(bool refresh)
{
    if (m_bar->GetContentGeneration() == m_contentGeneration) {
        ObjectPosition::Apply(refresh);
        return;
    }
    // The items' snapshots step aside while the bar goes back, then return
    // so that the snapshot stays whole.
    std::vector<Tree*> items;
    while (Tree* item = GetFirstChild()) {
        item->Unlink();
        items.push_back(item);
    }
    ObjectPosition::Apply(refresh);
    for (Tree* item : items)
        LinkLastChild(item);
    m_bar->RebuildContent(false);
}
