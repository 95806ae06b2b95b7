#include "tools/select/SelectTool.h"

#include "cmdtargets/ClipboardFormat.h"
#include "commands/CmdTransaction.h"
#include "commands/objects/InsertObject.h"
#include "document/DocModel.h"
#include "document/Layer.h"
#include "document/MasterProxy.h"
#include "document/Page.h"
#include "document/Selection.h"
#include "document/Spread.h"
#include "document/selectiondrag/SelectionSnapshot.h"
#include "document/DragConstraints.h"
#include "document/core/AppSettingsSource.h"
#include "document/core/KendrelDoc.h"
#include "document/tile/TileEngine.h"
#include "objects/DrawObject.h"
#include "objects/Symbiote.h"
#include "platform/classlib/CCmdUI.h"
#include "platform/common/OCResString.h"
#include "platform/geometry/O2DLtRotate.h"
#include "tools/IToolWindow.h"
#include "tools/SnapContext.h"
#include "tools/ToolView.h"
#include "tools/format/FormatSource.h"
#include "tools/select/SelectDragCommits.h"
#include "tools/select/SelectEdits.h"
#include "tools/select/MasterPromotion.h"
#include "tools/select/SelectHitTest.h"
#include "tools/select/SelectNavigator.h"
#include "tools/select/SelectPress.h"
#include "tools/select/SelectStatusText.h"
#include "view/IViewTool.h"
#include "view/KendrelView.h"

#include <cmath>
#include <cstring>
#include <numbers>

VT_IMPLEMENT_DYNCREATE(SelectTool, GuideTool)

namespace {

int g_lassoSwap = 0;
bool g_wizardMode = false;
SelectTool::WarningSink g_warningSink;

// Update hints the tool answers.
enum : int {
    kHintChooseEditTool = 5,
    kHintShowFeedback = 7,
    kHintClearSelection = 13,
    kHintEndMasterEdit = 55,
    kHintEndMasterEdit2 = 56,
    kHintDropHandleCache = 60,
    kHintRefreshSelection = 9,
};

// The key codes of the keyboard messages.
enum : uint32_t { kVkTab = 9, kVkEnd = 0x23, kVkHome = 0x24, kVkLeft = 0x25, kVkUp = 0x26, kVkRight = 0x27,
                  kVkDown = 0x28, kVkDelete = 0x2E };

// WaitForDragStart's answers as the press sees them.
SelectPress::Wait WaitAnswer(int answer)
{
    if (answer == IToolWindow::kButtonReleased)
        return SelectPress::Wait::kReleased;
    if (answer == IToolWindow::kDragStarted)
        return SelectPress::Wait::kMoved;
    return SelectPress::Wait::kHeld;
}

bool IsOfClass(const DrawObject* object, const char* name)
{
    for (const CRuntimeClass* c = object->GetRuntimeClass(); c; c = c->m_pBaseClass)
        if (std::strcmp(c->m_lpszClassName, name) == 0)
            return true;
    return false;
}

// Placeholder pictures first, then text placeholders, then the rest.
int ClickPreference(DrawObject* object)
{
    const std::wstring& label = object->GetLabel();
    if (IsOfClass(object, "PictureObject") && (label == L"photo" || label == L"image"))
        return 0;
    if (IsOfClass(object, "TextObject") && label == L"text")
        return 1;
    return 2;
}

} // namespace

SelectTool::SelectTool() = default;
SelectTool::~SelectTool() = default;

int SelectTool::GetLassoSwap()
{
    return g_lassoSwap;
}

void SelectTool::SetLassoSwap(int value)
{
    g_lassoSwap = value;
}

bool SelectTool::IsWizardMode()
{
    return g_wizardMode;
}

void SelectTool::SetWizardMode(bool on)
{
    g_wizardMode = on;
}

void SelectTool::SetWarningSink(WarningSink sink)
{
    g_warningSink = std::move(sink);
}

void SelectTool::Warn(const std::wstring& message)
{
    if (g_warningSink)
        g_warningSink(message);
}

double SelectTool::UnitsPerPixel() const
{
    const KendrelView* view = GetView();
    if (!view)
        return 1;
    const CSize size = ToolView::ClientToPaper(view, CSize(1000, 1000));
    return size.cx > 0 ? size.cx / 1000.0 : 1;
}

SelectHitTest SelectTool::MakeHitTest()
{
    SelectHitTest::Options o;
    o.unitsPerPixel = UnitsPerPixel();
    o.altHeld = Window().IsKeyDown(kVkAlt);
    o.showsResizeHandles = ShowsResizeHandles();
    o.canMoveSelection = CanMoveSelection();
    o.rotationCentreShown = IsRotationCentreHighlighted();
    o.pageHints = GetAppSettingBool(L"PageHints", true);
    o.hoverObject = m_hoverObject;
    o.hyperlinkBadges = g_wizardMode;
    if (KendrelView* view = GetView(); view && view->GetMasterProxy()) {
        o.masterProxy = view->GetMasterProxy();
        o.masterProxySpread = view->GetMasterProxy()->GetPageSpread();
        if (!o.masterProxySpread && GetTileEngine())
            o.masterProxySpread = GetTileEngine()->GetCurrentSpread();
    }
    static Selection none;
    return SelectHitTest(GetSelection() ? *GetSelection() : none, *GetTileEngine(), o);
}

bool SelectTool::IsRotationCentreHighlighted() const
{
    return m_centrePinned || m_centreHover;
}

void SelectTool::SetRotationCentreShown(bool value, bool hover)
{
    const bool before = IsRotationCentreHighlighted();
    (hover ? m_centreHover : m_centrePinned) = value;
    if (before != IsRotationCentreHighlighted())
        DrawFeedback();
}

