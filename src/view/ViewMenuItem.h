#pragma once
// One entry of a popup menu as data: id 0 with no children is a separator,
// children make a sub-menu. Tools adjust the named menus they offer by
// removing, greying or inserting entries.
#include <cstdint>
#include <string>
#include <vector>

struct ViewMenuItem {
    uint32_t id = 0;
    std::wstring text;
    bool check = false;
    bool checked = false;
    bool enabled = true;
    std::vector<ViewMenuItem> children;

    bool IsSeparator() const { return id == 0 && children.empty(); }

    static ViewMenuItem Command(uint32_t id, std::wstring text);
    static ViewMenuItem Separator() { return {}; }
    // The first item of the id, searched through the sub-menus too; null when none.
    static ViewMenuItem* Find(std::vector<ViewMenuItem>& items, uint32_t id);
    // Takes every item of the id out (of sub-menus too); a separator left
    // at either end or next to another goes with it. False when none was there.
    static bool Remove(std::vector<ViewMenuItem>& items, uint32_t id);
    static void Grey(std::vector<ViewMenuItem>& items, uint32_t id);
    // Drops separators at either end and doubled ones.
    static void TidySeparators(std::vector<ViewMenuItem>& items);
};
