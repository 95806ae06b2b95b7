#pragma once
// The application's main window. Menu and tool commands go through its
// command router to the chain of command targets.

#include <wx/frame.h>

#include <memory>

class CCmdTarget;
class OUICommandRouter;

class CMainFrame : public wxFrame {
public:
    explicit CMainFrame(const wxString& title);
    ~CMainFrame() override;

    // The first target asked for menu and tool commands (the active view's chain).
    void SetCommandTarget(CCmdTarget* target);
    // Shows the window above the others, as when a second start hands over.
    void BringForward();

private:
    void CreateMenus();

    std::unique_ptr<OUICommandRouter> m_router;
};
