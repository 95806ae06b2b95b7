#include "view/gui/KendrelViewWindow.h"
#include "view/gui/ViewSubsampler.h"

#include "document/core/AppSettingsSource.h"
#include "view/KendrelDropTarget.h"
#include "view/KendrelView.h"
#include "view/ViewEvents.h"
#include "view/gui/RulerBar.h"

#include <wx/dcclient.h>
#include <wx/dnd.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/menu.h>
#include <wx/scrolbar.h>
#include <wx/settings.h>

#include <algorithm>
#include <vector>

namespace {

std::vector<KendrelViewWindow::AttachHook>& Hooks()
{
    static std::vector<KendrelViewWindow::AttachHook> hooks;
    return hooks;
}

// Scroll bars count in steps of this many paper units.
constexpr double kScrollUnit = 100;

// Files dropped from the desktop. The toolkit hands over the names only at
// the drop, so the view's drop target hears enter and drop together.
class ViewFileDrop : public wxFileDropTarget {
public:
    explicit ViewFileDrop(KendrelDropTarget& target) : m_target(target) {}
    bool OnDropFiles(wxCoord x, wxCoord y, const wxArrayString& names) override
    {
        DragData data;
        for (const wxString& name : names)
            data.files.emplace_back(name.ToStdWstring());
        const CPoint at(x, y);
        if (m_target.OnDragEnter(data, 0, at) == ViewEvent::kDropNone) {
            m_target.OnDragLeave();
            return false;
        }
        return m_target.OnDrop(data, 0, at) != ViewEvent::kDropNone;
    }
    void OnLeave() override { m_target.OnDragLeave(); }

private:
    KendrelDropTarget& m_target;
};

} // namespace

KendrelViewWindow::KendrelViewWindow(wxWindow* parent, KendrelView& view, wxWindowID id)
    : wxWindow(parent, id, wxDefaultPosition, wxDefaultSize, wxWANTS_CHARS), m_view(view)
{
    m_canvas = new wxWindow(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxWANTS_CHARS);
    m_canvas->SetBackgroundStyle(wxBG_STYLE_PAINT);
    m_hbar = new wxScrollBar(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxSB_HORIZONTAL);
    m_vbar = new wxScrollBar(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxSB_VERTICAL);
    m_top = new RulerBar(this, view, true);
    m_left = new RulerBar(this, view, false);
    m_corner = new wxWindow(this, wxID_ANY);
    for (auto type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP})
        m_corner->Bind(type, &KendrelViewWindow::OnCornerMouse, this);
    m_corner->Bind(wxEVT_MOUSE_CAPTURE_LOST, [](wxMouseCaptureLostEvent&) {});
    m_view.SetHost(this);
    m_dropTarget = std::make_unique<KendrelDropTarget>();
    m_dropTarget->AttachView(m_view);
    m_canvas->SetDropTarget(new ViewFileDrop(*m_dropTarget));

    m_canvas->Bind(wxEVT_PAINT, &KendrelViewWindow::OnCanvasPaint, this);
    Bind(wxEVT_SIZE, &KendrelViewWindow::OnSize, this);
    for (auto type : {wxEVT_MOTION, wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_LEFT_DCLICK, wxEVT_MIDDLE_DOWN,
                      wxEVT_MIDDLE_UP, wxEVT_RIGHT_DOWN, wxEVT_RIGHT_UP, wxEVT_MOUSEWHEEL, wxEVT_LEAVE_WINDOW})
        m_canvas->Bind(type, &KendrelViewWindow::OnMouse, this);
    m_canvas->Bind(wxEVT_KEY_DOWN, &KendrelViewWindow::OnKey, this);
    m_canvas->Bind(wxEVT_KEY_UP, &KendrelViewWindow::OnKey, this);
    m_canvas->Bind(wxEVT_CHAR, &KendrelViewWindow::OnChar, this);
    m_canvas->Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& e) {
        m_view.OnSetFocus();
        e.Skip();
    });
    m_canvas->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& e) {
        m_view.OnKillFocus();
        e.Skip();
    });
    m_canvas->Bind(wxEVT_CONTEXT_MENU, &KendrelViewWindow::OnContextMenu, this);
    m_top->Bind(wxEVT_CONTEXT_MENU, &KendrelViewWindow::OnContextMenu, this);
    m_left->Bind(wxEVT_CONTEXT_MENU, &KendrelViewWindow::OnContextMenu, this);
    m_hbar->Bind(wxEVT_SCROLL_CHANGED, &KendrelViewWindow::OnScroll, this);
    m_hbar->Bind(wxEVT_SCROLL_THUMBTRACK, &KendrelViewWindow::OnScroll, this);
    m_vbar->Bind(wxEVT_SCROLL_CHANGED, &KendrelViewWindow::OnScroll, this);
    m_vbar->Bind(wxEVT_SCROLL_THUMBTRACK, &KendrelViewWindow::OnScroll, this);
    for (auto type : {wxEVT_SCROLL_LINEUP, wxEVT_SCROLL_LINEDOWN, wxEVT_SCROLL_PAGEUP, wxEVT_SCROLL_PAGEDOWN}) {
        m_hbar->Bind(type, &KendrelViewWindow::OnScroll, this);
        m_vbar->Bind(type, &KendrelViewWindow::OnScroll, this);
    }
    m_rulersShown = GetAppSettingBool(L"Rulers Visible", false);
    LayoutParts();
    for (const AttachHook& hook : Hooks())
        if (auto attached = hook(*this))
            m_attachments.push_back(std::move(attached));
    ViewSubsampler::OnWindowOpened(*this);
}

