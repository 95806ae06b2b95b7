#include "commands/tables/ChangeTableFormatCmd.h"

#include "objects/tables/CTableProxy.h"
#include "objects/tables/TableObject.h"
#include "platform/table/TableFormat.h"

ChangeTableFormatCmd::ChangeTableFormatCmd(const Table::TableFormat* format)
    : m_newFormat(format ? format->Clone() : nullptr), m_changeFormat(true)
{
}

ChangeTableFormatCmd::ChangeTableFormatCmd(const Table::TableFormat* format, int binding)
    : m_newFormat(format ? format->Clone() : nullptr), m_newBinding(binding), m_changeBinding(true),
      m_changeFormat(true)
{
}

Kernel::CPtr<ChangeTableFormatCmd> ChangeTableFormatCmd::ForBinding(int binding)
{
    Kernel::CPtr<ChangeTableFormatCmd> command(new ChangeTableFormatCmd);
    command->m_newBinding = binding;
    command->m_changeBinding = true;
    return command;
}

ChangeTableFormatCmd::~ChangeTableFormatCmd() = default;

void ChangeTableFormatCmd::DoSelection(Selection& selection)
{
    SetSelection(selection);
    CTableProxy* table = GetTable();
    if (!table)
        return;
    ClearCells();
    NotifyViews(kHintBefore);
    // A format is laid over the whole table, so the whole table is kept.
    StoreCells(table->GetRange());
    if (m_changeBinding)
        m_oldBinding = table->GetBinding();
    if (m_changeFormat) {
        if (m_newFormat) {
            m_oldFormat = table->GetTableFormat() ? table->GetTableFormat()->Clone() : nullptr;
            table->SetTableFormat(m_newFormat.get(), true);
        } else {
            table->ReapplyTableFormat();
        }
    }
    if (m_changeBinding)
        table->SetBinding(m_newBinding);
    Finish(true);
}

void ChangeTableFormatCmd::Undo()
{
    Replay(m_oldFormat.get(), m_oldBinding);
}

void ChangeTableFormatCmd::Redo()
{
    Replay(m_newFormat.get(), m_newBinding);
}

void ChangeTableFormatCmd::Replay(const Table::TableFormat* format, int binding)
{
    CTableProxy* table = GetTable();
    if (!table)
        return;
    NotifyViews(kHintBefore);
    // The cells carry the format's look; the format itself is only named.
    SwapCells();
    if (m_changeBinding)
        table->SetBinding(binding);
    if (m_changeFormat && m_newFormat)
        table->SetTableFormat(format, false);
    Finish(false);
}

void ChangeTableFormatCmd::Finish(bool grow)
{
    RefreshTableObject(grow);
    NotifyViews(kHintAfter);
    NotifyViews(kHintChanged);
}
