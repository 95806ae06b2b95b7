#include "objects/tables/TableInfoVisitor.h"

#include "objects/DrawObject.h"
#include "platform/story/CColumn.h"
#include "platform/table/CCell.h"

#include <cmath>

TableInfoVisitor::TableInfoVisitor(const DrawObject& owner, std::vector<CRect>& lineBoxes)
    : m_owner(owner), m_lineBoxes(&lineBoxes)
{
}

TableInfoVisitor::TableInfoVisitor(const DrawObject& owner, bool& decorated) : m_owner(owner), m_decorated(&decorated)
{
    decorated = false;
}

void TableInfoVisitor::VisitCell(Table::CCell& cell)
{
    if (cell.IsBrokenInto())
        return;
    if (m_lineBoxes && cell.GetColumn()) {
        cell.Compose();
        const auto& lines = cell.GetColumn()->GetLines();
        if (!lines.empty()) {
            const O2DLtGeneral align = cell.GetTransform();
            const double dy = align.GetM23();
            CRect box(int32_t(std::floor(lines.front().left)), int32_t(std::floor(lines.front().top + dy)),
                      int32_t(std::ceil(lines.front().right)), int32_t(std::ceil(lines.back().bottom + dy)));
            for (const auto& line : lines) {
                box.left = std::min(box.left, int32_t(std::floor(line.left)));
                box.right = std::max(box.right, int32_t(std::ceil(line.right)));
            }
            box &= cell.GetBrokenBBox();
            if (!box.IsRectEmpty())
                m_lineBoxes->push_back(m_owner.GetLocalTransform().Applied(box));
        }
    }
    if (m_decorated && !*m_decorated) {
        const auto* fill = cell.GetBrushFill();
        if (fill && !fill->IsNone()) {
            *m_decorated = true;
            return;
        }
        for (int side = 0; side < 4; ++side) {
            const Table::CCellBorder* border = cell.GetBorder(side);
            if (border && border->IsVisible() && border->GetWidth() > 0) {
                *m_decorated = true;
                return;
            }
        }
    }
}
