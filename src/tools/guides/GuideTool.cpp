#include "tools/guides/GuideTool.h"

#include "commands/CGridGuideCmd.h"
#include "commands/CmdTransaction.h"
#include "commands/pages/GuideCmd.h"
#include "document/Layer.h"
#include "document/Layout.h"
#include "document/Page.h"
#include "document/Selection.h"
#include "document/Spread.h"
#include "document/core/AppSettingsSource.h"
#include "document/core/KendrelDoc.h"
#include "document/tile/TileEngine.h"
#include "platform/graphics/CRenderContext.h"
#include "tools/IToolWindow.h"
#include "tools/SnapContext.h"
#include "tools/ToolView.h"
#include "tools/guides/DashedOutline.h"
#include "tools/guides/GuideDragCommit.h"
#include "tools/guides/StickyEdges.h"
#include "view/KendrelView.h"

#include <cstdlib>
#include <limits>

VT_IMPLEMENT_DYNCREATE(GuideTool, MouseTool)

VT_BEGIN_MESSAGE_MAP(GuideTool, MouseTool)
    VT_ON_COMMAND(GuideTool::kCmdAddHorizontalGuide, OnAddHorizontalGuide)
    VT_ON_COMMAND(GuideTool::kCmdAddVerticalGuide, OnAddVerticalGuide)
VT_END_MESSAGE_MAP()

namespace {

template <class F>
void ForEachLayer(Spread* spread, F&& f)
{
    for (Tree* c = spread ? spread->GetFirstChild() : nullptr; c; c = c->GetNextSibling())
        if (auto* layer = dynamic_cast<Layer*>(DrawObject::AsDrawObject(c)))
            f(*layer);
}

} // namespace

GuideTool::GuideTool() = default;
GuideTool::~GuideTool() = default;

bool GuideTool::GuidesLocked() const
{
    return GetAppSettingBool(L"Lock Guides", false) ||
           (!GetAppSettingBool(L"Guides Visible", true) && !GetAppSettingBool(L"Clean Design", true));
}

// --- Hit tests ---

bool GuideTool::HitTestRulerGuide(bool vertical, CPoint paper, uint32_t& distance)
{
    KendrelView* view = GetView();
    TileEngine* engine = ToolView::GetTileEngine(view);
    if (GuidesLocked() || !engine)
        return false;
    const CSize tolerance = ToolView::ClientToPaper(view, CSize(kRulerTolerance, kRulerTolerance));
    const int64_t limit = vertical ? tolerance.cx : tolerance.cy;
    Spread* spread = engine->GetSpreadAtPoint(paper);
    if (!spread)
        return false;
    const CPoint at = engine->GetViewToSpreadTransform(spread).Applied(paper);
    const int32_t coordinate = vertical ? at.x : at.y;
    Layer* bestLayer = nullptr;
    int bestIndex = -1;
    int64_t best = limit;
    ForEachLayer(spread, [&](Layer& layer) {
        if (!layer.IsEditable())
            return;
        const auto& entries = layer.GetGuides(vertical).GetEntries();
        for (size_t i = 0; i < entries.size(); ++i) {
            const int64_t d = std::llabs(int64_t(entries[i].position) - coordinate);
            if (entries[i].visible && d < best) {
                best = d;
                bestLayer = &layer;
                bestIndex = int(i);
            }
        }
    });
    if (!bestLayer)
        return false;
    m_guideSpread = spread;
    m_guideLayer = bestLayer;
    m_guideIndex = bestIndex;
    distance = uint32_t(best);
    return true;
}

