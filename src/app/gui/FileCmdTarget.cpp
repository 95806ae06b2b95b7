#include "app/gui/FileCmdTarget.h"

#include "app/gui/IPublishPrompt.h"
#include "document/core/KendrelDoc.h"
#include "platform/classlib/CCmdUI.h"
#include "platform/common/OCStringConv.h"
#include "platform/net/FTPAccountManager.h"
#include "web/export/engine/DocumentExportSettings.h"
#include "web/export/engine/SitePublisher.h"
#include "web/export/preflight/HtmlExportVerifier.h"
#include "web/export/publish/PublishFolderChoice.h"
#include "attributes/WebPageProperties.h"
#include "document/Spread.h"

#include <vector>

namespace {

// Not kept between runs: a new run publishes to the web.
unsigned g_lastPublishCommand = FileCmdTarget::ID_PUBLISH_WEB;

// The account the document last published with, else the last one used.
CFTPInfo LastAccount(const KendrelDoc& document)
{
    FTPAccountManager& manager = FTPAccountManager::Instance();
    std::vector<CFTPInfo> accounts;
    manager.LoadFTPAccountDetails(accounts);
    std::wstring name = document.GetSiteSettings().lastFtpAccount;
    if (name.empty())
        name = manager.LoadLastFTPUsed();
    for (const CFTPInfo& account : accounts)
        if (account.GetFriendlyName() == name)
            return account;
    return accounts.empty() ? CFTPInfo() : accounts.front();
}

// Keeps an account that worked in the user's list (its password only in
// the keyring, and only when asked to).
void RememberAccount(const CFTPInfo& account)
{
    if (account.GetFriendlyName().empty())
        return;
    FTPAccountManager& manager = FTPAccountManager::Instance();
    std::vector<CFTPInfo> accounts;
    manager.LoadFTPAccountDetails(accounts);
    bool replaced = false;
    for (CFTPInfo& known : accounts)
        if (known.GetFriendlyName() == account.GetFriendlyName()) {
            known = account;
            replaced = true;
        }
    if (!replaced)
        accounts.push_back(account);
    manager.SaveAccountDetails(accounts);
    manager.SaveLastFTPUsed(account.GetFriendlyName());
}

} // namespace

VT_BEGIN_MESSAGE_MAP(FileCmdTarget, CCmdTarget)
    VT_ON_COMMAND(ID_PUBLISH_SITE, OnPublishSite)
    VT_ON_UPDATE_COMMAND_UI(ID_PUBLISH_SITE, OnUpdatePublishSite)
    VT_ON_COMMAND(ID_PUBLISH_FOLDER, OnPublishFolder)
    VT_ON_UPDATE_COMMAND_UI(ID_PUBLISH_FOLDER, OnUpdateNeedsPages)
    VT_ON_COMMAND(ID_PUBLISH_FOLDER_MENU, OnPublishFolderMenu)
    VT_ON_UPDATE_COMMAND_UI(ID_PUBLISH_FOLDER_MENU, OnUpdateNeedsPages)
    VT_ON_COMMAND(ID_PUBLISH_WEB, OnPublishWeb)
    VT_ON_UPDATE_COMMAND_UI(ID_PUBLISH_WEB, OnUpdateNeedsPages)
    VT_ON_COMMAND(ID_PUBLISH_WEB_MENU, OnPublishWebMenu)
    VT_ON_UPDATE_COMMAND_UI(ID_PUBLISH_WEB_MENU, OnUpdateNeedsPages)
    VT_ON_COMMAND(ID_QUICK_PUBLISH, OnQuickPublish)
    VT_ON_UPDATE_COMMAND_UI(ID_QUICK_PUBLISH, OnUpdateNeedsPages)
    VT_ON_COMMAND(ID_QUICK_PUBLISH_2, OnQuickPublish)
    VT_ON_COMMAND(ID_QUICK_PUBLISH_MENU, OnQuickPublishMenu)
    VT_ON_UPDATE_COMMAND_UI(ID_QUICK_PUBLISH_MENU, OnUpdateNeedsPages)
    VT_ON_COMMAND(ID_QUICK_PUBLISH_CONFIG, OnQuickPublishConfig)
    VT_ON_COMMAND(ID_EXPORT_HTML, OnExportHtml)
    VT_ON_UPDATE_COMMAND_UI(ID_EXPORT_HTML, OnUpdateAlways)
    VT_ON_COMMAND(ID_PREVIEW_IN_BROWSER, OnPreview)
    VT_ON_UPDATE_COMMAND_UI(ID_PREVIEW_IN_BROWSER, OnUpdateNeedsPages)
    VT_ON_COMMAND(ID_VIEW_SITE_ONLINE, OnViewSiteOnline)
