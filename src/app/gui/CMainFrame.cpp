#include "app/gui/CMainFrame.h"
#include "document/records/HintManager.h"

#include "app/gui/ContextBarPresenter.h"
#include "app/gui/FontReviewDlg.h"
#include "app/gui/PageButtonsPane.h"
#include "app/gui/PageNumberPane.h"
#include "app/gui/FrameFileDrop.h"
#include "app/gui/UndoHistory.h"
#include "app/gui/ViewWindowFocus.h"
#include "cmdtargets/UndoCmdTarget.h"

#include "app/KDDocManager.h"
#include "app/MultiDocTemplate.h"
#include "app/ShellRegistration.h"
#include "app/commandbars/CommandBarRules.h"
#include "app/commandbars/CommandBarTables.h"
#include "app/frame/FrameLayoutStore.h"
#include "app/frame/FrameRules.h"
#include "app/frame/LauncherEntry.h"
#include "app/frame/ReportProgress.h"
#include "app/frame/TaskbarProgress.h"
#include "app/gui/CommandBarBuilder.h"
#include "app/gui/FileCmdTarget.h"
#include "app/gui/FileOpenDlg.h"
#include "app/gui/IDocumentViewFactory.h"
#include "app/gui/KDMdiClient.h"
#include "app/gui/KendrelApp.h"
#include "app/gui/MoreWindowsDlg.h"
#include "view/KendrelView.h"
#include "view/ViewCmdTarget.h"
#include "app/gui/PageViewFactory.h"
#include "app/gui/SplashWnd.h"
#include "app/gui/WaitDialog.h"
#include "app/gui/WxCommandIds.h"
#include "app/gui/WxPublishPrompt.h"
#include "app/sitemanager/gui/MasterPageManagerDlg.h"
#include "document/tile/TileEngine.h"
#include "document/core/AdjustImageThreadManager.h"
#include "document/core/IDocumentPrompt.h"
#include "document/core/KendrelDoc.h"
#include "platform/classlib/CCmdUI.h"
#include "platform/common/OCAutoSave.h"
#include "platform/common/OCFormatString.h"
#include "platform/common/OCResString.h"
#include "platform/common/OCStringConv.h"
#include "platform/gui/OUICommandRouter.h"
#include "platform/system/OCAppRegistry.h"

#include <wx/aui/auibar.h>
#include <wx/display.h>
#include <wx/filedlg.h>
#include <wx/gauge.h>
#include <wx/menu.h>
#include <wx/statusbr.h>

#include <algorithm>

namespace {
// How often the automatic copies are looked at; each document decides
// whether one is due.
constexpr int kAutoSaveTickMs = 5000;
// The recent-file and window-list commands.
constexpr unsigned kFirstRecent = 57616;
constexpr unsigned kLastRecent = 57631;
constexpr unsigned kFirstWindow = 34200;
constexpr unsigned kLastWindow = 34230;
constexpr unsigned kContextBar = 59441;
constexpr int kProgressPane = 1;

enum : unsigned {
    ID_NEW = 57600, ID_OPEN = 57601, ID_CLOSE = 57602, ID_SAVE = 57603, ID_SAVE_AS = 57604, ID_EXIT = 57665,
    ID_ABOUT = 57664, ID_HELP = 57670, ID_HELP_2 = 40734, ID_NEW_DOCUMENT = 40514, ID_STARTUP_WIZARD = 40542,
    ID_IMPORT_WEB_PAGE = 40510, ID_IMPORT_WEB_PAGE_RUN = 40511, ID_CLOSE_ALL_BUT_THIS = 40496,
    ID_MORE_WINDOWS = 41032, ID_SHOW_STUDIO_TABS = 40318, ID_FONT_REVIEW = 41470,
};

// Commands the frame disables when no view takes them.
constexpr unsigned kDisabledAtFrame[] = {37101, 40635, 41119, 41047, 40962, 41527, 41066, 41227, 40260, 40794};
// Commands that need a document, and those that need a page view.
constexpr unsigned kNeedsDocument[] = {41597, 41528, 41526};
constexpr unsigned kNeedsView[] = {41524, 41678, 41682, 41091, 41677, 41684};

template <size_t N>
bool In(const unsigned (&list)[N], unsigned id)
{
    return std::find(std::begin(list), std::end(list), id) != std::end(list);
}

std::wstring Res(unsigned id)
{
    return OCResString(id).AsCString();
}

OCRegistry* UserRegistry()
{
    return OCAppRegistry::Instance().GetRegistry(0);
}

int UserSetting(const wchar_t* name, int def)
{
    const OCRegistry* user = UserRegistry();
    return user ? user->GetInt(L"", name, def) : def;
}

CommandBarRules::Installation InstallationOptions()
{
    CommandBarRules::Installation options;
    if (const KendrelApp* app = GetKendrelApp()) {
        options.glimmoraType = app->m_nGlimmoraType;
        options.smartObjectType = app->m_nSmartObjectType;
        options.ecommEnableType = app->m_nEcommEnableType;
    }
    if (OCRegistry* install = OCAppRegistry::Instance().GetRegistry(2))
        options.resourceImages = install->GetString(L"Directories", L"ResourceImages");
    return options;
}

} // namespace