bool GuideTool::HitTestGridGuide(CPoint paper)
{
    KendrelView* view = GetView();
    TileEngine* engine = ToolView::GetTileEngine(view);
    if (GuidesLocked() || !engine)
        return false;
    const CSize tolerance = ToolView::ClientToPaper(view, CSize(kGridTolerance, kGridTolerance));
    Spread* spread = engine->GetSpreadAtPoint(paper);
    if (!spread)
        return false;
    const CPoint at = engine->GetViewToSpreadTransform(spread).Applied(paper);
    for (int p = 0; p < spread->GetPageCount(); ++p) {
        const CRect page = spread->GetPageRect(p);
        Page* pageObject = spread->GetPage(p);
        if (!pageObject || at.x < page.left || at.x >= page.right || at.y < page.top || at.y >= page.bottom)
            continue;
        const Layout layout = pageObject->GetLayout();
        for (int i = 0; i < layout.GetGridGuideCount(); ++i) {
            const CGridGuides* g = layout.GetGridGuide(i);
            if (!g || !g->visible)
                continue;
            const int32_t first = g->column ? page.left + g->x - g->gap / 2 : page.top + g->y - g->gap / 2;
            const int32_t c = g->column ? at.x : at.y;
            const int32_t tol = g->column ? tolerance.cx : tolerance.cy;
            if (std::abs(c - first) <= tol || std::abs(c - (first + g->gap)) <= tol) {
                m_guideSpread = spread;
                m_gridPage = pageObject;
                m_gridPageIndex = p;
                m_guideIndex = i;
                m_gridGuideVertical = g->column;
                return true;
            }
        }
    }
    return false;
}

int GuideTool::HitTestGuides(CPoint client)
{
    if (m_dragMode != kModeNone && m_dragMode != 2)
        return m_dragMode;
    const CPoint paper = ToPaper(client);
    uint32_t vertical = std::numeric_limits<uint32_t>::max(), horizontal = vertical;
    const bool v = HitTestRulerGuide(true, paper, vertical);
    Spread* vSpread = m_guideSpread;
    Layer* vLayer = m_guideLayer;
    const int vIndex = m_guideIndex;
    const bool h = HitTestRulerGuide(false, paper, horizontal);
    if (v || h) {
        if (vertical < horizontal) {
            m_guideSpread = vSpread, m_guideLayer = vLayer, m_guideIndex = vIndex;
            m_dragMode = kVerticalGuide;
        } else {
            m_dragMode = kHorizontalGuide;
        }
        return m_dragMode;
    }
    if (HitTestGridGuide(paper)) {
        m_dragMode = m_gridGuideVertical ? kVerticalGridGuide : kHorizontalGridGuide;
        return m_dragMode;
    }
    return 0;
}

void GuideTool::UpdateHover(uint32_t, CPoint point)
{
    if (!m_dragging) {
        if (IsGuideMode(m_dragMode))
            m_dragMode = kModeNone;
        HitTestGuides(point);
    }
}

// --- Cursor and status ---

bool GuideTool::GetCursor(int& cursor)
{
    switch (m_dragMode) {
    case kHorizontalGuide:
    case kHorizontalGridGuide:
        cursor = kCursorHorizontal;
        return true;
    case kVerticalGuide:
    case kVerticalGridGuide:
        cursor = kCursorVertical;
        return true;
    case kHorizontalGuideRemove:
        cursor = kCursorHorizontalRemove;
        return true;
    case kVerticalGuideRemove:
        cursor = kCursorVerticalRemove;
        return true;
    default:
        return MouseTool::GetCursor(cursor);
    }
}

bool GuideTool::GetStatusText(std::wstring& text)
{
    switch (m_dragMode) {
    case kHorizontalGuide:
    case kVerticalGuide:
    case kVerticalGridGuide:
    case kHorizontalGridGuide:
        return MouseTool::GetStatusText(text);
    default:
        return false;
    }
}

// --- Drags ---

void GuideTool::OnButtonDown(uint32_t flags, CPoint)
{
    if (IsGuideMode(m_dragMode))
        BeginDrag(m_dragMode, flags);
}

std::vector<CGridGuides> GuideTool::GridGuides() const
{
    std::vector<CGridGuides> guides;
    if (m_gridPage) {
        const Layout& layout = m_gridPage->GetLayout();
        for (int i = 0; i < layout.GetGridGuideCount(); ++i)
            guides.push_back(*layout.GetGridGuide(i));
    }
    return guides;
}

void GuideTool::SetGridGuideVisible(bool visible)
{
    if (!m_gridPage)
        return;
    Layout layout = m_gridPage->GetLayout();
    if (CGridGuides* g = layout.GetGridGuide(m_guideIndex)) {
        g->visible = visible;
        m_gridPage->ForwardToLayout(layout);
    }
}

