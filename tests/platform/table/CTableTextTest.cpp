// The texts of a table: composition into the cells, growth to fit,
// records, copies and undo of cells.
#include "TableTestSupport.h"

#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CLineStyleSolid.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/story/CColumn.h"
#include "platform/story/CStory.h"
#include "platform/table/CTable.h"
#include "platform/table/CTableFrame.h"
#include "platform/table/CUndoCells.h"
#include "platform/table/CVisitorLayout.h"
#include "platform/table/TableFormat.h"

#include <gtest/gtest.h>

using namespace Table;
using namespace table_test;

namespace {

Kernel::CPtr<CTable> MakeTable(Story::CRoot& root, int columns, int rows)
{
    Kernel::CPtr<CTable> table(new CTable);
    table->SetRoot(&root);
    table->SetLimX(columns, columns * 100000);
    table->SetLimY(rows, rows * 30000);
    return table;
}

std::wstring LongText()
{
    std::wstring text;
    for (int i = 0; i < 60; ++i)
        text += L"word ";
    return text;
}

struct CountingFrame : CTableFrame {
    int initial = 0;
    int other = 0;
    void OnCellCreated(CCell& cell, bool isInitial) override
    {
        (isInitial ? initial : other)++;
        cell.SetMargin(1000, 1000, 1000, 1000);
    }
};

} // namespace

TEST(CTableText, CellsComposeInsideTheirMarginsAndRowsGrowToFitTheText)
{
    Root r;
    auto table = MakeTable(r.root, 2, 2);
    CCell* cell = table->GetCell(1, 0);
    cell->SetText(L"short");
    table->Recompose();
    ASSERT_TRUE(table->IsComposed());
    const CRect area = cell->GetColumn()->GetArea();
    EXPECT_EQ(area.left, 100000 + CCell::kDefaultMargin);
    EXPECT_EQ(area.top, CCell::kDefaultMargin);
    EXPECT_EQ(area.right, 200000 - CCell::kDefaultMargin);
    EXPECT_EQ(table->AllowForGrowthY(0, 2), 0) << "a short line fits the row";

    cell->SetText(LongText());
    table->Recompose();
    const int need = cell->GetMinHeight();
    ASSERT_GT(need, 30000);
    const int grown = table->AllowForGrowthY(0, 1);
    EXPECT_EQ(grown, need - 30000);
    EXPECT_EQ(table->GetRowHeight(0), need);
    EXPECT_EQ(table->GetRowHeight(1), 30000) << "only the row of the cell grows";
    EXPECT_EQ(table->AllowForGrowthY(0, 2), 0);

    // A merged cell over two rows grows its last row only.
    auto merged = MakeTable(r.root, 2, 3);
    ASSERT_TRUE(merged->SetRangeBreaks(CRange(0, 0, 1, 2), true));
    merged->GetCell(0, 0)->SetText(LongText());
    merged->Recompose();
    const int before = merged->GetRowHeight(0);
    EXPECT_GT(merged->AllowForGrowthY(0, 3), 0);
    EXPECT_EQ(merged->GetRowHeight(0), before);
    EXPECT_EQ(merged->GetPosY(2), merged->GetCell(0, 0)->GetMinHeight());

    // A cell that may not grow keeps its row.
    auto fixed = MakeTable(r.root, 1, 1);
    fixed->GetCell(0, 0)->SetText(LongText());
    fixed->GetCell(0, 0)->SetNoGrow(true);
    EXPECT_EQ(fixed->AllowForGrowthY(0, 1), 0);
}

TEST(CTableText, VerticalAlignmentMovesTheTextDownInsideItsBox)
{
    Root r;
    auto table = MakeTable(r.root, 1, 1);
    table->SetRowHeight(0, 200000);
    CCell* cell = table->GetCell(0, 0);
    cell->SetText(L"x");
    table->Recompose();
    const double room = cell->GetTextRect().Height() - cell->GetTextHeight();
    ASSERT_GT(room, 0);
    EXPECT_TRUE(cell->GetTransform().IsIdentity());
    cell->SetVAlignType(CCell::kAlignMiddle);
    EXPECT_NEAR(cell->GetTransform().GetM23(), room / 2, 1);
    cell->SetVAlignType(CCell::kAlignBottom);
    EXPECT_NEAR(cell->GetTransform().GetM23(), room, 1);
}

TEST(CTableText, TheFrameHearsOfEveryNewCell)
{
    Root r;
    CountingFrame frame;
    Kernel::CPtr<CTable> table(new CTable);
    table->SetFrame(&frame);
    table->SetRoot(&r.root);
    table->SetLimX(2, 100000);
    table->SetLimY(2, 100000);
    EXPECT_EQ(frame.initial, 9);
    table->DelY(0, 1);
    EXPECT_EQ(frame.initial + frame.other, 9) << "deleting makes no cells";
    EXPECT_EQ(table->GetCell(1, 0)->GetMargin(), CRect(1000, 1000, 1000, 1000));
}

