#include "tools/hints/PageHintEditTool.h"

#include "commands/CmdTransaction.h"
#include "commands/pages/PageHintCmd.h"
#include "document/Spread.h"
#include "document/core/AppSettingsSource.h"
#include "document/core/KendrelDoc.h"
#include "document/tile/TileEngine.h"
#include "objects/CPageHint.h"
#include "platform/classlib/CCmdUI.h"
#include "platform/common/OCResString.h"
#include "tools/SnapContext.h"
#include "tools/ToolView.h"
#include "tools/select/SelectHitTest.h"
#include "view/KendrelView.h"
#include "view/ViewMenuItem.h"

#include <cstdlib>

VT_IMPLEMENT_DYNCREATE(PageHintEditTool, SelectTool)

VT_BEGIN_MESSAGE_MAP(PageHintEditTool, SelectTool)
    VT_ON_COMMAND(PageHintEditTool::kCmdToggleHint, OnToggleHint)
    VT_ON_UPDATE_COMMAND_UI(PageHintEditTool::kCmdToggleHint, OnUpdateToggleHint)
    VT_ON_COMMAND(PageHintEditTool::kCmdResetHintWindow, OnResetHintWindow)
    VT_ON_UPDATE_COMMAND_UI(PageHintEditTool::kCmdResetHintWindow, OnUpdateToggleHint)
    VT_ON_COMMAND_EX(PageHintEditTool::kCmdDelete, OnDeleteHint)
VT_END_MESSAGE_MAP()

namespace {
const wchar_t* const kHintMenu = L"PageHintObjectPopupMenu";
enum : int { kHintClearSelection = 13, kHintGoing = 45, kHintShown = 46, kHintSpreadGone = 61 };

bool IsHintMode(int mode)
{
    return mode == SelectHit::kPageHint || mode == SelectHit::kPageHintOther ||
           (mode >= PageHintEditTool::kHintTitleBar && mode <= PageHintEditTool::kResizeHintBox);
}
} // namespace

PageHintEditTool::PageHintEditTool() = default;
PageHintEditTool::~PageHintEditTool() = default;

int PageHintEditTool::HandleOfZone(int zone)
{
    switch (zone) {
    case 7: return 0;
    case 8: return 1;
    case 9: return 2;
    case 6: return 3;
    case 3: return 4;
    case 2: return 5;
    case 1: return 6;
    case 4: return 7;
    default: return -1;
    }
}

Spread* PageHintEditTool::SpreadOf(const CPageHint* hint) const
{
    return hint ? static_cast<Spread*>(hint->GetSpread()) : nullptr;
}

O2DLtGeneral PageHintEditTool::ViewToSpread(const Spread* spread) const
{
    TileEngine* engine = const_cast<PageHintEditTool*>(this)->GetTileEngine();
    return engine && spread ? engine->GetViewToSpreadTransform(spread) : O2DLtGeneral();
}

bool PageHintEditTool::HitTestPageHint(CPoint client, int& part)
{
    m_hoverPart = -1;
    m_hover = nullptr;
    part = 0;
    TileEngine* engine = GetTileEngine();
    const CPoint paper = ToPaper(client);
    Spread* spread = engine ? engine->GetSpreadAtPoint(paper) : nullptr;
    if (!spread || !GetAppSettingBool(L"PageHints", true))
        return false;
    const CPoint p = ViewToSpread(spread).Applied(paper);
    const double pixel = UnitsPerPixel();
    for (int i = 0; i < spread->GetPageHintCount(); ++i) {
        CPageHint* hint = spread->GetPageHint(i);
        // The box's parts at this zoom, whether or not it was drawn yet.
        hint->LayoutWindow(pixel, std::nullopt);
        if (const int hit = hint->HitTest(p, pixel, nullptr)) {
            part = hit;
            m_hover = hint;
            return true;
        }
    }
    return false;
}