int GuideTool::OnDragStart(uint32_t flags)
{
    if (IsRulerMode(m_dragMode) && m_guideLayer) {
        ClearSnapLines(true);
        const bool vertical = IsVerticalRuler();
        m_guideLayer->GetGuide(vertical, m_guideIndex, m_startPosition);
        m_carried.clear();
        m_released.clear();
        const bool alt = Window().IsKeyDown(kVkAlt);
        const bool snapping = GetAppSettingBool(L"Snapping", true) != alt;
        if (!snapping)
            m_released = StickyEdges::StuckTo(m_guideSpread, vertical, m_startPosition);
        else if (KendrelView::GetSnapFlags() & 5)
            m_carried = StickyEdges::StuckTo(m_guideSpread, vertical, m_startPosition);
        m_currentPosition = m_startPosition;
        // The guide is drawn as feedback while it moves.
        m_guideLayer->SetGuideVisible(vertical, m_startPosition, false);
        InvalidateRulerGuide(m_startPosition);
        return 0;
    }
    if ((m_dragMode == kVerticalGridGuide || m_dragMode == kHorizontalGridGuide) && m_gridPage) {
        const std::vector<CGridGuides> guides = GridGuides();
        if (m_guideIndex < int(guides.size()))
            m_gridStartPoint = {guides[size_t(m_guideIndex)].x, guides[size_t(m_guideIndex)].y};
        m_gridDragPoint = m_gridStartPoint;
        SetGridGuideVisible(false);
        InvalidateGridGuide(m_gridDragPoint);
        return 0;
    }
    return MouseTool::OnDragStart(flags);
}

bool GuideTool::IsOutsideVisibleArea() const
{
    KendrelView* view = GetView();
    TileEngine* engine = ToolView::GetTileEngine(view);
    if (!engine || !m_guideSpread || ToolView::GetViewKind(view) == ToolView::kDrawStudio ||
        ToolView::GetViewKind(view) == ToolView::kButtonStudio)
        return false;
    const CSize client = ToolView::GetClientSize(view);
    const O2DLtGeneral toSpread = engine->GetViewToSpreadTransform(m_guideSpread);
    const CRect shown = toSpread.Applied(CRect(ToolView::ClientToPaper(view, CPoint(0, 0)),
                                               ToolView::ClientToPaper(view, CPoint(client.cx, client.cy))))
                            .Normalized();
    CRect visible = m_guideSpread->GetPagesRect();
    visible.IntersectRect(visible, shown);
    const bool vertical = IsVerticalRuler();
    const int32_t c = m_currentPosition;
    return vertical ? (c < visible.left || c >= visible.right) : (c < visible.top || c >= visible.bottom);
}

CPoint GuideTool::GridDragPoint() const
{
    const CPoint moved(m_gridStartPoint.x + m_dragPoint.x - m_dragStart.x, m_gridStartPoint.y + m_dragPoint.y - m_dragStart.y);
    CRect margins;
    if (m_gridPage)
        margins = CGridGuides::GetContentRect(*m_gridPage);
    return GuideDragCommit::ConstrainGridGuide(GridGuides(), m_guideIndex, moved, margins);
}

void GuideTool::OnDragMove(uint32_t flags)
{
    if (IsRulerMode(m_dragMode)) {
        const bool vertical = IsVerticalRuler();
        const bool outside = IsOutsideVisibleArea();
        m_dragMode = vertical ? (outside ? kVerticalGuideRemove : kVerticalGuide)
                              : (outside ? kHorizontalGuideRemove : kHorizontalGuide);
        TileEngine* engine = ToolView::GetTileEngine(GetView());
        CPoint point = m_dragPoint;
        if (!outside) {
            // Snapped across the guide to everything but guides, master
            // guides and ports; the snap shows no lines of its own.
            SnapContext snap(GetView());
            snap.SetTool(nullptr).SetSpread(nullptr).SetSelection(nullptr).SetTargets(kGuideSnapTargets);
            snap.SetAxes(vertical ? SnapContext::kAxisX : SnapContext::kAxisY);
            SnapContext::Distances distances;
            snap.SnapPoint(distances, point);
        }
        if (engine && m_guideSpread) {
            const CPoint at = engine->GetViewToSpreadTransform(m_guideSpread).Applied(point);
            InvalidateRulerGuide(m_currentPosition);
            m_currentPosition = vertical ? at.x : at.y;
            InvalidateRulerGuide(m_currentPosition);
        }
        MouseTool::OnDragMove(flags);
        return;
    }
    if (m_dragMode == kVerticalGridGuide || m_dragMode == kHorizontalGridGuide) {
        const bool unmoved = m_dragMode == kVerticalGridGuide ? m_dragPoint.x == m_dragStart.x : m_dragPoint.y == m_dragStart.y;
        if (unmoved)
            return;
        InvalidateGridGuide(m_gridDragPoint);
        m_gridDragPoint = GridDragPoint();
        InvalidateGridGuide(m_gridDragPoint);
        return;
    }
    MouseTool::OnDragMove(flags);
}