void KendrelViewWindow::AddAttachHook(AttachHook hook)
{
    if (hook)
        Hooks().push_back(std::move(hook));
}

KendrelViewWindow::~KendrelViewWindow()
{
    // A worker reporting here stops while its messages can still be handled.
    ViewSubsampler::OnWindowClosing(*this);
    m_takesMessages.store(false);
    {
        std::lock_guard lock(m_messageLock);
        m_messages.clear();
    }
    while (!m_attachments.empty())
        m_attachments.pop_back();
    m_canvas->SetDropTarget(nullptr);
    m_dropTarget->Revoke();
    m_view.SetHost(nullptr);
    // The parts forward to the view until they go: before an owned view does.
    DestroyChildren();
    if (m_ownedView)
        m_ownedView->OnDestroyWindow();
}

KendrelViewWindow* KendrelViewWindow::Create(wxWindow* parent, KendrelDoc& document)
{
    auto view = std::make_unique<KendrelView>(&document);
    auto* window = new KendrelViewWindow(parent, *view);
    window->m_ownedView = std::move(view);
    KendrelView& v = *window->m_ownedView;
    v.OnInitialUpdate();
    v.OnActivateView(true, &v, nullptr);
    v.SelectDefaultTool();
    return window;
}

uint32_t KendrelViewWindow::FlagsOf(const wxMouseState& state)
{
    // The keys as for a key event, then the buttons.
    uint32_t flags = FlagsOf(static_cast<const wxKeyboardState&>(state));
    if (state.LeftIsDown())
        flags |= ViewEvent::kLButton;
    if (state.RightIsDown())
        flags |= ViewEvent::kRButton;
    if (state.MiddleIsDown())
        flags |= ViewEvent::kMButton;
    return flags;
}

uint32_t KendrelViewWindow::FlagsOf(const wxKeyboardState& state)
{
    uint32_t flags = 0;
    if (state.ShiftDown())
        flags |= ViewEvent::kShift;
    if (state.ControlDown())
        flags |= ViewEvent::kControl;
    if (state.AltDown())
        flags |= ViewEvent::kAlt;
    return flags;
}

void KendrelViewWindow::LayoutParts()
{
    const wxSize size = GetClientSize();
    const int bar = wxSystemSettings::GetMetric(wxSYS_HSCROLL_Y, this) > 0 ? wxSystemSettings::GetMetric(wxSYS_HSCROLL_Y, this) : 16;
    const int ruler = m_rulersShown ? RulerBar::kThickness : 0;
    m_top->Show(m_rulersShown);
    m_left->Show(m_rulersShown);
    m_corner->Show(m_rulersShown);
    m_corner->SetSize(0, 0, ruler, ruler);
    m_top->SetSize(ruler, 0, std::max(size.x - ruler - bar, 0), ruler);
    m_left->SetSize(0, ruler, ruler, std::max(size.y - ruler - bar, 0));
    const int w = std::max(size.x - ruler - bar, 0), h = std::max(size.y - ruler - bar, 0);
    m_canvas->SetSize(ruler, ruler, w, h);
    m_hbar->SetSize(ruler, ruler + h, w, bar);
    m_vbar->SetSize(ruler + w, ruler, bar, h);
    m_view.SetClientSize(w, h);
    SyncScrollBars();
}

