#include "app/gui/KendrelApp.h"

#include "app/OCSingleInstance.h"
#include "platform/common/OCAutoSave.h"
#include "platform/kernel/MemoryManager.h"
#include "text/GlyphFieldVariableStore.h"
#include "text/gui/FindReplaceHistory.h"
#include "document/core/AppSettingsSource.h"
#include "document/records/KDMRUFontCollection.h"
#include "app/MultiDocTemplate.h"
#include "app/restart/RestartData.h"
#include "app/restart/SampleDocuments.h"
#include "app/preview/ObjectPreviewCache.h"
#include "app/gui/AboutDlg.h"
#include "app/gui/DocSaveDlg.h"
#include "app/gui/FrameRestartSession.h"
#include "app/gui/FrameDisabler.h"
#include "app/gui/KDMdiClient.h"
#include "app/gui/DesignServices.h"
#include "app/gui/PageViewFactory.h"
#include "app/gui/SplashWnd.h"
#include "app/gui/WxCommandIds.h"
#include "platform/common/OCTranslate.h"
#include "app/ShellRegistration.h"
#include "app/ShellTools.h"
#include "app/TerminationSignals.h"
#include "app/gui/CMainFrame.h"
#include "app/gui/WxDocumentPrompt.h"
#include "document/hints/UpdateHint.h"
#include "document/core/IDocumentPrompt.h"
#include "document/core/KendrelDoc.h"
#include "ui/gui/CMissingFontsDlg.h"
#include "app/startup/StartupRegistrations.h"
#include "attributes/AppColourSchemeTable.h"
#include "attributes/tables/AppFillTables.h"
#include "text/AutoCorrector.h"
#include "text/commands/TextCmdHelper.h"
#include "app/settings/AppAttributesMgr.h"
#include "platform/common/OCAppPaths.h"
#include "platform/common/config/OCAppUserFile.h"
#include "platform/common/OCResString.h"
#include "platform/common/OCStringConv.h"
#include "platform/common/OCUnit.h"
#include "platform/common/OCVersionString.h"
#include "platform/system/OCAppRegistry.h"

#include <wx/filedlg.h>
#include <wx/gdicmn.h>
#include <wx/stdpaths.h>
#include <wx/msgdlg.h>
#include <wx/utils.h>

#include <algorithm>
#include <clocale>
#include <filesystem>
#include <system_error>
#include <utility>

namespace {

std::wstring AppText(unsigned id)
{
    return OCResString(id).AsCString(true);
}

// The export folder belongs to the running instance alone; links inside are
// removed, never followed.
void EmptyTempExportFolder(bool recreate)
{
    const std::filesystem::path folder = OCAppPaths::GetTempExportFolder();
    if (folder.empty())
        return;
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    if (recreate)
        std::filesystem::create_directories(folder, ec);
}

std::filesystem::path ProgramPath()
{
    std::error_code ec;
    return std::filesystem::read_symlink("/proc/self/exe", ec);
}

} // namespace

KendrelApp::KendrelApp() = default;
KendrelApp::~KendrelApp() = default;

std::vector<std::wstring> KendrelApp::Arguments() const
{
    std::vector<std::wstring> args;
    for (int i = 1; i < argc; ++i)
        args.push_back(argv[i].ToStdWstring());
    return args;
}

void KendrelApp::InitRegistryLocations()
{
    const std::wstring software = AppText(35005);
    const std::wstring company = AppText(35003);
    const std::wstring common = AppText(35002);
    const std::wstring product = AppText(35000);
    const std::wstring version = AppText(35001);
    const std::wstring misc = AppText(35004);

    SetAppName(product);
    SetAppDisplayName(product);
    const std::wstring companyKey = software + L"\\" + company;
    OCAppRegistry::Instance().InitInstance(companyKey, companyKey + L"\\" + common, product, version, misc);
}

void KendrelApp::ReadInstallationSettings()
{
    OCRegistry* install = OCAppRegistry::Instance().GetRegistry(2);
    if (!install)
        return;
    const std::wstring misc = AppText(35004);
    m_strOvwHost = install->GetString(misc, L"OvwUri", m_strOvwHost);
    install->Get(misc, L"SmartObjectType", m_nSmartObjectType);
    install->Get(misc, L"GlimmoraType", m_nGlimmoraType);
    install->Get(misc, L"EcommEnableType", m_nEcommEnableType);
    install->Get(misc, L"EcommConfigType", m_nEcommConfigType);
    int hosting = m_bHostingEnabled ? 1 : 0;
    if (install->Get(misc, L"HostingEnabled", hosting))
        m_bHostingEnabled = hosting != 0;
}