bool PageHintEditTool::HitTest(CPoint client, uint32_t flags)
{
    m_hoverPart = -1;
    const bool hit = SelectTool::HitTest(client, flags);
    if (m_dragMode != SelectHit::kPageHint && m_dragMode != SelectHit::kPageHintOther)
        return hit;
    int part = 0;
    if (!HitTestPageHint(client, part))
        return hit;
    const CPoint p = ViewToSpread(SpreadOf(m_hover)).Applied(ToPaper(client));
    int zone = 0;
    part = m_hover->HitTest(p, UnitsPerPixel(), &zone);
    m_dragMode = part == CPageHint::kCaptionPart ? int(kHintTitleBar)
                 : part == CPageHint::kBodyPart  ? int(kHintBody)
                                                 : int(SelectHit::kPageHint);
    m_hoverPart = m_dragMode == SelectHit::kPageHint ? -1 : HandleOfZone(zone);
    return true;
}

bool PageHintEditTool::OpenHint(CPageHint* hint)
{
    if (!hint || !hint->SetWindowState(CPageHint::kActive))
        return false;
    ToolView::Invalidate(GetView());
    return true;
}

bool PageHintEditTool::CloseActiveHint()
{
    if (!m_active)
        return false;
    if (m_active->GetWindowState() == CPageHint::kActive)
        m_active->SetWindowState(CPageHint::kInactive);
    ToolView::Invalidate(GetView());
    m_active = nullptr;
    return true;
}

void PageHintEditTool::LeaveUnlessEditing()
{
    if (m_active && m_active->GetWindowState() == CPageHint::kActive)
        return;
    m_dragMode = kModeNone;
    SelectEditTool(true, true);
}

void PageHintEditTool::OnToggleHint()
{
    if (!m_active)
        return;
    m_active->ToggleWindow();
    ToolView::Invalidate(GetView());
    UpdateCursor();
}

void PageHintEditTool::OnResetHintWindow()
{
    Spread* spread = SpreadOf(m_active);
    KendrelDoc* document = GetDocument();
    KendrelView* view = GetView();
    if (!spread || !document || !view)
        return;
    const int index = spread->IndexOfPageHint(m_active);
    std::unique_ptr<CPageHint> moved = m_active->Clone(true);
    const CSize below = ToolView::ClientToPaper(view, CSize(0, CPageHint::kIconSize));
    moved->SetWindowLocation(CPoint(m_active->GetLocation().x, m_active->GetLocation().y + below.cy));
    moved->SetWindowSize(CSize(CPageHint::kDefaultWindowSide, CPageHint::kDefaultWindowSide));
    m_active = moved.get();
    CmdTransaction transaction;
    transaction.Open(document);
    transaction.DoDocumentCmd(
        Kernel::CPtr<DocumentCmd>(new PageHintCmd(PageHintCmd::kMove, spread, moved.release(), index)));
    transaction.Close();
    ToolView::Invalidate(view);
}

bool PageHintEditTool::OnDeleteHint(uint32_t)
{
    Spread* spread = SpreadOf(m_active);
    KendrelDoc* document = GetDocument();
    if (!spread || !document || m_active->GetWindowState() == CPageHint::kActive)
        return false;
    CPageHint* hint = m_active;
    m_active = nullptr;
    CmdTransaction transaction;
    transaction.Open(document);
    transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(
        new PageHintCmd(PageHintCmd::kDelete, spread, hint, spread->IndexOfPageHint(hint))));
    transaction.Close();
    m_dragMode = kModeNone;
    SelectEditTool(true, true);
    return true;
}

void PageHintEditTool::OnUpdateToggleHint(CCmdUI* ui)
{
    ui->Enable(true);
}

