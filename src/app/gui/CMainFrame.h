#pragma once
// The application's main window: menus and tool bars built from the
// command-bar tables, one tab per open site document, the status bar with
// its progress pane, and the layout kept between runs. Menu and tool
// commands go first through the active document's chain of command
// targets, then to the frame and the application.

#include "document/recent/RecentFileList.h"
#include "app/frame/FrameProgress.h"
#include "app/idle/FocusedViewTracker.h"
#include "view/IViewFrame.h"

#include <wx/aui/framemanager.h>
#include <wx/frame.h>
#include <wx/timer.h>

#include <filesystem>
#include <map>
#include <memory>
#include <vector>

class CCmdTarget;
class CommandBarBuilder;
class FileCmdTarget;
class IPublishPrompt;
class KDDocManager;
class KDMdiClient;
class KendrelDoc;
class MultiDocTemplate;
class TaskbarProgress;
class PageViewCmdTarget;
class ViewWindowFocus;
class wxAuiToolBar;
class wxAuiToolBarEvent;
class wxMenu;

class ContextBarPresenter;
class PageButtonsPane;
class PageNumberPane;

class HintManager;
class CMainFrame : public wxFrame, public IViewFrame {
public:
    explicit CMainFrame(const wxString& title);
    ~CMainFrame() override;
    HintManager* GetHintManager() const { return m_hints.get(); }

    // The target asked for menu and tool commands after the File menu's
    // publishing commands (the active view's chain).
    void SetCommandTarget(CCmdTarget* target);
    // The File menu's publishing commands.
    FileCmdTarget& GetFileCommands() { return *m_fileCommands; }
    // The toolkit's menu item id of a program command id.
    static int MenuIdOf(unsigned commandId);
    // Shows the window above the others, as when a second start hands over.
    void BringForward();

    // --- The documents; the active one is the one whose tab shows. ---
    KendrelDoc* GetDocument() const;
    std::vector<KendrelDoc*> GetDocuments() const;
    MultiDocTemplate& GetDocTemplate() { return *m_template; }
    KDDocManager& GetDocManager() { return *m_docManager; }
    KDMdiClient* GetMdiClient() const { return m_client; }
    FocusedViewTracker& GetFocusTracker() { return m_focus; }
    // A new untitled document in a tab of its own.
    bool NewDocument();
    // Opens the file in a tab (an untouched blank document gives its tab
    // up); an open file's tab comes forward. False when it did not open.
    bool OpenDocument(const std::filesystem::path& path);
    // Asks for files and opens them.
    bool OpenWithDialog();
    bool SaveDocument();
    bool SaveDocumentAs();
    // Closes the active document, asking to save it when modified; false
    // when the user cancelled.
    bool CloseDocument();
    bool CloseDocument(KendrelDoc* document);
    // Every document; false when the user kept one.
    bool CloseAllDocuments();
    // Closes every document but the active one.
    void CloseAllButThis();
    // "More Publications...": every open site in a list; the chosen one comes forward.
    void ShowMoreWindows();
    // Adds a document read elsewhere (a recovered copy) in a tab.
    KendrelDoc* AdoptDocument(std::unique_ptr<KendrelDoc> document);
    // Offers the automatic copies a previous session left and opens those
    // the user takes; true when one was recovered.
    bool OfferRecovery();
    // Writes the automatic copies that are due (the timer calls it).
    void AutoSaveTick();
    // One idle slice of the documents' background work; true when one wants more.
    bool IdleDocuments();

    // "<document> - <product>", with " *" while modified.
    wxString MakeTitle() const;
    void UpdateTitle();
    const RecentFileList& GetRecentFiles() const { return m_recent; }
    void AddToRecent(const std::filesystem::path& path);

    // --- Bars and layout ---
    bool RebuildCommandBars();
    // The tool bar tools fill with their own controls.
    wxAuiToolBar* GetContextToolBar() const;
    PageNumberPane* GetPageNumberPane() const { return m_pagePane.get(); }
    PageButtonsPane* GetPageButtons() const { return m_pageButtons.get(); }
    // The document tabs show by the "Publications Toolbar" setting.
    void ShowPublicationsToolbar();
    // Placement, tip options and bar layout, for the next run.
    void SaveLayout();
    wxAuiManager& GetAuiManager() { return m_aui; }

