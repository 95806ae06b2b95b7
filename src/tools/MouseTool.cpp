#include "tools/MouseTool.h"

#include "document/Layer.h"
#include "document/Selection.h"
#include "document/Spread.h"
#include "document/core/AppSettingsSource.h"
#include "document/core/KendrelDoc.h"
#include "document/tile/TileEngine.h"
#include "objects/DrawObject.h"
#include "platform/common/OCAutoSave.h"
#include "platform/common/OCRecursiveLock.h"
#include "platform/graphics/CRenderContext.h"
#include "platform/geometry/O2DShapeMan.h"
#include "tools/ContextToolBar.h"
#include "tools/IToolWindow.h"
#include "tools/SnapContext.h"
#include "tools/ToolView.h"

#include <algorithm>
#include <cmath>

VT_IMPLEMENT_DYNCREATE(MouseTool, Tool)

namespace {

// One suspension of the Objects tab for all tools, however many drags overlap.
bool g_objectsTabSuspended = false;

constexpr uint32_t kGrey = 0x808080;

} // namespace

MouseTool::MouseTool() { m_pressPoint = CPoint(-1, -1); }
MouseTool::~MouseTool() = default;

bool MouseTool::ObjectsTabSuspended() { return g_objectsTabSuspended; }

void MouseTool::SuspendDocument()
{
    KendrelDoc* document = GetDocument();
    if (!document || m_documentSuspended)
        return;
    m_documentSuspended = true;
    // A solid drag keeps the work running so the dragged objects render.
    m_backgroundSuspended = !IsSolidDrag() && !document->IsBackgroundWorkSuspended();
    if (m_backgroundSuspended)
        document->SetBackgroundWorkSuspended(true);
    if (OCAutoSave* autoSave = document->GetAutoSave())
        autoSave->Pause();
    g_objectsTabSuspended = true;
}

void MouseTool::ResumeDocument()
{
    g_objectsTabSuspended = false;
    KendrelDoc* document = GetDocument();
    if (!document || !m_documentSuspended)
        return;
    m_documentSuspended = false;
    if (m_backgroundSuspended)
        document->SetBackgroundWorkSuspended(false);
    m_backgroundSuspended = false;
    if (OCAutoSave* autoSave = document->GetAutoSave())
        autoSave->Resume();
}

void MouseTool::SnapWithView(CPoint& point)
{
    if (KendrelView* view = GetView()) {
        SnapContext context(view);
        context.SetTool(this);
        SnapContext::Distances distances;
        context.SnapPoint(distances, point);
    }
}

// --- Presses and clicks ---

bool MouseTool::MultiClickTest(uint32_t flags, CPoint client)
{
    const int max = GetMaxClickCount();
    if (max <= 2)
        return false;
    IToolWindow& window = Window();
    const uint32_t time = window.GetMessageTime();
    int count = 1;
    if (time - m_lastClickTime <= window.GetDoubleClickTime()) {
        const CSize size = window.GetDoubleClickSize();
        CRect near(m_lastClickPoint, m_lastClickPoint);
        near.InflateRect(size.cx / 2, size.cy / 2);
        if (near.PtInRect(client))
            count = m_clickCount >= max ? 1 : m_clickCount + 1;
    }
    m_lastClickTime = time;
    m_clickCount = count;
    m_lastClickPoint = client;
    if (count < 3)
        return false;
    OnMultiClick(flags, ToPaper(client), count);
    return true;
}

void MouseTool::OnLButtonDown(uint32_t flags, CPoint point)
{
    if (MultiClickTest(flags, point))
        return;
    Tool::OnLButtonDown(flags, point);
    if (m_dragging)
        return;
    {
        std::optional<OCRecursiveLock> lock;
        if (KendrelDoc* document = GetDocument())
            lock.emplace(document->GetLock());
        UpdateHover(flags, point);
        OnButtonDown(flags, point);
    }
    UpdateCursor();
}