int GuideTool::OnDragEnd(uint32_t flags)
{
    if (IsRulerMode(m_dragMode)) {
        EndRulerGuideDrag();
        return 0;
    }
    if (m_dragMode == kVerticalGridGuide || m_dragMode == kHorizontalGridGuide) {
        EndGridGuideDrag();
        return 0;
    }
    return MouseTool::OnDragEnd(flags);
}

void GuideTool::EndRulerGuideDrag()
{
    InvalidateRulerGuide(m_currentPosition);
    const bool vertical = IsVerticalRuler();
    const bool outside = IsOutsideVisibleArea();
    const bool moved = vertical ? m_dragPoint.x != m_dragStart.x : m_dragPoint.y != m_dragStart.y;
    // The guide shows again where it lands before its move is recorded, so
    // that undo and redo carry it visible.
    if (m_guideLayer)
        m_guideLayer->SetGuideVisible(vertical, m_startPosition, true);
    GuideDragCommit::RulerDrag drag;
    drag.spread = m_guideSpread;
    drag.layer = m_guideLayer;
    drag.index = m_guideIndex;
    drag.vertical = vertical;
    drag.startPosition = m_startPosition;
    drag.currentPosition = m_currentPosition;
    drag.outside = outside;
    drag.carried = m_carried;
    drag.released = m_released;
    GuideDragCommit::EndRulerDrag(GetDocument(), drag, moved, GetAppSettingBool(L"Sticky Guides", true));
    m_carried.clear();
    m_released.clear();
    ToolView::Invalidate(GetView());
}

void GuideTool::EndGridGuideDrag()
{
    m_gridDragPoint = GridDragPoint();
    SetGridGuideVisible(true);
    const std::vector<CGridGuides> guides = GridGuides();
    if (!m_gridPage || m_guideIndex >= int(guides.size()))
        return;
    CGridGuideCmd::Entry entry;
    entry.column = m_dragMode == kVerticalGridGuide;
    entry.x = m_gridDragPoint.x;
    entry.y = m_gridDragPoint.y;
    entry.gap = guides[size_t(m_guideIndex)].gap;
    entry.page = m_gridPage;
    CmdTransaction transaction;
    transaction.Open(GetDocument());
    transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(
        new CGridGuideCmd(GetDocument(), CGridGuideCmd::kMove, m_guideIndex, {entry})));
    transaction.Close();
    ToolView::Invalidate(GetView());
}

void GuideTool::CancelEdit()
{
    if (!m_dragging || !IsGuideMode(m_dragMode)) {
        if (m_dragging)
            MouseTool::CancelEdit();
        return;
    }
    if (IsRulerMode(m_dragMode)) {
        InvalidateRulerGuide(m_currentPosition);
        if (m_guideLayer)
            m_guideLayer->SetGuideVisible(IsVerticalRuler(), m_startPosition, true);
        m_carried.clear();
        m_released.clear();
    } else {
        InvalidateGridGuide(m_gridDragPoint);
        SetGridGuideVisible(true);
        InvalidateGridGuide(m_gridStartPoint);
    }
    ToolView::Invalidate(GetView());
    AbortDrag();
    m_dragMode = kModeNone;
    UpdateCursor();
}

// --- Drawing ---

void GuideTool::InvalidateRulerGuide(int32_t position)
{
    TileEngine* engine = ToolView::GetTileEngine(GetView());
    if (!engine || !m_guideSpread)
        return;
    const CRect strip = Guides::GetGuideRectOnSpread(m_guideSpread, position, position, IsVerticalRuler());
    CRect paper = engine->GetSpreadToViewTransform(m_guideSpread).Applied(strip).Normalized();
    const CSize pixel = ToolView::ClientToPaper(GetView(), CSize(2, 2));
    paper.InflateRect(pixel.cx, pixel.cy);
    ToolView::InvalidatePaper(GetView(), paper);
}

