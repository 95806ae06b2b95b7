#include "TableTestFixture.h"

#include "objects/tables/RegisterTableObjectClasses.h"

#include <gtest/gtest.h>

void RegisterTableTestClasses()
{
    RegisterTextObjectTestClasses();
    static const bool done = [] {
        RegisterTableObjectClasses();
        return true;
    }();
    (void)done;
}

std::unique_ptr<TableObject> MakeTable(const CRect& rect, int columns, int rows, std::wstring (*label)(int x, int y))
{
    RegisterTableTestClasses();
    auto table = std::make_unique<TableObject>();
    table->InitialiseInRect(rect);
    EXPECT_TRUE(table->CreateTable(nullptr, rows, columns));
    if (label)
        for (Table::CCell* cell : table->GetTable()->GetCells())
            cell->SetText(label(cell->GetX(), cell->GetY()));
    table->Recompose();
    return table;
}