bool SelectTool::HitTest(CPoint client, uint32_t flags)
{
    m_dragMode = SelectHit::kNone;
    m_hitHandle = -1;
    SetRotationCentreShown(false, true);
    if (!GetTileEngine())
        return false;
    SelectHitTest test = MakeHitTest();
    const SelectHitTest::Result r = test.Classify(ToPaper(client));
    m_dragMode = r.kind;
    m_hitHandle = r.handle;
    m_stickyHandle = r.sticky;
    if (r.overRotation)
        SetRotationCentreShown(true, true);
    // The selection's button bar comes before the handles.
    if (!PlaceSelectionButtons().IsRectEmpty()) {
        const int hot = m_selectionButtons.HitTest(client, false);
        if (hot != m_hotButton)
            DrawFeedback();
        m_hotButton = hot;
        if (hot != -1)
            m_dragMode = SelectHit::kButton;
    } else {
        m_hotButton = -1;
    }
    // Last, the guides: they take the pointer only where nothing else did.
    return HitTestGuides(client) != SelectHit::kNone;
}

void SelectTool::UpdateHover(uint32_t flags, CPoint point)
{
    ClearSnapLines(false);
    ClearSnapObjects(false);
    DrawObject* candidate = nullptr;
    TileEngine* engine = GetTileEngine();
    if (engine && GetAppSettingBool(L"Selection Hover Highlight", true) && IsIdle()) {
        std::vector<DrawObject*> hits;
        if (engine->HitTestPoint(hits, ToPaper(point)) && !hits.empty())
            candidate = hits.front();
    }
    if (candidate != m_hoverObject) {
        OnViewInvalidated();
        DrawFeedback();
        m_hoverObject = candidate;
    }
    HitTest(point, flags);
}

// --- Press ---

void SelectTool::OnButtonDown(uint32_t flags, CPoint point)
{
    using namespace SelectHit;
    KendrelView* view = GetView();
    Selection* selection = GetSelection();
    if (!view || !selection)
        return;
    const bool alt = Window().IsKeyDown(kVkAlt);
    if (m_dragMode == kRotateHandle || m_dragMode == kRotationCentre)
        SetRotationCentreShown(true, false);
    else if (m_dragMode == kMoveEdge)
        SetRotationCentreShown(false, false);
    switch (m_dragMode) {
    case kHandedPress:
        if (selection->IsEmpty() && !view->GetMasterProxy()) {
            BeginDrag((g_lassoSwap == 1) != alt ? kLasso : kMarquee, flags);
            return;
        } else {
            const int answer = WaitForDragStart(250);
            if (answer == IToolWindow::kButtonReleased) {
                m_dragMode = kObjectBody;
                return;
            }
            UpdateHover(flags, point);
            const bool move = m_dragMode == kObjectBody || m_dragMode == kMoveEdge;
            BeginDrag(answer == 0 && move && CanMoveSelection() ? kSolidMove : m_dragMode, flags);
            return;
        }
    case kRightPress: {
        HitTest(point, flags);
        bool changed = false;
        if (m_dragMode == kNone) {
            const uint8_t flag = view->GetFlag();
            view->SetFlag(1);
            changed = SelectAtPoint(flags, m_pressPaper, false);
            view->SetFlag(flag);
        } else if (m_dragMode == kPageHint || m_dragMode == kPageHintOther) {
            changed = SelectEditTool(true, true);
        }
        // The tool now current sees the right press too (its menu follows).
        if (changed)
            if (auto* current = dynamic_cast<SelectTool*>(ToolView::GetCurrentTool(view))) {
                current->m_dragMode = kRightPress;
                current->OnButtonDown(flags, point);
            }
        return;
    }
    case kResizeHandle:
    case kRotateHandle:
    case kRotationCentre:
    case kAnchorMarker:
    case kPageEdge:
        BeginDrag(m_dragMode, flags);
        return;
    case kPageHintOther:
        view->ClearSelection(false);
        view->EndMasterEdit();
        [[fallthrough]];
    case kPageHint:
        SelectEditTool(true, true);
        m_dragMode = kNone;
        // The hint tool now current takes the press on.
        if (Tool* current = ToolView::GetCurrentTool(view); current && current != this)
            current->OnHandedLButtonDown(flags, point);
        return;
    case kLocked:
        BeginDrag(kDragLocked, flags);
        if (!alt)
            return;
        break;
    case kHyperlinkBadge:
        SendCommand(kCmdHyperlink);
        return;
    case kButton:
        m_pressedButton = m_selectionButtons.HitTest(point, true);
        DrawFeedback();
        return;
    case kStickyOn:
    case kStickyOff:
        if (GuideTool::ToggleStickyMarker(*selection, m_stickyHandle)) {
            m_dragMode = m_dragMode == kStickyOn ? kStickyOff : kStickyOn;
            DrawFeedback();
            UpdateCursor();
            return;
        }
        break;
    default:
        break;
    }
    if (m_dragMode == kMoveEdge)
        SetGroupSelectMode(true, true);
    GuideTool::OnButtonDown(flags, point);
    if (m_dragging)
        return;

    SelectPress::Input in;
    in.mode = m_dragMode;
    in.shift = (flags & kMkShift) != 0;
    in.ctrl = (flags & kMkControl) != 0;
    in.alt = alt;
    in.lassoSwap = g_lassoSwap;
    in.selectionEmpty = selection->IsEmpty();
    in.canMoveSelection = CanMoveSelection();
    in.selectsOnClick = SelectsOnClick();
    in.buttonHot = m_hotButton != -1;
    in.onMasterSpread = view->GetCurrentSpread() && view->GetCurrentSpread()->IsMasterSpread();
    const SelectPress::Outcome out = SelectPress::Decide(
        in, [this] { return WaitAnswer(WaitForDragStart(250)); },
        [&] { return SelectAtPoint(flags, m_pressPaper, true); });
    if (out.kind == SelectPress::Outcome::kDrag) {
        BeginDrag(out.dragMode, flags);
    } else if (out.kind == SelectPress::Outcome::kSelected) {
        // The tool now current (an edit tool, perhaps) takes the press on.
        if (Tool* current = ToolView::GetCurrentTool(view))
            current->OnHandedLButtonDown(flags, point);
    }
}

