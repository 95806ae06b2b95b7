// What the selection tool draws over the page: the handles of the selection,
// the rotation handle and centre, the marquee and lasso, and the outlines of
// the dragged objects. Erasing asks the view to paint the overlay again.
#include "tools/select/SelectTool.h"

#include "document/Layer.h"
#include "document/LayerInfo.h"
#include "document/Selection.h"
#include "objects/DrawObject.h"
#include "document/core/AppSettingsSource.h"
#include "document/Spread.h"
#include "document/tile/TileEngine.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CGDIBrush.h"
#include "platform/graphics/CGDIPen.h"
#include "platform/graphics/CLineStyleDashed.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/graphics/CRenderContext.h"
#include "tools/ToolView.h"
#include "tools/select/HoverGlow.h"
#include "tools/select/SelectionFrameBand.h"
#include "tools/select/SelectHitTest.h"
#include "view/KendrelView.h"

#include <algorithm>
#include <array>
#include <cmath>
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

namespace {

// The outline through the centres of a box's corner handles.
void CornerOutline(OrvelGDI::CRenderContext& rc, const SelectHandles::Rects8& h)
{
    const O2DDblPoint points[5] = {
        {double(h[0].CenterPoint().x), double(h[0].CenterPoint().y)},
        {double(h[2].CenterPoint().x), double(h[2].CenterPoint().y)},
        {double(h[4].CenterPoint().x), double(h[4].CenterPoint().y)},
        {double(h[6].CenterPoint().x), double(h[6].CenterPoint().y)},
        {double(h[0].CenterPoint().x), double(h[0].CenterPoint().y)}};
    const size_t count = 5;
    rc.PolyPolyline(points, &count, 1);
}

} // namespace

void SelectTool::DrawFrames(OrvelGDI::CRenderContext& rc)
{
    Selection* selection = GetSelection();
    TileEngine* engine = GetTileEngine();
    if (!selection || !engine || selection->IsEmpty())
        return;
    const SelectHandles handles(UnitsPerPixel());
    const double pixel = std::max(1.0, rc.OneLogicalPixel());
    const bool several = selection->GetCount() > 1;
    for (const Selection::Entry& e : selection->GetEntries()) {
        DrawObject* o = e.object;
        O2DLtGeneral toView = o->GetTotalTransform();
        toView.Combine(engine->GetSpreadToViewTransform(dynamic_cast<Spread*>(o->GetSpread())));
        if (!several && !IsGroupSelectMode()) {
            DrawSingleFrame(rc, *o, toView);
            continue;
        }
        rc.PushWorldTransform(toView);
        // The key object of several (the one added last) stands out.
        const uint8_t alpha = several && o == selection->GetLastAdded() ? 128 : 64;
        {
            PenScope pen(rc, GetFeedbackColour(o), 5 * pixel, alpha);
            CornerOutline(rc, handles.HandleRects(o->GetBBox(true), false));
        }
        rc.PopWorldTransform();
    }
    // The stickiness markers of a single object: filled where the side
    // sticks, hollow where it only may.
    if (DrawObject* single = selection->GetSingleObject()) {
        const int loose = single->GetRotatedStickiness();
        const int stuck = single->GetRotatedPossStickiness();
        if (loose | stuck) {
            O2DLtGeneral toView = single->GetTotalTransform();
            toView.Combine(engine->GetSpreadToViewTransform(dynamic_cast<Spread*>(single->GetSpread())));
            rc.PushWorldTransform(toView);
            const auto markers = handles.StickyMarkerRects(single->GetBBox(true), false);
            for (int i = 0; i < 12; ++i) {
                const int side = SelectHandles::StickyMarkerSide(i);
                if (!((loose | stuck) & side))
                    continue;
                PenScope pen(rc, 0x000000, pixel);
                BrushScope brush(rc, (loose & side) ? 0x000000 : 0xFF0000);
                rc.Rectangle(markers[i].left, markers[i].top, markers[i].right, markers[i].bottom);
            }
            rc.PopWorldTransform();
        }
    }
    // Several objects: the box round them all.
    if (several && !selection->HasSeveralParents()) {
        Spread* spread = selection->GetFirstParent();
        CRect box = selection->GetBoundingRect(spread);
        box.InflateRect(static_cast<int32_t>(pixel / 2), static_cast<int32_t>(pixel / 2));
        rc.PushWorldTransform(engine->GetSpreadToViewTransform(spread));
        PenScope pen(rc, GetFeedbackColour(nullptr), pixel, 64);
        const O2DDblPoint points[5] = {{double(box.left), double(box.top)}, {double(box.right), double(box.top)},
                                       {double(box.right), double(box.bottom)}, {double(box.left), double(box.bottom)},
                                       {double(box.left), double(box.top)}};
        const size_t count = 5;
        rc.PolyPolyline(points, &count, 1);
        rc.PopWorldTransform();
    }
}