VT_END_MESSAGE_MAP()

FileCmdTarget::FileCmdTarget(std::function<KendrelDoc*()> document, IPublishPrompt* prompt)
    : m_document(std::move(document)), m_prompt(prompt)
{
}

unsigned FileCmdTarget::GetLastPublishCommand()
{
    return g_lastPublishCommand;
}

void FileCmdTarget::SetLastPublishCommand(unsigned id)
{
    g_lastPublishCommand = id;
}

KendrelDoc* FileCmdTarget::Document() const
{
    return m_document ? m_document() : nullptr;
}

bool FileCmdTarget::HasPages() const
{
    const KendrelDoc* document = Document();
    return document && document->GetSpreadCount() > 0;
}

void FileCmdTarget::OnUpdateNeedsPages(CCmdUI* ui)
{
    ui->Enable(HasPages());
}

void FileCmdTarget::OnUpdateAlways(CCmdUI* ui)
{
    ui->Enable(true);
}

void FileCmdTarget::OnUpdatePublishSite(CCmdUI* ui)
{
    ui->Enable(HasPages());
}

void FileCmdTarget::OnPublishSite()
{
    switch (g_lastPublishCommand) {
    case ID_QUICK_PUBLISH:
        QuickPublish();
        break;
    case ID_PUBLISH_WEB:
        PublishToWeb();
        break;
    default:
        PublishToFolder();
        break;
    }
}

void FileCmdTarget::OnPublishFolderMenu()
{
    g_lastPublishCommand = ID_PUBLISH_FOLDER;
    PublishToFolder();
}

void FileCmdTarget::OnPublishWebMenu()
{
    g_lastPublishCommand = ID_PUBLISH_WEB;
    PublishToWeb();
}

void FileCmdTarget::OnQuickPublishConfig()
{
    CFTPInfo account;
    if (KendrelDoc* document = Document(); document && m_prompt)
        m_prompt->ConfigureQuickPublish(*document, account);
}

void FileCmdTarget::OnQuickPublishMenu()
{
    g_lastPublishCommand = ID_QUICK_PUBLISH;
    QuickPublish();
}

namespace {

// Runs an export under the prompt's progress; the prompt's cancel stops it.
template <typename Run>
PublishResult WithProgress(IPublishPrompt& prompt, const std::wstring& title, int pages, Run run)
{
    prompt.BeginProgress(title, pages);
    PublishResult result = run([&prompt](int done, int total) { return prompt.StepProgress(done, total); });
    prompt.EndProgress();
    return result;
}

} // namespace

bool FileCmdTarget::PublishToFolder()
{
    KendrelDoc* document = Document();
    if (!document || !m_prompt || !HasPages())
        return false;
    SiteSettings& site = document->GetSiteSettings();
    // The pages by their names, as the site lists them.
    std::vector<std::wstring> pageNames;
    for (int s = 0; s < document->GetSpreadCount(); ++s) {
        Spread* spread = document->GetSpread(s);
        for (int p = 0; spread && p < spread->GetPageCount(); ++p) {
            const std::wstring& name = spread->GetWebPageProperties().GetEffectiveName();
            pageNames.push_back(name.empty() ? L"Page " + std::to_wstring(pageNames.size() + 1) : name);
        }
    }
    PublishFolderChoice choice;
    choice.folder = OCToPath(site.lastPublishFolder);
    choice.pages = {m_currentPage};
    if (!m_prompt->ChooseFolder(*document, pageNames, choice) || choice.folder.empty())
        return false;
    const std::filesystem::path folder = choice.folder;
    HTMLExportSettings settings = MakeDocumentExportSettings(*document);
    settings.pagesToWrite = choice.PagesToWrite(static_cast<int>(pageNames.size()));
    const PublishResult result =
        WithProgress(*m_prompt, L"Publishing to a folder", document->GetSpreadCount(), [&](const PublishProgress& step) {
            return PublishSiteToFolder(document, folder, settings, step);
        });
    if (result.exported)
        site.lastPublishFolder = OCFromPath(folder);
    m_prompt->ShowResult(IPublishPrompt::ResultKind::kFolder, result);
    return result.exported;
}