// --- Click, marquee and lasso selection ---

bool SelectTool::SelectAtPoint(uint32_t flags, CPoint paper, bool cycle)
{
    KendrelView* view = GetView();
    TileEngine* engine = GetTileEngine();
    Selection* selection = GetSelection();
    if (!view || !engine || !selection)
        return false;
    const bool shift = (flags & kMkShift) != 0;
    const bool alt = Window().IsKeyDown(kVkAlt);
    const auto kind = ToolView::GetViewKind(view);
    cycle = cycle && (alt || kind == ToolView::kDrawStudio || kind == ToolView::kButtonStudio);
    if (Spread* spread = engine->GetSpreadAtPoint(paper))
        if (spread->GetIndex() >= 0 && !spread->IsMasterSpread())
            engine->SetCurrentPage(spread->GetIndex());
    std::vector<DrawObject*> found;
    engine->HitTestPoint(found, paper);
    SelectNavigator::SortByPreference(found, ClickPreference);
    if (found.empty() && !shift) {
        // Nothing of the page: an object of its master is edited through it.
        std::vector<TileModel::MasterHit> masters;
        if (engine->HitTestMasters(masters, paper) && !masters.empty()) {
            Spread* page = engine->GetSpreadAtPoint(paper);
            view->ClearSelection(false);
            view->EndMasterEdit();
            Selection through(GetDocument());
            through.Add(masters.front().object, false, masters.front().page);
            view->BeginMasterEdit(through, nullptr, page ? view->GetCurrentLayer(page) : nullptr);
            return true;
        }
    }
    if (found.empty()) {
        if (shift)
            return false;
        if (view->ClearSelection(false))
            return true;
        view->EndMasterEdit();
        return false;
    }
    DrawObject* single = selection->GetSingleObject();
    if (!ReselectsOnClick() && !cycle && selection->GetObjectAt(0) &&
        std::find(found.begin(), found.end(), selection->GetObjectAt(0)) != found.end())
        return false;
    DrawObject* target = found.front();
    if (single && found.size() > 1 && cycle)
        target = SelectNavigator::NextAmong(found, single);
    view->EndMasterEdit();
    return view->SelectObject(target, !shift);
}

namespace {

bool ApplyArea(KendrelView* view, Selection* selection, const std::vector<DrawObject*>& hits, uint32_t flags)
{
    const bool shift = (flags & kMkShift) != 0;
    if (hits.empty()) {
        if (shift)
            return false;
        if (view->ClearSelection(false))
            return true;
        view->EndMasterEdit();
        return false;
    }
    view->EndMasterEdit();
    Selection collected(selection->GetDocument());
    for (DrawObject* o : hits)
        collected.Add(o);
    return view->SelectObjects(collected, !shift, !shift);
}

} // namespace

bool SelectTool::SelectInRect(uint32_t flags, const CRect& paper)
{
    std::vector<DrawObject*> hits;
    if (TileEngine* engine = GetTileEngine())
        engine->HitTestRect(hits, paper.Normalized());
    return GetView() && GetSelection() && ApplyArea(GetView(), GetSelection(), hits, flags);
}

bool SelectTool::SelectInPolygon(uint32_t flags, const O2DPolyPolygon& paper)
{
    std::vector<DrawObject*> hits;
    if (TileEngine* engine = GetTileEngine())
        engine->HitTestPolygon(hits, paper);
    return GetView() && GetSelection() && ApplyArea(GetView(), GetSelection(), hits, flags);
}

// --- Drags ---

void SelectTool::OnDragLeave()
{
    using namespace SelectHit;
    MouseTool::OnDragLeave();
    // Dragged out of the view: the objects go back until the drag returns.
    if (m_dragging && m_commits && (m_dragMode == kObjectBody || m_dragMode == kMoveEdge || m_dragMode == kSolidMove)) {
        m_commits->Restore();
        if (KendrelDoc* document = GetDocument())
            document->OnHint(kHintRefreshSelection, GetSelection());
    }
}

bool SelectTool::IsSolidDrag()
{
    return MouseTool::IsSolidDrag() || m_dragMode == SelectHit::kSolidMove;
}

int SelectTool::OnDragStart(uint32_t flags)
{
    using namespace SelectHit;
    GuideTool::OnDragStart(flags);
    Selection* selection = GetSelection();
    switch (m_dragMode) {
    case kObjectBody:
    case kMoveEdge:
    case kSolidMove:
    case kResizeHandle:
    case kRotateHandle:
    case kRotationCentre:
        if (!selection || selection->IsEmpty()) {
            m_dragMode = kMarquee;
            break;
        }
        if (m_dragMode == kResizeHandle || m_dragMode == kRotateHandle || m_dragMode == kRotationCentre)
            HideFeedback();
        else if (flags & kMkControl)
            CopySelectionInPlace();
        m_commits = std::make_unique<SelectDragCommits>(*selection);
        m_commits->Capture();
        if (m_dragMode == kResizeHandle) {
            SelectHitTest test = MakeHitTest();
            m_dragBox = test.GetSelectionBox();
            m_dragBoxToSpread = test.GetSelectionTransform();
        }
        break;
    case kPageEdge:
        BeginPageResize();
        break;
    default:
        break;
    }
    m_dragAnchor = m_dragStart;
    return 0;
}

