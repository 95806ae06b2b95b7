#include "view/ViewMenuItem.h"

#include <algorithm>

ViewMenuItem ViewMenuItem::Command(uint32_t id, std::wstring text)
{
    ViewMenuItem item;
    item.id = id;
    item.text = std::move(text);
    return item;
}

ViewMenuItem* ViewMenuItem::Find(std::vector<ViewMenuItem>& items, uint32_t id)
{
    for (ViewMenuItem& item : items) {
        if (item.id == id && id != 0)
            return &item;
        if (ViewMenuItem* inner = Find(item.children, id))
            return inner;
    }
    return nullptr;
}

bool ViewMenuItem::Remove(std::vector<ViewMenuItem>& items, uint32_t id)
{
    bool removed = false;
    for (ViewMenuItem& item : items)
        removed = Remove(item.children, id) || removed;
    const auto from = std::remove_if(items.begin(), items.end(),
                                     [id](const ViewMenuItem& item) { return id != 0 && item.id == id; });
    if (from != items.end()) {
        items.erase(from, items.end());
        removed = true;
    }
    if (removed)
        TidySeparators(items);
    return removed;
}

void ViewMenuItem::Grey(std::vector<ViewMenuItem>& items, uint32_t id)
{
    for (ViewMenuItem& item : items) {
        if (item.id == id && id != 0)
            item.enabled = false;
        Grey(item.children, id);
    }
}

void ViewMenuItem::TidySeparators(std::vector<ViewMenuItem>& items)
{
    std::vector<ViewMenuItem> kept;
    for (ViewMenuItem& item : items) {
        if (item.IsSeparator() && (kept.empty() || kept.back().IsSeparator()))
            continue;
        kept.push_back(std::move(item));
    }
    while (!kept.empty() && kept.back().IsSeparator())
        kept.pop_back();
    items = std::move(kept);
}