void MouseTool::OnHandedLButtonDown(uint32_t flags, CPoint point)
{
    m_clickCount = 1;
    m_lastClickTime = Window().GetMessageTime();
    m_lastClickPoint = point;
    Tool::OnLButtonDown(flags, point);
    m_dragMode = kModeHanded;
    OnButtonDown(flags, point);
    UpdateCursor();
}

void MouseTool::OnLButtonDblClk(uint32_t flags, CPoint point)
{
    if (MultiClickTest(flags, point))
        return;
    Tool::OnLButtonDblClk(flags, point);
    if (!m_dragging)
        OnDoubleClick(flags, m_pressPaper);
}

void MouseTool::OnLButtonUp(uint32_t flags, CPoint point)
{
    if (m_dragging && m_dragMode != kModePan) {
        {
            std::optional<OCRecursiveLock> lock;
            if (KendrelDoc* document = GetDocument())
                lock.emplace(document->GetLock());
            EndDrag(flags, point);
        }
        m_dragMode = kModeNone;
        UpdateHover(flags, point);
    }
    UpdateCursor();
}

void MouseTool::OnRButtonDown(uint32_t flags, CPoint point)
{
    m_clickCount = 0;
    Tool::OnRButtonDown(flags, point);
    if (!m_dragging) {
        m_dragMode = kModeRightPress;
        OnButtonDown(flags, point);
    }
    UpdateCursor();
}

void MouseTool::OnRButtonUp(uint32_t flags, CPoint point)
{
    if (!m_dragging) {
        if (m_dragMode == kModeRightPress)
            m_dragMode = kModeNone;
        UpdateHover(flags, point);
    }
    UpdateCursor();
}

// --- Moves and drags ---

void MouseTool::OnMouseMove(uint32_t flags, CPoint point)
{
    if (point == m_currentPoint)
        return;
    Tool::OnMouseMove(flags, point);
    if (m_dragging) {
        std::optional<OCRecursiveLock> lock;
        if (KendrelDoc* document = GetDocument())
            lock.emplace(document->GetLock());
        DragStep(flags);
    } else {
        UpdateHover(flags, point);
    }
    UpdateCursor();
}

void MouseTool::DragStep(uint32_t flags)
{
    DrawFeedback();
    m_previousDragPoint = m_dragPoint;
    m_dragPoint = m_currentPaper;
    SnapDragPoint(m_dragPoint);
    const auto& points = m_dragPath.GetAllPoints();
    if (points.empty() || points.back() != m_dragPoint)
        m_dragPath.AddPoint(m_dragPoint);
    BeforeDragMove(flags);
    OnDragMove(flags);
    DrawFeedback();
    AfterDragMove(flags);
}

void MouseTool::BeginDrag(int mode, uint32_t flags, CPoint)
{
    m_dragMode = mode;
    SuspendDocument();
    m_dragging = 1;
    Window().CaptureMouse();
    m_dragStart = m_pressPaper;
    SnapStartPoint(m_dragStart);
    m_dragPoint = m_previousDragPoint = m_dragStart;
    m_dragPath.RemoveAll();
    m_dragPath.AddPoint(m_dragStart);
    m_lasso.RemoveAll();
    OnDragStart(flags);
    if (m_dragging)
        DrawFeedback();
}

void MouseTool::EndDrag(uint32_t flags, CPoint)
{
    m_dragPoint = m_currentPaper;
    SnapEndPoint(m_dragPoint);
    m_previousDragPoint = m_dragPoint;
    const auto& points = m_dragPath.GetAllPoints();
    if (points.empty() || points.back() != m_dragPoint)
        m_dragPath.AddPoint(m_dragPoint);
    Window().ReleaseMouse();
    if (m_dragging && m_feedbackVisible)
        DrawFeedback();
    m_dragging = 0;
    OnDragEnd(flags);
    AfterDragEnd();
    ResumeDocument();
}

void MouseTool::AbortDrag()
{
    if (m_dragging)
        DrawFeedback();
    Window().ReleaseMouse();
    m_dragging = 0;
    AfterDragEnd();
    ResumeDocument();
}