void PageHintEditTool::OnUpdate(ICmdTargetView* sender, intptr_t hint, CObject* hintObject)
{
    switch (hint) {
    case kHintClearSelection:
        if (CloseActiveHint())
            SelectEditTool(true, true);
        break;
    case kHintGoing:
        m_replaced = dynamic_cast<CPageHint*>(hintObject);
        break;
    case kHintShown:
        // A command put a new version of the hint in its place.
        if (m_active && m_active == m_replaced)
            m_active = dynamic_cast<CPageHint*>(hintObject);
        m_replaced = nullptr;
        break;
    case kHintSpreadGone:
        if (m_active && hintObject && SpreadOf(m_active) == dynamic_cast<Spread*>(hintObject))
            m_active = nullptr;
        break;
    default:
        break;
    }
    SelectTool::OnUpdate(sender, hint, hintObject);
}

std::wstring PageHintEditTool::GetContextMenu(CPoint screenPoint)
{
    return m_active ? kHintMenu : SelectTool::GetContextMenu(screenPoint);
}

void PageHintEditTool::AdjustContextMenu(const std::wstring& menu, std::vector<ViewMenuItem>& items)
{
    if (menu != kHintMenu) {
        SelectTool::AdjustContextMenu(menu, items);
        return;
    }
    const bool shown = m_active && m_active->GetWindowState() != CPageHint::kClosed;
    for (ViewMenuItem& item : items)
        if (item.id == kCmdToggleHint)
            item.text = shown ? OCResString::TextOr(4659, L"Clo&se PageHint") : OCResString::TextOr(4670, L"&Open PageHint");
}

bool PageHintEditTool::GetCursor(int& cursor)
{
    const bool overActive = m_hover && m_hover == m_active;
    switch (m_dragMode) {
    case kMoveHint:
        cursor = m_outsideSpread ? kCursorNoEntry : kCursorMoveHint;
        return true;
    case SelectHit::kPageHint:
        cursor = kCursorMoveHint;
        return true;
    case kMoveHintBox:
    case kResizeHintBox:
        if (m_outsideSpread) {
            cursor = kCursorNoEntry;
            return true;
        }
        [[fallthrough]];
    case kHintTitleBar:
    case kHintBody: {
        static const int kSizing[4] = {kCursorSizeNWSE, kCursorSizeNS, kCursorSizeNESW, kCursorSizeWE};
        if (overActive && m_hoverPart >= 0)
            cursor = kSizing[m_hoverPart % 4];
        else if (overActive && (m_dragMode == kHintTitleBar || m_dragMode == kMoveHintBox))
            cursor = kCursorSizeAll;
        else
            cursor = kCursorArrow;
        return true;
    }
    default:
        return SelectTool::GetCursor(cursor);
    }
}

bool PageHintEditTool::GetStatusText(std::wstring& text)
{
    if (!IsHintMode(m_dragMode))
        return SelectTool::GetStatusText(text);
    text = OCResString::TextOr(3319, L"|Click| to display PageHint. |Click-drag| to move.");
    return true;
}

void PageHintEditTool::OnHandedLButtonDown(uint32_t flags, CPoint point)
{
    Tool::OnLButtonDown(flags, point);
    HitTest(point, flags);
    OnButtonDown(flags, point);
    UpdateCursor();
}

void PageHintEditTool::OnButtonDown(uint32_t flags, CPoint point)
{
    const int mode = m_dragMode;
    bool closed = false;
    if (mode == SelectHit::kPageHint || mode == kHintTitleBar || mode == kHintBody) {
        if (m_active && m_active != m_hover)
            closed = CloseActiveHint();
    } else {
        closed = CloseActiveHint();
    }
    int drag = kResizeHintBox;
    if (m_hoverPart == -1) {
        switch (mode) {
        case kModeRightPress:
            HitTest(point, flags);
            m_active = m_hover;
            if (m_dragMode == kHintTitleBar || m_dragMode == kHintBody)
                OpenHint(m_active);
            return;
        case SelectHit::kPageHint:
            drag = kMoveHint;
            break;
        case kHintTitleBar:
            drag = kMoveHintBox;
            break;
        case kHintBody:
            m_active = m_hover;
            OpenHint(m_active);
            return;
        default:
            if (closed)
                SelectEditTool(true, true);
            SelectTool::OnButtonDown(flags, point);
            return;
        }
    }
    m_active = m_hover;
    if (m_active)
        BeginDrag(drag, flags);
}