void KendrelViewWindow::SyncScrollBars()
{
    if (m_syncing)
        return;
    m_syncing = true;
    const CRect paper = m_view.GetPaperRect();
    const CRect visible = m_view.GetVisibleRect();
    auto set = [](wxScrollBar* bar, int32_t lo, int32_t hi, int32_t pos, int32_t page) {
        const int range = std::max(1, static_cast<int>((hi - lo) / kScrollUnit));
        const int thumb = std::clamp(static_cast<int>(page / kScrollUnit), 1, range);
        bar->SetScrollbar(std::clamp(static_cast<int>((pos - lo) / kScrollUnit), 0, range - thumb), thumb, range,
                          std::max(1, thumb * 9 / 10));
    };
    set(m_hbar, paper.left, paper.right, visible.left, visible.Width());
    set(m_vbar, paper.top, paper.bottom, visible.top, visible.Height());
    m_syncing = false;
}

void KendrelViewWindow::OnScroll(wxScrollEvent& event)
{
    if (m_syncing)
        return;
    const CRect paper = m_view.GetPaperRect();
    const O2DDblPoint now = m_view.GetScrollPosition();
    O2DDblPoint to = now;
    if (event.GetOrientation() == wxHORIZONTAL)
        to.x = paper.left + m_hbar->GetThumbPosition() * kScrollUnit;
    else
        to.y = paper.top + m_vbar->GetThumbPosition() * kScrollUnit;
    m_view.SetScrollPosition(to);
    SyncScrollBars();
}

void KendrelViewWindow::OnSize(wxSizeEvent& event)
{
    LayoutParts();
    event.Skip();
}

void KendrelViewWindow::OnCanvasPaint(wxPaintEvent&)
{
    wxPaintDC dc(m_canvas);
    const wxRect box = m_canvas->GetUpdateRegion().GetBox();
    m_view.OnDraw(CRect(box.x, box.y, box.x + box.width, box.y + box.height));
    const int w = m_view.GetClientWidth(), h = m_view.GetClientHeight();
    CRect clip(box.x, box.y, box.x + box.width, box.y + box.height);
    clip.IntersectRect(clip, CRect(0, 0, w, h));
    if (clip.IsRectEmpty())
        return;
    wxImage image(clip.Width(), clip.Height(), false);
    unsigned char* rgb = image.GetData();
    const uint32_t* frame = m_view.GetFrameBits();
    for (int y = clip.top; y < clip.bottom; ++y)
        for (int x = clip.left; x < clip.right; ++x) {
            const uint32_t p = frame[size_t(y) * w + x];
            *rgb++ = (p >> 16) & 0xFF;
            *rgb++ = (p >> 8) & 0xFF;
            *rgb++ = p & 0xFF;
        }
    dc.DrawBitmap(wxBitmap(image), clip.left, clip.top);
    SyncScrollBars();
}

