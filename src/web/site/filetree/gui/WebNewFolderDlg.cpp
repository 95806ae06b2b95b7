#include "web/site/filetree/gui/WebNewFolderDlg.h"

#include "platform/common/OCResString.h"

#include <wx/button.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

WebNewFolderDlg::WebNewFolderDlg(wxWindow* parent, const std::wstring& name)
    : wxDialog(parent, wxID_ANY, L"New Folder")
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(new wxStaticText(this, wxID_ANY, L"Enter the name of the new folder:"), 0, wxALL, 8);
    m_name = new wxTextCtrl(this, wxID_ANY, name);
    sizer->Add(m_name, 0, wxEXPAND | wxLEFT | wxRIGHT, 8);
    sizer->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, 8);
    SetSizerAndFit(sizer);
    m_name->SetFocus();
    m_name->SelectAll();
    Bind(wxEVT_BUTTON, &WebNewFolderDlg::OnOk, this, wxID_OK);
}

std::wstring WebNewFolderDlg::GetFolderName() const
{
    return m_name->GetValue().ToStdWstring();
}

std::wstring WebNewFolderDlg::CheckInput() const
{
    return GetFolderName().empty() ? OCResString::TextOr(6520, L"Enter a name for the new folder") : std::wstring();
}

void WebNewFolderDlg::OnOk(wxCommandEvent&)
{
    if (const std::wstring problem = CheckInput(); !problem.empty()) {
        wxMessageBox(problem, GetTitle(), wxOK | wxICON_WARNING, this);
        m_name->SetFocus();
        return;
    }
    EndModal(wxID_OK);
}