// The progress pane: a gauge over the status bar's second field.
class CMainFrame::ProgressPane : public IProgressPane {
public:
    explicit ProgressPane(wxStatusBar* bar) : m_bar(bar) {}
    ~ProgressPane() override { Remove(); }
    void Create(const ProgressHint& hint) override
    {
        Remove();
        wxRect field;
        m_bar->GetFieldRect(kProgressPane, field);
        m_gauge = new wxGauge(m_bar, wxID_ANY, std::max(1, hint.rangeHigh - hint.rangeLow), field.GetPosition(), field.GetSize());
        m_low = hint.rangeLow;
        m_step = hint.step;
        m_bar->SetStatusText(wxString(hint.caption), 0);
        SetPosition(hint.position);
    }
    void Remove() override
    {
        if (m_gauge) {
            m_gauge->Destroy();
            m_gauge = nullptr;
        }
    }
    void SetRange(int low, int high, int position) override
    {
        if (!m_gauge)
            return;
        m_low = low;
        m_gauge->SetRange(std::max(1, high - low));
        SetPosition(position);
    }
    void SetPosition(int position) override
    {
        if (m_gauge)
            m_gauge->SetValue(std::clamp(position - m_low, 0, m_gauge->GetRange()));
    }
    void Step() override
    {
        if (m_gauge)
            m_gauge->SetValue(std::min(m_gauge->GetRange(), m_gauge->GetValue() + m_step));
    }
    bool IsShown() const { return m_gauge != nullptr; }

private:
    wxStatusBar* m_bar;
    wxGauge* m_gauge = nullptr;
    int m_low = 0;
    int m_step = 1;
};