void SelectTool::OnDragMove(uint32_t flags)
{
    using namespace SelectHit;
    GuideTool::OnDragMove(flags);
    if (IsGuideMode(m_dragMode))
        return;
    switch (m_dragMode) {
    case kObjectBody:
    case kMoveEdge:
    case kSolidMove:
        if (Window().CanDragOut()) {
            const CSize client = ToolView::GetClientSize(GetView());
            if (!CRect(0, 0, client.cx, client.cy).PtInRect(m_currentPoint) && DragSelectionOut())
                return;
        }
        CommitMove(true);
        break;
    case kResizeHandle:
        CommitResize(true);
        break;
    case kRotateHandle:
        CommitRotate(true);
        break;
    case kRotationCentre:
        CommitRotationCentre(true);
        break;
    case kPageEdge:
        m_pageResize.Update(ToPageFrame(m_dragPoint));
        break;
    default:
        break;
    }
    m_dragAnchor = m_dragPoint;
}

int SelectTool::OnDragEnd(uint32_t flags)
{
    using namespace SelectHit;
    switch (m_dragMode) {
    case kObjectBody:
    case kMoveEdge:
    case kSolidMove:
        CommitMove(false);
        break;
    case kMarquee:
    case kLasso: {
        const bool changed = m_dragMode == kMarquee ? SelectInRect(flags, GetDragRect(true))
                                                    : SelectInPolygon(flags, GetDragPolygon(false));
        if (changed)
            if (auto* current = dynamic_cast<SelectTool*>(ToolView::GetCurrentTool(GetView())))
                current->SetGroupSelectMode(true, true);
        break;
    }
    case kResizeHandle:
        CommitResize(false);
        ShowFeedback();
        break;
    case kRotateHandle:
        CommitRotate(false);
        ShowFeedback();
        break;
    case kRotationCentre:
        CommitRotationCentre(false);
        ShowFeedback();
        break;
    case kPageEdge:
        if (m_pageSpread) {
            m_pageResize.Update(ToPageFrame(m_dragPoint));
            if (const auto size = m_pageResize.GetNewSize(ToPageFrame(m_dragPoint))) {
                const auto kind = ToolView::GetViewKind(GetView());
                const bool studio = kind == ToolView::kDrawStudio || kind == ToolView::kButtonStudio;
                SelectDragCommits::CommitPageSize(GetDocument(), m_pageSpread, *size,
                                                  studio && (flags & kMkControl));
            }
        }
        m_pageSpread = nullptr;
        break;
    default:
        break;
    }
    m_commits.reset();
    GuideTool::OnDragEnd(flags);
    UpdateDynamicGuides(m_dragPoint);
    return 0;
}

void SelectTool::CommitMove(bool live)
{
    Selection* selection = GetSelection();
    if (!m_commits || !selection)
        return;
    CPoint offset = DragConstraints::ConstrainMove(m_dragPoint - m_dragStart, Window().IsKeyDown(kVkShift));
    if (KendrelView* view = GetView()) {
        // Snap the moved box by its nearer edge or centre.
        m_commits->Restore();
        const O2DLtGeneral toPaper = GetTileEngine()->GetSpreadToViewTransform(selection->GetFirstParent());
        CRect box = toPaper.Applied(selection->GetBoundingRect(selection->GetFirstParent()));
        box.OffsetRect(offset);
        SnapContext snap(view);
        snap.SetTool(this).SetSelection(selection);
        const CRect snapped = snap.SnapMoveRect(box);
        offset += snapped.TopLeft() - box.TopLeft();
    }
    m_commits->Move(offset, live, this);
    GuideTool::UpdateSelectionStickyEdges(*selection);
    OnSelectionChanged();
    RefreshDraggedObjects(live);
}

void SelectTool::RefreshDraggedObjects(bool live)
{
    // A solid drag shows the objects themselves: the views draw them anew.
    if (live && IsSolidDrag())
        if (KendrelDoc* document = GetDocument())
            document->OnHint(kHintRefreshSelection, GetSelection());
    if (live)
        DrawFeedback();
}

void SelectTool::CommitResize(bool live)
{
    Selection* selection = GetSelection();
    if (!m_commits || !selection)
        return;
    const bool shift = Window().IsKeyDown(kVkShift);
    const bool corner = SelectHandles::IsCornerHandle(m_hitHandle);
    // Shift inverts the object's own default of keeping its aspect.
    const bool keepAspect = corner && (shift != selection->MustKeepAspect(m_dragBox.Size()));
    const O2DLtGeneral t = SelectDragCommits::ResizeTransform(m_dragBox, m_dragBoxToSpread, m_hitHandle,
                                                              m_dragPoint - m_dragStart, keepAspect, 0);
    m_commits->Resize(t, live);
    OnSelectionChanged();
    GuideTool::UpdateSelectionStickyEdges(*selection);
    RefreshDraggedObjects(live);
}

void SelectTool::CommitRotate(bool live)
{
    Selection* selection = GetSelection();
    KendrelView* view = GetView();
    if (!m_commits || !selection || !view)
        return;
    m_commits->Restore();
    SnapContext snap(view);
    snap.SetTool(this);
    double radians = snap.SnapRotation(*selection, m_dragStart, m_dragPoint);
    // The pointer's angle runs counter-clockwise on screen; turns run clockwise.
    if (radians > std::numbers::pi)
        radians -= 2 * std::numbers::pi;
    const auto hundredths = static_cast<int32_t>(std::lround(-radians * 18000 / std::numbers::pi));
    m_commits->Rotate(OCAngle(hundredths), live);
    OnSelectionChanged();
    GuideTool::UpdateSelectionStickyEdges(*selection);
    RefreshDraggedObjects(live);
}