void KendrelApp::InitUnitsAndFilters()
{
    OCUnit::SetupTable(72000);
    struct Precision {
        int unit;
        bool flag;
        int decimals;
        double step;
    };
    static constexpr Precision kPrecisions[] = {
        {6, false, 2, 1}, {1, true, 3, 0.005}, {10, true, 3, 0.005}, {4, false, 1, 1}, {20, false, 2, 0.1},
    };
    for (const Precision& p : kPrecisions)
        OCUnit::SetPrecision(p.unit, p.flag, p.decimals, p.step);
}

void KendrelApp::LoadSettings()
{
    if (OCRegistry* user = OCAppRegistry::Instance().GetRegistry(0)) {
        m_nPreviewPages = user->GetInt(L"Settings", L"PreviewPages", 0);
        FindReplaceHistory::Instance().Load(*user, OCAppRegistry::Instance().GetMiscSection());
    }
    GetAppAttributesMgr().LoadDefaultConfiguration();
    // The user's own auto-correct list replaces the built-in one.
    AutoCorrector::LoadAutoCorrectSettings();
    m_bSettingsLoaded = true;
}

bool KendrelApp::SaveSettings()
{
    // The searches of the run are kept on every call.
    if (OCRegistry* user = OCAppRegistry::Instance().GetRegistry(0))
        FindReplaceHistory::Instance().Save(*user, OCAppRegistry::Instance().GetMiscSection());
    if (!m_bSettingsLoaded)
        return false;
    m_bSettingsLoaded = false;
    GetAppAttributesMgr().Save();
    // The colour schemes the user saved in this run (a library never loaded
    // leaves its file alone).
    AppColourSchemeTable::GetInstance().SaveDefaultConfiguration();
    // The galleries of fills the user changed in this run.
    SaveAppFillTables();
    AutoCorrector::SaveAutoCorrectSettings();
    return true;
}

void KendrelApp::CreateRecentFonts()
{
    ReleaseRecentFonts();
    m_recentFonts = std::make_unique<KDMRUFontCollection>();
    KDMRUFontCollection::SetApp(m_recentFonts.get());
    m_recentFonts->SetMaxCount(GetAppSettingInt(L"FontList MRU Count", 10));
    if (const OCRegistry* user = OCAppRegistry::Instance().GetRegistry(0))
        m_recentFonts->Load(*user);
    m_recentFonts->SetUsageMode(true, 50);
    m_recentFonts->RecountLowerHalf(50, 10, true);
    TextCmdHelper::FontApplied = [](const std::wstring& face) {
        if (KDMRUFontCollection* fonts = KDMRUFontCollection::GetApp())
            fonts->AddFont(face);
    };
    KendrelDoc::SetRecentFontSink([](const std::wstring& face, int weight) {
        if (KDMRUFontCollection* fonts = KDMRUFontCollection::GetApp())
            fonts->AddWeighted(face, weight);
    });
}

void KendrelApp::ReleaseRecentFonts()
{
    if (!m_recentFonts)
        return;
    TextCmdHelper::FontApplied = nullptr;
    KendrelDoc::SetRecentFontSink(nullptr);
    // Stored fonts of the lower half that this run did not use go.
    m_recentFonts->RemoveBelowWeight(50);
    if (OCRegistry* user = OCAppRegistry::Instance().GetRegistry(0))
        m_recentFonts->Save(*user);
    KDMRUFontCollection::SetApp(nullptr);
    m_recentFonts.reset();
}

void KendrelApp::ApplyStartModes(const CCustomCommandLineInfo& info)
{
    m_bWizardMode = info.m_bWizard;
    m_bTemplateMode = info.m_bTemplate;
    KendrelDoc::SetApplicationModes(m_bWizardMode, m_bTemplateMode);
    // Template authors get the text commands meant for building templates.
    TextCmdHelper::TemplateAuthoring = m_bWizardMode;
}

void KendrelApp::WarnIfLowColourDisplay()
{
    if (wxDisplayDepth() > 8)
        return;
    wxMessageBox(AppText(1033), AppText(100), wxOK | wxICON_WARNING);
}