void MouseTool::ReleaseDrag()
{
    Window().ReleaseMouse();
    ResumeDocument();
}

int MouseTool::OnDragStart(uint32_t)
{
    if (m_dragMode == kModePan)
        m_panOrigin = ToolView::GetScrollPosition(GetView());
    return 0;
}

void MouseTool::OnDragMove(uint32_t)
{
    if (m_dragMode == kModePan)
        PanTo(m_currentPoint);
    else
        UpdateDynamicGuides(m_dragPoint);
}

// --- Panning ---

void MouseTool::PanTo(CPoint client)
{
    const CSize travel = ToolView::ClientToPaper(GetView(), CSize(client.x - m_pressPoint.x, client.y - m_pressPoint.y));
    ToolView::ScrollTo(GetView(), {m_panOrigin.x - travel.cx, m_panOrigin.y - travel.cy});
}

void MouseTool::BeginPan(uint32_t flags)
{
    HideFeedback();
    BeginDrag(kModePan, flags);
    m_panOrigin = ToolView::GetScrollPosition(GetView());
    UpdateCursor();
}

void MouseTool::EndPan(uint32_t flags)
{
    ShowFeedback();
    EndDrag(flags);
    m_dragMode = kModeNone;
    UpdateCursor();
}

void MouseTool::OnMButtonDown(uint32_t flags, CPoint point)
{
    m_clickCount = 0;
    Tool::OnLButtonDown(flags, point);
    if (!GetView() || m_dragging)
        return;
    BeginPan(flags);
}

void MouseTool::OnMButtonUp(uint32_t flags, CPoint)
{
    if (m_dragMode == kModePan && m_dragging)
        EndPan(flags);
}

void MouseTool::OnMouseWheel(uint32_t flags, int x, int y, double notches)
{
    KendrelView* view = GetView();
    const bool panning = m_dragging && m_dragMode == kModePan;
    if (!view || (m_dragging && !panning))
        return;
    if (!(flags & kMkControl) && !panning) {
        // A tenth of the visible page per notch.
        const bool horizontal = (flags & kMkShift) != 0;
        const CSize page = ToolView::ClientToPaper(view, ToolView::GetClientSize(view));
        O2DDblPoint scroll = ToolView::GetScrollPosition(view);
        const double pageSize = horizontal ? page.cx : page.cy;
        const double step = std::trunc(notches * pageSize / 10);
        (horizontal ? scroll.x : scroll.y) -= step;
        ToolView::ScrollTo(view, scroll);
        return;
    }
    const double factor = notches >= 0 ? 125.0 / 100 : 100.0 / 125;
    const CPoint pointer = ToolView::ClientToPaper(view, CPoint(x, y));
    ToolView::ZoomAbout(view, ToolView::GetZoomPercent(view) * factor, pointer);
    if (panning) {
        const CSize travel = ToolView::ClientToPaper(view, CSize(x - m_pressPoint.x, y - m_pressPoint.y));
        const O2DDblPoint scroll = ToolView::GetScrollPosition(view);
        m_panOrigin = {scroll.x + travel.cx, scroll.y + travel.cy};
    }
}

// --- Cancel, cursor, activation ---

void MouseTool::CancelEdit()
{
    m_clickCount = 0;
    if (m_dragMode == kModePan && m_dragging) {
        ToolView::ScrollTo(GetView(), m_panOrigin);
        ShowFeedback();
        m_dragMode = kModeNone;
    }
    if (m_dragging)
        AbortDrag();
    UpdateCursor();
}

bool MouseTool::GetCursor(int& cursor)
{
    if (m_dragMode != kModePan)
        return false;
    cursor = kCursorHand;
    return true;
}

bool MouseTool::OnSetCursor(bool overClient)
{
    if (overClient)
        return UpdateCursor();
    Window().SetCursor(0);
    return true;
}

void MouseTool::Activate()
{
    m_dragging = 0;
    m_feedbackVisible = true;
    m_solidDrag = GetAppSettingBool(L"Solid Drag", m_solidDrag);
    ToolView::SetSelectionState(GetView(), GetSelectionState());
    AfterContextBarControls();
    ShowFeedback();
}