void SelectTool::CommitRotationCentre(bool live)
{
    Selection* selection = GetSelection();
    KendrelView* view = GetView();
    if (!m_commits || !selection || !view)
        return;
    Spread* spread = selection->GetFirstParent();
    CPoint point = GetTileEngine()->GetViewToSpreadTransform(spread).Applied(m_dragPoint);
    m_commits->Restore();
    SnapContext snap(view);
    snap.SetTool(this).SetSpread(spread);
    snap.SnapToSelectionPoints(*selection, point);
    m_commits->MoveRotationCentre(spread, point, live);
    OnSelectionChanged();
    GuideTool::UpdateSelectionStickyEdges(*selection);
    DrawFeedback();
}

bool SelectTool::DragSelectionOut()
{
    Selection* selection = GetSelection();
    if (!selection || selection->IsEmpty())
        return false;
    const std::wstring text = ClipboardFormat::PlainText(*selection);
    const std::string png = ClipboardFormat::Png(*selection);
    if (text.empty() && png.empty())
        return false;
    HideFeedback();
    // Only copies leave: a program that asked to move the objects would
    // otherwise take them out of the design.
    Window().DragOut(text, png);
    ShowFeedback();
    // The system drag ended the press: the move goes back.
    CancelEdit();
    return true;
}

void SelectTool::CancelEdit()
{
    using namespace SelectHit;
    if (!m_dragging) {
        if (KendrelView* view = GetView()) {
            view->ClearSelection(false);
            view->EndMasterEdit();
        }
        MouseTool::CancelEdit();
        return;
    }
    if (IsGuideMode(m_dragMode)) {
        GuideTool::CancelEdit();
        return;
    }
    switch (m_dragMode) {
    case kObjectBody:
    case kMoveEdge:
    case kSolidMove:
    case kResizeHandle:
    case kRotateHandle:
    case kRotationCentre:
        if (m_commits)
            m_commits->Cancel();
        m_commits.reset();
        if (m_dragMode != kObjectBody && m_dragMode != kMoveEdge && m_dragMode != kSolidMove)
            ShowFeedback();
        break;
    case kPageEdge:
        m_pageSpread = nullptr;
        break;
    default:
        break;
    }
    MouseTool::CancelEdit();
    m_dragMode = kNone;
    UpdateCursor();
}

void SelectTool::OnSelectionChanged()
{
    Selection* selection = GetSelection();
    TileEngine* engine = GetTileEngine();
    if (!selection || !engine || selection->IsEmpty())
        return;
    SelectionSnapshot snapshot(false);
    snapshot.Init(engine, selection);
    Spread* spread = selection->GetFirstParent();
    if (spread && spread->GetIndex() >= 0 && !spread->IsMasterSpread() && spread != engine->GetCurrentSpread())
        engine->SetCurrentPage(spread->GetIndex());
    snapshot.Update();
}

bool SelectTool::CopySelectionInPlace()
{
    KendrelView* view = GetView();
    Selection* selection = GetSelection();
    if (!view || !selection || selection->IsEmpty())
        return false;
    Layer* current = view->GetCurrentLayer(view->GetCurrentSpread());
    if (!current || !current->IsEditable())
        return false;
    // Objects inside groups or forms are not copied on their own.
    for (const Selection::Entry& e : selection->GetEntries())
        if (!dynamic_cast<Layer*>(e.object->GetParent()))
            return false;
    Selection copies(GetDocument());
    CmdTransaction transaction;
    transaction.Open(GetDocument());
    for (const Selection::Entry& e : selection->GetEntries()) {
        auto* spread = dynamic_cast<Spread*>(e.object->GetSpread());
        Layer* layer = spread ? view->GetCurrentLayer(spread) : nullptr;
        if (!layer)
            layer = dynamic_cast<Layer*>(e.object->GetParent());
        std::unique_ptr<DrawObject> copy = e.object->Clone(true);
        if (!copy)
            continue;
        DrawObject* placed = copy.release();
        transaction.DoDocumentCmd(Kernel::CPtr<InsertObject>(new InsertObject(placed, layer)));
        copies.Add(placed);
    }
    transaction.Close();
    if (copies.IsEmpty())
        return false;
    // The view re-initialises its tool when the selection changes; the
    // drag that asked for the copies goes on with them.
    const int dragging = m_dragging;
    const int mode = m_dragMode;
    view->BeginSelectionChange();
    view->SelectObjects(copies, true, true);
    view->EndSelectionChange();
    m_dragging = dragging;
    m_dragMode = mode;
    return true;
}

// --- Page size ---

CPoint SelectTool::ToPageFrame(CPoint paper) const
{
    if (!m_pageSpread)
        return paper;
    const CPoint p = GetTileEngine()->GetViewToSpreadTransform(m_pageSpread).Applied(paper);
    return p - m_pageSpread->GetPage(0)->GetRect().TopLeft();
}

void SelectTool::BeginPageResize()
{
    TileEngine* engine = GetTileEngine();
    Spread* spread = engine ? engine->GetSpreadAtPoint(m_pressPaper) : nullptr;
    if (!spread || spread->GetPageCount() == 0) {
        m_pageSpread = nullptr;
        return;
    }
    m_pageSpread = spread;
    const CRect page = spread->GetPage(0)->GetRect();
    CRect margin = spread->GetPage(0)->GetMarginRect();
    margin.OffsetRect(-page.left, -page.top);
    const bool studio = ToolView::GetViewKind(GetView()) == ToolView::kDrawStudio;
    m_pageResize.Begin(m_hitHandle, ToPageFrame(m_dragStart), margin, page.Size(),
                       studio ? PageResizeDrag::kDrawStudioLimits : PageResizeDrag::kPageViewLimits);
}

// --- Drop checks ---

