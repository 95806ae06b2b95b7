#pragma once
// A document with one table object on its first page, its cells labelled
// "c<column>r<row>", and ways to select cells, run table commands and read
// the table back.
#include "../CommandTestDoc.h"

#include "objects/tables/CTableProxy.h"
#include "objects/tables/RegisterTableObjectClasses.h"
#include "objects/tables/TableObject.h"
#include "commands/tables/TableSelectionCmd.h"
#include "platform/table/CRangeHint.h"
#include "text/DocumentStoryRoot.h"

#include <gtest/gtest.h>

namespace vt::test {

// The cell ranges the commands ask the views to select.
struct SelectedCellsLog : IHintHandler {
    void OnUpdateHint(int hint, CObject* object) override
    {
        if (auto* r = dynamic_cast<Table::CRangeHint*>(object); r && hint == TableSelectionCmd::kHintSelectCells)
            ranges.push_back(r->range);
    }
    std::vector<Table::CRange> ranges;
};

struct TableCmdDoc : CmdDoc {
    TableCmdDoc(int columns = 3, int rows = 3) : CmdDoc(1, 1000)
    {
        static const bool registered = [] {
            RegisterTableObjectClasses();
            return true;
        }();
        (void)registered;
        DocumentStoryRoot::Install();
        table = new TableObject;
        table->InitialiseInRect(CRect(10000, 10000, 10000 + columns * 60000, 10000 + rows * 20000));
        PageSpread(0)->GetTopLayer()->AppendChild(table);
        table->AttachToDocumentTree();
        EXPECT_TRUE(table->CreateTable(&doc, rows, columns));
        for (Table::CCell* cell : Cells().GetCells())
            cell->SetText(L"c" + std::to_wstring(cell->GetX()) + L"r" + std::to_wstring(cell->GetY()));
        table->Recompose();
        log.Take();
        doc.AddHintHandler(&selected);
    }
    ~TableCmdDoc() { doc.RemoveHintHandler(&selected); }

    CTableProxy& Cells() const { return *table->GetTable(); }
    // A selection of the table with the cells of the range selected.
    Selection Cells(const Table::CRange& range)
    {
        Selection selection(&doc, table);
        selection.EnsureTableRange() = range;
        return selection;
    }
    void RunOn(const Table::CRange& range, Kernel::CPtr<SelectionCmd> command)
    {
        Selection selection = Cells(range);
        Run(std::move(command), selection);
    }
    // Every cell's text, rows outer.
    std::vector<std::wstring> Texts() const
    {
        std::vector<std::wstring> texts;
        for (Table::CCell* cell : Cells().GetCells())
            texts.push_back(cell->GetText());
        return texts;
    }
    std::vector<int> Widths() const
    {
        std::vector<int> widths;
        for (int x = 0; x < Cells().GetLimX(); ++x)
            widths.push_back(Cells().GetColWidth(x));
        return widths;
    }
    std::vector<int> Heights() const
    {
        std::vector<int> heights;
        for (int y = 0; y < Cells().GetLimY(); ++y)
            heights.push_back(Cells().GetRowHeight(y));
        return heights;
    }

    TableObject* table = nullptr;
    SelectedCellsLog selected;
};

// A table's state as a test compares it: texts, sizes, merged cells.
struct TableState {
    explicit TableState(const TableCmdDoc& d)
        : texts(d.Texts()), widths(d.Widths()), heights(d.Heights()), merges(d.Cells().GetMerges())
    {
    }
    bool operator==(const TableState&) const = default;
    std::vector<std::wstring> texts;
    std::vector<int> widths;
    std::vector<int> heights;
    std::vector<Table::CRange> merges;
};

// Runs the command on the range, then undoes and redoes it twice: the
// states alternate exactly between the one before and the one after.
inline void ExpectUndoRedoAlternate(TableCmdDoc& d, const Table::CRange& range, Kernel::CPtr<SelectionCmd> command,
                                    TableState* after = nullptr)
{
    const TableState before(d);
    d.RunOn(range, std::move(command));
    const TableState done(d);
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(d.Stack().Undo());
        EXPECT_TRUE(TableState(d) == before) << "undo " << i;
        ASSERT_TRUE(d.Stack().Redo());
        EXPECT_TRUE(TableState(d) == done) << "redo " << i;
    }
    if (after)
        *after = done;
}

} // namespace vt::test
