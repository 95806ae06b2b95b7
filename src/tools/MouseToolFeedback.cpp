// The feedback a mouse tool draws over its view: the drag shapes, the snap
// lines and objects, and the dynamic-guide marker. The view paints the tool's
// feedback into an overlay at each repaint (Draw), so drawing feedback
// outside a repaint only asks for the overlay to be painted again; the erase
// passes name the small rectangles that need it.
#include "tools/MouseTool.h"

#include "document/Selection.h"
#include "document/Spread.h"
#include "document/core/AppSettingsSource.h"
#include "document/tile/TileEngine.h"
#include "objects/DrawObject.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CGDIPen.h"
#include "platform/graphics/CLineStyleDashed.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/graphics/CRenderContext.h"
#include "tools/ToolManager.h"
#include "tools/ToolView.h"
#include "view/KendrelView.h"

#include <algorithm>
#include <cmath>

namespace {

// 0xRRGGBB into the graphics library's colour word (red in the low byte).
OrvelGDI::CRGBColour Colour(uint32_t rgb, uint8_t alpha = 255)
{
    const uint32_t bgr = ((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF);
    return OrvelGDI::CRGBColour(bgr, {}, 0, alpha);
}

void DrawOneLine(OrvelGDI::CRenderContext& rc, O2DDblPoint a, O2DDblPoint b, uint32_t rgb, int alpha, bool dashed)
{
    const double width = rc.OneLogicalPixel();
    OrvelGDI::CFillSolid fill(Colour(rgb, static_cast<uint8_t>(alpha)));
    std::unique_ptr<OrvelGDI::CLineStyle> style;
    if (dashed)
        style = std::make_unique<OrvelGDI::CLineStyleDashed>(width, std::vector<uint16_t>{400, 400});
    else
        style = std::make_unique<OrvelGDI::CLineStyleDashed>(width, std::vector<uint16_t>{});
    OrvelGDI::CGDIPen pen(fill, nullptr, *style);
    rc.PushPen(pen);
    const O2DDblPoint points[2] = {a, b};
    const size_t count = 2;
    rc.PolyPolyline(points, &count, 1);
    rc.PopPen();
}

CRect ObjectBox(DrawObject* object)
{
    CRect r = object->GetSpreadBounds();
    r.NormalizeRect();
    return r;
}

} // namespace

int MouseTool::SnapLineOpacity(uint32_t distance, int snappingDistance, double logicalPixel)
{
    const int64_t scale = static_cast<int64_t>(snappingDistance * logicalPixel * 2);
    if (scale <= 0)
        return distance == 0 ? 255 : 0;
    const int64_t opacity = 255 - int64_t(distance) * 255 / scale;
    if (opacity > 127)
        return 255;
    return opacity < 0 ? 0 : static_cast<int>(opacity);
}

void MouseTool::DrawFeedback()
{
    // The overlay is painted again from Draw; the flag tells a drawn state
    // from an erased one for the tools that look.
    if (KendrelView* view = GetView())
        ToolView::Invalidate(view);
}

void MouseTool::DrawFeedbackXor(OrvelGDI::CRenderContext& rc)
{
    if (IsFeedbackHidden())
        DrawHiddenFeedback(rc, true);
    else
        DrawFeedbackShapes(rc, true);
    if (m_dragging && m_feedbackVisible)
        DrawDragShapes(rc, true);
}

void MouseTool::Draw(OrvelGDI::CRenderContext& rc)
{
    if (IsFeedbackHidden())
        DrawHiddenFeedback(rc, false);
    else
        DrawFeedbackShapes(rc, false);
    if (m_dragging && m_feedbackVisible)
        DrawDragShapes(rc, false);
}

namespace {

void DrawSelectionFeedback(TileEngine* engine, Selection* selection, OrvelGDI::CRenderContext& rc, bool erase)
{
    if (!engine || !selection)
        return;
    // An object's feedback is in its own units: its transform places it on the spread.
    for (const auto& entry : selection->GetEntries()) {
        auto* spread = DynamicDowncast<Spread>(entry.object->GetSpread());
        O2DLtGeneral toView = entry.object->GetTotalTransform();
        toView.Combine(engine->GetSpreadToViewTransform(spread));
        rc.PushWorldTransform(toView);
        entry.object->DrawDragFeedback(rc, erase);
        rc.PopWorldTransform();
    }
}

} // namespace

void MouseTool::DrawFeedbackShapes(OrvelGDI::CRenderContext& rc, bool erase)
{
    DrawSelectionFeedback(GetTileEngine(), GetSelection(), rc, erase);
}

void MouseTool::DrawDragShapes(OrvelGDI::CRenderContext& rc, bool erase)
{
    DrawSelectionFeedback(GetTileEngine(), GetSelection(), rc, erase);
}

// --- Snap feedback lists ---

void MouseTool::AddSnapLine(const FeedbackLine& line)
{
    TileEngine* engine = GetTileEngine();
    SnapFeedbackList::Display display;
    display.showsFeedback = engine != nullptr;
    display.guidesShown = engine && engine->GuidesVisible();
    display.cleanDesign = engine && engine->CleanDesign();
    if (m_snapFeedback.AddLine(line, display))
        OnViewInvalidated();
}

void MouseTool::AddSnapObject(Spread* spread, DrawObject* object)
{
    m_snapFeedback.AddObject(spread, object);
    OnViewInvalidated();
}

void MouseTool::ClearSnapLines(bool force) { m_snapFeedback.ClearLines(force); }
void MouseTool::ClearSnapObjects(bool force) { m_snapFeedback.ClearObjects(force); }

void MouseTool::DrawSnapFeedbackXor()
{
    if (KendrelView* view = GetView())
        ToolView::Invalidate(view);
    m_snapFeedback.MarkDrawn();
}

void MouseTool::DrawSnapFeedback(OrvelGDI::CRenderContext& rc, bool erase)
{
    TileEngine* engine = GetTileEngine();
    KendrelView* view = GetView();
    const double pixel = std::max(1.0, rc.OneLogicalPixel());
    for (const auto& snap : m_snapFeedback.GetObjects()) {
        CRect box = ObjectBox(snap.object);
        if (erase) {
            box.InflateRect(static_cast<int32_t>(pixel / 2) + 1, static_cast<int32_t>(pixel / 2) + 1);
            if (engine)
                ToolView::InvalidatePaper(view, engine->GetSpreadToViewTransform(snap.spread).Applied(box));
        } else if (engine) {
            auto* own = DynamicDowncast<Spread>(snap.object->GetSpread());
            rc.PushWorldTransform(engine->GetSpreadToViewTransform(own ? own : snap.spread));
            rc.PushWorldTransform(snap.object->GetTotalTransform());
            snap.object->DrawForeground(rc);
            rc.PopWorldTransform();
            rc.PopWorldTransform();
        }
    }
    const int snappingDistance = GetAppSettingInt(L"Snapping Distance", 5);
    for (const auto& line : m_snapFeedback.GetLines()) {
        CRect source(line.sourcePoint, line.sourcePoint), target(line.targetPoint, line.targetPoint);
        if (line.sourceSelection)
            source = line.sourceSelection->GetBoundingRect(line.GetSpread());
        if (line.targetObject)
            target = ObjectBox(line.targetObject);
        const auto ends = FeedbackLine::Ends(source, line.sourceSelection ? line.sourceEdge : 0, target,
                                             line.targetObject ? line.targetEdge : 0);
        if (!ends)
            continue;
        O2DDblPoint a(ends->first.x, ends->first.y), b(ends->second.x, ends->second.y);
        const double extend = 10 * pixel;
        if (std::abs(a.x - b.x) <= 1) {
            (a.y <= b.y ? a.y : b.y) -= extend;
            (a.y <= b.y ? b.y : a.y) += extend;
        } else {
            (a.x <= b.x ? a.x : b.x) -= extend;
            (a.x <= b.x ? b.x : a.x) += extend;
        }
        const O2DLtGeneral toView = engine ? engine->GetSpreadToViewTransform(line.GetSpread()) : O2DLtGeneral();
        toView.ApplyTo(a);
        toView.ApplyTo(b);
        if (erase) {
            CRect box(static_cast<int32_t>(std::floor(std::min(a.x, b.x) - pixel)),
                      static_cast<int32_t>(std::floor(std::min(a.y, b.y) - pixel)),
                      static_cast<int32_t>(std::ceil(std::max(a.x, b.x) + pixel)),
                      static_cast<int32_t>(std::ceil(std::max(a.y, b.y) + pixel)));
            ToolView::InvalidatePaper(view, box);
            continue;
        }
        rc.DeviceAlign(a);
        rc.DeviceAlign(b);
        const int alpha = SnapLineOpacity(line.distance, snappingDistance, rc.OneLogicalPixel());
        DrawOneLine(rc, a, b, line.colour, alpha, line.style == FeedbackLine::kDashed);
        if (line.offset != 0) {
            const bool vertical = std::abs(a.x - b.x) <= 1;
            O2DDblPoint c = a, d = b;
            (vertical ? c.x : c.y) += line.offset;
            (vertical ? d.x : d.y) += line.offset;
            DrawOneLine(rc, c, d, line.colour, alpha, line.style == FeedbackLine::kDashed);
        }
    }
    m_snapFeedback.MarkDrawn();
}

void MouseTool::DrawDynamicGuidePoint(OrvelGDI::CRenderContext& rc, bool erase)
{
    if (!m_dynamicGuide)
        return;
    const double pixel = rc.OneLogicalPixel();
    O2DDblPoint centre(m_dynamicGuide->point.x, m_dynamicGuide->point.y);
    if (erase) {
        const int32_t half = static_cast<int32_t>(std::ceil(6 * pixel));
        ToolView::InvalidatePaper(GetView(), CRect(m_dynamicGuide->point.x - half, m_dynamicGuide->point.y - half,
                                                   m_dynamicGuide->point.x + half, m_dynamicGuide->point.y + half));
        return;
    }
    uint32_t rgb = 0;
    switch (m_dynamicGuide->kind) {
    case 2: case 5: rgb = 0x101080; break;
    case 3: rgb = 0x801010; break;
    case 4: rgb = 0x108010; break;
    default: return;
    }
    rc.DeviceAlign(centre);
    const double h = 5 * pixel;
    OrvelGDI::CGDIPen pen(Colour(rgb), pixel);
    OrvelGDI::CGDIBrush brush(Colour(rgb), 90);
    rc.PushPen(pen);
    rc.PushBrush(brush);
    switch (m_dynamicGuide->kind) {
    case 2: {
        const O2DDblPoint triangle[3] = {{centre.x, centre.y - h}, {centre.x + h, centre.y + h}, {centre.x - h, centre.y + h}};
        const size_t count = 3;
        rc.PolyPolygon(triangle, &count, 1);
        break;
    }
    case 4:
        rc.Ellipse(centre.x - h, centre.y - h, centre.x + h, centre.y + h);
        break;
    default:
        rc.Rectangle(centre.x - h, centre.y - h, centre.x + h, centre.y + h);
        break;
    }
    rc.PopBrush();
    rc.PopPen();
}

// --- Dynamic guides ---

void MouseTool::UpdateDynamicGuides(CPoint paper)
{
    KendrelView* view = GetView();
    if (!GetAppSettingBool(L"Dynamic Guides", false) || !view || ToolView::GetCurrentTool(view) != this)
        return;
    const int32_t distance =
        ToolView::ClientToPaper(view, CSize(GetAppSettingInt(L"Snapping Distance", 10), 0)).cx;
    m_dynamicGuide.reset();
    DynamicGuidePoint found;
    if (!ToolView::FindVertexNear(view, paper, distance, found.object, found.point, found.kind))
        return;
    m_dynamicGuide = found;
    if (TileEngine* engine = GetTileEngine())
        view->AddRecentPoint(found.object, engine->GetViewToObjectTransform(found.object).Applied(found.point));
}

void MouseTool::UpdateDynamicGuidesForRect(const CRect& paper)
{
    KendrelView* view = GetView();
    TileEngine* engine = GetTileEngine();
    if (!GetAppSettingBool(L"Dynamic Guides", false) || !view || !engine || ToolView::GetCurrentTool(view) != this)
        return;
    std::vector<DrawObject*> hits;
    engine->HitTestRect(hits, paper);
    Selection others(GetDocument());
    Selection* selection = GetSelection();
    for (DrawObject* object : hits) {
        bool selected = false;
        if (selection)
            for (const auto& e : selection->GetEntries())
                selected = selected || e.object == object;
        if (!selected)
            others.Add(object);
    }
    view->AddRecentPoints(&others);
}