DrawObject* SelectTool::GetDropTarget(DrawObject* object)
{
    TileEngine* engine = GetTileEngine();
    if (!engine)
        return object->GetSpread();
    return engine->FindHostFor(object);
}

bool SelectTool::MoveIntoDropTarget(DrawObject* object)
{
    TileEngine* engine = GetTileEngine();
    return engine && engine->ReparentSelection({object}) > 0;
}

Layer* SelectTool::GetCurrentLayerOf(Spread* spread)
{
    KendrelView* view = GetView();
    return view ? view->GetCurrentLayer(spread) : nullptr;
}

// --- Double click ---

void SelectTool::OnDoubleClick(uint32_t flags, CPoint paper)
{
    using namespace SelectHit;
    Selection* selection = GetSelection();
    KendrelView* view = GetView();
    if (!selection || !view)
        return;
    if (flags & kMkControl) {
        SelectSameKindAtPoint(flags, paper);
        return;
    }
    switch (m_dragMode) {
    case kObjectBody:
        if (!(flags & kMkShift) && selection->GetCount() == 1) {
            std::vector<DrawObject*> found;
            GetTileEngine()->HitTestPoint(found, paper);
            if (found.size() >= 2)
                view->SelectObject(SelectNavigator::PreviousAmong(found, selection->GetSingleObject()), true);
        }
        break;
    case kRotateHandle:
        ToggleRotation();
        break;
    case kRotationCentre:
        ResetRotationCentre();
        break;
    default:
        if (GetTileEngine() && !GetTileEngine()->GetSpreadAtPoint(paper))
            SendCommand(kCmdOptions);
        break;
    }
}

void SelectTool::ToggleRotation()
{
    if (Selection* selection = GetSelection()) {
        HideFeedback();
        SelectEdits::ToggleRotation(*selection, m_rotationAngle);
        ShowFeedback();
    }
}

void SelectTool::ResetRotationCentre()
{
    Selection* selection = GetSelection();
    if (!selection || selection->IsEmpty())
        return;
    DrawFeedback();
    Spread* spread = selection->GetFirstParent();
    // The default centre, recorded as a move of the centre so that it undoes.
    Selection probe(*selection);
    probe.ResetOrigin(false);
    const CPoint origin = probe.GetOrigin();
    SelectDragCommits commits(*selection);
    commits.Capture();
    commits.MoveRotationCentre(spread, origin, false);
    DrawFeedback();
}

// --- Hints, activation, cursor, status ---

void SelectTool::OnUpdate(ICmdTargetView* sender, intptr_t hint, CObject* hintObject)
{
    MouseTool::OnUpdate(sender, hint, hintObject);
    switch (hint) {
    case kHintChooseEditTool:
        SelectEditTool(true, true);
        break;
    case kHintShowFeedback:
        if (Selection* selection = GetSelection())
            selection->ClearCachedBounds();
        UpdateHandleMode();
        break;
    case kHintClearSelection:
        if (KendrelView* view = GetView())
            view->ClearSelection(false);
        m_hoverObject = nullptr;
        [[fallthrough]];
    case kHintEndMasterEdit:
    case kHintEndMasterEdit2:
        if (KendrelView* view = GetView())
            view->EndMasterEdit();
        break;
    case kHintDropHandleCache:
        OnViewInvalidated();
        break;
    default:
        break;
    }
}

void SelectTool::Activate()
{
    HideFeedback();
    m_rotatedSelection = false;
    MouseTool::Activate();
    if (m_selectionButtons.Buttons().empty())
        AddContextBarExtras();
    SelectEditTool(true, true);
    m_centrePinned = m_centreHover = false;
    ShowFeedback();
}

void SelectTool::Deactivate()
{
    MouseTool::Deactivate();
    m_selectionButtons.Hide();
    EndNudgeFeedbackHold();
    m_hoverObject = nullptr;
    m_hotButton = m_pressedButton = -1;
}

void SelectTool::UpdateHandleMode()
{
    // The same rule the hit test gives the handles.
    const Selection* selection = GetSelection();
    m_rotatedSelection = selection && !selection->AllUntransformed();
}

void SelectTool::UpdateRulerMarks()
{
    MouseTool::UpdateRulerMarks();
    UpdateHandleMode();
    m_rotationAngle = 0;
}

bool SelectTool::SelectEditTool(bool deactivateOld, bool init)
{
    static bool choosing = false;
    KendrelView* view = GetView();
    Selection* selection = GetSelection();
    if (choosing || !view || !selection)
        return false;
    // A tool class by name, when the program has it; else the selection tool.
    const auto named = [](const char* name) {
        const CRuntimeClass* c = CRuntimeClass::FromName(name);
        return c ? c : SelectTool::GetThisClass();
    };
    const CRuntimeClass* target = nullptr;
    if (FormatSource::Instance().IsPending()) {
        target = named("FormatPainterTool");
    } else if (m_dragMode == SelectHit::kPageHint || m_dragMode == SelectHit::kPageHintOther) {
        target = named("PageHintEditTool");
    } else if (selection->GetCount() <= 1) {
        DrawObject* single = selection->GetSingleObject();
        target = single ? single->GetEditToolClass() : SelectTool::GetThisClass();
    } else {
        bool text = false;
        for (const Selection::Entry& e : selection->GetEntries())
            text = text || e.object->HasText();
        target = text ? named("MultipleTextTool") : SelectTool::GetThisClass();
    }
    Tool* current = ToolView::GetCurrentTool(view);
    if (!target || (current && current->GetRuntimeClass() == target))
        return false;
    choosing = true;
    view->SetToolByClass(target, deactivateOld, init);
    choosing = false;
    return true;
}

