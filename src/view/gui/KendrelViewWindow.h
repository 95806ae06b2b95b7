#pragma once
// The window of a page view: forwards its events to the KendrelView and
// shows the view's off-screen picture. Owns the rulers along its top and
// left edge; the view itself stays free of the toolkit.
#include "render/cache/IWorkerMessageWindow.h"
#include "view/IViewHost.h"

#include <wx/window.h>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

class KendrelDoc;
class KendrelDropTarget;
class KendrelView;
class RulerBar;
class wxScrollBar;

// Workers (the picture level switcher) post their messages to it; they reach
// the view on the GUI thread.
class KendrelViewWindow : public wxWindow, public IViewHost, public IWorkerMessageWindow {
public:
    // The view is not owned and must outlive the window.
    KendrelViewWindow(wxWindow* parent, KendrelView& view, wxWindowID id = wxID_ANY);
    ~KendrelViewWindow() override;
    // A window with its own view of the document, laid out and active: what
    // the frame shows for a document.
    static KendrelViewWindow* Create(wxWindow* parent, KendrelDoc& document);

    KendrelView& GetView() const { return m_view; }
    wxWindow* GetCanvas() const { return m_canvas; }
    wxWindow* GetRulerCorner() const { return m_corner; }
    bool AreRulersShown() const { return m_rulersShown; }
    KendrelDropTarget& GetViewDropTarget() const { return *m_dropTarget; }

    // IViewHost.
    void InvalidateWindow(const CRect& client) override;
    bool HasFocus() const override;
    void SetFocus() override;
    void SetStatusText(const std::wstring& text) override;
    void ShowPopupMenu(const std::wstring& name, CPoint screen) override;
    CPoint ClientToScreen(CPoint client) const override;
    void ShowRulers(bool show) override;
    void UpdateRulers() override;
    void SetToolTip(const std::wstring& text) override;

    // IWorkerMessageWindow.
    bool IsWindow() const override { return m_takesMessages.load(); }
    void PostMessage(uint32_t message, intptr_t lParam) override;
    void PumpMessages() override;

    // Libraries above attach their window helpers (the tools' capture and
    // timers) to every new view window; what the hook answers lives as
    // long as the window.
    using AttachHook = std::function<std::shared_ptr<void>(KendrelViewWindow&)>;
    static void AddAttachHook(AttachHook hook);

    // The mouse and key flags of the view from the toolkit's state.
    static uint32_t FlagsOf(const wxMouseState& state);
    static uint32_t FlagsOf(const wxKeyboardState& state);
    // The virtual key code the tools read for a key of the toolkit.
    static uint32_t VirtualKeyOf(int wxKey);

private:
    void LayoutParts();
    void SyncScrollBars();
    void OnCanvasPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnMouse(wxMouseEvent& event);
    void OnKey(wxKeyEvent& event);
    void OnChar(wxKeyEvent& event);
    void OnScroll(wxScrollEvent& event);
    void OnContextMenu(wxContextMenuEvent& event);
    void OnCornerMouse(wxMouseEvent& event);

    // Set when the window made its view; the view then goes after the window's parts.
    std::unique_ptr<KendrelView> m_ownedView;
    KendrelView& m_view;
    std::unique_ptr<KendrelDropTarget> m_dropTarget;
    wxWindow* m_canvas = nullptr;
    wxScrollBar* m_hbar = nullptr;
    wxScrollBar* m_vbar = nullptr;
    RulerBar* m_top = nullptr;
    RulerBar* m_left = nullptr;
    // The rulers' corner: a click resets the origin, a drag from it sets one.
    wxWindow* m_corner = nullptr;
    bool m_rulersShown = false;
    bool m_syncing = false;
    std::vector<std::shared_ptr<void>> m_attachments;
    std::atomic<bool> m_takesMessages{true};
    std::mutex m_messageLock;
    std::vector<std::pair<uint32_t, intptr_t>> m_messages;
};