void KendrelViewWindow::OnMouse(wxMouseEvent& event)
{
    const CPoint p(event.GetX(), event.GetY());
    const uint32_t flags = FlagsOf(event);
    const wxEventType type = event.GetEventType();
    if (type == wxEVT_MOTION) {
        m_view.OnMouseMove(flags, p);
        m_top->SetCursorMarker(p.x);
        m_left->SetCursorMarker(p.y);
    } else if (type == wxEVT_LEAVE_WINDOW) {
        m_view.OnMouseLeave();
        m_top->SetCursorMarker(-1);
        m_left->SetCursorMarker(-1);
    } else if (type == wxEVT_LEFT_DOWN) {
        m_canvas->SetFocus();
        if (!m_canvas->HasCapture())
            m_canvas->CaptureMouse();
        m_view.SetMouseCaptured(true);
        m_view.OnLButtonDown(flags, p);
    } else if (type == wxEVT_LEFT_UP) {
        if (m_canvas->HasCapture())
            m_canvas->ReleaseMouse();
        m_view.SetMouseCaptured(false);
        m_view.OnLButtonUp(flags, p);
    } else if (type == wxEVT_LEFT_DCLICK) {
        m_view.OnLButtonDblClk(flags, p);
    } else if (type == wxEVT_MIDDLE_DOWN) {
        m_view.OnMButtonDown(flags, p);
    } else if (type == wxEVT_MIDDLE_UP) {
        m_view.OnMButtonUp(flags, p);
    } else if (type == wxEVT_RIGHT_DOWN) {
        m_view.OnRButtonDown(flags, p);
    } else if (type == wxEVT_RIGHT_UP) {
        m_view.OnRButtonUp(flags, p);
    } else if (type == wxEVT_MOUSEWHEEL) {
        const double delta = 120.0 * event.GetWheelRotation() / std::max(event.GetWheelDelta(), 1);
        m_view.OnMouseWheel(flags, p, delta, true);
    }
    if (!m_view.OnSetCursor())
        m_canvas->SetCursor(wxNullCursor);
    event.Skip();
}

uint32_t KendrelViewWindow::VirtualKeyOf(int wxKey)
{
    // Letters, digits, Back, Tab, Return, Escape and Space are the same in both.
    switch (wxKey) {
    case WXK_PAGEUP: return 0x21;
    case WXK_PAGEDOWN: return 0x22;
    case WXK_END: return 0x23;
    case WXK_HOME: return 0x24;
    case WXK_LEFT: return 0x25;
    case WXK_UP: return 0x26;
    case WXK_RIGHT: return 0x27;
    case WXK_DOWN: return 0x28;
    case WXK_INSERT: return 0x2D;
    case WXK_DELETE: return 0x2E;
    default: break;
    }
    if (wxKey >= WXK_F1 && wxKey <= WXK_F24)
        return static_cast<uint32_t>(0x70 + (wxKey - WXK_F1));
    return static_cast<uint32_t>(wxKey);
}

void KendrelViewWindow::OnKey(wxKeyEvent& event)
{
    const uint32_t key = VirtualKeyOf(event.GetKeyCode());
    const uint32_t flags = FlagsOf(event);
    const bool down = event.GetEventType() == wxEVT_KEY_DOWN;
    if (event.AltDown())
        down ? m_view.OnSysKeyDown(key, 1, flags) : m_view.OnSysKeyUp(key, 1, flags);
    else
        down ? m_view.OnKeyDown(key, 1, flags) : m_view.OnKeyUp(key, 1, flags);
    // Arrows and the other moving keys are the view's: passed on, the
    // toolkit would move the focus to the next control.
    switch (event.GetKeyCode()) {
    case WXK_LEFT:
    case WXK_RIGHT:
    case WXK_UP:
    case WXK_DOWN:
    case WXK_HOME:
    case WXK_END:
    case WXK_PAGEUP:
    case WXK_PAGEDOWN:
        if (down)
            return;
        break;
    default:
        break;
    }
    event.Skip();
}

void KendrelViewWindow::OnChar(wxKeyEvent& event)
{
    // Keys without a character (arrows, function keys) came as key-downs:
    // their toolkit codes would read as letters.
    if (event.GetUnicodeKey() == WXK_NONE) {
        event.Skip();
        return;
    }
    const uint32_t ch = static_cast<uint32_t>(event.GetUnicodeKey());
    if (event.AltDown())
        m_view.OnSysChar(ch, 1, FlagsOf(event));
    else
        m_view.OnChar(ch, 1, FlagsOf(event));
    event.Skip();
}

void KendrelViewWindow::OnContextMenu(wxContextMenuEvent& event)
{
    const wxPoint at = event.GetPosition();
    const bool onRulers = event.GetEventObject() == m_top || event.GetEventObject() == m_left;
    const bool keyboard = at == wxDefaultPosition;
    m_view.OnContextMenu(onRulers, keyboard ? CPoint(-1, -1) : CPoint(at.x, at.y));
}

