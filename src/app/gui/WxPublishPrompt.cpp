#include "app/gui/WxPublishPrompt.h"

#include "platform/common/OCStringConv.h"
#include "platform/net/CFTPInfo.h"
#include "platform/net/CInetUploadOptions.h"
#include "web/export/engine/SitePublisher.h"
#include "web/export/preflight/HtmlExportVerifier.h"
#include "web/export/publish/DocQuickPublishSite.h"
#include "web/export/publish/gui/HTMLExportFolderDlg.h"
#include "web/export/publish/gui/QuickPublishDlg.h"
#include "web/site/urls/WebBrowsers.h"
#include "platform/net/FTPAccountManager.h"
#include "platform/system/OCAppRegistry.h"
#include "web/export/properties/gui/SiteExportPropertiesDlg.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dialog.h>
#include <wx/dirdlg.h>
#include <wx/msgdlg.h>
#include <wx/progdlg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/textdlg.h>

namespace {

const wchar_t* UploadStatusText(CFtpUpdateResult::Status status)
{
    switch (status) {
    case CFtpUpdateResult::Status::kOk:
        return L"The site was uploaded.";
    case CFtpUpdateResult::Status::kCancelled:
        return L"The upload was cancelled.";
    case CFtpUpdateResult::Status::kLoginDenied:
        return L"The server did not accept the user name or password.";
    case CFtpUpdateResult::Status::kBadAddress:
        return L"The server's address is not valid.";
    case CFtpUpdateResult::Status::kUntrustedServer:
        return L"The server could not be trusted: its key is not the account's server key, or the system does "
               L"not know it. Nothing was sent.";
    case CFtpUpdateResult::Status::kForeignManifest:
        return L"The folder on the server holds a site this program did not publish; nothing was changed.";
    case CFtpUpdateResult::Status::kFailed:
        break;
    }
    return L"The upload failed.";
}

} // namespace

WxPublishPrompt::WxPublishPrompt(wxWindow* parent) : m_parent(parent) {}

WxPublishPrompt::~WxPublishPrompt() = default;

bool WxPublishPrompt::ChooseFolder(KendrelDoc& document, const std::vector<std::wstring>&,
                                   PublishFolderChoice& choice)
{
    // The dialog names the pages itself and keeps the folders published to.
    const int currentPage = choice.pages.empty() ? -1 : choice.pages.front();
    HTMLExportFolderDlg dialog(m_parent, document, currentPage, OCAppRegistry::Instance().GetRegistry(0));
    if (dialog.ShowModal() != wxID_OK)
        return false;
    choice = dialog.GetChoice();
    return true;
}

bool WxPublishPrompt::ChooseFtpAccount(KendrelDoc&, CFTPInfo& account, CInetUploadOptions& options)
{
    wxDialog dialog(m_parent, wxID_ANY, "Publish to Web");
    auto* grid = new wxFlexGridSizer(2, 6, 8);
    grid->AddGrowableCol(1);
    auto field = [&](const wxString& label, const std::wstring& value, long style = 0) {
        grid->Add(new wxStaticText(&dialog, wxID_ANY, label), 0, wxALIGN_CENTER_VERTICAL);
        auto* text = new wxTextCtrl(&dialog, wxID_ANY, wxString(value), wxDefaultPosition, wxSize(280, -1), style);
        grid->Add(text, 1, wxEXPAND);
        return text;
    };
    wxTextCtrl* name = field("Account &name:", account.GetFriendlyName());
    wxTextCtrl* server = field("&Server (ftp://, ftps://, sftp://):", account.GetServer());
    wxTextCtrl* user = field("&User name:", account.GetUsername());
    wxTextCtrl* password = field("&Password:", account.GetPassword(), wxTE_PASSWORD);
    wxTextCtrl* folder = field("&Folder:", account.GetSubFolder());
    wxTextCtrl* url = field("Site &address:", account.GetHttpUrl());
    wxTextCtrl* serverKey = field("Server &key (SHA-256):", account.GetServerKey());
    wxTextCtrl* keyFile = field("SFTP key &file:", account.GetKeyFile());
    auto* keep = new wxCheckBox(&dialog, wxID_ANY, "&Remember the password in the keyring");
    keep->SetValue(account.GetSavePassword());
    auto* changed = new wxCheckBox(&dialog, wxID_ANY, "Upload only &changed files");
    changed->SetValue(options.incremental);
    auto* remove = new wxCheckBox(&dialog, wxID_ANY, "&Delete files this program published that the site no longer has");
    remove->SetValue(options.deleteUnused);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(grid, 0, wxEXPAND | wxALL, 10);
    for (wxCheckBox* box : {keep, changed, remove})
        column->Add(box, 0, wxLEFT | wxRIGHT | wxBOTTOM, 10);
    column->Add(dialog.CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, 10);
    dialog.SetSizerAndFit(column);
    if (dialog.ShowModal() != wxID_OK)
        return false;
    account.SetFriendlyName(name->GetValue().ToStdWstring());
    account.SetServer(server->GetValue().ToStdWstring());
    account.SetUsername(user->GetValue().ToStdWstring());
    account.SetPassword(password->GetValue().ToStdWstring());
    account.SetSubFolder(folder->GetValue().ToStdWstring());
    account.SetHttpUrl(url->GetValue().ToStdWstring());
    account.SetServerKey(serverKey->GetValue().ToStdWstring());
    account.SetKeyFile(keyFile->GetValue().ToStdWstring());
    account.SetSavePassword(keep->GetValue());
    options.incremental = changed->GetValue();
    options.deleteUnused = remove->GetValue();
    return true;
}

