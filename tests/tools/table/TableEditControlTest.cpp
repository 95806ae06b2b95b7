// The header bars of a table edited in place: where they sit (also while
// the table is scrolled), what a point hits, how far a divider may move,
// and when they must be drawn again.
#include "TableTestFixture.h"

#include "platform/graphics/CAlphaBitmapRC.h"
#include "tools/table/ColControl.h"
#include "tools/table/RowControl.h"

#include <gtest/gtest.h>

namespace {

// 100 table units to the pixel: a 16-pixel bar is 1600 units high.
constexpr double kScale = 100;

std::unique_ptr<TableObject> Grid(int columns, int rows)
{
    auto table = MakeTable(CRect(0, 0, columns * 20000, rows * 10000), columns, rows);
    for (int x = 1; x <= columns; ++x)
        table->GetTable()->SetPosX(x, x * 20000);
    for (int y = 1; y <= rows; ++y)
        table->GetTable()->SetPosY(y, y * 10000);
    return table;
}

} // namespace

TEST(ColControl, TheBarSitsAboveTheTableAndFollowsTheWindowsTopEdge)
{
    auto table = Grid(3, 4);
    ColControl bar(table.get());
    bar.SetViewMetrics(kScale, CRect(-50000, -50000, 200000, 200000));
    EXPECT_EQ(bar.GetBarRect(), CRect(0, -1800, 60000, -200));
    EXPECT_EQ(bar.GetItemRect(1), CRect(20000, -1800, 40000, -200));
    EXPECT_EQ(bar.GetButtonRect(1), CRect(38800, -1600, 40000, -400)) << "right-aligned, centred";
    EXPECT_EQ(bar.GetCornerRect(), CRect(60000, -1800, 61200, -200));

    // Scrolled: the window's top edge is inside the table.
    bar.SetViewMetrics(kScale, CRect(0, 15000, 200000, 200000));
    EXPECT_EQ(bar.GetBarRect(), CRect(0, 15000, 60000, 16600));
    // ...until the table's bottom comes within 18 pixels of it.
    bar.SetViewMetrics(kScale, CRect(0, 38500, 200000, 200000));
    EXPECT_EQ(bar.GetBarRect().top, -1800);

    table->GetTable()->SetBinding(Table::CTable::kRightToLeft);
    EXPECT_EQ(bar.GetCornerRect().right, bar.GetBarRect().left) << "the corner at the left end";
}

TEST(ColControl, PointsHitItemsButtonsDividersAndTheCorner)
{
    auto table = Grid(3, 2);
    ColControl bar(table.get());
    bar.SetViewMetrics(kScale, {});
    struct Case {
        CPoint point;
        int item, button, divider;
        bool corner;
    };
    const Case cases[] = {
        {{10000, -1000}, 0, -1, -1, false},
        {{39500, -1000}, 1, 1, -1, false},
        {{39700, -1000}, 1, 1, 2, false},
        {{20300, -1000}, 1, -1, 1, false},
        {{-300, -1000}, -1, -1, 0, false},
        {{60500, -1000}, -1, -1, -1, true},
        {{10000, 5000}, -1, -1, -1, false},
        {{20000, -2500}, -1, -1, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.x << "," << c.point.y);
        EXPECT_EQ(bar.HitTestItem(c.point), c.item);
        EXPECT_EQ(bar.HitTestButton(c.point), c.button);
        EXPECT_EQ(bar.HitTestDivider(c.point), c.divider);
        EXPECT_EQ(bar.HitTestCorner(c.point), c.corner);
    }
}

TEST(RowControl, TheBarIsAsWideAsTheLastRowsLabelNeeds)
{
    const std::pair<int, int> cases[] = {{3, 18}, {9, 24}, {10, 24}, {99, 30}};
    for (auto [rows, pixels] : cases) {
        auto table = Grid(1, rows);
        RowControl bar(table.get());
        bar.SetViewMetrics(kScale, {});
        EXPECT_EQ(bar.GetBarWidth(), pixels * 100) << rows << " rows";
        EXPECT_EQ(bar.GetBarRect().right, -200);
    }
}

