// Snapshots of cells' looks: put back, laid over other cells, borders only
// where they draw unless forced, text attributes only when taken.
#include "TableTestFixture.h"

#include "objects/tables/TableCellAttributes.h"
#include "objects/tables/TableCellProxy.h"
#include "objects/tables/TableTextCommands.h"
#include "platform/story/CCmdApplyDelta.h"
#include "platform/story/CCmdGroup.h"
#include "platform/story/CSelection.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CLineStyleSolid.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/story/AttNumbers.h"
#include "platform/story/CStory.h"

#include <gtest/gtest.h>

using namespace OrvelGDI;

namespace {

uint32_t FillOf(const Table::CCell& cell)
{
    const auto* solid = dynamic_cast<const CFillSolid*>(cell.GetBrushFill());
    return solid ? solid->GetColour().GetRGB() : 0xFFFFFFFF;
}

void Paint(Table::CCell& cell, uint32_t rgb)
{
    const CFillSolid fill{CRGBColour(rgb)};
    cell.SetBrushFill(&fill);
}

} // namespace

TEST(TableCellAttributes, RestoreGivesTheCellsBackInReadingOrder)
{
    TestStoryRoot root;
    auto object = MakeTable(CRect(0, 0, 300000, 90000), 3, 3);
    CTableProxy& table = *object->GetTable();
    for (Table::CCell* cell : table.GetCells())
        Paint(*cell, uint32_t(cell->GetY() * 16 + cell->GetX()));
    table.GetCell(2, 1)->SetMargin(10, 20, 30, 40);
    const TableCellAttributes kept(*object, Table::CRange(1, 0, 3, 3), false, false, false, false);
    EXPECT_EQ(kept.size(), 6u);
    for (Table::CCell* cell : table.GetCells()) {
        Paint(*cell, 0xABCDEF);
        cell->SetMargin(0, 0, 0, 0);
    }
    kept.Restore(*object);
    for (Table::CCell* cell : table.GetCells()) {
        const bool inside = cell->GetX() >= 1;
        EXPECT_EQ(FillOf(*cell), inside ? uint32_t(cell->GetY() * 16 + cell->GetX()) : 0xABCDEFu)
            << cell->GetX() << "," << cell->GetY();
    }
    EXPECT_EQ(table.GetCell(2, 1)->GetMargin(), CRect(10, 20, 30, 40));
}

TEST(TableCellAttributes, APatternRepeatsOverALargerRange)
{
    TestStoryRoot root;
    auto object = MakeTable(CRect(0, 0, 300000, 90000), 3, 3);
    CTableProxy& table = *object->GetTable();
    Paint(*table.GetCell(0, 0), 1);
    Paint(*table.GetCell(1, 0), 2);
    Paint(*table.GetCell(2, 0), 3);
    const TableCellAttributes row(*object, Table::CRange(0, 0, 3, 1), false, false, false, false);
    row.ApplyToRange(*object, Table::CRange(0, 0, 3, 3), false);
    for (Table::CCell* cell : table.GetCells())
        EXPECT_EQ(FillOf(*cell), uint32_t(cell->GetX() + 1)) << cell->GetX() << "," << cell->GetY();
    // Column by column the same three looks run down the columns instead.
    row.ApplyToRange(*object, Table::CRange(0, 0, 3, 3), true);
    EXPECT_EQ(FillOf(*table.GetCell(0, 1)), 2u);
    EXPECT_EQ(FillOf(*table.GetCell(1, 0)), 1u);
}

TEST(TableCellAttributes, BordersThatDrawNothingAreLaidOnlyWhenForced)
{
    TestStoryRoot root;
    auto object = MakeTable(CRect(0, 0, 200000, 30000), 2, 1);
    CTableProxy& table = *object->GetTable();
    const CFillSolid black{CRGBColour(0)};
    const CLineStyleSolid line(900);
    table.GetCell(1, 0)->SetBorder(Table::CCell::kTop, Table::CCellBorder(&black, &line));
    for (bool force : {false, true}) {
        const TableCellAttributes bare(*object, Table::CRange(0, 0, 1, 1), false, false, false, force);
        bare.ApplyToRange(*object, Table::CRange(1, 0, 2, 1), false);
        EXPECT_EQ(table.GetCell(1, 0)->GetLocalBorder(Table::CCell::kTop).GetWidth(), force ? 0 : 900) << force;
    }
}

