#pragma once
// What the table command helper asks of the table editing tool beyond what
// a text tool answers: the selection holding the table object and its
// selected cells, the Shift key, and the steps around each table command.
#include "text/commands/TextCmdHelperOwner.h"

class Selection;

class TableCmdHelperOwner : public TextCmdHelperOwner {
public:
    // The tool's selection: the table object with its table-cell range;
    // null while no table is edited.
    virtual Selection* GetTableSelection() = 0;
    virtual bool IsShiftDown() const { return false; }
    // Around every table command the helper runs.
    virtual void BeginTableCommand() {}
    virtual void EndTableCommand() {}
};
