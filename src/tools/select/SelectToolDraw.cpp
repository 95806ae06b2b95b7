// What the selection tool draws over the page: the handles of the selection,
// the rotation handle and centre, the marquee and lasso, and the outlines of
// the dragged objects. Erasing asks the view to paint the overlay again.
#include "tools/select/SelectTool.h"

#include "document/Selection.h"
#include "document/Spread.h"
#include "document/tile/TileEngine.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CGDIBrush.h"
#include "platform/graphics/CGDIPen.h"
#include "platform/graphics/CLineStyleDashed.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/graphics/CRenderContext.h"
#include "tools/ToolView.h"
#include "tools/select/SelectHitTest.h"
#include "view/KendrelView.h"

#include <algorithm>
#include <memory>

namespace {

// 0xRRGGBB into the graphics library's colour word (red in the low byte).
OrvelGDI::CRGBColour Colour(uint32_t rgb, uint8_t alpha = 255)
{
    const uint32_t bgr = ((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF);
    return OrvelGDI::CRGBColour(bgr, {}, 0, alpha);
}

struct PenScope {
    OrvelGDI::CRenderContext& rc;
    PenScope(OrvelGDI::CRenderContext& context, uint32_t rgb, double width, uint8_t alpha = 255) : rc(context)
    {
        OrvelGDI::CFillSolid fill(Colour(rgb, alpha));
        OrvelGDI::CLineStyleDashed style(width, {});
        rc.PushPen(OrvelGDI::CGDIPen(fill, nullptr, style));
    }
    ~PenScope() { rc.PopPen(); }
};

struct BrushScope {
    OrvelGDI::CRenderContext& rc;
    BrushScope(OrvelGDI::CRenderContext& context, uint32_t rgb, uint8_t alpha = 255) : rc(context)
    {
        rc.PushBrush(OrvelGDI::CGDIBrush(OrvelGDI::CFillSolid(Colour(rgb, alpha))));
    }
    ~BrushScope() { rc.PopBrush(); }
};

} // namespace

void SelectTool::DrawHandles(OrvelGDI::CRenderContext& rc)
{
    Selection* selection = GetSelection();
    TileEngine* engine = GetTileEngine();
    if (!selection || !engine || selection->IsEmpty() || selection->HasSeveralParents())
        return;
    SelectHitTest test = MakeHitTest();
    const SelectHandles& h = test.Handles();
    const double pixel = std::max(1.0, rc.OneLogicalPixel());
    O2DLtGeneral toView = test.GetSelectionTransform();
    toView.Combine(engine->GetSpreadToViewTransform(test.GetFirstParent()));
    rc.PushWorldTransform(toView);
    {
        PenScope pen(rc, 0x000000, pixel);
        BrushScope brush(rc, 0xFFFFFF);
        if (ShowsResizeHandles()) {
            const auto squares = h.HandleRects(test.GetSelectionBox(), false);
            for (int i = 0; i < 8; ++i)
                if (test.AllowsHandle(i))
                    rc.Rectangle(squares[i].left, squares[i].top, squares[i].right, squares[i].bottom);
        }
        if (selection->AllOnOneParent()) {
            const CRect r = h.RotationHandleRect(test.GetSelectionBox(), false);
            rc.Ellipse(r.left, r.top, r.right, r.bottom);
        }
    }
    rc.PopWorldTransform();
    if (IsRotationCentreHighlighted() && selection->AllOnOneParent()) {
        rc.PushWorldTransform(engine->GetSpreadToViewTransform(test.GetFirstParent()));
        const CRect m = h.RotationCentreRect(selection->GetOrigin(), false);
        PenScope pen(rc, GetFeedbackColour(nullptr), pixel);
        BrushScope brush(rc, 0xFFFFFF);
        rc.Ellipse(m.left + m.Width() / 4, m.top + m.Height() / 4, m.right - m.Width() / 4, m.bottom - m.Height() / 4);
        rc.PopWorldTransform();
    }
}

void SelectTool::DrawFeedbackShapes(OrvelGDI::CRenderContext& rc, bool erase)
{
    MouseTool::DrawFeedbackShapes(rc, erase);
    if (m_dragMode == SelectHit::kLasso && !erase)
        return;
    if (erase) {
        if (KendrelView* view = GetView())
            ToolView::Invalidate(view);
        return;
    }
    DrawHandles(rc);
    DrawDynamicGuidePoint(rc, erase);
    DrawSnapFeedback(rc, erase);
}

void SelectTool::DrawHiddenFeedback(OrvelGDI::CRenderContext& rc, bool erase)
{
    if (m_dragMode == kModePan)
        return;
    DrawDynamicGuidePoint(rc, erase);
    DrawSnapFeedback(rc, erase);
}

void SelectTool::DrawDragShapes(OrvelGDI::CRenderContext& rc, bool erase)
{
    using namespace SelectHit;
    if (erase) {
        if (KendrelView* view = GetView())
            ToolView::Invalidate(view);
        return;
    }
    const double pixel = std::max(1.0, rc.OneLogicalPixel());
    switch (m_dragMode) {
    case kMarquee: {
        const CRect r = GetDragRect(true);
        PenScope pen(rc, GetFeedbackColour(nullptr), pixel);
        BrushScope brush(rc, GetFeedbackColour(nullptr), 20);
        rc.Rectangle(r.left, r.top, r.right, r.bottom);
        break;
    }
    case kLasso: {
        const O2DPolyPolygon& path = GetDragPath();
        std::vector<O2DDblPoint> points;
        for (const CPoint& p : path.GetAllPoints())
            points.emplace_back(p.x, p.y);
        if (points.size() > 2) {
            PenScope pen(rc, GetFeedbackColour(nullptr), pixel);
            BrushScope brush(rc, GetFeedbackColour(nullptr), 20);
            const size_t count = points.size();
            rc.PolyPolygon(points.data(), &count, 1);
        }
        break;
    }
    case kObjectBody:
    case kMoveEdge:
    case kSolidMove:
    case kResizeHandle:
    case kRotateHandle:
    case kRotationCentre:
        MouseTool::DrawDragShapes(rc, erase);
        break;
    default:
        break;
    }
}
