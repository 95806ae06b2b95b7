// Links in table cells are found with the cell they lie in.
#include "TableTestFixture.h"
#include "objects/text/HyperLinkVisitor.h"
#include "platform/story/AttNumbers.h"
#include "platform/story/CGlyphAttsDelta.h"
#include "platform/story/CHyperLinkAtt.h"
#include "platform/story/CStory.h"
#include "platform/table/CCell.h"
#include "platform/table/CTable.h"

#include <gtest/gtest.h>

TEST(TableHyperLinks, ALinkInACellRecordsTheCell)
{
    TestStoryRoot root;
    auto table = MakeTable(CRect(0, 0, 300000, 100000), 3, 2,
                           [](int x, int y) { return L"cell " + std::to_wstring(x) + L"," + std::to_wstring(y); });
    Table::CCell* cell = table->GetTable()->GetCell(1, 1);
    ASSERT_NE(cell, nullptr);
    Story::CGlyphAttsDelta change;
    change.AddAtt(Story::GlyphAttNo::kHyperlink, new Story::CHyperLinkAtt(Story::CHyperLinkAtt::kURL, L"https://t.example/"));
    ASSERT_TRUE(cell->GetStory()->ApplyDelta(0, 4, change));
    table->Recompose();

    HyperLinkVisitor visitor(1, false, true);
    visitor.VisitOne(table.get());
    ASSERT_EQ(visitor.records.size(), 1u);
    const HyperLinkVisitor::Record& record = visitor.records[0];
    EXPECT_EQ(record.story, cell->GetStory());
    EXPECT_EQ(record.cell, 1 * 3 + 1) << "row by row";
    EXPECT_EQ(record.end, 4u);
    EXPECT_EQ(record.object, table.get());
}