bool SelectTool::GetCursor(int& cursor)
{
    using namespace SelectHit;
    if (MouseTool::GetCursor(cursor) || (IsGuideMode(m_dragMode) && GuideTool::GetCursor(cursor)))
        return true;
    const Selection* selection = GetSelection();
    const DrawObject* single = selection ? selection->GetSingleObject() : nullptr;
    O2DLtGeneral turn;
    if (single)
        turn = single->GetTotalTransform();
    switch (m_dragMode) {
    case kObjectBody:
    case kMoveEdge:
    case kSolidMove:
        cursor = kCursorMove;
        return true;
    case kResizeHandle:
    case kPageEdge: {
        static constexpr int bySize[] = {kCursorSizeNS, kCursorSizeNWSE, kCursorSizeWE, kCursorSizeNESW};
        const bool turned = m_dragMode == kResizeHandle && single;
        cursor = bySize[SelectHandles::ResizeCursor(SelectHandles::ResizeHandleAngle(m_hitHandle), turned ? &turn : nullptr)];
        return true;
    }
    case kRotateHandle:
        cursor = m_hitHandle < 0 ? kCursorRotate
                                 : SelectHandles::RotateCursorImage(SelectHandles::RotateHandleAngle(m_hitHandle),
                                                                    single ? &turn : nullptr);
        return true;
    case kPageHint:
        cursor = kCursorPageHint;
        return true;
    case kLocked:
    case kDragLocked:
        cursor = kCursorLocked;
        return true;
    case kStickyOn:
        cursor = kCursorStickyOn;
        return true;
    case kStickyOff:
        cursor = kCursorStickyOff;
        return true;
    case kRotationCentre:
        cursor = kCursorRotationCentre;
        return true;
    case kAnchorMarker:
        cursor = kCursorAnchor;
        return true;
    default:
        cursor = kCursorArrow;
        return true;
    }
}

bool SelectTool::GetStatusText(std::wstring& text)
{
    if (GuideTool::GetStatusText(text))
        return true;
    Selection* selection = GetSelection();
    if (!selection)
        return false;
    SelectStatusText::State s;
    s.mode = m_dragMode;
    s.dragging = m_dragging != 0;
    s.masterEdit = GetView() && GetView()->GetMasterProxy();
    s.handle = m_hitHandle;
    s.allOnOneParent = selection->AllOnOneParent();
    s.lassoSwap = g_lassoSwap;
    if (KendrelDoc* document = GetDocument())
        s.unitType = document->GetUnits();
    if (m_dragMode == SelectHit::kMarquee && GetTileEngine()) {
        Spread* spread = GetTileEngine()->GetCurrentSpread();
        s.marquee = GetTileEngine()->GetViewToSpreadTransform(spread).Applied(GetDragRect(true));
    }
    if (!selection->IsEmpty()) {
        const CRect bounds = selection->GetBoundingRect(selection->GetFirstParent());
        s.selectionSize = bounds.Size();
        s.centreOffset = selection->GetOrigin() - bounds.CenterPoint();
    }
    if (!selection->IsEmpty())
        s.keepsAspect = selection->MustKeepAspect(selection->GetBoundingRect(selection->GetFirstParent()).Size());
    if (DrawObject* single = selection->GetSingleObject())
        s.rotationDegrees = single->GetTotalTransform().GetRotation().GetDeg() / 100.0;
    s.hotButton1 = m_hotButton;
    text = SelectStatusText::For(s, *selection, g_wizardMode);
    return true;
}

void SelectTool::OnMouseLeave()
{
    if (m_hoverObject) {
        DrawFeedback();
        m_hoverObject = nullptr;
    }
    MouseTool::OnMouseLeave();
}

bool SelectTool::GetZoomRect(CRect& rect)
{
    Selection* selection = GetSelection();
    TileEngine* engine = GetTileEngine();
    if (!selection || !engine || selection->IsEmpty())
        return false;
    CRect area;
    for (Spread* s = selection->GetFirstParent(); s; s = selection->GetNextParent(s))
        area.UnionRect(area, engine->GetSpreadToViewTransform(s).Applied(selection->GetBoundingRect(s)));
    if (area.IsRectEmpty())
        return false;
    rect = SelectEdits::CentreOn(rect, area);
    return true;
}

std::wstring SelectTool::GetContextMenu(CPoint)
{
    Selection* selection = GetSelection();
    KendrelView* view = GetView();
    if (!selection || selection->IsEmpty())
        return view && view->GetMasterProxy() ? L"MasterProxyPopupMenu" : IViewTool::kNoMenu;
    if (selection->HasSeveralParents())
        return L"ShapeObjectPopupMenu";
    if (DrawObject* single = selection->GetSingleObject())
        return single->GetPopupMenuName();
    return L"GroupObjectPopupMenu";
}

bool SelectTool::GetKeyboardMenuPoint(CPoint& client)
{
    Selection* selection = GetSelection();
    DrawObject* single = selection ? selection->GetSingleObject() : nullptr;
    TileEngine* engine = GetTileEngine();
    KendrelView* view = GetView();
    if (!single || !engine || !view)
        return false;
    O2DLtGeneral toPaper = single->GetTotalTransform();
    toPaper.Combine(engine->GetSpreadToViewTransform(dynamic_cast<Spread*>(single->GetSpread())));
    client = view->PaperToClient(toPaper.Applied(single->GetBBox(true).TopLeft()));
    return true;
}

