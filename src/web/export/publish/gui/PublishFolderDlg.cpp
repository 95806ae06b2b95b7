#include "web/export/publish/gui/PublishFolderDlg.h"

#include <wx/button.h>
#include <wx/checklst.h>
#include <wx/dirdlg.h>
#include <wx/msgdlg.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

PublishFolderDlg::PublishFolderDlg(wxWindow* parent, const std::vector<std::wstring>& pageNames,
                                   const PublishFolderChoice& choice)
    : wxDialog(parent, wxID_ANY, "Publish To Disk Folder")
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(new wxStaticText(this, wxID_ANY, "Publish the site to this &folder:"), 0, wxLEFT | wxRIGHT | wxTOP, 10);
    auto* folderRow = new wxBoxSizer(wxHORIZONTAL);
    m_folder = new wxTextCtrl(this, wxID_ANY, wxString(choice.folder.wstring()), wxDefaultPosition, wxSize(360, -1));
    auto* browse = new wxButton(this, wxID_ANY, "&Browse...");
    folderRow->Add(m_folder, 1, wxEXPAND | wxRIGHT, 6);
    folderRow->Add(browse, 0);
    column->Add(folderRow, 0, wxEXPAND | wxALL, 10);
    m_all = new wxRadioButton(this, wxID_ANY, "Publish &all pages", wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    m_chosen = new wxRadioButton(this, wxID_ANY, "Publish &these pages:");
    wxArrayString names;
    for (const std::wstring& name : pageNames)
        names.Add(wxString(name));
    m_pages = new wxCheckListBox(this, wxID_ANY, wxDefaultPosition, wxSize(-1, 160), names);
    for (int page : choice.pages)
        if (page >= 0 && page < static_cast<int>(pageNames.size()))
            m_pages->Check(static_cast<unsigned>(page));
    (choice.allPages ? m_all : m_chosen)->SetValue(true);
    column->Add(m_all, 0, wxLEFT | wxRIGHT, 10);
    column->Add(m_chosen, 0, wxLEFT | wxRIGHT | wxTOP, 10);
    column->Add(m_pages, 1, wxEXPAND | wxALL, 10);
    column->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, 10);
    SetSizerAndFit(column);
    UpdatePages();
    browse->Bind(wxEVT_BUTTON, &PublishFolderDlg::OnBrowse, this);
    m_all->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { UpdatePages(); });
    m_chosen->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { UpdatePages(); });
    Bind(wxEVT_BUTTON, &PublishFolderDlg::OnOk, this, wxID_OK);
}

void PublishFolderDlg::UpdatePages()
{
    m_pages->Enable(m_chosen->GetValue());
}

PublishFolderChoice PublishFolderDlg::GetChoice() const
{
    PublishFolderChoice choice;
    choice.folder = std::filesystem::path(m_folder->GetValue().ToStdWstring());
    choice.allPages = m_all->GetValue();
    for (unsigned i = 0; i < m_pages->GetCount(); ++i)
        if (m_pages->IsChecked(i))
            choice.pages.push_back(static_cast<int>(i));
    return choice;
}

std::wstring PublishFolderDlg::CheckChoice() const
{
    return GetChoice().Validate(static_cast<int>(m_pages->GetCount()));
}

void PublishFolderDlg::OnBrowse(wxCommandEvent&)
{
    wxDirDialog dialog(this, "Publish To Disk Folder", m_folder->GetValue(), wxDD_DEFAULT_STYLE);
    if (dialog.ShowModal() == wxID_OK)
        m_folder->SetValue(dialog.GetPath());
}

void PublishFolderDlg::OnOk(wxCommandEvent& event)
{
    const std::wstring problem = CheckChoice();
    if (problem.empty()) {
        event.Skip();
        return;
    }
    wxMessageBox(wxString(problem), "Publish To Disk Folder", wxOK | wxICON_WARNING, this);
}