bool KendrelApp::RegisterShellFileTypes()
{
    ShellTools tools;
    ShellRegistration registration = ShellRegistration::FromEnvironment(tools);
    return registration.Register(AppText(35000), ProgramPath(), ShellRegistration::ProgramTypes(),
                                 OCAppPaths::GetDataFolder() / "desktop" / "veltora.svg");
}

bool KendrelApp::InitInstance()
{
    // The class tables must be complete before anything is read from a file.
    RegisterAllClasses();
    ParseCommandLine(m_cmdInfo, Arguments());
    m_bTranslationExport = m_cmdInfo.m_bTranslationExport;

    InitRegistryLocations();
    ReadInstallationSettings();

    // A later start hands its file to the running instance and ends.
    const bool registerOnly = m_cmdInfo.m_bRegisterOnly;
    const bool embedded = m_cmdInfo.m_bRunEmbedded || m_cmdInfo.m_bRunAutomated;
    if (!registerOnly && !embedded) {
        m_singleInstance = std::make_unique<OCSingleInstance>();
        if (!m_singleInstance->Create([this](const OCSingleInstance::Request& request) {
                std::vector<std::wstring> files;
                for (const auto& f : request.files)
                    files.push_back(OCFromPath(f));
                CallAfter([this, files] { OnInstanceRequest(files); });
            })) {
            if (!m_singleInstance->AnotherInstanceRuns()) {
                // No usable private folder: run on our own rather than not at all.
                m_singleInstance.reset();
            } else {
                std::vector<std::filesystem::path> files;
                if (!m_cmdInfo.m_strFileName.empty())
                    files.push_back(OCToPath(m_cmdInfo.m_strFileName));
                // A hand-over nobody took is a failed start, not a silent one.
                m_nExitCode = m_singleInstance->ShowInstance(files) ? 0 : 1;
                m_singleInstance.reset();
                m_bNothingToRun = true;
                return true;
            }
        }
    }

    // A start with Ctrl held seeds the recent files with the samples again.
    if (!registerOnly && !embedded && m_cmdInfo.m_nShellCommand != CCommandLineInfo::AppUnregister)
        m_bResetWanted = wxGetKeyState(WXK_CONTROL);

    InitUnitsAndFilters();
    LoadSettings();
    CreateRecentFonts();
    LoadGlobalVariables();
    SeedUserDetailsVariables(GetGlobalVariableStore());
    m_bVariablesLoaded = true;
    if (m_bResetWanted)
        SeedRecentFilesWithSamples();
    LoadOnlineResources();

    ApplyStartModes(m_cmdInfo);
    if (m_cmdInfo.m_bRegression) {
        // The regression harness is not part of this build.
        wxMessageBox("/Regression support not available", AppText(35000), wxOK | wxICON_WARNING);
        m_bRegressionMode = false;
        m_cmdInfo.m_bRegression = false;
    }

    if (!registerOnly)
        WarnIfLowColourDisplay();
    if (!registerOnly && !embedded) {
        SplashWnd::SetWanted(m_cmdInfo.m_bShowSplash);
        SplashWnd::ShowSplash(nullptr);
        SplashWnd::RepaintSplash();
    }

    if (!registerOnly && embedded) {
        // No automation server here: nothing would ever use this process.
        m_bNothingToRun = true;
        return true;
    }

    if (m_cmdInfo.m_nShellCommand == CCommandLineInfo::AppUnregister) {
        ShellTools tools;
        ShellRegistration::FromEnvironment(tools).Unregister();
    } else {
        RegisterShellFileTypes();
    }
    if (registerOnly) {
        m_bNothingToRun = true;
        return true;
    }

    if (!m_cmdInfo.m_strFileName.empty()) {
        std::error_code ec;
        const auto full = std::filesystem::absolute(OCToPath(m_cmdInfo.m_strFileName), ec);
        if (!ec)
            m_cmdInfo.m_strFileName = OCFromPath(full.lexically_normal());
    }

    // Documents show in the page view.
    static PageViewFactory pageViews;
    SetDocumentViewFactory(&pageViews);
    m_prompt = std::make_unique<WxDocumentPrompt>();
    SetDocumentPrompt(m_prompt.get());
    m_pMainFrame = new CMainFrame(wxString(AppText(35000)));
    SetTopWindow(m_pMainFrame.get());
    InstallDesignServices(m_pMainFrame.get(), m_bWizardMode);
    // Hints for every open document reach each through its own handler.
    SetHintBroadcaster([this](const UpdateHint& hint) {
        if (!m_pMainFrame)
            return false;
        for (KendrelDoc* document : m_pMainFrame->GetDocuments())
            hint.DeliverTo(*document);
        return true;
    });
    CMissingFontsDlg::Install([frame = m_pMainFrame] {
        if (frame) {
            wxCommandEvent review(wxEVT_MENU, WxCommandIds::ToWx(41470));
            wxPostEvent(frame.get(), review);
        }
    });

    EmptyTempExportFolder(true);
    // Dates and character classes follow the user; numbers stay in the C
    // locale, whatever the toolkit's start-up chose, so files never get "1,5".
    std::setlocale(LC_TIME, "");
    std::setlocale(LC_CTYPE, "");
    std::setlocale(LC_NUMERIC, "C");

    m_pMainFrame->Show();
    m_bRanMainWindow = true;
    m_idle.SetPasses(MakeIdlePasses());
    Bind(wxEVT_IDLE, [this](wxIdleEvent& event) {
        if (OnIdle(m_idleCount++))
            event.RequestMore();
        event.Skip();
    });
    OpenFirstDocument();
    // The end of a desktop session: every open document is recorded, the
    // modified ones in copies, and comes back at the next start.
    TerminationSignals::Install([this](int) {
        CallAfter([this] {
            if (!m_pMainFrame)
                return;
            SaveRestartDocuments();
            m_pMainFrame->Close();
        });
    });
    return true;
}

