#include "app/gui/CMainFrame.h"

#include "app/gui/FileCmdTarget.h"
#include "app/gui/KendrelApp.h"
#include "app/gui/WaitDialog.h"
#include "app/gui/WxPublishPrompt.h"
#include "document/core/AdjustImageThreadManager.h"
#include "document/core/IDocumentPrompt.h"
#include "document/core/KendrelDoc.h"
#include "platform/common/OCAutoSave.h"
#include "platform/common/OCFormatString.h"
#include "platform/common/OCResString.h"
#include "platform/common/OCStringConv.h"
#include "platform/system/OCAppRegistry.h"
#include "platform/classlib/CCmdUI.h"
#include "platform/gui/OUICommandRouter.h"

#include <wx/filedlg.h>
#include <wx/menu.h>

namespace {
// Ids the program's command tables use; the toolkit's stock ids lie outside.
constexpr int kFirstCommandId = 0x8000;
constexpr int kLastCommandId = 0xDFFF;
// The recent-file items, one id each.
constexpr int kMaxRecent = 9;
// How often the automatic copy is looked at; the document decides whether
// one is due.
constexpr int kAutoSaveTickMs = 5000;

std::wstring Res(unsigned id)
{
    return OCResString(id).AsCString();
}

OCRegistry* UserRegistry()
{
    return OCAppRegistry::Instance().GetRegistry(0);
}

} // namespace

CMainFrame::CMainFrame(const wxString& title)
    : wxFrame(nullptr, wxID_ANY, title, wxDefaultPosition, wxSize(1024, 720)), m_recent(4)
{
    SetName("MainFrame");
    if (const OCRegistry* user = UserRegistry())
        m_recent.ReadList(*user);
    CreateMenus();
    m_publishPrompt = std::make_unique<WxPublishPrompt>(this);
    m_fileCommands = std::make_unique<FileCmdTarget>([this] { return m_document.get(); }, m_publishPrompt.get());
    m_router = std::make_unique<OUICommandRouter>(this, m_fileCommands.get(), kFirstCommandId, kLastCommandId);
    Bind(wxEVT_CLOSE_WINDOW, &CMainFrame::OnCloseWindow, this);
    m_autoSaveTimer.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { AutoSaveTick(); });
    m_autoSaveTimer.Start(kAutoSaveTickMs);
    // Background work of the document, one slice per idle pass.
    Bind(wxEVT_IDLE, [this](wxIdleEvent& event) {
        if (m_document && m_document->IdleStep(false))
            event.RequestMore();
        event.Skip();
    });
    // A picture adjustment that ended is delivered on this thread.
    GetAdjustImageThread().SetPoster([](int jobId) {
        if (wxTheApp)
            wxTheApp->CallAfter([jobId] { GetAdjustImageThread().Deliver(jobId); });
    });
    WaitDialog::InstallAsAdjustImageWaiter(this);
}

CMainFrame::~CMainFrame()
{
    m_autoSaveTimer.Stop();
    GetAdjustImageThread().SetPoster({});
    WaitDialog::UninstallAdjustImageWaiter();
}

void CMainFrame::CreateMenus()
{
    auto* file = new wxMenu;
    file->Append(wxID_NEW, "&New\tCtrl+N");
    file->Append(wxID_OPEN, "&Open...\tCtrl+O");
    file->Append(wxID_CLOSE, "&Close\tCtrl+W");
    file->AppendSeparator();
    file->Append(wxID_SAVE, "&Save\tCtrl+S");
    file->Append(wxID_SAVEAS, "Save &As...\tCtrl+Shift+S");
    file->AppendSeparator();
    AppendCommand(file, FileCmdTarget::ID_PREVIEW_IN_BROWSER, "Pre&view in Browser\tCtrl+Shift+P");
    AppendCommand(file, FileCmdTarget::ID_PUBLISH_FOLDER, "Publish to &Disk Folder...\tF5");
    AppendCommand(file, FileCmdTarget::ID_PUBLISH_WEB, "Publish to &Web...\tCtrl+F5");
    AppendCommand(file, FileCmdTarget::ID_QUICK_PUBLISH, "&Quick Publish to Web...\tF12");
    AppendCommand(file, FileCmdTarget::ID_EXPORT_HTML, "&Export as HTML...");
    AppendCommand(file, FileCmdTarget::ID_VIEW_SITE_ONLINE, "&View site online");
    file->AppendSeparator();
    m_recentMenu = new wxMenu;
    file->AppendSubMenu(m_recentMenu, "Recent &Files");
    file->AppendSeparator();
    file->Append(wxID_EXIT, "E&xit\tCtrl+Q");
    auto* bar = new wxMenuBar;
    bar->Append(file, "&File");
    SetMenuBar(bar);
    RebuildRecentMenu();

    Bind(wxEVT_MENU, [this](wxCommandEvent&) { Close(); }, wxID_EXIT);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { NewDocument(); }, wxID_NEW);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { OpenWithDialog(); }, wxID_OPEN);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { SaveDocument(); }, wxID_SAVE);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { SaveDocumentAs(); }, wxID_SAVEAS);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) {
        if (CloseDocument())
            NewDocument();
    }, wxID_CLOSE);
    Bind(wxEVT_MENU, [this](wxCommandEvent& event) {
        const size_t index = static_cast<size_t>(event.GetId() - wxID_FILE1);
        if (index < m_recent.GetPaths().size())
            OpenDocument(m_recent.GetPaths()[index]);
    }, wxID_FILE1, wxID_FILE1 + kMaxRecent - 1);
}