bool FileCmdTarget::ExportAsHtml()
{
    KendrelDoc* document = Document();
    if (!document || !m_prompt || !HasPages())
        return false;
    if (!m_prompt->EditSiteProperties(*document))
        return false;
    const auto problems = HtmlExportVerifier(document, MakeDocumentExportSettings(*document)).Run();
    if (!problems.empty() && !m_prompt->ConfirmExportProblems(problems))
        return false;
    return PublishToFolder();
}

bool FileCmdTarget::PublishToWeb()
{
    KendrelDoc* document = Document();
    if (!document || !m_prompt || !HasPages())
        return false;
    CFTPInfo account = LastAccount(*document);
    CInetUploadOptions options;
    if (!m_prompt->ChooseFtpAccount(*document, account, options))
        return false;
    const HTMLExportSettings settings = MakeDocumentExportSettings(*document);
    const PublishResult result =
        WithProgress(*m_prompt, L"Publishing to the web", document->GetSpreadCount(), [&](const PublishProgress& step) {
            return PublishSiteToWeb(document, account, options, settings, step);
        });
    if (result.exported && result.upload.Succeeded()) {
        document->GetSiteSettings().lastFtpAccount = account.GetFriendlyName();
        RememberAccount(account);
    }
    m_prompt->ShowResult(IPublishPrompt::ResultKind::kWeb, result);
    return result.exported && result.upload.Succeeded();
}

bool FileCmdTarget::QuickPublish()
{
    KendrelDoc* document = Document();
    if (!document || !m_prompt || !HasPages())
        return false;
    // An account is ready when it has a name and a password; until then the
    // quick-publish configuration is shown, and a cancel ends the command.
    CFTPInfo account = LastAccount(*document);
    while (account.GetFriendlyName().empty() || account.GetPassword().empty()) {
        if (!m_prompt->ConfigureQuickPublish(*document, account))
            return false;
    }
    const int page = m_currentPage >= 0 && m_currentPage < document->GetSpreadCount() ? m_currentPage : 0;
    const HTMLExportSettings settings = MakeDocumentExportSettings(*document);
    const PublishResult result = WithProgress(*m_prompt, L"Publishing the page", 1, [&](const PublishProgress& step) {
        return QuickPublishPages(document, account, {page}, settings, step);
    });
    m_prompt->ShowResult(IPublishPrompt::ResultKind::kWeb, result);
    return result.exported && result.upload.Succeeded();
}

bool FileCmdTarget::PreviewInBrowser()
{
    KendrelDoc* document = Document();
    if (!document || !m_prompt || !HasPages())
        return false;
    const PublishResult result = PreviewSiteInBrowser(document, MakeDocumentExportSettings(*document), m_currentPage);
    if (!result.exported || !result.warnings.IsEmpty())
        m_prompt->ShowResult(IPublishPrompt::ResultKind::kPreview, result);
    return result.exported;
}

bool FileCmdTarget::ViewSiteOnline()
{
    KendrelDoc* document = Document();
    if (!document || !m_prompt)
        return false;
    SiteSettings& site = document->GetSiteSettings();
    if (site.siteBaseUrl.empty()) {
        std::wstring address;
        if (!m_prompt->AskSiteAddress(address) || address.empty())
            return false;
        site.siteBaseUrl = address;
        document->SetModifiedFlag(true);
    }
    // Only web addresses are handed to the browser: a stored value must not
    // open a local program or file.
    const std::string url = OCToUtf8(site.siteBaseUrl);
    if (url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0) {
        m_prompt->ShowError(L"The site's address must begin with http:// or https://.");
        return false;
    }
    if (!OpenInDefaultBrowser(url)) {
        m_prompt->ShowError(L"The application was unable to launch your default web browser.");
        return false;
    }
    return true;
}