bool KendrelApp::DoPromptFileName(std::wstring& fileName, unsigned titleId, long flags, bool isOpen,
                                  const std::vector<FileNameFilter>* typeFilters, bool addTemplateFilter,
                                  wxWindow* parent)
{
    FileNamePrompt::Request request;
    request.fileName = fileName;
    request.addTemplateFilter = addTemplateFilter;
    request.wizardMode = m_bWizardMode;
    if (typeFilters) {
        request.typeFilters = *typeFilters;
    } else {
        const ShellDocType document = ShellRegistration::ProgramTypes().front();
        request.typeFilters.push_back(
            {document.typeName + L" (*" + document.extension + L")", L"*" + document.extension});
    }
    OCRegistry* user = OCAppRegistry::Instance().GetRegistry(0);
    const std::filesystem::path myTemplates = OCAppUserFile::Instance().GetUserFolderName(AppText(4036), true);
    const FileNamePrompt::Plan plan = FileNamePrompt::Make(
        request, user, OCToPath(wxStandardPaths::Get().GetDocumentsDir().ToStdWstring()), myTemplates);

    DocSaveDlg::Setup setup;
    setup.isOpen = isOpen;
    setup.filters = plan.filters;
    for (size_t i = 0; i < plan.filters.size(); ++i)
        if (plan.filters[i].pattern == plan.selectedPattern) {
            setup.selectedFilter = static_cast<int>(i);
            break;
        }
    setup.defaultExt = plan.defaultExt;
    setup.defaultFile = plan.defaultFile;
    setup.initialFolder = plan.initialFolder;
    setup.documentFolder = plan.documentFolder;
    setup.templateFolder = plan.templateFolder;
    setup.userTemplates = myTemplates;
    setup.overwritePrompt = (flags & wxFD_OVERWRITE_PROMPT) != 0;
    setup.mustExist = (flags & wxFD_FILE_MUST_EXIST) != 0;
    DocSaveDlg dialog(parent, AppText(titleId), setup, user);
    // A cancelled dialog leaves the proposal as it was.
    if (dialog.ShowModal() != wxID_OK)
        return false;
    fileName = OCFromPath(dialog.GetPath());
    if (user)
        FileNamePrompt::Remember(*user, OCToPath(fileName));
    return true;
}

void KendrelApp::OpenFirstDocument()
{
    // Recovered work first, then the documents of an ended session, then
    // the file named on the command line or a new document.
    if (m_cmdInfo.m_strFileName.empty() && m_pMainFrame->OfferRecovery())
        return;
    const bool restarted = RecoverRestartDocuments();
    if (!m_cmdInfo.m_strFileName.empty() && m_pMainFrame->OpenDocument(OCToPath(m_cmdInfo.m_strFileName)))
        return;
    if (!restarted || !m_pMainFrame->GetDocument())
        m_pMainFrame->NewDocument();
}

MultiDocTemplate* KendrelApp::GetDocTemplate() const
{
    return m_pMainFrame ? &m_pMainFrame->GetDocTemplate() : nullptr;
}

