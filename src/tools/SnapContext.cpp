#include "tools/SnapContext.h"

#include "document/Selection.h"
#include "document/Spread.h"
#include "document/core/AppSettingsSource.h"
#include "document/core/KendrelDoc.h"
#include "document/tile/TileEngine.h"
#include "objects/DrawObject.h"
#include "tools/IToolWindow.h"
#include "tools/MouseTool.h"
#include "tools/SnapGeometry.h"
#include "tools/SnapperVisitor.h"
#include "tools/ToolManager.h"
#include "tools/ToolView.h"
#include "view/KendrelView.h"

#include <cmath>
#include <numbers>



SnapContext::SnapContext(KendrelView* view) : m_view(view)
{
    m_tolX = m_tolY = ViewTolerance(view);
    Refresh();
}

uint32_t SnapContext::ViewSnapFlags() { return KendrelView::GetSnapFlags(); }

int32_t SnapContext::ViewTolerance(const KendrelView* view) { return view ? view->GetSnapTolerance().cx : 0; }

SnapContext& SnapContext::SetView(KendrelView* view)
{
    m_view = view;
    return Refresh();
}

SnapContext& SnapContext::Refresh()
{
    if (!m_view)
        return *this;
    m_tolX = m_tolY = ViewTolerance(m_view);
    m_targets = ViewSnapFlags();
    m_selection = ToolView::GetSelection(m_view);
    const bool dynamicGuides = GetAppSettingBool(L"Dynamic Guides", true);
    m_tool = nullptr;
    if (dynamicGuides || GetAppSettingBool(L"Clean Design", true))
        m_tool = dynamic_cast<MouseTool*>(ToolView::GetCurrentTool(m_view));
    if (dynamicGuides)
        m_targets |= kObjects;
    if (m_targets & kObjects)
        m_targets &= ~(kPixelGrid | kRulerMarks);
    return *this;
}

CPoint SnapContext::Search(Distances& distances, CPoint point, uint32_t edges, DrawObject** snapped)
{
    SnapperVisitor::Settings settings;
    settings.snapToGuides = GetAppSettingBool(L"Snap To Guides", true);
    settings.showBleed = GetAppSettingBool(L"Show Bleed", false);
    settings.guideColour = static_cast<uint32_t>(GetAppSettingInt(L"Guide Colour", 0xFF0000));
    settings.marginColour = static_cast<uint32_t>(GetAppSettingInt(L"Margin Colour", 0x0080FF));
    TileEngine* engine = m_view ? ToolView::GetTileEngine(m_view) : nullptr;
    if (KendrelDoc* document = engine ? engine->GetDocument() : nullptr) {
        settings.gridOn = document->GetGridDotsVisible();
        settings.gridSpacing = static_cast<int32_t>(std::lround(document->GetGridDotsValue()));
    }
    if (m_view) {
        ToolView::GetRulerMarkSpacing(m_view, settings.rulerSpacingX, settings.rulerSpacingY);
        settings.rulerOrigin = ToolView::GetRulerOrigin(m_view);
    }

    SnapperVisitor visitor(point, m_tolX, m_tolY, m_targets, m_axes, edges, m_selection, settings);
    visitor.SetRestrictedSpread(m_spread);
    if (KendrelView* view = m_view)
        visitor.SetRecentPoints(
            [view](DrawObject* object, std::vector<CPoint>& points) { return view->GetRecentPoints(object, points); });
    if (m_tool) {
        m_tool->ClearSnapLines(false);
        m_tool->ClearSnapObjects(false);
    }
    if (engine) {
        Spread* spread = m_spread ? m_spread : engine->GetCurrentSpread();
        if (spread)
            visitor.VisitSpread(*spread, engine->GetSpreadToViewTransform(spread));
    }
    if (m_tool) {
        if (visitor.GetRecordX().valid)
            m_tool->AddSnapLine(visitor.GetRecordX());
        if (visitor.GetRecordY().valid)
            m_tool->AddSnapLine(visitor.GetRecordY());
    }
    if (snapped)
        *snapped = visitor.GetSnappedObject();
    distances.x = visitor.GetBestX();
    distances.y = visitor.GetBestY();
    return visitor.GetResult();
}

void SnapContext::SnapPoint(Distances& distances, CPoint& point)
{
    DrawObject* snapped = nullptr;
    const CPoint result = Search(distances, point, 0, &snapped);
    const bool alt = IToolWindow::For(m_view).IsKeyDown(kVkAlt);
    if (KendrelView::IsSnapping() != alt || m_force) {
        point = result;
        m_snapped = snapped;
    }
}

void SnapContext::SnapPointForced(Distances& distances, CPoint& point)
{
    point = Search(distances, point, m_edges, nullptr);
}

CRect SnapContext::SnapHandle(int handle, const CRect& rect, const O2DLtGeneral& toPaper)
{
    CPoint p = toPaper.Applied(SnapGeometry::GetHandlePoint(handle, rect));
    Distances d;
    SnapPointForced(d, p);
    return SnapGeometry::MoveHandle(handle, rect, toPaper.GetInverseAsGeneral().Applied(p));
}

