#pragma once
// Paints the backgrounds of a table's cells: a merged cell once over its
// whole area, the cells it covers not at all.
#include "platform/table/CVisitorLayout.h"

namespace OrvelGDI {
class CRenderContext;
}

class CTableCellRenderer : public Table::CVisitorLayout {
public:
    explicit CTableCellRenderer(OrvelGDI::CRenderContext& rc) : m_rc(rc) {}
    void VisitCell(Table::CCell& cell) override;

private:
    OrvelGDI::CRenderContext& m_rc;
};
