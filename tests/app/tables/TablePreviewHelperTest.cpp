// The sample table of the format previews: kept while only the format
// changes, rebuilt for another binding, filled with the sample figures.
#include "TableTestFixture.h"

#include "app/tables/TablePreviewHelper.h"
#include "platform/table/TableFormats.h"

#include <gtest/gtest.h>

namespace {

struct CountingPreview : TablePreviewHelper {
    CountingPreview() : TablePreviewHelper(nullptr) {}
    void OnSampleChanged() override { ++changes; }
    void OnSampleRedraw() override { ++redraws; }
    int changes = 0;
    int redraws = 0;
};

} // namespace

TEST(TablePreviewHelper, AnotherFormatKeepsTheSampleAnotherBindingRebuildsIt)
{
    RegisterTableTestClasses();
    Table::TableFormats formats;
    formats.Init();
    Table::TableFormat striped(L"Striped");
    Table::CellFormat cell(L"Body");
    striped.AddCellFormat(cell);
    striped.AddRule(Table::CellRule(1, 0, 1, 0));

    CountingPreview preview;
    ASSERT_TRUE(preview.UpdatePreview(0, formats.GetDefaultFormat(false), 0));
    TableObject* first = preview.GetSample();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(preview.changes, 1);

    ASSERT_TRUE(preview.UpdatePreview(0, &striped, 0));
    EXPECT_EQ(preview.GetSample(), first) << "only re-formatted";
    EXPECT_TRUE(preview.GetSample()->GetTableFormat()->MatchesGuid(striped.GetGuid()));
    EXPECT_EQ(preview.changes, 1);
    EXPECT_GE(preview.redraws, 2);

    ASSERT_TRUE(preview.UpdatePreview(0, &striped, 1));
    EXPECT_EQ(preview.changes, 2) << "a new sample for the binding";
    EXPECT_EQ(preview.GetSample()->GetTableBinding(), 1);
    EXPECT_EQ(preview.GetBinding(), 1);
}

TEST(TablePreviewHelper, TheSampleIsFiveByFiveWithTheSampleFigures)
{
    RegisterTableTestClasses();
    const std::vector<std::wstring> texts = TablePreviewHelper::SampleTexts();
    ASSERT_EQ(texts.size(), 25u);
    EXPECT_EQ(texts.front(), L" ");
    EXPECT_EQ(texts.back(), L"19.19");

    CountingPreview preview;
    ASSERT_TRUE(preview.UpdatePreview(0, nullptr, 0));
    const Table::CTable& table = *preview.GetSample()->GetTable();
    ASSERT_EQ(table.GetLimX(), 5);
    ASSERT_EQ(table.GetLimY(), 5);
    EXPECT_EQ(table.GetPosX(5), 400000);
    EXPECT_EQ(table.GetPosY(1), 25000);
    EXPECT_EQ(table.GetCell(1, 0)->GetText(), L"North");
    EXPECT_EQ(table.GetCell(0, 2)->GetText(), L"Feb");
    EXPECT_EQ(table.GetCell(4, 4)->GetText(), L"19.19");
    EXPECT_EQ(preview.GetSample()->GetObjectSize(), CSize(400000, 125000)) << "fitted to its table";
}

TEST(TablePreviewHelper, CalendarSamplesAreNotBuiltWithoutCalendarBuilders)
{
    RegisterTableTestClasses();
    CountingPreview preview;
    for (int kind : {1, 2, 3}) {
        EXPECT_FALSE(preview.UpdatePreview(kind, nullptr, 0));
        EXPECT_EQ(preview.GetSample(), nullptr);
    }
}