CMainFrame::CMainFrame(const wxString& title)
    : wxFrame(nullptr, wxID_ANY, title, wxDefaultPosition, wxSize(1024, 720)),
      m_template(std::make_unique<MultiDocTemplate>()),
      m_recent(std::clamp(UserSetting(L"Maximum File History", 100), 1, 100), RecentFileList::DefaultFile())
{
    SetName("MainFrame");
    m_hints = std::make_unique<HintManager>();
    HintManager::SetInUse(m_hints.get());
    m_aui.SetManagedWindow(this);
    m_recent.ReadList();

    KDDocManager::Hooks hooks;
    hooks.activate = [this](KendrelDoc& document) { ShowDocument(&document); };
    m_docManager = std::make_unique<KDDocManager>(*m_template, hooks);

    // The hint text, the progress, and the page number between its buttons.
    const int widths[] = {-1, 200, 24, 24, 120, 24, 24};
    CreateStatusBar(std::size(widths));
    GetStatusBar()->SetStatusWidths(std::size(widths), widths);
    m_pagePane = std::make_unique<PageNumberPane>(GetStatusBar(), kPageField);
    m_pageButtons = std::make_unique<PageButtonsPane>(GetStatusBar(), kPageField - 2,
                                                      [this](unsigned id) { return m_builder->Tip(id); });
    m_progressPane = std::make_unique<ProgressPane>(GetStatusBar());
    m_taskbarProgress = std::make_unique<TaskbarProgress>(
        m_progressPane.get(),
        [entry = std::make_shared<LauncherEntry>(ShellRegistration::DesktopId())](double fraction, bool visible) {
            entry->Update(fraction, visible);
        });
    m_progress.SetPane(m_taskbarProgress.get());
    SetGlobalProgress(&m_progress);

    m_client = new KDMdiClient(this, [this](KendrelDoc* document) { CloseDocument(document); });
    m_aui.AddPane(m_client, wxAuiPaneInfo().Name("documents").CenterPane().PaneBorder(false));
    m_client->Bind(wxEVT_AUINOTEBOOK_PAGE_CHANGED, [this](wxAuiNotebookEvent& event) {
        OnActiveDocumentChanged();
        event.Skip();
    });
    // Sites dragged from the desktop onto the window (not onto a page) open.
    m_client->SetDropTarget(new FrameFileDrop([this](const std::filesystem::path& path) { return OpenDocument(path); }));

    m_publishPrompt = std::make_unique<WxPublishPrompt>(this);
    m_fileCommands = std::make_unique<FileCmdTarget>([this] { return GetDocument(); }, m_publishPrompt.get());
    m_viewCommands = std::make_unique<PageViewCmdTarget>();
    m_fileCommands->SetNextCmdTarget(m_viewCommands.get());
    RebuildCommandBars();
    RestorePlacement();
    ShowPublicationsToolbar();
    m_aui.Update();

    Bind(wxEVT_MENU, &CMainFrame::OnMenu, this);
    Bind(wxEVT_UPDATE_UI, &CMainFrame::OnUpdateUI, this);
    Bind(wxEVT_AUITOOLBAR_TOOL_DROPDOWN, &CMainFrame::OnToolDropDown, this);
    Bind(wxEVT_CLOSE_WINDOW, &CMainFrame::OnCloseWindow, this);
    m_autoSaveTimer.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { AutoSaveTick(); });
    m_autoSaveTimer.Start(kAutoSaveTickMs);
    // A frame the application does not run (tests) runs the documents' idle work itself.
    Bind(wxEVT_IDLE, [this](wxIdleEvent& event) {
        KendrelView* view = m_viewCommands ? m_viewCommands->GetView() : nullptr;
        if (m_pagePane)
            m_pagePane->Update(view);
        if (m_pageButtons)
            m_pageButtons->Update(view);
        if (m_contextBar && m_contextBar->Sync(GetContextToolBar(), m_viewCommands ? m_viewCommands->GetView() : nullptr)) {
            // The bar's pane takes the bar's new size, or what does not fit goes into its overflow menu.
            wxAuiPaneInfo& pane = m_aui.GetPane(GetContextToolBar());
            if (pane.IsOk())
                pane.BestSize(GetContextToolBar()->GetBestSize());
            m_aui.Update();
        }
        const KendrelApp* app = GetKendrelApp();
        if ((!app || app->GetMainFrame() != this) && IdleDocuments())
            event.RequestMore();
        event.Skip();
    });
    // A picture adjustment that ended is delivered on this thread.
    GetAdjustImageThread().SetPoster([](int jobId) {
        if (wxTheApp)
            wxTheApp->CallAfter([jobId] { GetAdjustImageThread().Deliver(jobId); });
    });
    WaitDialog::InstallAsAdjustImageWaiter(this);
    ViewCmdTarget::SetFrame(this);
}

CMainFrame::~CMainFrame()
{
    // A splash still showing would keep the program alive without a main window.
    SplashWnd::SetWanted(false);
    ViewCmdTarget::SetFrame(nullptr);
    m_autoSaveTimer.Stop();
    GetAdjustImageThread().SetPoster({});
    WaitDialog::UninstallAdjustImageWaiter();
    if (GetGlobalProgress() == &m_progress)
        SetGlobalProgress(nullptr);
    m_progress.SetPane(nullptr);
    m_taskbarProgress.reset();
    m_progressPane.reset();
    m_pagePane.reset();
    m_pageButtons.reset();
    m_viewCommands->SetView(nullptr);
    m_aui.UnInit();
    // The views go before the documents they show.
    DestroyChildren();
}

int CMainFrame::MenuIdOf(unsigned commandId)
{
    return WxCommandIds::ToWx(commandId);
}

