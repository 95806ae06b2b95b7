#pragma once
// Deletes columns (the selected ones when none are given).
#include "commands/tables/TableInsertDeleteCmd.h"

class TableDeleteColsCmd : public TableInsertDeleteCmd {
public:
    // A negative count or position is taken from the selection.
    TableDeleteColsCmd(int count, int position = -1, bool ignored = true)
        : TableInsertDeleteCmd(true, true, count, position, ignored)
    {
    }
};
