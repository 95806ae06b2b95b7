// Cell fills, borders and margins, table formats and bindings: each change
// and its undo and redo.
#include "TableCmdDoc.h"

#include "commands/tables/ChangeTableFormatCmd.h"
#include "commands/tables/TableFormatCmd.h"
#include "commands/tables/TableFormatMarginsCmd.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CLineStyleSolid.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/table/TableFormat.h"

using namespace vt::test;
using Table::CRange;

namespace {

const OrvelGDI::CFillSolid kRed{OrvelGDI::CRGBColour(OrvelGDI::MakeRGB(255, 0, 0))};

std::vector<bool> Filled(const TableCmdDoc& d)
{
    std::vector<bool> out;
    for (Table::CCell* cell : d.Cells().GetCells())
        out.push_back(cell->GetBrushFill() != nullptr);
    return out;
}

std::vector<bool> LeftLines(const TableCmdDoc& d)
{
    std::vector<bool> out;
    for (Table::CCell* cell : d.Cells().GetCells())
        out.push_back(!cell->GetLocalBorder(Table::CCell::kLeft).IsAbsent());
    return out;
}

} // namespace

TEST(TableFormatCommands, FillsAndBordersUndoAndRedo)
{
    const OrvelGDI::CLineStyleSolid line(1000);
    struct Case {
        const char* name;
        CRange selected;
        Kernel::CPtr<SelectionCmd> command;
        std::vector<bool> filled;
        std::vector<bool> leftLines;
    };
    const std::vector<bool> none(9, false);
    const Case cases[] = {
        {"fill of the selected cells", CRange(1, 1, 3, 2), Kernel::CPtr<SelectionCmd>(new TableFormatCmd(CRange(), &kRed)),
         {false, false, false, false, true, true, false, false, false}, none},
        // No cells selected: the whole table.
        {"fill with no cells selected", CRange(), Kernel::CPtr<SelectionCmd>(new TableFormatCmd(CRange(), &kRed)),
         std::vector<bool>(9, true), none},
        {"all borders of a range", CRange(), Kernel::CPtr<SelectionCmd>(new TableFormatCmd(CRange(0, 0, 2, 1), &kRed, &line)),
         none, {true, true, true, false, false, false, false, false, false}},
        {"left border only", CRange(0, 0, 3, 3),
         Kernel::CPtr<SelectionCmd>(new TableFormatCmd(CRange(), nullptr, nullptr,
                                                       {{Table::CTable::kBorderLeft, Table::CCellBorder(&kRed, &line)}})),
         none, {true, false, false, true, false, false, true, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TableCmdDoc d;
        d.Cells().SetBorder(d.Cells().GetRange(), Table::CTable::kBorderAll, Table::CCellBorder());
        const std::vector<bool> fillBefore = Filled(d);
        const std::vector<bool> linesBefore = LeftLines(d);
        d.RunOn(c.selected, c.command);
        for (int round = 0; round < 2; ++round) {
            EXPECT_EQ(Filled(d), c.filled);
            EXPECT_EQ(LeftLines(d), c.leftLines);
            ASSERT_TRUE(d.Stack().Undo());
            EXPECT_EQ(Filled(d), fillBefore);
            EXPECT_EQ(LeftLines(d), linesBefore);
            ASSERT_TRUE(d.Stack().Redo());
        }
    }
}

TEST(TableFormatCommands, MarginsBySideFollowTheBinding)
{
    struct Case {
        int binding;
        int sides;
        CRect expected;
    };
    const int m = Table::CCell::kDefaultMargin;
    const Case cases[] = {
        {0, TableFormatMarginsCmd::kStart, CRect(100, m, m, m)},
        {1, TableFormatMarginsCmd::kStart, CRect(m, m, 100, m)},
        {1, TableFormatMarginsCmd::kEnd | TableFormatMarginsCmd::kTop, CRect(200, 300, m, m)},
        {0, TableFormatMarginsCmd::kLeft | TableFormatMarginsCmd::kEnd | TableFormatMarginsCmd::kBottom,
         CRect(100, m, 200, 400)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sides);
        TableCmdDoc d;
        d.table->SetBinding(c.binding);
        d.RunOn(CRange(0, 0, 1, 1),
                Kernel::CPtr<SelectionCmd>(new TableFormatMarginsCmd(CRange(1, 1, 3, 2), CRect(100, 300, 200, 400), c.sides)));
        for (int round = 0; round < 2; ++round) {
            EXPECT_EQ(d.Cells().GetCell(2, 1)->GetMargin(), c.expected);
            EXPECT_EQ(d.Cells().GetCell(0, 0)->GetMargin(), CRect(m, m, m, m));
            ASSERT_TRUE(d.Stack().Undo());
            EXPECT_EQ(d.Cells().GetCell(2, 1)->GetMargin(), CRect(m, m, m, m));
            ASSERT_TRUE(d.Stack().Redo());
        }
    }
}

TEST(TableFormatCommands, UnchangedMarginsLeaveTheCellsComposed)
{
    TableCmdDoc d;
    d.table->Recompose();
    const int m = Table::CCell::kDefaultMargin;
    d.RunOn(CRange(0, 0, 1, 1),
            Kernel::CPtr<SelectionCmd>(new TableFormatMarginsCmd(CRange(0, 0, 3, 3), CRect(m, m, m, m), 0xFF)));
    for (Table::CCell* cell : d.Cells().GetCells())
        EXPECT_TRUE(cell->IsComposed());
}

TEST(TableFormatCommands, ANewFormatAndBindingAlternateWithTheOldOnUndoAndRedo)
{
    TableCmdDoc d;
    Table::TableFormat format(L"Bottom");
    Table::CellFormat bottom(L"all");
    bottom.SetVAlign(Table::CCell::kAlignBottom);
    format.AddDesFormat(bottom);
    format.SetFormatFromDesignation(0, 0);
    d.RunOn(CRange(0, 0, 1, 1), Kernel::CPtr<SelectionCmd>(new ChangeTableFormatCmd(&format, 1)));
    for (int round = 0; round < 2; ++round) {
        ASSERT_NE(d.Cells().GetTableFormat(), nullptr);
        EXPECT_TRUE(d.Cells().GetTableFormat()->MatchesGuid(format.GetGuid()));
        EXPECT_EQ(d.Cells().GetBinding(), 1);
        for (Table::CCell* cell : d.Cells().GetCells())
            EXPECT_EQ(cell->GetVAlignType(), Table::CCell::kAlignBottom);
        ASSERT_TRUE(d.Stack().Undo());
        EXPECT_EQ(d.Cells().GetTableFormat(), nullptr);
        EXPECT_EQ(d.Cells().GetBinding(), 0);
        for (Table::CCell* cell : d.Cells().GetCells())
            EXPECT_EQ(cell->GetVAlignType(), Table::CCell::kAlignTop);
        ASSERT_TRUE(d.Stack().Redo());
    }
}

TEST(TableFormatCommands, ChangingOnlyTheBindingLeavesTheFormat)
{
    TableCmdDoc d;
    const Table::TableFormat format(L"Plain");
    d.Cells().SetTableFormat(&format, true);
    d.RunOn(CRange(0, 0, 1, 1), ChangeTableFormatCmd::ForBinding(1));
    EXPECT_EQ(d.Cells().GetBinding(), 1);
    ASSERT_NE(d.Cells().GetTableFormat(), nullptr);
    EXPECT_TRUE(d.Cells().GetTableFormat()->MatchesGuid(format.GetGuid()));
    ASSERT_TRUE(d.Stack().Undo());
    EXPECT_EQ(d.Cells().GetBinding(), 0);
}

TEST(TableFormatCommands, TheStoryOptionTogglesOnEveryUndoAndRedo)
{
    TableCmdDoc d;
    ASSERT_FALSE(d.table->IsHtmlTable());
    auto command = TableFormatCmd::ForHtmlText(true);
    EXPECT_EQ(command->GetDescription(0), L"Table AutoFormat");
    d.RunOn(CRange(0, 0, 1, 1), command);
    for (int round = 0; round < 2; ++round) {
        EXPECT_TRUE(d.table->IsHtmlTable());
        EXPECT_TRUE(d.table->IsHtmlText());
        ASSERT_TRUE(d.Stack().Undo());
        EXPECT_FALSE(d.table->IsHtmlTable());
        ASSERT_TRUE(d.Stack().Redo());
    }
}