bool CMainFrame::RebuildCommandBars()
{
    m_rebuilding = true;
    const CommandBarRules::Installation options = InstallationOptions();
    const wxSize desktop = wxDisplay(static_cast<unsigned>(0)).GetGeometry().GetSize();
    const wxSize dpi = wxDisplay(static_cast<unsigned>(0)).GetPPI();
    const int iconSize = CommandBarRules::GetToolbarIconSize(UserSetting(L"UI Icon Size", 3), desktop.x, desktop.y, dpi.x, dpi.y);
    m_builder = std::make_unique<CommandBarBuilder>(
        CommandBarTables::Shipped(),
        [options](unsigned id, const std::wstring& caption) {
            return CommandBarRules::IsControlHidden(id, caption, options) == CommandBarRules::Hidden::Yes;
        },
        iconSize);
    std::vector<unsigned> contextButtons;
    for (const ToolbarDef& def : CommandBarTables::Shipped().GetToolbars())
        if (def.barId == kContextBar)
            contextButtons = def.buttons;
    m_contextBar = std::make_unique<ContextBarPresenter>(
        std::move(contextButtons), [this](unsigned id) { return m_builder->Icon(id); },
        [this](unsigned id) { return m_builder->Tip(id); });

    // Bars made before go; the documents' tabs stay.
    for (const ToolbarDef& def : CommandBarTables::Shipped().GetToolbars()) {
        wxAuiPaneInfo& pane = m_aui.GetPane(wxString(CommandBarBuilder::PaneName(def.barId)));
        if (pane.IsOk()) {
            wxWindow* window = pane.window;
            m_aui.DetachPane(window);
            window->Destroy();
        }
    }
    wxMenuBar* old = GetMenuBar();
    SetMenuBar(m_builder->BuildMenuBar(m_recentMenu, m_windowMenu));
    delete old;
    bool built = m_builder->BuildToolbars(this, m_aui);
    if (built) {
        OCRegistry* user = UserRegistry();
        const std::wstring layout = user ? FrameLayoutStore(*user, Res(35000)).LoadBarLayout() : std::wstring();
        if (!layout.empty())
            m_aui.LoadPerspective(wxString(layout), false);
        // The document tabs are the frame's own, whatever a saved layout says.
        m_aui.GetPane("documents").Show();
    }
    RebuildRecentMenu();
    RebuildWindowMenu();
    m_rebuilding = false;
    return built;
}

wxAuiToolBar* CMainFrame::GetContextToolBar() const
{
    wxAuiPaneInfo& pane = const_cast<wxAuiManager&>(m_aui).GetPane(wxString(CommandBarBuilder::PaneName(kContextBar)));
    return pane.IsOk() ? dynamic_cast<wxAuiToolBar*>(pane.window) : nullptr;
}

void CMainFrame::RestorePlacement()
{
    OCRegistry* user = UserRegistry();
    if (!user) {
        Maximize();
        return;
    }
    const FrameLayoutStore::Start start =
        FrameLayoutStore(*user, Res(35000)).GetStart([](int32_t l, int32_t t, int32_t r, int32_t b) {
            return r > l && b > t && wxDisplay::GetFromPoint(wxPoint((l + r) / 2, (t + b) / 2)) != wxNOT_FOUND;
        });
    if (start.placement) {
        const WindowPlacementRecord& p = *start.placement;
        SetSize(p.left, p.top, p.right - p.left, p.bottom - p.top);
    }
    if (start.maximised)
        Maximize();
}

void CMainFrame::SaveLayout()
{
    OCRegistry* user = UserRegistry();
    if (!user)
        return;
    FrameLayoutStore store(*user, Res(35000));
    const wxRect rect = GetRect();
    WindowPlacementRecord placement;
    placement.showCommand = IsMaximized() ? FrameLayoutStore::kShowMaximized : FrameLayoutStore::kShowNormal;
    placement.left = rect.x;
    placement.top = rect.y;
    placement.right = rect.x + rect.width;
    placement.bottom = rect.y + rect.height;
    store.SavePlacement(placement, IsIconized());
    store.SaveTooltipOptions(UserSetting(L"EnableToolbarTooltip", 1) != 0, UserSetting(L"ShowTooltipAccelerators", 1) != 0);
    store.SaveBarLayout(m_aui.SavePerspective().ToStdWstring());
}

void CMainFrame::ShowPublicationsToolbar()
{
    if (!m_client)
        return;
    const int tabs = static_cast<int>(m_client->GetPageCount());
    m_client->ShowTabs(FrameRules::ShowSitesBar(UserSetting(L"Publications Toolbar", 1), false, tabs));
}

void CMainFrame::RebuildRecentMenu()
{
    if (!m_recentMenu)
        return;
    while (m_recentMenu->GetMenuItemCount() > 0)
        m_recentMenu->Destroy(m_recentMenu->FindItemByPosition(0));
    // The list keeps many more files than the menu shows: the start-up
    // pages list them too.
    const auto& paths = m_recent.GetPaths();
    const size_t shown = static_cast<size_t>(std::clamp(UserSetting(L"Recently Used Files", 4), 0,
                                                        static_cast<int>(kLastRecent - kFirstRecent + 1)));
    for (size_t i = 0; i < paths.size() && i < shown; ++i)
        m_recentMenu->Append(MenuIdOf(kFirstRecent + static_cast<unsigned>(i)),
                             wxString::Format("&%zu %s", (i + 1) % 10, wxString(paths[i].filename().wstring())),
                             wxString(paths[i].wstring()));
}

