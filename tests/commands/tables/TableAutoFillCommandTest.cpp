// QuickFill: series continued or cells repeated over the dragged cells,
// cells left behind emptied, and undo and redo alternating.
#include "TableCmdDoc.h"

#include "commands/tables/TableAutoFillCmd.h"
#include "platform/table/CAutoFill.h"

using namespace vt::test;
using Table::CRange;

TEST(TableAutoFill, SeriesContinueOrRepeat)
{
    struct Case {
        std::vector<std::wstring> texts;
        int count;
        bool backwards;
        std::optional<std::vector<std::wstring>> expected;
    };
    const Case cases[] = {
        {{L"1"}, 3, false, std::vector<std::wstring>{L"2", L"3", L"4"}},
        {{L"1", L"3"}, 2, false, std::vector<std::wstring>{L"5", L"7"}},
        {{L"10", L"20"}, 2, true, std::vector<std::wstring>{L"0", L"-10"}},
        {{L"1.5", L"2"}, 2, false, std::vector<std::wstring>{L"2.5", L"3.0"}},
        {{L"Item 1", L"Item 2"}, 1, false, std::vector<std::wstring>{L"Item 3"}},
        {{L"-3"}, 1, false, std::vector<std::wstring>{L"-2"}},
        // Not one series.
        {{L"1", L"2", L"4"}, 1, false, std::nullopt},
        {{L"Item 1", L"Part 2"}, 1, false, std::nullopt},
        {{L"apple"}, 1, false, std::nullopt},
        {{L""}, 1, false, std::nullopt},
        {{L"1234567890123456789"}, 1, false, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Table::CAutoFill::ContinueSeries(c.texts, c.count, c.backwards), c.expected) << c.texts.front();
}

TEST(TableAutoFill, DraggingFillsUndoesAndSelectsTheTarget)
{
    struct Case {
        const char* name;
        std::vector<std::wstring> start; // column 0, top to bottom
        CRange source;
        CRange target;
        bool series;
        std::vector<std::wstring> column0;
    };
    const Case cases[] = {
        {"series down", {L"1", L"2", L"", L"", L""}, CRange(0, 0, 1, 2), CRange(0, 0, 1, 5), true,
         {L"1", L"2", L"3", L"4", L"5"}},
        {"repeat down", {L"1", L"2", L"", L"", L""}, CRange(0, 0, 1, 2), CRange(0, 0, 1, 5), false,
         {L"1", L"2", L"1", L"2", L"1"}},
        {"series up", {L"", L"", L"", L"7", L"8"}, CRange(0, 3, 1, 5), CRange(0, 1, 1, 5), true,
         {L"", L"5", L"6", L"7", L"8"}},
        {"shrink", {L"1", L"2", L"3", L"4", L"x"}, CRange(0, 0, 1, 4), CRange(0, 0, 1, 2), true,
         {L"1", L"2", L"", L"", L"x"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TableCmdDoc d(2, 5);
        for (int y = 0; y < 5; ++y)
            d.Cells().GetCell(0, y)->SetText(c.start[static_cast<size_t>(y)]);
        ASSERT_TRUE(TableAutoFillCmd::CanAutoFill(d.Cells(), c.source, c.target, c.series));
        TableState after(d);
        ExpectUndoRedoAlternate(d, c.source, Kernel::CPtr<SelectionCmd>(new TableAutoFillCmd(c.target, c.series)), &after);
        std::vector<std::wstring> column0;
        for (int y = 0; y < 5; ++y)
            column0.push_back(after.texts[static_cast<size_t>(y * 2)]);
        EXPECT_EQ(column0, c.column0);
        EXPECT_EQ(d.selected.ranges.back(), c.target);
    }
}

TEST(TableAutoFill, OnlyGrowingOrShrinkingAlongOneSideCanFill)
{
    TableCmdDoc d(4, 4);
    const std::pair<CRange, bool> cases[] = {
        {CRange(1, 1, 2, 4), true},  {CRange(0, 1, 2, 2), true}, {CRange(1, 1, 3, 3), false},
        {CRange(1, 1, 2, 2), false}, {CRange(2, 1, 3, 2), false}, {CRange(1, 1, 2, 9), false},
    };
    for (const auto& [target, can] : cases)
        EXPECT_EQ(TableAutoFillCmd::CanAutoFill(d.Cells(), CRange(1, 1, 2, 2), target, true), can)
            << target.x0 << "," << target.y0 << "," << target.x1 << "," << target.y1;
}