TEST(TableCellAttributes, TextAttributesAndFragmentsTravelOnlyWhenTaken)
{
    TestStoryRoot root;
    auto object = MakeTable(CRect(0, 0, 200000, 30000), 2, 1);
    CTableProxy& table = *object->GetTable();
    table.GetCell(0, 0)->SetText(L"big");
    Story::CGlyphAttsDelta big;
    big.Add(Story::GlyphAttNo::kSize, CVariant(int32_t(2400)));
    table.GetCell(0, 0)->GetStory()->ApplyDelta(0, 3, big);
    dynamic_cast<TableCellProxy&>(*table.GetCell(0, 0)).SetFragment(1, L"<b>x</b>");
    table.GetCell(1, 0)->SetText(L"small");
    auto sizeOf = [&](int x) { return table.GetCell(x, 0)->GetStory()->GetGlyphAtts(0)->Has(Story::GlyphAttNo::kSize); };

    TableCellAttributes(*object, Table::CRange(0, 0, 1, 1), false, false, false, false)
        .ApplyToRange(*object, Table::CRange(1, 0, 2, 1), false);
    EXPECT_FALSE(sizeOf(1));
    EXPECT_FALSE(dynamic_cast<TableCellProxy&>(*table.GetCell(1, 0)).HasAnyFragment());
    TableCellAttributes(*object, Table::CRange(0, 0, 1, 1), true, true, false, false)
        .ApplyToRange(*object, Table::CRange(1, 0, 2, 1), false);
    EXPECT_TRUE(sizeOf(1));
    EXPECT_EQ(table.GetCell(1, 0)->GetText(), L"small") << "only the look changes";
    EXPECT_EQ(dynamic_cast<TableCellProxy&>(*table.GetCell(1, 0)).GetFragment(1), L"<b>x</b>");

    // The object's own fill comes back with a snapshot that took it.
    object->SetBrushFill(CFillSolid(CRGBColour(0x123456)));
    const TableCellAttributes withFill(*object, Table::CRange(0, 0, 1, 1), false, false, true, false);
    object->SetBrushFill(CFillSolid(CRGBColour(0x654321)));
    withFill.Restore(*object);
    EXPECT_EQ(dynamic_cast<const CFillSolid*>(object->GetBrushFill())->GetColour().GetRGB(), 0x123456u);
}

TEST(TableTextCommands, ACommandRunsOverAWholeCellAloneOrInAGroup)
{
    TestStoryRoot root;
    auto object = MakeTable(CRect(0, 0, 200000, 30000), 2, 1);
    Table::CCell& cell = *object->GetTable()->GetCell(1, 0);
    cell.SetText(L"Holiday");
    Kernel::CPtr<Story::CCmd> last;
    auto bigger = [&](Story::CStory& story, Story::CSelection& selection, size_t from, size_t to) {
        Story::CGlyphAttsDelta big;
        big.Add(Story::GlyphAttNo::kSize, CVariant(int32_t(2000)));
        last = Kernel::CPtr<Story::CCmd>(new Story::CCmdApplyGlyphDelta(&story, &selection, from, to, big));
        return last;
    };
    auto sized = [&](size_t at) { return cell.GetStory()->GetGlyphAtts(at)->Has(Story::GlyphAttNo::kSize); };
    ASSERT_TRUE(TableTextCommands::RunTextCmdOnCell(bigger, cell, nullptr));
    EXPECT_TRUE(sized(0));
    EXPECT_TRUE(sized(6));
    ASSERT_TRUE(last->Undo());
    EXPECT_FALSE(sized(3));

    Kernel::CPtr<Story::CCmdGroup> group(new Story::CCmdGroup(cell.GetStory(), nullptr, L"Days"));
    ASSERT_TRUE(TableTextCommands::RunTextCmdOnCell(bigger, cell, group.get()));
    EXPECT_EQ(group->GetCount(), 1u);
    EXPECT_TRUE(sized(3));
    // The group, done as one step, undoes it.
    ASSERT_TRUE(group->Do());
    ASSERT_TRUE(group->Undo());
    EXPECT_FALSE(sized(3));
}
