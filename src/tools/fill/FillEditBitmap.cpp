#include "tools/fill/FillEditBitmap.h"

#include "document/Selection.h"
#include "platform/graphics/CFillBitmap.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/graphics/pictures/CLtBitmap.h"
#include "tools/fill/BaseFillTransEditTool.h"

VT_IMPLEMENT_DYNAMIC(FillEditBitmap, FillEdit)

using namespace OrvelGDI;

FillEditBitmap::FillEditBitmap(const CFill& fill, KendrelView* view, BaseFillTransEditTool* tool)
    : FillEdit(fill, view, tool)
{
}

std::vector<O2DDblPoint> FillEditBitmap::Corners() const
{
    const Axes a = GetAxes();
    const O2DDblPoint u = a.p1 - a.p0, v = a.p2 - a.p0;
    return {a.p0 + u + v, a.p0 + u - v, a.p0 - u - v, a.p0 - u + v};
}

std::vector<O2DDblPoint> FillEditBitmap::HandlePoints() const
{
    const Axes a = GetAxes();
    return {a.p0, a.p1, a.p2};
}

void FillEditBitmap::Draw(CRenderContext& rc)
{
    const Axes a = GetAxes();
    DrawGuideLine(rc, a.p0, a.p1);
    DrawGuideLine(rc, a.p0, a.p2);
    const std::vector<O2DDblPoint> corners = Corners();
    for (size_t i = 0; i < corners.size(); ++i)
        DrawGuideLine(rc, corners[i], corners[(i + 1) % corners.size()]);
    DrawTileHandles(rc);
}

void FillEditBitmap::DrawTileHandles(CRenderContext& rc)
{
    const Axes a = GetAxes();
    const CRGBColour white(0xFFFFFF);
    for (const O2DDblPoint& p : {a.p0, a.p1, a.p2})
        DrawHandle(rc, p, white, -1);
}

void FillEditBitmap::Invalidate()
{
    InvalidatePoints(Corners());
}

int FillEditBitmap::BeginDrag(uint32_t)
{
    BeginEdit();
    m_selected = HitTestHandle(ObjectToClient(DragStart()));
    const Axes a = GetAxes();
    m_start = a.p0;
    m_end = a.p1;
    m_third = a.p2;
    Invalidate();
    return 0;
}

void FillEditBitmap::DragMove(uint32_t flags)
{
    if (ToolDragMode() == BaseFillTransEditTool::kModeCreate || m_selected >= 0) {
        const Axes a = DragAxes(flags, false);
        if (auto* bitmap = dynamic_cast<CFillBitmap*>(&Fill()))
            bitmap->SetControlsForTiling(a.p0, a.p1, a.p2);
    }
    ApplyToSelection();
}

int FillEditBitmap::GetDropCursor(const CColour&, CPoint client)
{
    return HitTestHandle(client) >= 0 ? kCursorOnHandle : 0;
}

bool FillEditBitmap::CanEditFill(const CFill& fill) const
{
    return fill.IsKindOf(CFillBitmap::GetThisClass());
}

double FillEditBitmap::GetAspect() const
{
    const auto* fill = dynamic_cast<const CFillBitmap*>(&GetFill());
    const Selection* selection = GetSelection();
    if (!fill || !fill->GetBitmap() || !selection || selection->IsEmpty())
        return 1;
    const int32_t width = fill->GetBitmap()->GetWidth();
    return width > 0 ? double(fill->GetBitmap()->GetHeight()) / width : 1;
}

std::wstring FillEditBitmap::GetStatusText() const
{
    const StatusTexts texts{
        {3267, L"Hold |Shift| to constrain fill angle. Hold |Ctrl| to centre fill."},
        {3268, L"|Drag| to set a new bitmap fill. |Click| to change selection."},
        {{{3272, L"|Drag| to move bitmap."}, {3269, L"Hold |Shift| to limit to horizontal and vertical dragging."}},
         {{3273, L"|Drag| to adjust width and angle of the bitmap fill."},
          {3270, L"Hold |Shift| to constrain the fill angle. Hold |Ctrl| to maintain aspect ratio."}},
         {{3274, L"|Drag| to adjust height and skew of the bitmap fill."},
          {3271, L"Hold |Shift| to constrain fill angle. Hold |Ctrl|  to maintain aspect ratio."}}},
        std::nullopt};
    return StatusFrom(texts);
}