bool WxPublishPrompt::AskSiteAddress(std::wstring& address)
{
    wxTextEntryDialog dialog(m_parent,
                             "Enter the URL of your site. This URL will also be used when, for example, creating "
                             "absolute links to your site.",
                             "Site address", wxString(address));
    if (dialog.ShowModal() != wxID_OK)
        return false;
    address = dialog.GetValue().ToStdWstring();
    return true;
}

bool WxPublishPrompt::ConfigureQuickPublish(KendrelDoc& document, CFTPInfo& account)
{
    DocQuickPublishSite site(document);
    std::vector<std::wstring> browsers, commands;
    ListInstalledBrowsers(browsers, commands);
    QuickPublishConfig config(site, FTPAccountManager::Instance(), OCAppRegistry::Instance().GetRegistry(0),
                              std::move(browsers));
    QuickPublishDlg dialog(m_parent, config);
    if (dialog.ShowModal() != wxID_OK)
        return false;
    site.StoreChosenAccount();
    if (const CFTPInfo* chosen = site.GetFTPAccount())
        account = *chosen;
    return true;
}

bool WxPublishPrompt::EditSiteProperties(KendrelDoc& document)
{
    return RunSiteExportPropertiesDlg(m_parent, document);
}

std::wstring WxPublishPrompt::DescribeProblems(const std::vector<HtmlExportProblem>& problems)
{
    std::wstring text;
    for (const HtmlExportProblem& problem : problems)
        text += L"- " + problem.text + L"\n";
    return text + L"\nThere are some problems with your HTML export. Do you wish to proceed?";
}

bool WxPublishPrompt::ConfirmExportProblems(const std::vector<HtmlExportProblem>& problems)
{
    return wxMessageBox(wxString(DescribeProblems(problems)), "Export as HTML", wxYES_NO | wxICON_QUESTION,
                        m_parent) == wxYES;
}

void WxPublishPrompt::BeginProgress(const std::wstring& title, int total)
{
    m_progress = std::make_unique<wxProgressDialog>(wxString(title), "Preparing...", std::max(total, 1), m_parent,
                                                    wxPD_APP_MODAL | wxPD_CAN_ABORT | wxPD_AUTO_HIDE |
                                                        wxPD_ELAPSED_TIME);
}

bool WxPublishPrompt::StepProgress(int done, int total)
{
    if (!m_progress)
        return true;
    if (total > 0 && total != m_progress->GetRange())
        m_progress->SetRange(total);
    const int value = std::min(std::max(done, 0), m_progress->GetRange() - 1);
    return m_progress->Update(value, wxString::Format("Page %d of %d", std::min(done + 1, total), total));
}

void WxPublishPrompt::EndProgress()
{
    m_progress.reset();
}

std::wstring WxPublishPrompt::DescribeResult(ResultKind kind, const PublishResult& result)
{
    std::wstring text;
    if (!result.exported)
        text = L"The site was not published.";
    else if (kind == ResultKind::kWeb)
        text = UploadStatusText(result.upload.status);
    else
        text = L"The site was published: " + std::to_wstring(result.writtenFiles.size()) + L" files written.";
    if (kind == ResultKind::kWeb && !result.upload.error.empty())
        text += L"\n" + OCFromUtf8(result.upload.error);
    if (kind == ResultKind::kWeb && !result.upload.serverKey.empty())
        text += L"\nThe server offered the key SHA256:" + OCFromUtf8(result.upload.serverKey) +
                L". When its administrator confirms it, enter it as the account's server key.";
    if (!result.warnings.IsEmpty()) {
        text += L"\n\nWarnings:";
        for (const WebExportWarning& warning : result.warnings.GetWarnings())
            text += L"\n- " + warning.text;
    }
    return text;
}

void WxPublishPrompt::ShowResult(ResultKind kind, const PublishResult& result)
{
    const std::wstring text = DescribeResult(kind, result);
    const bool canView = result.exported && kind == ResultKind::kFolder && !result.startPage.empty();
    if (!canView) {
        wxMessageBox(wxString(text), "Web Site Publishing",
                     wxOK | (result.exported ? wxICON_INFORMATION : wxICON_WARNING), m_parent);
        return;
    }
    wxMessageDialog dialog(m_parent, wxString(text), "Web Site Publishing", wxYES_NO | wxICON_INFORMATION);
    dialog.SetYesNoLabels("&View in Browser", "&Close");
    if (dialog.ShowModal() == wxID_YES && !OpenInDefaultBrowser("file://" + result.startPage.string()))
        ShowError(L"The application was unable to launch your default web browser.");
}

void WxPublishPrompt::ShowError(const std::wstring& text)
{
    wxMessageBox(wxString(text), "Web Site Publishing", wxOK | wxICON_WARNING, m_parent);
}
