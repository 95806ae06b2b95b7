#pragma once
// What the view commands ask of the application's main frame: its status
// bar, its studio tabs and workspaces, the page managers and an idle pass.
// The frame registers itself (ViewCmdTarget::SetFrame); without a frame
// those commands are disabled or do nothing.
class KendrelView;

class IViewFrame {
public:
    virtual ~IViewFrame() = default;
    virtual bool IsStatusBarShown() const = 0;
    virtual void ShowStatusBar(bool show) = 0;
    // Sends the hint to every page view of every window.
    virtual void UpdateAllViews(int hint) = 0;
    // One idle pass: the command bars refresh at once.
    virtual void RunIdlePass() = 0;
    // pages: the page manager's tabs (8 go to page).
    virtual void RunPageManager(KendrelView& view, int pages) = 0;
    virtual void RunMasterPageManager(KendrelView& view) = 0;
    // Studio tabs by command id; false when there is no such pane.
    virtual bool HasStudioTab(int id) const = 0;
    virtual bool IsStudioTabShowing(int id) const = 0;
    virtual void ShowStudioTab(int id, bool show) = 0;
    virtual void SaveWorkspace() = 0;
    virtual void LoadWorkspace() = 0;
    virtual void ResetWorkspace() = 0;
    virtual void CloseView(KendrelView& view) = 0;
};
