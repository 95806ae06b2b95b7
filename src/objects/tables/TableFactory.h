#pragma once
// The program's side of the table engine's factory: every cell is a
// TableCellProxy whose text is a story of the program's class, laid out by
// a TableLayout that shows the document-wide layout options.
#include "platform/table/CFactory.h"

class TableFactory : public Table::CFactory {
public:
    Kernel::CPtr<Table::CCell> NewCell(Table::CTable* table) override;
    Kernel::CPtr<Story::CStory> NewStory() override;
    Kernel::CPtr<Story::CLayout> NewLayout(Table::CCell* cell) override;
    Kernel::CPtr<Story::CColumn> NewColumn() override;

    static TableFactory& Get();
};