void SelectTool::DrawSingleFrame(OrvelGDI::CRenderContext& rc, DrawObject& object, const O2DLtGeneral& toPaper)
{
    Selection* selection = GetSelection();
    const bool oneParent = selection && selection->AllOnOneParent();
    const uint32_t colour = GetFeedbackColour(&object);
    const double unitsPerPixel = UnitsPerPixel();
    m_handleCache.Draw(rc, &object, toPaper, [&](OrvelGDI::CRenderContext& target) {
        const SelectHandles handles(unitsPerPixel);
        const double pixel = std::max(1.0, std::floor(target.OneLogicalPixel()));
        const CRect box = object.GetBBox(true);
        const SelectHandles::Rects8 h = handles.HandleRects(box, false);
        const CPoint top = h[1].CenterPoint();
        const CPoint rotation = handles.RotationHandleRect(box, false).CenterPoint();
        target.PushWorldTransform(toPaper);
        {
            PenScope pen(target, 0xFFFFFF, 5 * pixel, 64);
            CornerOutline(target, h);
            if (oneParent) {
                const O2DDblPoint stem[2] = {{double(top.x), double(top.y)}, {double(rotation.x), double(rotation.y)}};
                const size_t count = 2;
                target.PolyPolyline(stem, &count, 1);
            }
        }
        target.PopWorldTransform();
        // The band of blocks, laid out in paper units.
        std::array<O2DDblPoint, 4> corners;
        for (int i = 0; i < 4; ++i) {
            const CPoint c = toPaper.Applied(h[size_t(2 * i)].CenterPoint());
            corners[size_t(i)] = {double(c.x), double(c.y)};
        }
        const CPoint r = toPaper.Applied(rotation);
        const O2DDblPoint rotationPaper{double(r.x), double(r.y)};
        const SelectionFrameBand::Band band =
            SelectionFrameBand::Make(corners, oneParent ? &rotationPaper : nullptr, pixel);
        std::vector<O2DDblPoint> points;
        std::vector<size_t> counts;
        for (const std::vector<O2DDblPoint>& outline : band.outlines) {
            points.insert(points.end(), outline.begin(), outline.end());
            counts.push_back(outline.size());
        }
        target.PushClipArea(points.data(), counts.data(), counts.size());
        {
            BrushScope brush(target, colour, 64);
            const size_t count = 4;
            for (const SelectionFrameBand::Block& b : band.blocks)
                target.PolyPolygon(b.data(), &count, 1);
        }
        target.PopClipArea();
    });
}

