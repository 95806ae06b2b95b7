#pragma once
// After the system's regional settings change, every cell of every table of
// the document is worked out and laid out again, so that what the cells show
// follows the new settings.
#include "visitors/Visitor.h"

namespace Table {
class CCell;
}

class TableRelocator : public Visitor {
public:
    TableRelocator() : Visitor(0, true) {}

    int VisitTableObject(Visited<TableObject> table) override;
    virtual int RelocateCell(Table::CCell* cell);
};
