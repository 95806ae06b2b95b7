#pragma once
// What the rulers mark beside their scale: the selection's extent on both
// rulers, and on the top ruler the indents and tab stops of the paragraph
// at the text caret. All positions are paper units.
#include "platform/geometry/CRect.h"

#include <cstdint>
#include <optional>
#include <vector>

struct RulerMarks {
    struct Tab {
        int32_t x = 0;
        char kind = 'L'; // 'L', 'C' or 'R'
        bool operator==(const Tab&) const = default;
    };
    struct Text {
        int32_t firstLine = 0;
        int32_t left = 0;
        int32_t right = 0;
        std::vector<Tab> tabs;
        bool operator==(const Text&) const = default;
    };

    std::optional<CRect> selection;
    std::optional<Text> text;
};