TEST(RowControl, RowsAreFoundByTheirBottomAndTheHoveredButtonLiesOutsideTheBar)
{
    auto table = Grid(2, 3);
    RowControl bar(table.get());
    bar.SetViewMetrics(kScale, {});
    const CRect r = bar.GetBarRect();
    EXPECT_EQ(r, CRect(-2000, 0, -200, 30000));
    EXPECT_EQ(bar.IndexAt(CPoint(-1000, 15000)), 1);
    EXPECT_EQ(bar.IndexAt(CPoint(-1000, 90000)), 2) << "below the table: the last row";
    EXPECT_EQ(bar.HitTestItem(CPoint(-1000, 25000)), 2);

    const CRect button = bar.GetButtonRect(1);
    EXPECT_EQ(button, CRect(-200, 10000, 1000, 11200));
    EXPECT_EQ(bar.HitTestItem(CPoint(500, 10500)), -1) << "no row hovered";
    bar.SetHover(TableEditControl::kHoverItem, 1);
    EXPECT_EQ(bar.HitTestItem(CPoint(500, 10500)), 1) << "the hovered row's button, outside the bar";
    EXPECT_EQ(bar.HitTestDivider(CPoint(-1000, 10300)), 1);
    EXPECT_EQ(bar.HitTestDivider(CPoint(5000, 10000)), -1) << "row lines inside the table are the cells'";
    EXPECT_EQ(bar.GetCornerRect(), CRect(-2000, 30000, -200, 31200));

    table->GetTable()->SetBinding(Table::CTable::kRightToLeft);
    EXPECT_EQ(bar.GetBarRect().left, 40200) << "right of a right-to-left table";
    EXPECT_EQ(bar.GetButtonRect(0).right, 40200);
}

TEST(TableEditControl, DividersMoveBetweenTheirNeighboursMinimumsAndTheFirstHasNoLowerLimit)
{
    auto table = Grid(3, 3);
    ColControl columns(table.get());
    RowControl rows(table.get());
    int low = 0, high = 0;
    ASSERT_TRUE(columns.GetResizeLimits(0, low, high));
    EXPECT_EQ(low, TableEditControl::kNoLowerLimit);
    const Table::CCell* first = table->GetTable()->GetCell(0, 0);
    EXPECT_EQ(high, 20000 - (first->GetMargin().left + first->GetMargin().right));
    ASSERT_TRUE(columns.GetResizeLimits(2, low, high));
    EXPECT_GT(low, 20000);
    EXPECT_LT(high, 60000);
    ASSERT_TRUE(columns.GetResizeLimits(3, low, high));
    EXPECT_EQ(high, 60000) << "the table's right edge";
    EXPECT_FALSE(columns.GetResizeLimits(4, low, high));
    EXPECT_FALSE(columns.GetResizeLimits(-1, low, high));

    ASSERT_TRUE(rows.GetResizeLimits(0, low, high));
    EXPECT_EQ(low, TableEditControl::kNoLowerLimit);
    // Rows tall enough for their text, so that measuring grows none.
    for (int y = 1; y <= 3; ++y)
        table->GetTable()->SetPosY(y, y * 40000);
    const int least1 = table->GetTable()->GetMinRowHeight(1);
    const int least2 = table->GetTable()->GetMinRowHeight(2);
    ASSERT_TRUE(rows.GetResizeLimits(2, low, high));
    EXPECT_EQ(low, 40000 + least1);
    EXPECT_EQ(high, 120000 - least2);
}

TEST(TableEditControl, AHoverChangeOrAMovedBarNeedsOneRedraw)
{
    auto table = Grid(2, 2);
    ColControl bar(table.get());
    bar.SetViewMetrics(kScale, {});
    OrvelGDI::CAlphaBitmapRC rc(50, 50);
    EXPECT_TRUE(bar.NeedsRedraw()) << "never drawn";
    bar.Draw(rc, false, {}, true);
    EXPECT_FALSE(bar.NeedsRedraw());
    bar.SetHover(TableEditControl::kHoverItem, 1);
    EXPECT_TRUE(bar.NeedsRedraw());
    bar.Draw(rc, false, {}, true);
    EXPECT_FALSE(bar.NeedsRedraw());
    bar.SetHover(TableEditControl::kHoverButton, 1);
    EXPECT_TRUE(bar.NeedsRedraw()) << "the same item, another state";
    bar.Draw(rc, false, {}, true);
    bar.SetHover(TableEditControl::kHoverButton, 1);
    EXPECT_FALSE(bar.NeedsRedraw()) << "nothing changed";
    bar.SetViewMetrics(kScale * 2, {});
    EXPECT_TRUE(bar.NeedsRedraw()) << "the bar grew with the zoom";
}

TEST(TableEditControl, ColumnAndRowTags)
{
    const std::pair<int, std::wstring> columns[] = {{0, L"A"}, {25, L"Z"}, {26, L"AA"}, {27, L"AB"}, {701, L"ZZ"},
                                                    {702, L"AAA"}};
    for (const auto& [index, tag] : columns)
        EXPECT_EQ(TableEditControl::ColumnTag(index), tag) << index;
    EXPECT_EQ(TableEditControl::RowTag(0), L"1");
    EXPECT_EQ(TableEditControl::RowTag(9), L"10");
}
