#pragma once
// The quick-publish configuration dialog over its model: the site's address
// (with the addresses used before), the browser that shows the published
// page, and the account with its user name and password.
#include "web/export/publish/QuickPublishConfig.h"

#include <wx/dialog.h>

class wxChoice;
class wxComboBox;
class wxStaticText;
class wxTextCtrl;

class QuickPublishDlg : public wxDialog {
public:
    // The model is opened here and committed on OK; not owned.
    QuickPublishDlg(wxWindow* parent, QuickPublishConfig& config);

    // The fields into the model, and the model into the fields.
    void Store();
    void Load();

    wxComboBox* GetAddressCtrl() const { return m_address; }
    wxChoice* GetBrowserCtrl() const { return m_browser; }
    wxChoice* GetAccountCtrl() const { return m_account; }
    wxTextCtrl* GetUserCtrl() const { return m_user; }
    wxTextCtrl* GetPasswordCtrl() const { return m_password; }
    wxStaticText* GetLocationCtrl() const { return m_location; }

private:
    void OnAccount(wxCommandEvent& event);
    void OnOk(wxCommandEvent& event);

    QuickPublishConfig& m_config;
    wxComboBox* m_address;
    wxChoice* m_browser;
    wxChoice* m_account;
    wxTextCtrl* m_user;
    wxTextCtrl* m_password;
    wxStaticText* m_location;
};
