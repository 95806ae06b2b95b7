#pragma once
// Inserts columns to the left (or right) of the selected cells.
#include "commands/tables/TableInsertDeleteCmd.h"

class TableInsertColsCmd : public TableInsertDeleteCmd {
public:
    // A negative count or position is taken from the selection.
    TableInsertColsCmd(int count, int position = -1, bool leftOf = true)
        : TableInsertDeleteCmd(true, false, count, position, leftOf)
    {
    }
};
