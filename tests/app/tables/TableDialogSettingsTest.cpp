// What the create and insert dialogs choose, turned into a table's size and
// the place of new rows or columns.
#include "TableTestFixture.h"

#include "app/tables/CreateTableSettings.h"
#include "app/tables/TableInsertSettings.h"
#include "app/tables/TableSizeValues.h"
#include "app/tables/TableUnitText.h"
#include "platform/table/TableFormats.h"

#include <gtest/gtest.h>

TEST(CreateTableSettings, ADragGivesAColumnPerStepAndARowPerStepAtLeastOneEach)
{
    struct Case {
        CSize drag;
        int columns, rows;
    };
    const Case cases[] = {
        {{0, 0}, 1, 1},
        {{89999, 21999}, 1, 1},
        {{90000, 22000}, 1, 1},
        {{270000, 110000}, 3, 5},
        {{-50000, -50000}, 1, 1},
    };
    for (const Case& c : cases) {
        const CreateTableSettings s = CreateTableSettings::FromDrag(c.drag);
        EXPECT_EQ(s.columns, c.columns) << c.drag.cx;
        EXPECT_EQ(s.rows, c.rows) << c.drag.cy;
    }
}

TEST(CreateTableSettings, NoRowsMakesOneRowAndTheBindingIsSetWithTheFormat)
{
    RegisterTableTestClasses();
    Table::TableFormats formats;
    formats.Init();
    TableObject table;
    table.InitialiseInRect(CRect(0, 0, 200000, 100000));
    CreateTableSettings s;
    s.rows = 0;
    s.columns = 3;
    s.binding = 1;
    s.format = formats.GetDefaultFormat(false);
    ASSERT_TRUE(s.ApplyTo(table, nullptr));
    EXPECT_EQ(table.GetTable()->GetLimY(), 1);
    EXPECT_EQ(table.GetTable()->GetLimX(), 3);
    EXPECT_EQ(table.GetTableBinding(), 1);
    ASSERT_NE(table.GetTableFormat(), nullptr);
    EXPECT_TRUE(table.GetTableFormat()->MatchesGuid(s.format->GetGuid()));
}

TEST(TableInsertSettings, CountsOutsideOneTo255AreRefused)
{
    const std::pair<int, bool> cases[] = {{0, false}, {1, true}, {255, true}, {256, false}, {-3, false}};
    for (auto [count, valid] : cases)
        EXPECT_EQ(TableInsertSettings::IsValidCount(count), valid) << count;
}

TEST(TableInsertSettings, NewRowsAndColumnsGoBeforeOrAfterTheSelectedCells)
{
    const Table::CRange selected(1, 2, 3, 4);
    struct Case {
        bool rows;
        int position, count;
        int index;
        Table::CRange inserted;
    };
    const Case cases[] = {
        {true, TableInsertSettings::kBefore, 2, 2, {0, 2, 5, 4}},
        {true, TableInsertSettings::kAfter, 1, 4, {0, 4, 5, 5}},
        {false, TableInsertSettings::kBefore, 1, 1, {1, 0, 2, 6}},
        {false, TableInsertSettings::kAfter, 3, 3, {3, 0, 6, 6}},
    };
    for (const Case& c : cases) {
        TableInsertSettings s;
        s.insertRows = c.rows;
        s.position = c.position;
        s.count = c.count;
        EXPECT_EQ(s.InsertIndex(selected), c.index);
        EXPECT_EQ(s.InsertedRange(selected, 5, 6), c.inserted);
    }
}

TEST(TableUnitText, MeasuresAreShownInTheDisplayUnitAndReadBackInDocumentUnits)
{
    const int inches = 1;
    const int points = 3;
    EXPECT_EQ(TableUnitText::Parse(L"1", inches), 72000);
    EXPECT_EQ(TableUnitText::Parse(L"2 pt", inches), 2000) << "a typed unit wins";
    EXPECT_EQ(TableUnitText::Parse(L"0.5", points), 500);
    EXPECT_EQ(TableUnitText::Parse(L"wide", inches), std::nullopt);
    EXPECT_EQ(TableUnitText::Parse(L"45°", inches), std::nullopt) << "no length";
    EXPECT_EQ(TableUnitText::Parse(L"1e12", inches), std::nullopt) << "beyond the range of document units";
    EXPECT_EQ(TableUnitText::Parse(TableUnitText::Format(36000, inches), inches), 36000);
}

TEST(TableInsertSettings, TheInsertionLandsOnTheGridBeforeOrAfterTheSelection)
{
    RegisterTableTestClasses();
    auto object = MakeTable(CRect(0, 0, 300000, 300000), 3, 3);
    Table::CTable& table = *object->GetTable();
    TableInsertSettings rows;
    rows.count = 2;
    rows.position = TableInsertSettings::kAfter;
    ASSERT_TRUE(rows.ApplyTo(table, Table::CRange(0, 1, 1, 2)));
    EXPECT_EQ(table.GetLimY(), 5);
    TableInsertSettings columns;
    columns.insertRows = false;
    ASSERT_TRUE(columns.ApplyTo(table, Table::CRange(2, 0, 3, 1)));
    EXPECT_EQ(table.GetLimX(), 4);
    columns.count = 256;
    EXPECT_FALSE(columns.ApplyTo(table, Table::CRange(0, 0, 1, 1)));
    columns.count = 1;
    EXPECT_FALSE(columns.ApplyTo(table, Table::CRange(0, 0, 9, 1))) << "outside the table";
    EXPECT_EQ(table.GetLimX(), 4);
}

TEST(TableSizeValues, TheDialogOpensOnTheFirstColumnAndSizesEveryColumnOfTheRange)
{
    RegisterTableTestClasses();
    auto object = MakeTable(CRect(0, 0, 300000, 300000), 3, 3);
    Table::CTable& table = *object->GetTable();
    table.SetColWidth(1, 50000);
    TableSizeValues values;
    ASSERT_TRUE(TableSizeValues::ForRange(table, Table::CRange(1, 0, 3, 1), true, values));
    EXPECT_EQ(values.value, 50000) << "the first column of the range, though the widths differ";
    EXPECT_GE(values.minimum, Table::CTable::kMinSize);
    ASSERT_TRUE(TableSizeValues::ApplyTo(table, Table::CRange(1, 0, 3, 1), true, 80000));
    EXPECT_EQ(table.GetColWidth(1), 80000);
    EXPECT_EQ(table.GetColWidth(2), 80000);
    ASSERT_TRUE(TableSizeValues::ApplyTo(table, Table::CRange(0, 0, 1, 1), true, 1));
    EXPECT_EQ(table.GetColWidth(0), values.minimum) << "never narrower than its margins allow";
    EXPECT_FALSE(TableSizeValues::ApplyTo(table, Table::CRange(0, 0, 5, 1), true, 1000));

    ASSERT_TRUE(TableSizeValues::ForRange(table, Table::CRange(0, 2, 1, 3), false, values));
    EXPECT_EQ(values.value, table.GetRowHeight(2));
    ASSERT_TRUE(TableSizeValues::ApplyTo(table, Table::CRange(0, 2, 3, 3), false, 1));
    EXPECT_EQ(table.GetRowHeight(2), table.GetMinRowHeight(2)) << "a row keeps room for its text";
}