void CMainFrame::RebuildWindowMenu()
{
    m_windowList.clear();
    if (!m_windowMenu || !m_client)
        return;
    while (m_windowMenu->GetMenuItemCount() > 0)
        m_windowMenu->Destroy(m_windowMenu->FindItemByPosition(0));
    unsigned id = kFirstWindow;
    KendrelDoc* active = GetDocument();
    for (KendrelDoc* document : m_client->GetDocuments()) {
        if (id > kLastWindow)
            break;
        m_windowList[id] = document;
        wxMenuItem* item = m_windowMenu->AppendCheckItem(
            MenuIdOf(id), wxString(FrameRules::DisplayTitle(document->GetTitle(), document->IsModified())));
        item->Check(document == active);
        ++id;
    }
}

void CMainFrame::AddToRecent(const std::filesystem::path& path)
{
    if (path.empty())
        return;
    m_recent.Add(path); // written at once
    RebuildRecentMenu();
}

void CMainFrame::RemoveFromRecent(const std::filesystem::path& path)
{
    m_recent.Remove(path);
    RebuildRecentMenu();
}

void CMainFrame::SetCommandTarget(CCmdTarget* target)
{
    m_viewCommands->SetNextCmdTarget(target);
}

void CMainFrame::BringForward()
{
    if (IsIconized())
        Iconize(false);
    Show();
    Raise();
    RequestUserAttention();
}

KendrelDoc* CMainFrame::GetDocument() const
{
    return m_client ? m_client->GetActiveDocument() : nullptr;
}

std::vector<KendrelDoc*> CMainFrame::GetDocuments() const
{
    return m_client ? m_client->GetDocuments() : std::vector<KendrelDoc*>();
}

wxString CMainFrame::MakeTitle() const
{
    const wxString product = Res(35000);
    const KendrelDoc* document = GetDocument();
    if (!document)
        return product;
    return wxString(document->GetFrameTitle()) + " - " + product;
}

void CMainFrame::UpdateTitle()
{
    const wxString title = MakeTitle();
    if (GetTitle() != title)
        SetTitle(title);
    if (m_client)
        m_client->UpdateTabTitles();
}

void CMainFrame::OnActiveDocumentChanged()
{
    m_viewCommands->SetView(PageViewFactory::ViewOf(m_client ? m_client->GetActiveViewWindow() : nullptr));
    UpdateTitle();
    RebuildWindowMenu();
    TrackFocusedView();
}

void CMainFrame::TrackFocusedView()
{
    const std::vector<wxWindow*> windows = m_client ? m_client->GetViewWindows() : std::vector<wxWindow*>();
    // Views that went away leave first; their windows are not touched.
    std::erase_if(m_viewFocus, [&](const std::unique_ptr<ViewWindowFocus>& focus) {
        if (focus->GetWindow() && std::find(windows.begin(), windows.end(), focus->GetWindow()) != windows.end())
            return false;
        m_focus.ClearFocusedView(focus.get());
        return true;
    });
    wxWindow* active = m_client ? m_client->GetActiveViewWindow() : nullptr;
    if (!active) {
        m_focus.SetFocusedView(nullptr);
        return;
    }
    auto found = std::find_if(m_viewFocus.begin(), m_viewFocus.end(),
                              [active](const std::unique_ptr<ViewWindowFocus>& focus) { return focus->GetWindow() == active; });
    if (found == m_viewFocus.end()) {
        m_viewFocus.push_back(std::make_unique<ViewWindowFocus>(active, m_client->DocumentOfView(active)));
        found = std::prev(m_viewFocus.end());
    }
    m_focus.SetFocusedView(found->get());
}

void CMainFrame::ShowDocument(KendrelDoc* document)
{
    m_client->ShowDocument(document);
    ShowPublicationsToolbar();
    OnActiveDocumentChanged();
}

KendrelDoc* CMainFrame::AdoptDocument(std::unique_ptr<KendrelDoc> document)
{
    KendrelDoc* adopted = m_template->AddDocument(std::move(document));
    ShowDocument(adopted);
    return adopted;
}