CRect SnapContext::SnapResizeRect(int handle, const CRect& rect, const O2DLtGeneral& toPaper)
{
    const O2DLtGeneral back = toPaper.GetInverseAsGeneral();
    const uint32_t axes = m_axes, edges = m_edges;
    CRect r = rect;
    auto snapCorner = [&](CPoint corner, uint32_t axis, uint32_t edge) {
        m_axes = axes & axis;
        m_edges = edge;
        CPoint p = toPaper.Applied(corner);
        Distances d;
        SnapPointForced(d, p);
        m_axes = axes;
        m_edges = edges;
        return back.Applied(p);
    };
    if (SnapGeometry::IsLeftColumn(handle))
        r.left = snapCorner({r.left, r.top}, kAxisX, FeedbackLine::kLeft).x;
    else if (SnapGeometry::IsRightColumn(handle))
        r.right = snapCorner({r.right, r.bottom}, kAxisX, FeedbackLine::kRight).x;
    if (SnapGeometry::IsTopRow(handle))
        r.top = snapCorner({r.left, r.top}, kAxisY, FeedbackLine::kTop).y;
    else if (SnapGeometry::IsBottomRow(handle))
        r.bottom = snapCorner({r.right, r.bottom}, kAxisY, FeedbackLine::kBottom).y;
    return r;
}

CRect SnapContext::SnapMoveRect(const CRect& rect)
{
    const uint32_t axes = m_axes, edges = m_edges;
    CPoint tl(rect.left, rect.top), br(rect.right, rect.bottom), centre = rect.CenterPoint();
    Distances dTl, dBr, dC;
    m_edges = FeedbackLine::kLeft | FeedbackLine::kTop;
    SnapPointForced(dTl, tl);
    m_edges = FeedbackLine::kRight | FeedbackLine::kBottom;
    SnapPointForced(dBr, br);
    m_edges = FeedbackLine::kCentreX | FeedbackLine::kCentreY;
    SnapPointForced(dC, centre);
    if (m_targets & kPixelGrid) {
        uint32_t left = axes;
        if (dTl.x != kNothing || dBr.x != kNothing)
            left &= ~kAxisX;
        if (dTl.y != kNothing || dBr.y != kNothing)
            left &= ~kAxisY;
        if (left) {
            m_axes = left;
            Distances d2;
            m_edges = FeedbackLine::kLeft | FeedbackLine::kTop;
            SnapPointForced(d2, tl);
            if (left & kAxisX) dTl.x = d2.x;
            if (left & kAxisY) dTl.y = d2.y;
            m_edges = FeedbackLine::kRight | FeedbackLine::kBottom;
            SnapPointForced(d2, br);
            if (left & kAxisX) dBr.x = d2.x;
            if (left & kAxisY) dBr.y = d2.y;
        }
    }
    m_axes = axes;
    m_edges = edges;
    auto place = [](int32_t lo, int32_t hi, int32_t size, uint32_t dLo, uint32_t dHi, uint32_t dMid, int32_t c) {
        if (dLo <= dHi && dLo <= dMid)
            return lo;
        if (dMid < dHi)
            return c - size / 2;
        return hi - size;
    };
    CRect r = rect;
    const int32_t w = rect.Width(), h = rect.Height();
    r.left = place(tl.x, br.x, w, dTl.x, dBr.x, dC.x, centre.x);
    r.right = r.left + w;
    r.top = place(tl.y, br.y, h, dTl.y, dBr.y, dC.y, centre.y);
    r.bottom = r.top + h;
    return r;
}

void SnapContext::SnapToSelectionPoints(Selection& selection, CPoint& point)
{
    const CSize box = ToolView::ClientToPaper(m_view, CSize(6, 6));
    for (const auto& entry : selection.GetEntries()) {
        CRect b = entry.object->GetSpreadBounds();
        b.NormalizeRect();
        const CPoint c = b.CenterPoint();
        const CPoint candidates[9] = {{b.left, b.top},    {b.right, b.top}, {b.left, b.bottom},
                                      {b.right, b.bottom}, c,               {c.x, b.top},
                                      {c.x, b.bottom},     {b.left, c.y},   {b.right, c.y}};
        for (const CPoint& candidate : candidates)
            if (SnapGeometry::IsPointInBox(candidate, box, point)) {
                point = candidate;
                break;
            }
    }
}

double SnapContext::SnapRotation(Selection& selection, CPoint press, CPoint current)
{
    if (m_tool) {
        m_tool->ClearSnapLines(false);
        m_tool->ClearSnapObjects(false);
    }
    TileEngine* engine = m_view ? m_view->GetTileEngine() : nullptr;
    const CPoint origin = selection.GetOrigin();
    const CPoint centre = engine ? engine->GetSpreadToViewTransform(selection.GetOriginSpread()).Applied(origin) : origin;
    auto angleOf = [&](CPoint p) { return std::atan2(double(centre.y) - p.y, double(p.x) - centre.x); };
    double angle = 2 * std::numbers::pi + angleOf(current) - angleOf(press);
    if (IToolWindow::For(m_view).IsKeyDown(kVkShift))
        SnapGeometry::RoundAngleTo15Degrees(angle);
    angle = std::fmod(angle, 2 * std::numbers::pi);
    if (angle < 0)
        angle += 2 * std::numbers::pi;
    return angle;
}
