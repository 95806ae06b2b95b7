#pragma once
// Questions about a table's cells, one pass per question: whether any cell
// shows a fill or a border, and where the cells' text lines are.
#include "platform/geometry/CRect.h"
#include "platform/table/CVisitorLayout.h"

#include <vector>

class DrawObject;

class TableInfoVisitor : public Table::CVisitorLayout {
public:
    // Collects the box of each cell's text lines, in page units through
    // the owner's transform.
    TableInfoVisitor(const DrawObject& owner, std::vector<CRect>& lineBoxes);
    // Sets the answer false, then true when some cell shows a fill or a line.
    TableInfoVisitor(const DrawObject& owner, bool& decorated);
    void VisitCell(Table::CCell& cell) override;

private:
    const DrawObject& m_owner;
    std::vector<CRect>* m_lineBoxes = nullptr;
    bool* m_decorated = nullptr;
};