bool CMainFrame::CloseDocument(KendrelDoc* document)
{
    if (!document)
        return true;
    if (document->IsModified()) {
        ShowDocument(document);
        const std::wstring question = L"Save changes to " + document->GetTitle() + L"?";
        const int answer = DocumentPrompt().AskYesNoCancel(question);
        if (answer < 0)
            return false;
        if (answer > 0) {
            if (!document->DoFileSave())
                return false;
            AddToRecent(document->GetPathName());
        }
    }
    m_client->RemoveDocument(document);
    m_template->CloseDocument(document);
    ShowPublicationsToolbar();
    OnActiveDocumentChanged();
    return true;
}

bool CMainFrame::CloseDocument()
{
    return CloseDocument(GetDocument());
}

bool CMainFrame::CloseAllDocuments()
{
    for (KendrelDoc* document : GetDocuments())
        if (!CloseDocument(document))
            return false;
    return true;
}

void CMainFrame::CloseAllButThis()
{
    KendrelDoc* active = GetDocument();
    if (!active)
        return;
    for (KendrelDoc* document : GetDocuments())
        if (document != active && !CloseDocument(document))
            break;
    ShowDocument(active);
}

void CMainFrame::ShowMoreWindows()
{
    const std::vector<KendrelDoc*> documents = m_client ? m_client->GetDocuments() : std::vector<KendrelDoc*>();
    std::vector<std::wstring> titles;
    for (KendrelDoc* document : documents)
        titles.push_back(FrameRules::DisplayTitle(document->GetTitle(), document->IsModified()));
    const int chosen = MoreWindowsDlg::Ask(this, wxString(Res(4020)), titles);
    if (chosen >= 0 && size_t(chosen) < documents.size())
        ShowDocument(documents[size_t(chosen)]);
}

bool CMainFrame::NewDocument()
{
    KendrelDoc* document = m_template->NewDocument();
    if (!document)
        return false;
    ShowDocument(document);
    return true;
}

bool CMainFrame::OpenDocument(const std::filesystem::path& path)
{
    KendrelDoc* document = m_docManager->OpenDocumentFile(OCFromPath(path));
    if (!document) {
        // A file that does not open leaves the documents as they were.
        RemoveFromRecent(path);
        return false;
    }
    ShowDocument(document);
    AddToRecent(document->GetPathName());
    UpdateTitle();
    return true;
}

bool CMainFrame::OpenWithDialog()
{
    KendrelApp* app = GetKendrelApp();
    FileOpenDlg dialog(this, KDDocManager::OpenFilters(app && app->m_bWizardMode), true, true, UserRegistry());
    if (dialog.ShowModal() != wxID_OK)
        return false;
    const bool untitled = dialog.IsOpenAsUntitled();
    bool opened = false;
    for (const std::filesystem::path& path : dialog.GetPaths()) {
        MultiDocTemplate::SetNextOpenUntitled(untitled);
        opened = OpenDocument(path) || opened;
    }
    MultiDocTemplate::SetNextOpenUntitled(false);
    return opened;
}

bool CMainFrame::SaveDocument()
{
    KendrelDoc* document = GetDocument();
    if (!document)
        return false;
    const bool ok = document->DoFileSave();
    if (ok)
        AddToRecent(document->GetPathName());
    UpdateTitle();
    return ok;
}

bool CMainFrame::SaveDocumentAs()
{
    KendrelDoc* document = GetDocument();
    if (!document)
        return false;
    const bool ok = document->DoSave({}, true);
    if (ok)
        AddToRecent(document->GetPathName());
    UpdateTitle();
    return ok;
}

bool CMainFrame::OfferRecovery()
{
    const auto found = OCAutoSave::FindRecoverable(KendrelDoc::GetAutoSaveFolder());
    bool recovered = false;
    for (const OCAutoSave::Recoverable& copy : found) {
        const std::wstring name = copy.documentPath.empty() ? copy.title : OCFromPath(copy.documentPath);
        if (!DocumentPrompt().AskYesNo(OCFormatString(Res(2675), name))) {
            OCAutoSave::Discard(copy.copy);
            continue;
        }
        auto document = std::make_unique<KendrelDoc>();
        if (!document->RecoverFrom(copy.copy, copy.documentPath, copy.title)) {
            // A copy that does not read (its message was shown) is of no use.
            OCAutoSave::Discard(copy.copy);
            continue;
        }
        KendrelDoc* adopted = AdoptDocument(std::move(document));
        // The recovered work is at once in a copy of its own.
        adopted->AutoSaveNow();
        OCAutoSave::Discard(copy.copy);
        recovered = true;
    }
    UpdateTitle();
    return recovered;
}

void CMainFrame::AutoSaveTick()
{
    bool changed = false;
    for (KendrelDoc* document : GetDocuments())
        changed = document->AutoSaveIfDue() || changed;
    if (changed)
        UpdateTitle();
}

