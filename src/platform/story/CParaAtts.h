#pragma once
// The paragraph attributes of a paragraph with every value resolved: the
// defaults, the paragraph style and the paragraph's own change laid over one
// another. Measures are in the root's units. Immutable once shared.

#include "platform/kernel/CRefCount.h"
#include "platform/story/CLineAtt.h"

#include <string>
#include <vector>

namespace Story {

class CAttsDelta;

class CParaAtts : public Kernel::CRefCount {
public:
    enum Alignment { kStart = 0, kCentre = 1, kEnd = 2, kJustify = 3 };
    enum Direction { kFromText = 0, kLeftToRight = 1, kRightToLeft = 2 };
    enum ListType { kNoList = 0, kBulletList = 1, kNumberedList = 2 };
    static constexpr int kMaxListLevel = 8;
    struct Tab {
        int position;
        char kind;  // 'L', 'C' or 'R'
        wchar_t leader = 0;  // repeated across the tab's gap; 0 for none
        bool operator==(const Tab&) const = default;
    };

    Alignment alignment = kStart;
    Direction direction = kFromText;
    int leftIndent = 0;
    int rightIndent = 0;
    int firstIndent = 0;
    int spaceBefore = 0;
    int spaceAfter = 0;
    int lineSpacingPercent = 100;
    int tabInterval = 0;  // 0: half an inch
    std::vector<Tab> tabs;  // by position
    std::wstring styleName;
    ListType listType = kNoList;
    int listLevel = 0;
    bool listRestart = false;
    int listStart = 1;
    int listNumbers = 0;  // NumberFormat::Type
    int listIndent = 0;   // 0: a quarter inch
    std::wstring listBullet = L"\u2022";
    std::wstring listSuffix = L".";
    // Null for none.
    Kernel::CPtr<const CLineAtt> ruleAbove;
    Kernel::CPtr<const CLineAtt> ruleBelow;

    // The room the rules take above the first line and below the last (0 for none or hidden).
    double RuleAboveExtent() const { return ruleAbove && ruleAbove->IsVisible() ? ruleAbove->GetExtent() : 0; }
    double RuleBelowExtent() const { return ruleBelow && ruleBelow->IsVisible() ? ruleBelow->GetExtent() : 0; }

    // How far the text of a list paragraph stands in from its indents (0
    // outside lists): one list indent per level, the marker's place included.
    double ListOffset(int unitsPerInch) const;
    double ListStep(int unitsPerInch) const { return listIndent > 0 ? listIndent : unitsPerInch / 4.0; }

    void Apply(const CAttsDelta& change);
    // The first stop after x (relative to the column's left edge): the next
    // set tab, else the next multiple of the interval.
    Tab NextTab(double x, int unitsPerInch) const;
    bool operator==(const CParaAtts& other) const;

    // "position:kind[:leader];..." as kept under ParaAttNo::kTabs; malformed
    // items are skipped.
    static std::vector<Tab> ParseTabs(std::wstring_view text);
    static std::wstring FormatTabs(const std::vector<Tab>& tabs);
};

} // namespace Story
