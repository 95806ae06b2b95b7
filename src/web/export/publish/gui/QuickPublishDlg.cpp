#include "web/export/publish/gui/QuickPublishDlg.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

// Asked when the account's web address and the typed one differ.
bool ConfirmMismatch(const std::wstring& accountUrl, const std::wstring& siteUrl)
{
    return wxMessageBox(wxString(L"The account publishes to " + accountUrl + L", but the site's address is " +
                                 siteUrl + L".\nUse the site's address anyway?"),
                        "Quick Publish", wxYES_NO | wxICON_QUESTION) == wxYES;
}

} // namespace

QuickPublishDlg::QuickPublishDlg(wxWindow* parent, QuickPublishConfig& config)
    : wxDialog(parent, wxID_ANY, "Quick Publish Configuration"), m_config(config)
{
    m_config.Open();
    auto* grid = new wxFlexGridSizer(2, 6, 8);
    grid->AddGrowableCol(1);
    auto label = [&](const wxString& text) {
        grid->Add(new wxStaticText(this, wxID_ANY, text), 0, wxALIGN_CENTER_VERTICAL);
    };
    label("Site &address:");
    m_address = new wxComboBox(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(320, -1));
    grid->Add(m_address, 1, wxEXPAND);
    label("&Browser:");
    m_browser = new wxChoice(this, wxID_ANY);
    grid->Add(m_browser, 1, wxEXPAND);
    label("&Account:");
    m_account = new wxChoice(this, wxID_ANY);
    grid->Add(m_account, 1, wxEXPAND);
    label("&User name:");
    m_user = new wxTextCtrl(this, wxID_ANY);
    grid->Add(m_user, 1, wxEXPAND);
    label("&Password:");
    m_password = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxTE_PASSWORD);
    grid->Add(m_password, 1, wxEXPAND);
    label("Publishes to:");
    m_location = new wxStaticText(this, wxID_ANY, wxEmptyString);
    grid->Add(m_location, 1, wxEXPAND);
    for (const std::wstring& entry : m_config.GetHistory())
        m_address->Append(wxString(entry));
    for (const std::wstring& browser : m_config.GetBrowsers())
        m_browser->Append(wxString(browser));
    for (const CFTPInfo& account : m_config.GetAccounts())
        m_account->Append(wxString(account.GetFriendlyName()));
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(grid, 0, wxEXPAND | wxALL, 10);
    column->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, 10);
    SetSizerAndFit(column);
    Load();
    m_account->Bind(wxEVT_CHOICE, &QuickPublishDlg::OnAccount, this);
    Bind(wxEVT_BUTTON, &QuickPublishDlg::OnOk, this, wxID_OK);
}

void QuickPublishDlg::Load()
{
    m_address->SetValue(wxString(m_config.siteUrl));
    m_browser->SetSelection(m_config.selectedBrowser);
    m_account->SetSelection(m_config.selectedAccount);
    m_account->Enable(m_config.accountsEnabled);
    m_user->SetValue(wxString(m_config.userName));
    m_password->SetValue(wxString(m_config.password));
    m_password->Enable(m_config.passwordEnabled);
    m_location->SetLabel(wxString(m_config.accountLocation));
}

void QuickPublishDlg::Store()
{
    m_config.siteUrl = m_address->GetValue().ToStdWstring();
    m_config.selectedBrowser = m_browser->GetSelection();
    m_config.userName = m_user->GetValue().ToStdWstring();
    m_config.password = m_password->GetValue().ToStdWstring();
}

void QuickPublishDlg::OnAccount(wxCommandEvent&)
{
    Store();
    m_config.SelectAccount(m_account->GetSelection());
    Load();
}

void QuickPublishDlg::OnOk(wxCommandEvent& event)
{
    Store();
    if (m_config.Commit(ConfirmMismatch)) {
        event.Skip();
        return;
    }
    Load();
}