int PageHintEditTool::OnDragStart(uint32_t flags)
{
    switch (m_dragMode) {
    case kMoveHint:
        m_stateAtPress = m_active->GetWindowState();
        if (m_active->GetWindowState() == CPageHint::kActive && m_active->SetWindowState(CPageHint::kInactive))
            ToolView::Invalidate(GetView());
        m_start = m_active->Clone(false);
        return 0;
    case kMoveHintBox:
    case kResizeHintBox:
        m_start = m_active->Clone(false);
        OpenHint(m_active);
        return 0;
    default:
        return SelectTool::OnDragStart(flags);
    }
}

CSize PageHintEditTool::DragOffset() const
{
    const O2DLtGeneral toSpread = ViewToSpread(SpreadOf(m_active));
    const CPoint to = toSpread.Applied(m_dragPoint), from = toSpread.Applied(m_dragStart);
    return CSize(to.x - from.x, to.y - from.y);
}

bool PageHintEditTool::FitsSpread(const Spread* spread, const CRect& rect) const
{
    TileEngine* engine = const_cast<PageHintEditTool*>(this)->GetTileEngine();
    if (!engine || !spread)
        return true;
    const int mode = engine->GetViewMode();
    if (mode != TileEngine::kModeMultiPage && mode != TileEngine::kModeTiled)
        return true;
    CRect inside;
    const CRect extent = spread->GetExtentRect();
    return inside.IntersectRect(extent, rect) && inside == rect;
}

void PageHintEditTool::TrackMove()
{
    Spread* spread = SpreadOf(m_active);
    KendrelView* view = GetView();
    TileEngine* engine = GetTileEngine();
    if (!m_start || !spread || !view || !engine)
        return;
    const bool icon = m_dragMode == kMoveHint;
    const CPoint start = icon ? m_start->GetLocation() : m_start->GetWindowLocation();
    const CSize pixels = icon ? CSize(CPageHint::kIconSize, CPageHint::kIconSize) : m_start->GetWindowSize();
    // Snapped in the hint's own spread.
    CPoint paper = engine->GetSpreadToViewTransform(spread).Applied(CPoint(start.x + DragOffset().cx, start.y + DragOffset().cy));
    SnapContext context(view);
    context.SetTool(this).SetSelection(nullptr).SetSpread(spread);
    SnapContext::Distances distances;
    context.SnapPoint(distances, paper);
    const CPoint at = ViewToSpread(spread).Applied(paper);
    m_outsideSpread = !FitsSpread(spread, CRect(at, ToolView::ClientToPaper(view, pixels)));
    if (m_outsideSpread)
        return;
    if (icon)
        m_active->SetLocation(at);
    else
        m_active->SetWindowLocation(at);
}

void PageHintEditTool::TrackResize()
{
    Spread* spread = SpreadOf(m_active);
    KendrelView* view = GetView();
    if (!m_start || !spread || !view || m_hoverPart < 0)
        return;
    const CPoint from = m_start->GetWindowLocation();
    CRect box(from, ToolView::ClientToPaper(view, m_start->GetWindowSize()));
    const CSize offset = DragOffset();
    const int h = m_hoverPart;
    if (h == 0 || h == 6 || h == 7)
        box.left += offset.cx;
    if (h == 2 || h == 3 || h == 4)
        box.right += offset.cx;
    if (h == 0 || h == 1 || h == 2)
        box.top += offset.cy;
    if (h == 4 || h == 5 || h == 6)
        box.bottom += offset.cy;
    box.NormalizeRect();
    CPoint location = box.TopLeft();
    CSize pixels = ToolView::PaperToClient(view, box.Size());
    m_active->ClampWindowSize(location, pixels);
    m_outsideSpread = !FitsSpread(spread, CRect(location, ToolView::ClientToPaper(view, pixels)));
    if (m_outsideSpread)
        return;
    m_active->SetWindowLocation(location);
    m_active->SetWindowSize(pixels);
}

