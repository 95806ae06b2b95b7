#include "objects/tables/CTableCellTextRenderer.h"

#include "platform/geometry/O2DDblRect.h"
#include "platform/graphics/CRenderContext.h"
#include "platform/story/CColumn.h"
#include "platform/table/CCell.h"
#include "text/render/TextRenderer.h"

using namespace OrvelGDI;

void CTableCellTextRenderer::VisitCell(Table::CCell& cell)
{
    if (cell.IsBrokenInto() || m_rc.GetRCFlag(kNoTextFlag))
        return;
    const CRect box = cell.GetBrokenBBox();
    if (!m_rc.RectVisible(O2DDblRect(box.left, box.top, box.right, box.bottom)))
        return;
    Story::CColumn* column = cell.GetColumn();
    if (!column || !cell.GetStory())
        return;
    cell.Compose();
    // The column runs on below the cell: text that does not fit is cut.
    m_rc.PushClipRect(box.left, box.top, box.right, box.bottom);
    const O2DLtGeneral align = cell.GetTransform();
    const bool moved = !align.IsIdentity();
    if (moved)
        m_rc.PushWorldTransform(align);
    // Highlight backgrounds first, so that none covers text, as frames do.
    TextRenderer backgrounds(&m_rc);
    backgrounds.SetDrawText(false);
    backgrounds.SetDrawBackgrounds(true);
    backgrounds.SetSpellingMarks(false);
    TextRenderer text(&m_rc);
    for (TextRenderer* renderer : {&backgrounds, &text}) {
        renderer->SetAllowNonSolidFills(m_creative);
        renderer->RenderColumn(*column, cell.GetStory());
    }
    if (moved)
        m_rc.PopWorldTransform();
    m_rc.PopClipArea();
}