void GuideTool::InvalidateGridGuide(CPoint pagePoint)
{
    TileEngine* engine = ToolView::GetTileEngine(GetView());
    if (!engine || !m_gridPage || !m_guideSpread)
        return;
    const std::vector<CGridGuides> guides = GridGuides();
    if (m_guideIndex >= int(guides.size()))
        return;
    CRect paper = engine->GetSpreadToViewTransform(m_guideSpread)
                      .Applied(guides[size_t(m_guideIndex)].GetAreaAt(*m_gridPage, pagePoint.x, pagePoint.y))
                      .Normalized();
    const CSize pixel = ToolView::ClientToPaper(GetView(), CSize(2, 2));
    paper.InflateRect(pixel.cx, pixel.cy);
    ToolView::InvalidatePaper(GetView(), paper);
}

void GuideTool::DrawFeedbackXor(OrvelGDI::CRenderContext& rc)
{
    if (m_dragging && IsGuideMode(m_dragMode))
        return;
    MouseTool::DrawFeedbackXor(rc);
}

void GuideTool::Draw(OrvelGDI::CRenderContext& rc)
{
    TileEngine* engine = ToolView::GetTileEngine(GetView());
    if (m_dragging && engine && m_guideSpread) {
        rc.PushWorldTransform(engine->GetSpreadToViewTransform(m_guideSpread));
        if (IsRulerMode(m_dragMode)) {
            const CRect pages = m_guideSpread->GetPagesRect();
            const bool vertical = IsVerticalRuler();
            DashedOutline::Line(
                rc, vertical ? O2DDblPoint(m_currentPosition, pages.top) : O2DDblPoint(pages.left, m_currentPosition),
                vertical ? O2DDblPoint(m_currentPosition, pages.bottom) : O2DDblPoint(pages.right, m_currentPosition),
                Guides::GetGuideColour());
        } else if (IsGuideMode(m_dragMode) && m_gridPage) {
            const std::vector<CGridGuides> guides = GridGuides();
            if (m_guideIndex < int(guides.size())) {
                CGridGuides moved = guides[size_t(m_guideIndex)];
                moved.visible = true;
                moved.x = m_gridDragPoint.x;
                moved.y = m_gridDragPoint.y;
                moved.Draw(rc, *m_gridPage);
            }
        }
        rc.PopWorldTransform();
    }
    MouseTool::Draw(rc);
}

// --- Adding a guide ---

void GuideTool::AddGuideAtCursor(bool vertical)
{
    KendrelView* view = GetView();
    TileEngine* engine = ToolView::GetTileEngine(view);
    KendrelDoc* document = GetDocument();
    if (!view || !engine || !document || ToolView::GetViewKind(view) != ToolView::kPageView)
        return;
    Spread* spread = engine->GetCurrentSpread();
    if (!spread)
        return;
    Layer* layer = view->GetCurrentLayer(spread);
    if (!layer)
        return;
    const CPoint client = Window().GetCursorClientPos();
    const CPoint at = engine->GetViewToSpreadTransform(spread).Applied(ToPaper(client));
    const int32_t position = vertical ? at.x : at.y;
    {
        CmdTransaction transaction;
        transaction.Open(document);
        transaction.DoDocumentCmd(
            Kernel::CPtr<DocumentCmd>(new GuideCmd(GuideCmd::kAdd, 0, position, 0, vertical, layer)));
        transaction.Close();
    }
    // The new guide follows the pointer until the button goes up.
    Tool::OnLButtonDown(0, client);
    int index = 0;
    if (!layer->FindGuide(vertical, position, index))
        return;
    m_guideSpread = spread;
    m_guideLayer = layer;
    m_guideIndex = index;
    BeginDrag(vertical ? kVerticalGuide : kHorizontalGuide, 0, client);
    UpdateCursor();
}

// --- Stickiness ---

void GuideTool::UpdateStickyEdges(const Selection& selection, Spread* spread)
{
    StickyEdges::Update(selection, spread, GetAppSettingBool(L"Sticky Guides", true));
}

bool GuideTool::ToggleStickyMarker(const Selection& selection, int marker)
{
    DrawObject* object = selection.GetSingleObject();
    return object && StickyEdges::ToggleMarker(*object, marker);
}