void PageHintEditTool::OnDragMove(uint32_t flags)
{
    switch (m_dragMode) {
    case kMoveHint:
    case kMoveHintBox:
        TrackMove();
        break;
    case kResizeHintBox:
        TrackResize();
        break;
    default:
        SelectTool::OnDragMove(flags);
        return;
    }
    ToolView::Invalidate(GetView());
}

void PageHintEditTool::CommitReplacement()
{
    Spread* spread = SpreadOf(m_active);
    KendrelDoc* document = GetDocument();
    if (!spread || !document || !m_start)
        return;
    const int index = spread->IndexOfPageHint(m_active);
    // The dragged version goes in as new, with the box's editor; the hint
    // on the spread goes back to where the drag began and is the undo state.
    std::unique_ptr<CPageHint> moved = m_active->Clone(true);
    if (m_active->GetWindowState() == CPageHint::kActive)
        m_active->SetWindowState(CPageHint::kInactive);
    m_active->CopyFrom(*m_start, false);
    m_start.reset();
    m_active = moved.get();
    CmdTransaction transaction;
    transaction.Open(document);
    transaction.DoDocumentCmd(
        Kernel::CPtr<DocumentCmd>(new PageHintCmd(PageHintCmd::kMove, spread, moved.release(), index)));
    transaction.Close();
    ToolView::Invalidate(GetView());
}

int PageHintEditTool::OnDragEnd(uint32_t flags)
{
    const int mode = m_dragMode;
    if (mode != kMoveHint && mode != kMoveHintBox && mode != kResizeHintBox)
        return SelectTool::OnDragEnd(flags);
    if (m_active && m_start) {
        const bool click = std::abs(m_currentPaper.x - m_pressPaper.x) <= kClickSlack &&
                           std::abs(m_currentPaper.y - m_pressPaper.y) <= kClickSlack;
        if (mode != kResizeHintBox && click) {
            // A click: the hint is as it was, its box shown, hidden or opened.
            m_active->CopyFrom(*m_start, false);
            m_start.reset();
            if (mode == kMoveHintBox)
                OpenHint(m_active);
            else if (m_stateAtPress == CPageHint::kActive)
                m_active->SetWindowState(CPageHint::kInactive);
            else
                m_active->ToggleWindow();
            ToolView::Invalidate(GetView());
        } else {
            if (mode == kResizeHintBox)
                TrackResize();
            else
                TrackMove();
            CommitReplacement();
        }
    }
    m_start.reset();
    m_outsideSpread = false;
    m_dragMode = kModeNone;
    SelectTool::OnDragEnd(flags);
    if (mode == kMoveHint) {
        // Moving a hint by its icon ends the work on it.
        m_active = nullptr;
        SelectEditTool(true, true);
    }
    return 0;
}

void PageHintEditTool::CancelEdit()
{
    int mode = m_dragMode;
    if (m_dragging && (mode == kMoveHint || mode == kMoveHintBox || mode == kResizeHintBox)) {
        if (m_active && m_start) {
            m_active->CopyFrom(*m_start, false);
            if (mode != kMoveHint)
                OpenHint(m_active);
        }
        ToolView::Invalidate(GetView());
        AbortDrag();
        m_dragMode = kModeNone;
        UpdateCursor();
    }
    SelectTool::CancelEdit();
    if (mode == kMoveHint) {
        m_active = nullptr;
        m_dragMode = kModeNone;
        SelectEditTool(true, true);
    }
    m_start.reset();
    m_outsideSpread = false;
}
