#pragma once
// The application object: start-up, the message loop and shut-down.

#include "app/CCustomCommandLineInfo.h"
#include "app/FileNamePrompt.h"
#include "app/OnlineResources.h"
#include "app/idle/FocusedViewTracker.h"
#include "app/idle/IdleScheduler.h"

#include <wx/app.h>
#include <wx/weakref.h>

#include <memory>
#include <string>
#include <vector>

class CMainFrame;
class IIdleProcessing;
class MultiDocTemplate;
class wxUpdateUIEvent;
class KDMRUFontCollection;
class OCSingleInstance;
class WxDocumentPrompt;

class KendrelApp : public wxApp {
public:
    KendrelApp();
    ~KendrelApp() override;

    bool OnInit() override { return InitInstance(); }
    int OnRun() override;
    int OnExit() override { return ExitInstance(); }

    // Start-up; false ends the process with a failure. A start that has
    // nothing to show (a later instance that handed over, a registration
    // run, an embedded start) succeeds without a main window.
    virtual bool InitInstance();
    virtual int ExitInstance();

    void InitRegistryLocations();
    void InitUnitsAndFilters();
    void LoadSettings();
    // The program-wide modes the command line's switches ask for ("Wizard":
    // template authoring, "Template").
    void ApplyStartModes(const CCustomCommandLineInfo& info);
    // Saves the setting stores once per load; false when there was nothing
    // loaded to save.
    bool SaveSettings();
    // The recent-font list: made and read at start-up with its count, the
    // lower half of the stored list weighing less than this run's uses;
    // written at exit without the fonts this run did not use.
    void CreateRecentFonts();
    void ReleaseRecentFonts();
    // Warns once when the screen shows 256 colours or fewer.
    void WarnIfLowColourDisplay();
    // Registers the document types with the user's desktop; false when a write failed.
    bool RegisterShellFileTypes();

    // The file dialog for documents and templates; `fileName` proposes the
    // name and receives the chosen one. Without type filters the program's
    // document type is offered. True when the user confirmed.
    bool DoPromptFileName(std::wstring& fileName, unsigned titleId, long flags, bool isOpen,
                          const std::vector<FileNameFilter>* typeFilters, bool addTemplateFilter,
                          wxWindow* parent);

    CMainFrame* GetMainFrame() const { return m_pMainFrame.get(); }
    // The document template (the main frame's); null without a main frame.
    MultiDocTemplate* GetDocTemplate() const;

    // --- Idle work ---
    bool OnIdle(long count);
    // The idle passes of the running program, in their order.
    IdleScheduler::Passes MakeIdlePasses();
    void AddIdleHandler(IIdleProcessing* handler) { m_idle.AddIdleHandler(handler); }
    void RemoveIdleHandler(IIdleProcessing* handler) { m_idle.RemoveIdleHandler(handler); }
    // The main frame keeps which of its views has the focus.
    bool SetFocusedView(IFocusableView* view);
    void ClearFocusedView(IFocusableView* view);
    IFocusableView* GetFocusedView() const;

    // --- Application commands: those that need no document or span them ---
    // True when the application handled the command.
    bool OnAppCommand(unsigned commandId);
    // True when the application decided the item's state.
    bool OnUpdateAppCommand(unsigned commandId, wxUpdateUIEvent& event);
    void OnFileNew();
    void OnNewDocument();
    void OnStartupWizard();
    void OnAppAbout();
    void LoadOnlineResources();
    const OnlineResources& GetOnlineResources() const { return m_onlineResources; }
    static bool GetUseStartupWizard();
    static void SetUseStartupWizard(bool use);
    // Runs a "Do it for me" request on the active page view; empty without one.
    std::wstring DoIt(const std::wstring& text);
    // Enables or disables every document window and the main window but one.
    void EnableAllFrames(bool enable, wxWindow* exceptWindow);
    // Handles the events waiting; false when there were none.
    bool PumpPendingMessages();

    // --- Restart data and samples ---
    void SaveRestartDocuments();
    bool RecoverRestartDocuments();
    void SeedRecentFilesWithSamples();

    const CCustomCommandLineInfo& GetCommandLineInfo() const { return m_cmdInfo; }

    bool m_bStartupChecksDone = false;
    bool m_bWizardMode = false;
    bool m_bTemplateMode = false;
    bool m_bRegressionMode = false;
    int m_nSmartObjectType = 1;
    int m_nEcommEnableType = 1;
    int m_nEcommConfigType = 0;
    int m_nGlimmoraType = 1;
    bool m_bHostingEnabled = false;
    bool m_bSettingsLoaded = false;
    bool m_bPanoseOpen = false;
    bool m_bTranslationExport = false;
    std::wstring m_strOvwHost;
    int m_nPreviewPages = 0;

private:
    std::vector<std::wstring> Arguments() const;
    void ReadInstallationSettings();
    void OnInstanceRequest(const std::vector<std::wstring>& files);
    // The document named on the command line, else recovered work, else a
    // new document.
    void OpenFirstDocument();
    int FilterEvent(wxEvent& event) override;

    CCustomCommandLineInfo m_cmdInfo;
    std::unique_ptr<OCSingleInstance> m_singleInstance;
    std::unique_ptr<KDMRUFontCollection> m_recentFonts;
    std::unique_ptr<WxDocumentPrompt> m_prompt;
    wxWeakRef<CMainFrame> m_pMainFrame; // clears itself when the window goes
    IdleScheduler m_idle;
    OnlineResources m_onlineResources;
    long m_idleCount = 0;
    // Step 14 wanted a settings reset (the installation changed or Ctrl was held).
    bool m_bResetWanted = false;
    bool m_bRanMainWindow = false;
    bool m_bVariablesLoaded = false;
    bool m_bNothingToRun = false;
    int m_nExitCode = 0;
};

// The running application object; null when the toolkit runs another (tests).
inline KendrelApp* GetKendrelApp()
{
    return dynamic_cast<KendrelApp*>(wxApp::GetInstance());
}
