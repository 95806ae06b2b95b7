#pragma once
// The command target the table editing tool installs: Clear, Copy, Cut and
// Paste work on whole cells when cells are selected (no text selected, or
// more than one cell), and on text inside the one cell otherwise.
#include "text/commands/TextCmdHelper.h"

#include "platform/kernel/CRefCount.h"

class SelectionCmd;
class TableCmdHelperOwner;

class TableCmdHelper : public TextCmdHelper {
    VT_DECLARE_MESSAGE_MAP()
public:
    explicit TableCmdHelper(TableCmdHelperOwner& owner);

    // No characters selected, or more than one cell.
    bool IsCellMode() const;

    bool OnTableClear(uint32_t id);
    bool OnTableCopy(uint32_t id);
    bool OnTableCut(uint32_t id);
    bool OnTablePaste(uint32_t id);
    void OnUpdateTableCopy(CCmdUI* ui);
    void OnUpdateTablePaste(CCmdUI* ui);

private:
    // Cells are copied in cell mode, and when the caret's cell holds a number.
    bool CopiesCells() const;
    // One transaction on the document, the tool told before and after.
    bool RunTableCommand(Kernel::CPtr<SelectionCmd> command, const wchar_t* description = nullptr);

    TableCmdHelperOwner& m_tableOwner;
};