bool CMainFrame::IdleDocuments()
{
    for (const auto& document : m_template->GetDocuments())
        if (document->IdleStep(false))
            return true;
    return false;
}

bool CMainFrame::HandleFrameCommand(unsigned commandId)
{
    KendrelApp* app = GetKendrelApp();
    if (app && app->OnAppCommand(commandId))
        return true;
    switch (commandId) {
    case ID_NEW:
    case ID_NEW_DOCUMENT:
        NewDocument();
        return true;
    case ID_OPEN:
        OpenWithDialog();
        return true;
    case ID_CLOSE:
        CloseDocument();
        return true;
    case ID_SAVE:
        SaveDocument();
        return true;
    case ID_SAVE_AS:
        SaveDocumentAs();
        return true;
    case ID_EXIT:
        Close();
        return true;
    case ID_CLOSE_ALL_BUT_THIS:
        CloseAllButThis();
        return true;
    case ID_MORE_WINDOWS:
        ShowMoreWindows();
        return true;
    case 37101:
        return true;
    case ID_FONT_REVIEW:
        if (KendrelDoc* document = GetDocument())
            FontReviewDlg::ShowFor(this, *document);
        return true;
    default:
        break;
    }
    if (commandId >= kFirstRecent && commandId <= kLastRecent) {
        const size_t index = commandId - kFirstRecent;
        if (index < m_recent.GetPaths().size())
            OpenDocument(m_recent.GetPaths()[index]); // a failed open drops the entry
        return true;
    }
    if (commandId >= kFirstWindow && commandId <= kLastWindow) {
        const auto found = m_windowList.find(commandId);
        if (found != m_windowList.end() && m_client->FindDocument(found->second) != wxNOT_FOUND)
            ShowDocument(found->second);
        return true;
    }
    return false;
}

bool CMainFrame::RunCommand(unsigned commandId)
{
    // The active document's targets first, then the frame and the application.
    if (m_fileCommands->DoCommand(commandId))
        return true;
    return HandleFrameCommand(commandId);
}

void CMainFrame::OnMenu(wxCommandEvent& event)
{
    const unsigned commandId = WxCommandIds::FromWx(event.GetId());
    if (commandId == 0 || !RunCommand(commandId))
        event.Skip();
}

bool CMainFrame::UpdateFrameCommand(unsigned commandId, wxUpdateUIEvent& event)
{
    KendrelApp* app = GetKendrelApp();
    const bool hasDocument = GetDocument() != nullptr;
    if (commandId >= kFirstRecent && commandId <= kLastRecent) {
        event.Enable(commandId - kFirstRecent < m_recent.GetPaths().size());
        return true;
    }
    if (commandId >= kFirstWindow && commandId <= kLastWindow) {
        event.Enable(true);
        return true;
    }
    if (app && app->OnUpdateAppCommand(commandId, event))
        return true;
    switch (commandId) {
    case ID_NEW:
    case ID_OPEN:
    case ID_NEW_DOCUMENT:
    case ID_EXIT:
    case ID_MORE_WINDOWS:
        event.Enable(true);
        return true;
    case ID_CLOSE:
    case ID_SAVE:
    case ID_SAVE_AS:
    case ID_FONT_REVIEW:
        event.Enable(hasDocument);
        return true;
    case ID_CLOSE_ALL_BUT_THIS:
        event.Enable(m_client && m_client->GetPageCount() > 1);
        return true;
    case ID_SHOW_STUDIO_TABS:
        // No studio tabs yet to show or hide.
        event.Enable(false);
        return true;
    default:
        break;
    }
    if (In(kDisabledAtFrame, commandId)) {
        event.Enable(false);
        if (commandId == 40794)
            event.SetText(wxString());
        return true;
    }
    if (In(kNeedsDocument, commandId)) {
        event.Enable(hasDocument);
        return true;
    }
    if (In(kNeedsView, commandId)) {
        event.Enable(m_viewCommands->GetView() != nullptr);
        return true;
    }
    return false;
}

void CMainFrame::OnUpdateUI(wxUpdateUIEvent& event)
{
    const unsigned commandId = WxCommandIds::FromWx(event.GetId());
    if (commandId == 0) {
        event.Skip();
        return;
    }
    CCmdUI ui(commandId);
    if (ui.DoUpdate(m_fileCommands.get(), false)) {
        OUICommandRouter::Apply(ui, event);
        return;
    }
    // A list or box the current tool laid out answers through itself.
    if (m_fileCommands->HasCommandHandler(commandId) || (m_contextBar && m_contextBar->GetWindow(commandId))) {
        event.Enable(true);
        return;
    }
    if (!UpdateFrameCommand(commandId, event))
        event.Enable(false);
}

