#pragma once
// Inserts rows above (or below) the selected cells.
#include "commands/tables/TableInsertDeleteCmd.h"

class TableInsertRowsCmd : public TableInsertDeleteCmd {
public:
    // A negative count or position is taken from the selection.
    TableInsertRowsCmd(int count, int position = -1, bool above = true)
        : TableInsertDeleteCmd(false, false, count, position, above)
    {
    }
};
