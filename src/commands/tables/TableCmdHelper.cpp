#include "commands/tables/TableCmdHelper.h"

#include "commands/CmdTransaction.h"
#include "commands/tables/TableClearCmd.h"
#include "commands/tables/TableCmdHelperOwner.h"
#include "commands/tables/TableCopyCmd.h"
#include "commands/tables/TablePasteCmd.h"
#include "commands/tables/TableSortCompare.h"
#include "document/Selection.h"
#include "objects/tables/CTableProxy.h"
#include "objects/tables/TableObject.h"
#include "platform/classlib/CCmdUI.h"
#include "platform/story/CSelection.h"
#include "text/commands/TextClipboard.h"

VT_BEGIN_MESSAGE_MAP(TableCmdHelper, TextCmdHelper)
VT_ON_COMMAND_EX(TextCmdHelper::kCmdClear, OnTableClear)
VT_ON_UPDATE_COMMAND_UI(TextCmdHelper::kCmdClear, OnUpdateTableCopy)
VT_ON_COMMAND_EX(TextCmdHelper::kCmdCopy, OnTableCopy)
VT_ON_UPDATE_COMMAND_UI(TextCmdHelper::kCmdCopy, OnUpdateTableCopy)
VT_ON_COMMAND_EX(TextCmdHelper::kCmdCut, OnTableCut)
VT_ON_UPDATE_COMMAND_UI(TextCmdHelper::kCmdCut, OnUpdateTableCopy)
VT_ON_COMMAND_EX(TextCmdHelper::kCmdPaste, OnTablePaste)
VT_ON_UPDATE_COMMAND_UI(TextCmdHelper::kCmdPaste, OnUpdateTablePaste)
VT_END_MESSAGE_MAP()

TableCmdHelper::TableCmdHelper(TableCmdHelperOwner& owner) : TextCmdHelper(owner), m_tableOwner(owner) {}

bool TableCmdHelper::IsCellMode() const
{
    const Story::CSelection* text = m_tableOwner.GetTextSelection(true);
    bool noCharacters = !text;
    if (text) {
        noCharacters = true;
        for (const Story::CSelection::Range& range : text->GetRanges())
            noCharacters = noCharacters && range.from == range.to;
    }
    const Selection* selection = m_tableOwner.GetTableSelection();
    const Table::CRange* cells = selection ? selection->GetTableRange() : nullptr;
    const bool severalCells = cells && cells->Width() * cells->Height() > 1;
    return noCharacters || severalCells;
}

bool TableCmdHelper::CopiesCells() const
{
    if (IsCellMode())
        return true;
    const Selection* selection = m_tableOwner.GetTableSelection();
    const auto* object = selection ? dynamic_cast<TableObject*>(selection->GetSingleObject()) : nullptr;
    const Table::CRange* cells = selection ? selection->GetTableRange() : nullptr;
    if (!object || !cells)
        return false;
    // The caret's cell: the first of the selected ones.
    const Table::CCell* cell = object->GetTable()->GetCell(cells->x0, cells->y0);
    double value = 0;
    return cell && TableSortCompare::ReadNumber(cell->GetText(), value);
}

bool TableCmdHelper::RunTableCommand(Kernel::CPtr<SelectionCmd> command, const wchar_t* description)
{
    Selection* selection = m_tableOwner.GetTableSelection();
    if (!selection)
        return false;
    m_tableOwner.BeginTableCommand();
    CmdTransaction transaction;
    transaction.Open(selection->GetDocument(), description);
    transaction.DoSelectionCmd(std::move(command), *selection);
    transaction.Close();
    m_tableOwner.EndTableCommand();
    return true;
}

bool TableCmdHelper::OnTableClear(uint32_t id)
{
    if (m_tableOwner.IsMultiObjectSelection()) {
        m_tableOwner.DeleteSelectedObjects();
        return true;
    }
    if (!IsCellMode())
        return OnClear(id);
    return RunTableCommand(Kernel::CPtr<SelectionCmd>(new TableClearCmd(!m_tableOwner.IsShiftDown())));
}

bool TableCmdHelper::OnTableCopy(uint32_t id)
{
    if (m_tableOwner.IsMultiObjectSelection())
        return false;
    if (!CopiesCells())
        return OnCopy(id);
    return RunTableCommand(Kernel::CPtr<SelectionCmd>(new TableCopyCmd));
}

bool TableCmdHelper::OnTableCut(uint32_t id)
{
    if (m_tableOwner.IsMultiObjectSelection())
        return false;
    if (!CopiesCells())
        return OnCut(id);
    Selection* selection = m_tableOwner.GetTableSelection();
    if (!selection)
        return false;
    m_tableOwner.BeginTableCommand();
    CmdTransaction transaction;
    transaction.Open(selection->GetDocument(), L"Cut Table Cells");
    transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new TableCopyCmd), *selection);
    transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new TableClearCmd(!m_tableOwner.IsShiftDown())), *selection);
    transaction.Close();
    m_tableOwner.EndTableCommand();
    return true;
}

bool TableCmdHelper::OnTablePaste(uint32_t id)
{
    if (!IsCellMode() || !TextClipboard::Paste())
        return OnPaste(id);
    return RunTableCommand(Kernel::CPtr<SelectionCmd>(new TablePasteCmd(!m_tableOwner.IsShiftDown())));
}

void TableCmdHelper::OnUpdateTableCopy(CCmdUI* ui)
{
    if (IsCellMode() && m_tableOwner.GetTableSelection())
        ui->Enable(true);
    else if (ui->m_nID == kCmdCut)
        OnUpdateCut(ui);
    else
        OnUpdateCopy(ui);
}

void TableCmdHelper::OnUpdateTablePaste(CCmdUI* ui)
{
    if (IsCellMode() && m_tableOwner.GetTableSelection() && TextClipboard::Paste())
        ui->Enable(true);
    else
        OnUpdatePaste(ui);
}