int CMainFrame::MenuIdOf(unsigned commandId)
{
    // Above the toolkit's stock ids (up to 5999) and below its limit.
    constexpr int kFirstMenuId = 6000;
    return kFirstMenuId + static_cast<int>(commandId) - kFirstCommandId;
}

void CMainFrame::AppendCommand(wxMenu* menu, unsigned commandId, const wxString& text)
{
    const int menuId = MenuIdOf(commandId);
    menu->Append(menuId, text);
    Bind(wxEVT_MENU, [this, commandId](wxCommandEvent&) { m_fileCommands->DoCommand(commandId); }, menuId);
    Bind(wxEVT_UPDATE_UI, [this, commandId](wxUpdateUIEvent& event) {
        CCmdUI ui(commandId);
        ui.DoUpdate(m_fileCommands.get(), true);
        OUICommandRouter::Apply(ui, event);
    }, menuId);
}

void CMainFrame::RebuildRecentMenu()
{
    if (!m_recentMenu)
        return;
    while (m_recentMenu->GetMenuItemCount() > 0)
        m_recentMenu->Destroy(m_recentMenu->FindItemByPosition(0));
    const auto& paths = m_recent.GetPaths();
    for (size_t i = 0; i < paths.size() && i < kMaxRecent; ++i)
        m_recentMenu->Append(wxID_FILE1 + static_cast<int>(i),
                             wxString::Format("&%zu %s", i + 1, wxString(paths[i].filename().wstring())),
                             wxString(paths[i].wstring()));
}

void CMainFrame::AddToRecent(const std::filesystem::path& path)
{
    m_recent.Add(path);
    if (OCRegistry* user = UserRegistry())
        m_recent.WriteList(*user);
    RebuildRecentMenu();
}

void CMainFrame::SetCommandTarget(CCmdTarget* target)
{
    m_fileCommands->SetNextCmdTarget(target);
}

void CMainFrame::BringForward()
{
    if (IsIconized())
        Iconize(false);
    Show();
    Raise();
    RequestUserAttention();
}

wxString CMainFrame::MakeTitle() const
{
    const wxString product = Res(35000);
    if (!m_document)
        return product;
    return wxString(m_document->GetFrameTitle()) + " - " + product;
}

void CMainFrame::UpdateTitle()
{
    SetTitle(MakeTitle());
}

bool CMainFrame::CloseDocument()
{
    if (!m_document)
        return true;
    if (m_document->IsModified()) {
        const std::wstring question = L"Save changes to " + m_document->GetTitle() + L"?";
        const int answer = DocumentPrompt().AskYesNoCancel(question);
        if (answer < 0)
            return false;
        if (answer > 0 && !m_document->DoFileSave())
            return false;
    }
    m_document.reset();
    UpdateTitle();
    return true;
}

bool CMainFrame::NewDocument()
{
    if (!CloseDocument())
        return false;
    m_document = std::make_unique<KendrelDoc>();
    m_document->OnNewDocument();
    UpdateTitle();
    return true;
}

bool CMainFrame::OpenDocument(const std::filesystem::path& path)
{
    // The new document is read aside: a file that does not open leaves the
    // current document as it was.
    auto document = std::make_unique<KendrelDoc>();
    if (!document->OnOpenDocument(path)) {
        m_recent.Remove(path);
        if (OCRegistry* user = UserRegistry())
            m_recent.WriteList(*user);
        RebuildRecentMenu();
        return false;
    }
    if (!CloseDocument())
        return false;
    m_document = std::move(document);
    AddToRecent(path);
    UpdateTitle();
    return true;
}

bool CMainFrame::OpenWithDialog()
{
    std::wstring name;
    KendrelApp* app = GetKendrelApp();
    if (!app || !app->DoPromptFileName(name, 0xF000, wxFD_FILE_MUST_EXIST, true, nullptr, false, this))
        return false;
    return OpenDocument(OCToPath(name));
}

bool CMainFrame::SaveDocument()
{
    if (!m_document)
        return false;
    const bool ok = m_document->DoFileSave();
    if (ok)
        AddToRecent(m_document->GetPathName());
    UpdateTitle();
    return ok;
}

bool CMainFrame::SaveDocumentAs()
{
    if (!m_document)
        return false;
    const bool ok = m_document->DoSave({}, true);
    if (ok)
        AddToRecent(m_document->GetPathName());
    UpdateTitle();
    return ok;
}

bool CMainFrame::OfferRecovery()
{
    const auto found = OCAutoSave::FindRecoverable(KendrelDoc::GetAutoSaveFolder());
    bool recovered = false;
    // One document at a time: copies after the one recovered wait for the
    // next start rather than being thrown away unasked.
    for (const OCAutoSave::Recoverable& copy : found) {
        if (recovered)
            break;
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
        if (!CloseDocument())
            continue;
        m_document = std::move(document);
        // The recovered work is at once in a copy of its own.
        m_document->AutoSaveNow();
        OCAutoSave::Discard(copy.copy);
        recovered = true;
        UpdateTitle();
    }
    return recovered;
}

void CMainFrame::AutoSaveTick()
{
    if (m_document && m_document->AutoSaveIfDue())
        UpdateTitle();
}

void CMainFrame::OnCloseWindow(wxCloseEvent& event)
{
    if (!CloseDocument() && event.CanVeto()) {
        event.Veto();
        return;
    }
    event.Skip();
}
