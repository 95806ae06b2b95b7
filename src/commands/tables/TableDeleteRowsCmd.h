#pragma once
// Deletes rows (the selected ones when none are given).
#include "commands/tables/TableInsertDeleteCmd.h"

class TableDeleteRowsCmd : public TableInsertDeleteCmd {
public:
    // A negative count or position is taken from the selection.
    TableDeleteRowsCmd(int count, int position = -1, bool ignored = true)
        : TableInsertDeleteCmd(false, true, count, position, ignored)
    {
    }
};
