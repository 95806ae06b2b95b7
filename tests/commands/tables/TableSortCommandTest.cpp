// Sorting rows by key columns and columns by key rows: the comparison,
// headers, custom orders, and undo giving back the exact previous order.
#include "TableCmdDoc.h"

#include "commands/tables/TableSortCmd.h"
#include "commands/tables/TableSortCompare.h"

using namespace vt::test;
using Table::CRange;

namespace {

std::vector<std::wstring> Column(const TableCmdDoc& d, int x)
{
    std::vector<std::wstring> out;
    for (int y = 0; y < d.Cells().GetLimY(); ++y)
        out.push_back(d.Cells().GetCell(x, y)->GetText());
    return out;
}

void SetColumn(TableCmdDoc& d, int x, const std::vector<std::wstring>& texts)
{
    for (size_t y = 0; y < texts.size(); ++y)
        d.Cells().GetCell(x, static_cast<int>(y))->SetText(texts[y]);
    d.table->Recompose();
}

} // namespace

TEST(TableSort, RowsSortByTheFirstKeyColumn)
{
    TableSortSettings weekdays;
    weekdays.customOrder = TableSortSettings::ParseOrder(TableSortSettings::OrderChoices()[1]);
    TableSortSettings weekdaysWithCase = weekdays;
    weekdaysWithCase.caseSensitive = true;
    TableSortSettings descending;
    descending.ascending[0] = false;
    TableSortSettings asText;
    asText.numbersAsText = true;
    TableSortSettings header;
    header.header = true;
    struct Case {
        const char* name;
        TableSortSettings settings;
        std::vector<std::wstring> start;
        std::vector<std::wstring> sorted;
    };
    const Case cases[] = {
        {"numbers", TableSortSettings(), {L"10", L"9", L"", L"100"}, {L"9", L"10", L"100", L""}},
        {"numbers descending", descending, {L"10", L"9", L"", L"100"}, {L"100", L"10", L"9", L""}},
        {"numbers as text", asText, {L"10", L"9", L"", L"100"}, {L"10", L"100", L"9", L""}},
        {"weekdays", weekdays, {L"Wed", L"Mon", L"Apple", L"Sun"}, {L"Mon", L"Wed", L"Sun", L"Apple"}},
        {"weekdays without case", weekdays, {L"Wed", L"mon", L"Apple", L"Sun"}, {L"mon", L"Wed", L"Sun", L"Apple"}},
        {"weekdays with case", weekdaysWithCase, {L"Wed", L"mon", L"Apple", L"Sun"}, {L"Wed", L"Sun", L"Apple", L"mon"}},
        {"a header stays", header, {L"Name", L"b", L"a", L"c"}, {L"Name", L"a", L"b", L"c"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TableCmdDoc d(2, 4);
        SetColumn(d, 0, c.start);
        SetColumn(d, 1, {L"0", L"1", L"2", L"3"});
        // One selected cell: the whole table.
        d.RunOn(CRange(1, 1, 2, 2), Kernel::CPtr<SelectionCmd>(new TableSortCmd(c.settings)));
        EXPECT_EQ(Column(d, 0), c.sorted);
        // The rows move whole.
        for (int y = 0; y < 4; ++y) {
            const auto at = std::find(c.start.begin(), c.start.end(), d.Cells().GetCell(0, y)->GetText()) - c.start.begin();
            EXPECT_EQ(d.Cells().GetCell(1, y)->GetText(), std::to_wstring(at));
        }
        for (int round = 0; round < 2; ++round) {
            ASSERT_TRUE(d.Stack().Undo());
            EXPECT_EQ(Column(d, 0), c.start);
            ASSERT_TRUE(d.Stack().Redo());
            EXPECT_EQ(Column(d, 0), c.sorted);
        }
    }
}

TEST(TableSort, SecondKeysBreakTiesAndOnlyTheSelectedColumnsMove)
{
    TableCmdDoc d(3, 4);
    SetColumn(d, 0, {L"b", L"a", L"b", L"a"});
    SetColumn(d, 1, {L"2", L"2", L"1", L"1"});
    SetColumn(d, 2, {L"w", L"x", L"y", L"z"});
    TableSortSettings settings;
    settings.keys = {0, 1, TableSortSettings::kNoKey};
    d.RunOn(CRange(0, 0, 2, 4), Kernel::CPtr<SelectionCmd>(new TableSortCmd(settings)));
    EXPECT_EQ(Column(d, 0), (std::vector<std::wstring>{L"a", L"a", L"b", L"b"}));
    EXPECT_EQ(Column(d, 1), (std::vector<std::wstring>{L"1", L"2", L"1", L"2"}));
    EXPECT_EQ(Column(d, 2), (std::vector<std::wstring>{L"w", L"x", L"y", L"z"}));
}

TEST(TableSort, ColumnsSortByAKeyRow)
{
    TableCmdDoc d(3, 2);
    d.Cells().GetCell(0, 1)->SetText(L"c");
    d.Cells().GetCell(1, 1)->SetText(L"a");
    d.Cells().GetCell(2, 1)->SetText(L"b");
    TableSortSettings settings;
    settings.byColumns = false;
    settings.keys = {1, TableSortSettings::kNoKey, TableSortSettings::kNoKey};
    d.RunOn(CRange(0, 0, 3, 2), Kernel::CPtr<SelectionCmd>(new TableSortCmd(settings)));
    EXPECT_EQ(d.Texts(), (std::vector<std::wstring>{L"c1r0", L"c2r0", L"c0r0", L"a", L"b", L"c"}));
    ASSERT_TRUE(d.Stack().Undo());
    EXPECT_EQ(d.Texts(), (std::vector<std::wstring>{L"c0r0", L"c1r0", L"c2r0", L"c", L"a", L"b"}));
}

TEST(TableSort, RowsWithCellsMergedDownDoNotMove)
{
    TableCmdDoc d(2, 3);
    SetColumn(d, 0, {L"c", L"b", L"a"});
    d.Cells().SetRangeBreaks(CRange(1, 0, 2, 2), true);
    const std::vector<std::wstring> before = d.Texts();
    d.RunOn(CRange(0, 0, 2, 3), Kernel::CPtr<SelectionCmd>(new TableSortCmd(TableSortSettings())));
    EXPECT_EQ(d.Texts(), before);
}

TEST(TableSort, KeyLabelsAndOrderLists)
{
    TableCmdDoc d(2, 2);
    EXPECT_EQ(TableSortCmd::KeyLabels(d.Cells(), true, false), (std::vector<std::wstring>{L"Column A", L"Column B"}));
    EXPECT_EQ(TableSortCmd::KeyLabels(d.Cells(), false, false), (std::vector<std::wstring>{L"Row 0", L"Row 1"}));
    EXPECT_EQ(TableSortCmd::KeyLabels(d.Cells(), true, true), (std::vector<std::wstring>{L"c0r0", L"c1r0"}));
    EXPECT_EQ(TableSortCmd::KeyLabels(d.Cells(), false, true), (std::vector<std::wstring>{L"c0r0", L"c0r1"}));
    EXPECT_TRUE(TableSortSettings::ParseOrder(L"Normal").empty());
    EXPECT_EQ(TableSortSettings::ParseOrder(L"Jan, Feb ,Mar,"), (std::vector<std::wstring>{L"Jan", L"Feb", L"Mar"}));
    EXPECT_EQ(TableSortSettings::ParseOrder(TableSortSettings::OrderChoices()[4]).size(), 12u);
}

TEST(TableSort, NumbersReadByValue)
{
    const std::pair<const wchar_t*, std::optional<double>> cases[] = {
        {L"10", 10}, {L" 3.5 ", 3.5}, {L"-2", -2}, {L"+7", 7}, {L".5", 0.5},
        {L"", std::nullopt}, {L"   ", std::nullopt}, {L"1.2.3", std::nullopt}, {L"12a", std::nullopt}, {L"-", std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        double value = 0;
        const bool read = TableSortCompare::ReadNumber(text, value);
        EXPECT_EQ(read, expected.has_value()) << text;
        if (read && expected) {
            EXPECT_DOUBLE_EQ(value, *expected) << text;
        }
    }
}
