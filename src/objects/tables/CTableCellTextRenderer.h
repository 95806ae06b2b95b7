#pragma once
// Draws the composed text of each cell inside its box (clipped to it, moved
// by the cell's alignment), a merged cell's text once.
#include "platform/table/CVisitorLayout.h"

#include <cstdint>

namespace OrvelGDI {
class CRenderContext;
}

class CTableCellTextRenderer : public Table::CVisitorLayout {
public:
    // Contexts with this flag draw no text.
    static constexpr uint32_t kNoTextFlag = 8;

    // `creative`: text fills that are not solid are drawn as they are (a
    // graphic table); otherwise in their plain colour (an HTML table).
    CTableCellTextRenderer(OrvelGDI::CRenderContext& rc, bool creative) : m_rc(rc), m_creative(creative) {}
    void VisitCell(Table::CCell& cell) override;

private:
    OrvelGDI::CRenderContext& m_rc;
    bool m_creative;
};