    // --- Status-bar progress ---
    void ShowProgress(const ProgressHint& hint) { m_progress.ShowProgress(hint); }
    void SetProgressRange(const ProgressHint& hint) { m_progress.SetProgressRange(hint); }
    void SetProgressPos(const ProgressHint& hint) { m_progress.SetProgressPos(hint); }
    void StepProgress() { m_progress.StepProgress(); }
    void EndProgress() { m_progress.EndProgress(); }

    // --- What the page views ask of the frame ---
    bool IsStatusBarShown() const override;
    void ShowStatusBar(bool show) override;
    void UpdateAllViews(int hint) override;
    void RunIdlePass() override;
    // No page manager or studio tabs yet.
    void RunPageManager(KendrelView&, int) override {}
    void RunMasterPageManager(KendrelView& view) override;
    bool HasStudioTab(int) const override { return false; }
    bool IsStudioTabShowing(int) const override { return false; }
    void ShowStudioTab(int, bool) override {}
    // The workspace is the bars' layout.
    void SaveWorkspace() override { SaveLayout(); }
    void LoadWorkspace() override;
    void ResetWorkspace() override;
    void CloseView(KendrelView& view) override;

    // Runs a program command as the menu would; false when nobody handled it.
    bool RunCommand(unsigned commandId);

private:
    class ProgressPane;

    void RestorePlacement();
    void RebuildRecentMenu();
    void RebuildWindowMenu();
    void RemoveFromRecent(const std::filesystem::path& path);
    bool HandleFrameCommand(unsigned commandId);
    // True when the frame decided the item's state.
    bool UpdateFrameCommand(unsigned commandId, wxUpdateUIEvent& event);
    void OnMenu(wxCommandEvent& event);
    void OnUpdateUI(wxUpdateUIEvent& event);
    void OnToolDropDown(wxAuiToolBarEvent& event);
    // The Undo or Redo button's history list; a chosen line runs it and every newer step.
    void ShowUndoHistory(wxAuiToolBar* bar, int toolId, bool undo);
    void OnCloseWindow(wxCloseEvent& event);
    void OnActiveDocumentChanged();
    void TrackFocusedView();
    void ShowDocument(KendrelDoc* document);

    wxAuiManager m_aui;
    std::unique_ptr<MultiDocTemplate> m_template;
    // The update-hint observers of the frame's windows (the one manager in use).
    std::unique_ptr<HintManager> m_hints;
    std::unique_ptr<KDDocManager> m_docManager;
    std::unique_ptr<CommandBarBuilder> m_builder;
    // The "Context" bar as the active view's tool lays it out.
    std::unique_ptr<ContextBarPresenter> m_contextBar;
    // The status bar's page number, two buttons either side.
    static constexpr int kPageField = 4;
    std::unique_ptr<PageNumberPane> m_pagePane;
    std::unique_ptr<PageButtonsPane> m_pageButtons;
    std::unique_ptr<IPublishPrompt> m_publishPrompt;
    std::unique_ptr<FileCmdTarget> m_fileCommands;
    // The active page view's commands, after the File menu's.
    std::unique_ptr<PageViewCmdTarget> m_viewCommands;
    std::unique_ptr<ProgressPane> m_progressPane;
    // The status bar's pane, also shown on the program's task-bar button.
    std::unique_ptr<TaskbarProgress> m_taskbarProgress;
    FrameProgress m_progress;
    KDMdiClient* m_client = nullptr;
    RecentFileList m_recent;
    wxMenu* m_recentMenu = nullptr;
    wxMenu* m_windowMenu = nullptr;
    // The window-list commands and the documents they bring forward.
    std::map<unsigned, KendrelDoc*> m_windowList;
    wxTimer m_autoSaveTimer;
    bool m_rebuilding = false;
    // The view that has the focus, and each view window's part in it.
    FocusedViewTracker m_focus;
    std::vector<std::unique_ptr<ViewWindowFocus>> m_viewFocus;
};