void SelectTool::DrawHover(OrvelGDI::CRenderContext& rc)
{
    Selection* selection = GetSelection();
    TileEngine* engine = GetTileEngine();
    if (!m_hoverObject || !engine || !GetAppSettingBool(L"Selection Hover Highlight", true) ||
        (selection && selection->Contains(m_hoverObject)))
        return;
    // A glow round the object under the pointer in its layer's colour;
    // fainter for an object of the master page seen through the page.
    auto* spread = dynamic_cast<Spread*>(m_hoverObject->GetSpread());
    Spread* current = engine->GetCurrentSpread();
    const bool throughMaster = spread && spread->IsMasterSpread() && current && !current->IsMasterSpread();
    O2DLtGeneral toPaper = m_hoverObject->GetTotalTransform();
    toPaper.Combine(engine->GetSpreadToViewTransform(spread));
    HoverGlow::Draw(rc, *m_hoverObject, toPaper, GetFeedbackColour(m_hoverObject),
                    throughMaster ? HoverGlow::kMasterOpacity : HoverGlow::kOpacity);
}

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
    // The hyperlink badge: a box with a small square in it, in the object's frame.
    const CRect badge = test.HyperlinkBadgeRect();
    if (!badge.IsRectEmpty()) {
        rc.PushWorldTransform(toView);
        PenScope pen(rc, 0x000000, pixel);
        BrushScope brush(rc, 0xFFFFFF);
        rc.Rectangle(badge.left, badge.top, badge.right, badge.bottom);
        const CPoint c = badge.CenterPoint();
        const int32_t half = h.Px(3);
        rc.Rectangle(c.x - half, c.y - half, c.x + half, c.y + half);
        rc.PopWorldTransform();
    }
    if (IsRotationCentreHighlighted() && selection->AllOnOneParent()) {
        rc.PushWorldTransform(engine->GetSpreadToViewTransform(test.GetFirstParent()));
        const CRect m = h.RotationCentreRect(selection->GetOrigin(), false);
        PenScope pen(rc, GetFeedbackColour(nullptr), pixel);
        BrushScope brush(rc, 0xFFFFFF);
        rc.Ellipse(m.left + m.Width() / 4, m.top + m.Height() / 4, m.right - m.Width() / 4, m.bottom - m.Height() / 4);
        rc.PopWorldTransform();
    }
}

void SelectTool::DrawButtonBar(OrvelGDI::CRenderContext& rc, const CRect& bar)
{
    KendrelView* view = GetView();
    if (!view)
        return;
    const double pixel = std::max(1.0, rc.OneLogicalPixel());
    const auto paper = [view](const CRect& client) {
        return CRect(view->ClientToPaper(client.TopLeft()), view->ClientToPaper(client.BottomRight()));
    };
    {
        const CRect r = paper(bar);
        PenScope pen(rc, 0x8DB2E3, pixel);
        BrushScope brush(rc, 0xE9F1FB);
        rc.Rectangle(r.left, r.top, r.right, r.bottom);
    }
    for (const SelectButtonBar::Button& b : m_selectionButtons.Buttons()) {
        if (b.rect.IsRectEmpty())
            continue;
        const CRect r = paper(b.rect);
        const bool lit = b.hot || b.pressed || b.arrowHot || b.arrowPressed;
        const uint32_t fill = b.pressed || b.arrowPressed ? 0xFFC46A : lit ? 0xFFE7A2 : b.checked ? 0xFFDA8C : 0xFFFFFF;
        PenScope pen(rc, lit || b.checked ? 0xE3A23A : 0xB8C8DE, pixel);
        BrushScope brush(rc, fill);
        rc.Rectangle(r.left, r.top, r.right, r.bottom);
        if (!b.arrowRect.IsRectEmpty()) {
            // The popup arrow: a small triangle in the arrow area.
            const CRect a = paper(b.arrowRect);
            const double cx = (a.left + a.right) / 2.0, cy = (a.top + a.bottom) / 2.0;
            const O2DDblPoint tri[3] = {{cx - 3 * pixel, cy - pixel}, {cx + 3 * pixel, cy - pixel}, {cx, cy + 2 * pixel}};
            const size_t count = 3;
            BrushScope black(rc, 0x000000);
            rc.PolyPolygon(tri, &count, 1);
        }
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
    DrawHover(rc);
    DrawFrames(rc);
    DrawHandles(rc);
    const CRect bar = PlaceSelectionButtons();
    if (!bar.IsRectEmpty())
        DrawButtonBar(rc, bar);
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
