#include "objects/tables/CTableCellRenderer.h"

#include "platform/geometry/O2DDblRect.h"
#include "platform/graphics/CGDIBrush.h"
#include "platform/graphics/CGDIPen.h"
#include "platform/graphics/CRenderContext.h"
#include "platform/table/CCell.h"

using namespace OrvelGDI;

void CTableCellRenderer::VisitCell(Table::CCell& cell)
{
    if (cell.IsBrokenInto() || (!cell.GetBrushFill() && !cell.GetBrushTransparency()))
        return;
    const CRect box = cell.GetBrokenBBox();
    const O2DDblRect area(box.left, box.top, box.right, box.bottom);
    if (!m_rc.RectVisible(area))
        return;
    // Fills are laid on each cell's own box.
    const CRect control = CFill::GetDefaultControlRect();
    const O2DDblRect from(control.left, control.top, control.right, control.bottom);
    std::unique_ptr<CFill> fill = cell.GetBrushFill() ? cell.GetBrushFill()->Clone() : CFill::GetNull().Clone();
    fill->Transform(from, area);
    std::unique_ptr<CFill> transparency =
        cell.GetBrushTransparency() ? cell.GetBrushTransparency()->Clone() : nullptr;
    if (transparency)
        transparency->Transform(from, area);
    m_rc.PushBrush(CGDIBrush(*fill, transparency.get()));
    m_rc.PushPen(CGDIPen::GetNull());
    m_rc.Rectangle(box.left, box.top, box.right, box.bottom);
    m_rc.PopPen();
    m_rc.PopBrush();
}