void MouseTool::Deactivate()
{
    BeforeClearContextBar();
    ClearSnapLines(true);
    ClearSnapObjects(true);
    HideFeedback();
    m_dragging = 0;
    g_objectsTabSuspended = false;
}

void MouseTool::OnMouseLeave()
{
    DrawFeedback();
    ClearSnapLines(true);
    ClearSnapObjects(true);
}

int MouseTool::GetSelectionState() { return ToolView::GetSelectionState(GetView()); }

void MouseTool::OnUpdate(ICmdTargetView* sender, intptr_t hint, CObject* hintObject)
{
    Tool::OnUpdate(sender, hint, hintObject);
    const bool ownSelection = !hintObject || hintObject == GetSelection() || !DynamicDowncast<Selection>(hintObject);
    if (hint == 3 && ownSelection)
        UpdateRulerMarks();
    else if ((hint == 7 || hint == 9 || hint == 95) && ownSelection)
        UpdateRulerSelectionMarks();
    else if (hint == 8) {
        Selection* selection = GetSelection();
        auto* object = DynamicDowncast<DrawObject>(hintObject);
        if (selection && object)
            for (const auto& entry : selection->GetEntries())
                if (entry.object == object) {
                    UpdateRulerSelectionMarks();
                    break;
                }
    }
}

void MouseTool::UpdateRulerMarks()
{
    if (ToolView::HasRulers(GetView()))
        UpdateRulerSelectionMarks();
}

void MouseTool::UpdateRulerSelectionMarks()
{
    TileEngine* engine = GetTileEngine();
    Selection* selection = GetSelection();
    if (!engine)
        return;
    Spread* spread = engine->GetCurrentSpread();
    const CRect bounds = selection && spread ? selection->GetBoundingRect(spread) : CRect();
    if (bounds.IsRectNull()) {
        ToolView::SetRulerSelectionMarks(GetView(), nullptr);
        return;
    }
    const CRect paper = engine->GetSpreadToViewTransform(spread).Applied(bounds).Normalized();
    ToolView::SetRulerSelectionMarks(GetView(), &paper);
}

// --- Status text and the "Context" toolbar ---

bool MouseTool::GetStatusText(std::wstring& text)
{
    TileEngine* engine = GetTileEngine();
    if (!engine)
        return false;
    Spread* spread = engine->GetSpreadAtPoint(m_currentPaper);
    if (!spread)
        return false;
    // Counted from the rulers' origin while they show, else from the spread's.
    const CPoint p = ToolView::HasRulers(GetView()) ? m_currentPaper - ToolView::GetRulerOrigin(GetView())
                                                   : engine->GetViewToSpreadTransform(spread).Applied(m_currentPaper);
    text = ToolView::FormatPosition(GetDocument(), p);
    return true;
}

void MouseTool::AddContextBarControls()
{
    switch (ToolView::GetViewKind(GetView())) {
    case ToolView::kDrawStudio:
        UpdateContextBarControl(41476);
        return;
    case ToolView::kButtonStudio:
        UpdateContextBarControl(40118);
        UpdateContextBarControl(40117);
        return;
    default:
        break;
    }
    for (uint32_t id : {41567u, 41487u, 40518u, 0u, 41484u, 41476u, 0u})
        UpdateContextBarControl(id);
    TileEngine* engine = GetTileEngine();
    Spread* spread = engine ? engine->GetCurrentSpread() : nullptr;
    if (spread && !spread->IsMasterSpread())
        UpdateContextBarControl(40519);
}

bool MouseTool::CreateContextBarControl(ContextBarCreateRecord& record)
{
    if (record.id != kCmdCanvasColour)
        return false;
    // The canvas colour: a popup of the scheme and palette selectors and a colour button.
    MakeColourPopup(record, 34754, 34753, 34742);
    return true;
}