TEST(CTableText, RecordsAndCopiesKeepEverythingAndDamagedRecordsChangeNothing)
{
    RegisterClasses();
    Root r;
    auto table = MakeTable(r.root, 3, 2);
    table->SetName(L"Prices");
    table->SetBinding(CTable::kRightToLeft);
    table->GetCell(0, 0)->SetText(L"Item");
    table->GetCell(2, 1)->SetText(L"4.50");
    const OrvelGDI::CFillSolid blue(OrvelGDI::CRGBColour(OrvelGDI::MakeRGB(0, 0, 200)));
    const OrvelGDI::CLineStyleSolid line(700);
    table->SetBorder(table->GetRange(), CTable::kBorderAll, CCellBorder(&blue, &line));
    table->SetFill(CRange(0, 0, 3, 1), &blue, nullptr);
    table->GetCell(1, 1)->SetVAlignType(CCell::kAlignBottom);
    ASSERT_TRUE(table->SetRangeBreaks(CRange(0, 1, 2, 2), true));
    Kernel::CPtr<TableFormat> format(new TableFormat(L"Mine"));
    table->SetTableFormat(format.get(), false);

    const std::string bytes = Store(*table);
    Story::CRoot other(&r.factory, 72000);
    Kernel::CPtr<CTable> read(new CTable);
    read->SetRoot(&other);
    Load(*read, bytes);
    EXPECT_TRUE(read->IsEqual(*table));
    EXPECT_EQ(read->GetCell(2, 1)->GetText(), L"4.50");
    EXPECT_EQ(read->GetCell(2, 1)->GetTable(), read.get());
    EXPECT_EQ(read->GetCell(2, 1)->GetStory()->GetRoot(), &other);
    ASSERT_NE(read->GetTableFormat(), nullptr);
    EXPECT_TRUE(read->GetTableFormat()->MatchesGuid(format->GetGuid()));

    // Cut anywhere, the record is refused and the table stays as it was.
    for (size_t cut : {size_t(3), bytes.size() / 3, bytes.size() / 2, bytes.size() - 2}) {
        EXPECT_ANY_THROW(Load(*read, bytes.substr(0, cut))) << cut;
        EXPECT_TRUE(read->IsEqual(*table)) << cut;
    }

    // A copy is equal, and independent of its source.
    Kernel::CPtr<CTable> copy = table->Clone();
    EXPECT_TRUE(copy->IsEqual(*table));
    copy->GetCell(0, 0)->SetText(L"Changed");
    EXPECT_EQ(table->GetCell(0, 0)->GetText(), L"Item");
    EXPECT_FALSE(copy->IsEqual(*table));
    *copy = *table;
    EXPECT_TRUE(copy->IsEqual(*table));
}

TEST(CTableText, UndoCellsSwapsTheCellsBackAndForth)
{
    Root r;
    auto table = MakeTable(r.root, 2, 2);
    table->GetCell(0, 0)->SetText(L"before");
    const size_t stories = r.root.GetStoryCount();
    CUndoCells undo(*table, CRange(0, 0, 2, 1));
    EXPECT_EQ(r.root.GetStoryCount(), stories) << "kept copies wait outside the root";
    table->GetCell(0, 0)->SetText(L"after");
    const OrvelGDI::CFillSolid red(OrvelGDI::CRGBColour(OrvelGDI::MakeRGB(255, 0, 0)));
    table->GetCell(1, 0)->SetBrushFill(&red);

    undo.Swap();
    EXPECT_EQ(table->GetCell(0, 0)->GetText(), L"before");
    EXPECT_EQ(table->GetCell(1, 0)->GetBrushFill(), nullptr);
    EXPECT_EQ(table->GetCell(0, 0)->GetTable(), table.get());
    EXPECT_EQ(r.root.GetStoryCount(), stories);
    undo.Swap();
    EXPECT_EQ(table->GetCell(0, 0)->GetText(), L"after");
    EXPECT_NE(table->GetCell(1, 0)->GetBrushFill(), nullptr);
}

TEST(CTableText, ChangedCellsAreRefreshedAtTheEndOfTheCommand)
{
    Root r;
    auto table = MakeTable(r.root, 2, 1);
    table->Recompose();
    CCell* cell = table->GetCell(1, 0);
    cell->SetText(L"typed");
    EXPECT_FALSE(cell->IsComposed());
    table->OnChangeStory(cell->GetColumn());
    table->OnChangeStory(nullptr);
    EXPECT_TRUE(table->HasChanged());
    table->NotifyCommandEnd();
    EXPECT_FALSE(table->HasChanged());
    EXPECT_TRUE(cell->IsComposed());
}

TEST(CTableText, TheLayoutPassVisitsEveryRealCellRowByRow)
{
    Root r;
    auto table = MakeTable(r.root, 3, 2);
    struct Order : CVisitorLayout {
        std::vector<std::pair<int, int>> seen;
        void VisitCell(CCell& cell) override { seen.emplace_back(cell.GetX(), cell.GetY()); }
    } pass;
    pass.VisitTable(*table);
    const std::vector<std::pair<int, int>> expected{{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}};
    EXPECT_EQ(pass.seen, expected);
}

TEST(CTableText, ATableWithoutRowsOrColumnsRoundTrips)
{
    RegisterClasses();
    CTable empty;
    CTable read;
    Load(read, Store(empty));
    EXPECT_TRUE(read.IsEmpty());
    EXPECT_TRUE(read.IsEqual(empty));
}