IdleScheduler::Passes KendrelApp::MakeIdlePasses()
{
    IdleScheduler::Passes passes;
    passes.documents = [this] { return m_pMainFrame && m_pMainFrame->IdleDocuments(); };
    passes.objectPreviews = [] {
        if (ObjectPreviewCache* cache = ObjectPreviewCache::Get())
            cache->OnIdle();
    };
    // Caches that can be made again (effect bitmaps, subsampled pictures)
    // are trimmed back under the cap once the documents have no work.
    passes.memory = [] { MemoryManager::ManageMemory(); };
    return passes;
}

bool KendrelApp::SetFocusedView(IFocusableView* view)
{
    return m_pMainFrame ? m_pMainFrame->GetFocusTracker().SetFocusedView(view) : true;
}

void KendrelApp::ClearFocusedView(IFocusableView* view)
{
    if (m_pMainFrame)
        m_pMainFrame->GetFocusTracker().ClearFocusedView(view);
}

IFocusableView* KendrelApp::GetFocusedView() const
{
    return m_pMainFrame ? m_pMainFrame->GetFocusTracker().GetFocusedView() : nullptr;
}

bool KendrelApp::OnIdle(long count)
{
    return m_idle.OnIdle(count);
}

int KendrelApp::FilterEvent(wxEvent& event)
{
    const wxEventType type = event.GetEventType();
    if (type != wxEVT_IDLE && type != wxEVT_UPDATE_UI && type != wxEVT_TIMER)
        m_idleCount = 0;
    if (SplashWnd::PreTranslateMessage(event))
        return 1;
    return -1;
}

namespace {
enum : unsigned {
    ID_APP_ABOUT = 57664, ID_HELP = 57670, ID_HELP_2 = 40734, ID_CHECK_UPDATE = 40733, ID_UPLOAD_SUPPORT = 40736,
    ID_MAINTAIN_WEBSITE = 40512, ID_IMPORT_WEB_PAGE = 40510, ID_IMPORT_WEB_PAGE_RUN = 40511, ID_FILE_NEW = 57600,
    ID_NEW_DOCUMENT = 40514, ID_STARTUP_WIZARD = 40542, ID_BROADCAST = 33058,
};
} // namespace

bool KendrelApp::OnAppCommand(unsigned commandId)
{
    switch (commandId) {
    case ID_APP_ABOUT:
        OnAppAbout();
        return true;
    case ID_FILE_NEW:
        OnFileNew();
        return true;
    case ID_NEW_DOCUMENT:
        OnNewDocument();
        return true;
    case ID_STARTUP_WIZARD:
        OnStartupWizard();
        return true;
    case ID_IMPORT_WEB_PAGE:
        if (m_pMainFrame && !m_pMainFrame->GetDocument())
            OnNewDocument();
        if (m_pMainFrame)
            m_pMainFrame->CallAfter([frame = m_pMainFrame.get()] { frame->RunCommand(ID_IMPORT_WEB_PAGE_RUN); });
        return true;
    default:
        break;
    }
    if (commandId >= OnlineResources::kFirstCommand && commandId <= OnlineResources::kLastCommand) {
        if (const OnlineResource* entry = m_onlineResources.ForCommand(commandId))
            wxLaunchDefaultBrowser(wxString(entry->url));
        return true;
    }
    return false;
}

bool KendrelApp::OnUpdateAppCommand(unsigned commandId, wxUpdateUIEvent& event)
{
    switch (commandId) {
    case ID_APP_ABOUT:
    case ID_STARTUP_WIZARD:
    case ID_IMPORT_WEB_PAGE:
        event.Enable(true);
        return true;
    case ID_HELP:
    case ID_HELP_2:
    case ID_CHECK_UPDATE:
    case ID_UPLOAD_SUPPORT:
    case ID_MAINTAIN_WEBSITE:
        // Help pages, the update service, support upload and server
        // maintenance are not part of this build.
        event.Enable(false);
        return true;
    default:
        break;
    }
    if (commandId >= OnlineResources::kFirstCommand && commandId <= OnlineResources::kLastCommand) {
        event.Enable(m_onlineResources.ForCommand(commandId) != nullptr);
        return true;
    }
    return false;
}

void KendrelApp::OnFileNew()
{
    if (GetUseStartupWizard())
        OnStartupWizard();
    else
        OnNewDocument();
}