void SelectTool::AdjustContextMenu(const std::wstring&, std::vector<ViewMenuItem>& items)
{
    enum : uint32_t { kCmdUpdateObjectDefault = 40704, kCmdAddFill = 40670, kCmdFormFieldProperties = 40664 };
    enum : unsigned { kStrRevertPromotion = 5249, kStrRevertAllPages = 5247 };
    constexpr int kMaxRevertPages = 10;
    Selection* selection = GetSelection();
    if (!selection || selection->IsEmpty())
        return;
    m_promotedCopies.clear();
    DrawObject* single = selection->GetSingleObject();
    if (!MasterPromotion::AllPromotedCopies(*selection))
        ViewMenuItem::Remove(items, kCmdRevertToMaster);
    if (selection->HasSeveralParents()) {
        ViewMenuItem::Grey(items, kCmdUpdateObjectDefault);
        ViewMenuItem::Grey(items, kCmdAddFill);
        return;
    }
    if (!single) {
        if (!IsOfClass(selection->GetObjectAt(0), "FormObject"))
            ViewMenuItem::Remove(items, kCmdFormFieldProperties);
        return;
    }
    // A master object promoted onto pages: each page's copy can go back.
    m_promotedCopies = MasterPromotion::CopiesOfMaster(single, kMaxRevertPages);
    if (m_promotedCopies.empty())
        return;
    auto* model = GetDocument() ? dynamic_cast<DocModel*>(GetDocument()->GetDocModel()) : nullptr;
    ViewMenuItem sub;
    sub.text = OCResString::TextOr(kStrRevertPromotion, L"Revert Promotion to...");
    for (size_t k = 0; k < m_promotedCopies.size(); ++k) {
        const int page = m_promotedCopies[k]->GetPage();
        sub.children.push_back(ViewMenuItem::Command(kCmdRevertPromotionFirst + uint32_t(k),
                                                     model ? model->GetPageName(page, true)
                                                           : std::to_wstring(page + 1)));
    }
    if (m_promotedCopies.size() >= 2) {
        sub.children.push_back(ViewMenuItem::Separator());
        sub.children.push_back(ViewMenuItem::Command(kCmdRevertPromotionAll,
                                                     OCResString::TextOr(kStrRevertAllPages, L"Revert for all pages")));
    }
    items.insert(items.begin() + std::min<std::ptrdiff_t>(3, std::ssize(items)), std::move(sub));
}

// --- On-canvas buttons ---

void SelectTool::AddContextBarExtras()
{
    for (uint32_t id : {40049u, 40729u, 41132u, 40731u, 41159u, 41363u, 41362u, 41212u, 41744u})
        m_selectionButtons.Add(id);
}

void SelectTool::UpdateSelectionButtons()
{
    KendrelView* view = GetView();
    for (SelectButtonBar::Button& b : m_selectionButtons.Buttons()) {
        CCmdUI ui(b.command);
        if (view)
            view->OnCmdMsg(b.command, CN_UPDATE_COMMAND_UI, &ui, nullptr);
        // A command nobody answers for stays off the bar.
        b.enabled = ui.m_enabled.value_or(false);
        b.checked = ui.m_check.value_or(0) != 0;
    }
}

CRect SelectTool::PlaceSelectionButtons()
{
    KendrelView* view = GetView();
    Selection* selection = GetSelection();
    TileEngine* engine = GetTileEngine();
    UpdateSelectionButtons();
    const MasterProxy* proxy = view ? view->GetMasterProxy() : nullptr;
    const bool throughPage = selection && selection->IsEmpty() && proxy && proxy->GetCount() > 0;
    if (!view || !selection || !engine || (selection->IsEmpty() && !throughPage) || !m_selectionButtons.AnyEnabled()) {
        m_selectionButtons.Hide();
        return {};
    }
    SelectHitTest test = MakeHitTest();
    CPoint anchor;
    CRect onPaper;
    if (throughPage) {
        // A master edit: the bar sits below the master objects where the page shows them.
        Spread* page = proxy->GetPageSpread() ? proxy->GetPageSpread() : engine->GetCurrentSpread();
        proxy->GetBoundsOnPage(onPaper, engine->GetSpreadToViewTransform(page));
        onPaper.NormalizeRect();
        const auto handles = test.Handles().HandleRects(onPaper, false);
        anchor = view->PaperToClient(SelectHandles::FirstHandlePoint(handles, O2DLtGeneral(), false));
    } else {
        O2DLtGeneral toPaper = test.GetSelectionTransform();
        toPaper.Combine(engine->GetSpreadToViewTransform(test.GetFirstParent()));
        const auto handles = test.Handles().HandleRects(test.GetSelectionBox(), false);
        anchor = view->PaperToClient(SelectHandles::FirstHandlePoint(handles, toPaper, false));
        onPaper = engine->GetSpreadToViewTransform(test.GetFirstParent())
                      .Applied(selection->GetBoundingRect(test.GetFirstParent()));
    }
    const CRect bounds(view->PaperToClient(onPaper.TopLeft()), view->PaperToClient(onPaper.BottomRight()));
    const CRect bar = m_selectionButtons.Place(anchor, bounds.Normalized(), 6);
    m_selectionButtons.Layout(bar);
    return bar;
}

void SelectTool::ResetContextBarValues()
{
    m_hotButton = m_pressedButton = -1;
    m_selectionButtons.Clear();
}

void SelectTool::ResetContextBarExtras()
{
    ResetContextBarValues();
}

void SelectTool::OnLButtonUp(uint32_t flags, CPoint point)
{
    if (m_pressedButton != -1) {
        const int hit = m_selectionButtons.HitTest(point, false);
        m_pressedButton = -1;
        // A release off the pressed button runs nothing.
        if (hit != -1 && !(hit & SelectButtonBar::kArrowBit)) {
            SelectButtonBar::Route route;
            SendCommand(SelectButtonBar::RouteCommand(static_cast<uint32_t>(hit), route));
        }
        DrawFeedback();
    }
    MouseTool::OnLButtonUp(flags, point);
}

void SelectTool::SendCommand(uint32_t id)
{
    if (KendrelView* view = GetView())
        view->OnCmdMsg(id, 0, nullptr);
}