void KendrelViewWindow::OnCornerMouse(wxMouseEvent& event)
{
    if (event.GetEventType() == wxEVT_LEFT_DOWN) {
        if (!m_corner->HasCapture())
            m_corner->CaptureMouse();
        return;
    }
    if (m_corner->HasCapture())
        m_corner->ReleaseMouse();
    // Released over the page: the origin goes there; in the corner: reset.
    const wxPoint onCanvas = m_canvas->ScreenToClient(m_corner->ClientToScreen(event.GetPosition()));
    if (wxRect(m_canvas->GetClientSize()).Contains(onCanvas))
        m_view.OnRulerOriginMoved(m_view.ClientToPaper(CPoint(onCanvas.x, onCanvas.y)));
    else
        m_view.OnRulerOriginReset();
    UpdateRulers();
}

// --- IViewHost ---

void KendrelViewWindow::InvalidateWindow(const CRect& client)
{
    m_canvas->RefreshRect(wxRect(client.left, client.top, client.Width(), client.Height()), false);
}

bool KendrelViewWindow::HasFocus() const
{
    return wxWindow::FindFocus() == m_canvas;
}

void KendrelViewWindow::SetFocus()
{
    m_canvas->SetFocus();
}

void KendrelViewWindow::SetStatusText(const std::wstring& text)
{
    for (wxWindow* w = GetParent(); w; w = w->GetParent())
        if (auto* frame = dynamic_cast<wxFrame*>(w); frame && frame->GetStatusBar()) {
            frame->SetStatusText(text);
            return;
        }
}

namespace {

void AppendMenuItems(wxMenu& menu, const std::vector<KendrelView::MenuItem>& items)
{
    for (const KendrelView::MenuItem& item : items) {
        if (item.IsSeparator()) {
            menu.AppendSeparator();
            continue;
        }
        if (!item.children.empty()) {
            auto* sub = new wxMenu;
            AppendMenuItems(*sub, item.children);
            menu.AppendSubMenu(sub, item.text)->Enable(item.enabled);
            continue;
        }
        wxMenuItem* added = item.check ? menu.AppendCheckItem(static_cast<int>(item.id), item.text)
                                       : menu.Append(static_cast<int>(item.id), item.text);
        if (item.check)
            added->Check(item.checked);
        added->Enable(item.enabled);
    }
}

} // namespace

void KendrelViewWindow::ShowPopupMenu(const std::wstring& name, CPoint screen)
{
    const std::vector<KendrelView::MenuItem> items = m_view.BuildPopupMenu(name);
    if (items.empty())
        return;
    wxMenu menu;
    AppendMenuItems(menu, items);
    const wxPoint at = m_canvas->ScreenToClient(wxPoint(screen.x, screen.y));
    const int chosen = m_canvas->GetPopupMenuSelectionFromUser(menu, at);
    if (chosen != wxID_NONE)
        m_view.OnMenuCommand(name, static_cast<uint32_t>(chosen));
}

void KendrelViewWindow::PostMessage(uint32_t message, intptr_t lParam)
{
    if (!m_takesMessages.load())
        return;
    bool first = false;
    {
        std::lock_guard lock(m_messageLock);
        first = m_messages.empty();
        m_messages.emplace_back(message, lParam);
    }
    // One pump handles every message queued before it runs.
    if (first)
        CallAfter([this] { PumpMessages(); });
}

void KendrelViewWindow::PumpMessages()
{
    std::vector<std::pair<uint32_t, intptr_t>> waiting;
    {
        std::lock_guard lock(m_messageLock);
        waiting.swap(m_messages);
    }
    for (const auto& [message, lParam] : waiting)
        m_view.OnWorkerMessage(message, lParam);
}

CPoint KendrelViewWindow::ClientToScreen(CPoint client) const
{
    const wxPoint p = m_canvas->ClientToScreen(wxPoint(client.x, client.y));
    return CPoint(p.x, p.y);
}

void KendrelViewWindow::ShowRulers(bool show)
{
    if (show == m_rulersShown)
        return;
    m_rulersShown = show;
    LayoutParts();
}

void KendrelViewWindow::UpdateRulers()
{
    if (m_rulersShown) {
        m_top->Refresh(false);
        m_left->Refresh(false);
    }
    SyncScrollBars();
}

void KendrelViewWindow::SetToolTip(const std::wstring& text)
{
    if (text.empty())
        m_canvas->UnsetToolTip();
    else
        m_canvas->SetToolTip(wxString(text));
}
