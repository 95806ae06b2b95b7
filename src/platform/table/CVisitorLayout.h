#pragma once
// A pass over the cells of a table: the table's range, then each cell of it
// (row by row), unless a derived pass walks the range its own way.
namespace Table {

class CCell;
class CTable;
struct CRange;

class CVisitorLayout {
public:
    virtual ~CVisitorLayout() = default;
    virtual void VisitTable(CTable& table);
    virtual void VisitRange(CTable& table, const CRange& range);
    virtual void VisitCell(CCell& cell) { (void)cell; }
};

} // namespace Table