void KendrelApp::OnNewDocument()
{
    if (CMainFrame* frame = m_pMainFrame ? m_pMainFrame.get() : dynamic_cast<CMainFrame*>(GetTopWindow()))
        frame->NewDocument();
}

void KendrelApp::OnStartupWizard()
{
    // The start-up wizard is not part of this build: its plain choice, a blank site.
    OnNewDocument();
}

void KendrelApp::OnAppAbout()
{
    AboutDlg about(GetTopWindow());
    about.ShowModal();
}

void KendrelApp::LoadOnlineResources()
{
    if (const OCRegistry* install = OCAppRegistry::Instance().GetRegistry(2))
        m_onlineResources.Load(*install);
}

bool KendrelApp::GetUseStartupWizard()
{
    return OnlineResources::GetUseStartupWizard(OCAppRegistry::Instance().GetRegistry(0));
}

void KendrelApp::SetUseStartupWizard(bool use)
{
    OnlineResources::SetUseStartupWizard(OCAppRegistry::Instance().GetRegistry(0), use);
}

std::wstring KendrelApp::DoIt(const std::wstring&)
{
    // No page view to run the request on.
    wxMessageBox(AppText(2272), AppText(35000), wxOK | wxICON_INFORMATION);
    return {};
}

void KendrelApp::EnableAllFrames(bool enable, wxWindow* exceptWindow)
{
    FrameDisabler::EnableAll(m_pMainFrame.get(), enable, exceptWindow);
}

bool KendrelApp::PumpPendingMessages()
{
    bool any = false;
    while (Pending()) {
        any = true;
        Dispatch();
    }
    return any;
}

void KendrelApp::SaveRestartDocuments()
{
    OCRegistry* user = OCAppRegistry::Instance().GetRegistry(0);
    if (!user)
        return;
    FrameRestartSession session(m_pMainFrame.get());
    RestartData(*user).SaveRestartDocuments(session);
}

bool KendrelApp::RecoverRestartDocuments()
{
    OCRegistry* user = OCAppRegistry::Instance().GetRegistry(0);
    if (!user)
        return false;
    FrameRestartSession session(m_pMainFrame.get());
    return RestartData(*user).RecoverRestartDocuments(session);
}

void KendrelApp::SeedRecentFilesWithSamples()
{
    OCRegistry* user = OCAppRegistry::Instance().GetRegistry(0);
    const OCRegistry* install = OCAppRegistry::Instance().GetRegistry(2);
    if (!user || !install)
        return;
    const SampleDocuments samples(OCToPath(install->GetString(L"Directories", L"SamplesDir")),
                                  OCVersionString::Expand(L"%=FileExtensionDocument%"));
    RecentFileList recent(std::clamp(user->GetInt(L"", L"Maximum File History", 100), 1, 100),
                          RecentFileList::DefaultFile());
    recent.ReadList();
    samples.SeedRecentFiles(recent); // each add is written at once
}

void KendrelApp::OnInstanceRequest(const std::vector<std::wstring>& files)
{
    if (!m_pMainFrame)
        return;
    m_pMainFrame->BringForward();
    // One document at a time: the first file named is the one opened.
    if (!files.empty())
        m_pMainFrame->OpenDocument(OCToPath(files.front()));
}

int KendrelApp::OnRun()
{
    if (m_bNothingToRun)
        return m_nExitCode;
    return wxApp::OnRun();
}

int KendrelApp::ExitInstance()
{
    TerminationSignals::Uninstall();
    SetHintBroadcaster({});
    SplashWnd::SetWanted(false);
    if (GetDocumentPrompt() == m_prompt.get())
        SetDocumentPrompt(nullptr);
    SaveSettings();
    ReleaseRecentFonts();
    // Only a run that read the user's variables writes them back.
    if (std::exchange(m_bVariablesLoaded, false))
        SaveGlobalVariables();
    if (m_bTranslationExport)
        OCTranslate::ExportTranslation(OCTranslate::DefaultFolder());
    // Only the instance that ran the window owns the export folder; a later
    // start that handed over must not empty it under the running one.
    if (m_bRanMainWindow) {
        EmptyTempExportFolder(false);
        // Every document of this run is closed: what copies remain are from
        // copies cut short or declined at start-up.
        OCAutoSave::DeleteAll(KendrelDoc::GetAutoSaveFolder());
    }
    m_singleInstance.reset();
    return wxApp::OnExit();
}