void CMainFrame::OnToolDropDown(wxAuiToolBarEvent& event)
{
    auto* bar = dynamic_cast<wxAuiToolBar*>(event.GetEventObject());
    if (!event.IsDropDownClicked() || !bar || !m_builder) {
        event.Skip();
        return;
    }
    const unsigned command = WxCommandIds::FromWx(event.GetId());
    if (command == UndoCmdTarget::ID_EDIT_UNDO || command == UndoCmdTarget::ID_EDIT_REDO) {
        ShowUndoHistory(bar, event.GetId(), command == UndoCmdTarget::ID_EDIT_UNDO);
        return;
    }
    std::unique_ptr<wxMenu> menu(m_builder->BuildFlyoutMenu(command));
    if (!menu) {
        event.Skip();
        return;
    }
    bar->SetToolSticky(event.GetId(), true);
    const wxRect rect = bar->GetToolRect(event.GetId());
    bar->PopupMenu(menu.get(), rect.GetBottomLeft());
    bar->SetToolSticky(event.GetId(), false);
}

void CMainFrame::ShowUndoHistory(wxAuiToolBar* bar, int toolId, bool undo)
{
    const KendrelView* view = m_viewCommands ? m_viewCommands->GetView() : nullptr;
    // Item ids well away from the program's commands: the list is chosen from, not routed.
    constexpr int kFirstLine = 1;
    std::unique_ptr<wxMenu> menu(UndoHistory::BuildMenu(UndoHistory::Lines(view, undo), kFirstLine));
    if (!menu)
        return;
    bar->SetToolSticky(toolId, true);
    const int chosen = bar->GetPopupMenuSelectionFromUser(*menu, bar->GetToolRect(toolId).GetBottomLeft());
    bar->SetToolSticky(toolId, false);
    if (chosen >= kFirstLine)
        UndoHistory::Run(view, undo, chosen - kFirstLine + 1);
}

void CMainFrame::OnCloseWindow(wxCloseEvent& event)
{
    // The layout is kept even when a save question then keeps the program open.
    SaveLayout();
    if (!CloseAllDocuments() && event.CanVeto()) {
        event.Veto();
        return;
    }
    event.Skip();
}

bool CMainFrame::IsStatusBarShown() const
{
    return GetStatusBar() && GetStatusBar()->IsShown();
}

void CMainFrame::ShowStatusBar(bool show)
{
    if (wxStatusBar* bar = GetStatusBar()) {
        bar->Show(show);
        SendSizeEvent();
    }
}

void CMainFrame::UpdateAllViews(int hint)
{
    if (!m_client)
        return;
    for (wxWindow* window : m_client->GetViewWindows())
        if (KendrelView* view = PageViewFactory::ViewOf(window))
            view->OnUpdate(nullptr, hint, nullptr);
}

void CMainFrame::RunIdlePass()
{
    UpdateWindowUI(wxUPDATE_UI_RECURSE);
}

void CMainFrame::LoadWorkspace()
{
    RebuildCommandBars();
    m_aui.Update();
}

void CMainFrame::ResetWorkspace()
{
    if (OCRegistry* user = UserRegistry())
        FrameLayoutStore(*user, Res(35000)).SaveBarLayout({});
    RebuildCommandBars();
    m_aui.Update();
}

void CMainFrame::RunMasterPageManager(KendrelView& view)
{
    KendrelDoc* document = view.GetDocument();
    TileEngine* engine = view.GetTileEngine();
    if (!document || !engine)
        return;
    // Opened on master pages, the master shown is selected first.
    const int first = engine->GetViewMode() == TileEngine::kModeMasters
                          ? document->IndexOfMasterSpread(engine->GetCurrentSpread())
                          : -1;
    MasterPageManagerDlg dialog(this, *document, first);
    dialog.SetMasterShower([document, engine](int index) {
        if (Spread* master = document->GetMasterSpread(index))
            engine->ShowSpread(master);
    });
    dialog.ShowModal();
}

void CMainFrame::CloseView(KendrelView& view)
{
    for (wxWindow* window : m_client->GetViewWindows())
        if (PageViewFactory::ViewOf(window) == &view) {
            CloseDocument(m_client->DocumentOfView(window));
            return;
        }
}
