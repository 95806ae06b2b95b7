#pragma once
// While a modal task runs in one window, every document window and the main
// window but that one take no input; they come back when the guard goes.
class CMainFrame;
class wxWindow;

class FrameDisabler {
public:
    // The running application's main frame, when there is one.
    explicit FrameDisabler(wxWindow* keep);
    FrameDisabler(CMainFrame* frame, wxWindow* keep);
    FrameDisabler(const FrameDisabler&) = delete;
    FrameDisabler& operator=(const FrameDisabler&) = delete;
    ~FrameDisabler();

    // The main frame and its document area, except the window kept.
    static void EnableAll(CMainFrame* frame, bool enable, wxWindow* keep);

private:
    CMainFrame* m_frame;
    wxWindow* m_keep;
};