void MouseTool::MakeColourPopup(ContextBarCreateRecord& record, uint32_t scheme, uint32_t palette, uint32_t button)
{
    auto popup = std::make_shared<ContextBarPopup>(record.id);
    for (const auto& [id, group] : {std::pair{scheme, true}, std::pair{palette, true}, std::pair{button, false}}) {
        ContextBarControl c;
        c.id = id;
        c.beginGroup = group;
        popup->GetControls().push_back(c);
    }
    record.type = ContextBarControl::kPopup;
    record.style = 3;
    record.control = popup;
}

void MouseTool::OnContextBarControlAdded(ContextBarCreateRecord& record)
{
    if (record.id == kCmdCanvasColour && record.added)
        record.added->userFlags &= ~4u;
}

// --- In-process drag and drop over the own view ---

int MouseTool::OnDragEnter(const void*, uint32_t, CPoint)
{
    m_feedbackVisible = true;
    if (m_dragging)
        DrawFeedback();
    return 2;
}

void MouseTool::OnDragLeave()
{
    if (m_dragging) {
        DrawFeedback();
        m_feedbackVisible = false;
    }
}

int MouseTool::OnDragOver(const void*, uint32_t keyState, CPoint point)
{
    if (point != m_currentPoint)
        OnMouseMove(keyState, point);
    if (m_dragging && IsSolidDrag())
        PumpUntilMouseMove();
    if (!m_dragging)
        return 1;
    return (keyState & kMkControl) ? 1 : 2;
}

bool MouseTool::OnDrop(const void*, int, CPoint point)
{
    // Ends as a release where the drop happened.
    if (point != m_currentPoint)
        Tool::OnMouseMove(0, point);
    OnLButtonUp(0, point);
    return false;
}

void MouseTool::PumpUntilMouseMove() { Window().PumpUntilMouseMove(); }

// --- Drag geometry ---

CRect MouseTool::GetDragRect(bool normalise) const
{
    CRect r(m_dragStart, m_dragPoint);
    if (normalise)
        r.NormalizeRect();
    return r;
}

Spread* MouseTool::GetDragSpread()
{
    TileEngine* engine = GetTileEngine();
    return engine ? engine->GetSpreadAtPoint(m_dragStart) : nullptr;
}

CRect MouseTool::GetDragRectInSpread(bool normalise)
{
    CRect r = GetDragRect(normalise);
    Spread* spread = GetDragSpread();
    if (!spread)
        return r;
    const O2DLtGeneral toSpread = GetTileEngine()->GetViewToSpreadTransform(spread);
    CRect mapped(toSpread.Applied(CPoint(r.left, r.top)), toSpread.Applied(CPoint(r.right, r.bottom)));
    if (normalise)
        mapped.NormalizeRect();
    return mapped;
}

bool MouseTool::IsDragRectEmpty() const
{
    const CRect r = GetDragRect(true);
    const CSize client = ToolView::PaperToClient(GetView(), CSize(r.Width(), r.Height()));
    return client.cx == 0 || client.cy == 0;
}

const O2DPolyPolygon& MouseTool::GetDragPolygon(bool hull)
{
    O2DPolyPolygon path;
    path.StartPolygon();
    for (const CPoint& p : m_dragPath.GetAllPoints())
        path.AddPoint(p);
    if (hull) {
        O2DPolyPolygon result;
        if (O2DShapeMan::CreateConcaveHull(path, result) && !result.IsEmpty())
            m_lasso = std::move(result);
    } else {
        path.AddClose();
        m_lasso = std::move(path);
    }
    return m_lasso;
}

uint32_t MouseTool::GetFeedbackColour(DrawObject* object)
{
    if (!object) {
        Selection* selection = GetSelection();
        object = selection ? selection->GetObjectAt(0) : nullptr;
    }
    if (object)
        if (auto* layer = DynamicDowncast<Layer>(object->GetLayer()))
            if (layer->GetInfo())
                return layer->GetInfo()->GetColour();
    if (Layer* layer = ToolView::GetCurrentLayer(GetView()))
        if (layer->GetInfo())
            return layer->GetInfo()->GetColour();
    return kGrey;
}
