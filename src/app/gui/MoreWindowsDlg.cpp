#include "app/gui/MoreWindowsDlg.h"

#include <wx/listbox.h>
#include <wx/sizer.h>

MoreWindowsDlg::MoreWindowsDlg(wxWindow* parent, const wxString& caption, const std::vector<std::wstring>& titles)
    : wxDialog(parent, wxID_ANY, caption, wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER,
               "MoreWindowsDlg")
{
    wxArrayString rows;
    for (const std::wstring& title : titles)
        rows.Add(wxString(title));
    m_list = new wxListBox(this, wxID_ANY, wxDefaultPosition, wxSize(320, 200), rows, wxLB_SINGLE);
    if (!titles.empty())
        m_list->SetSelection(0);
    // A double-click chooses as OK does.
    m_list->Bind(wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent&) { EndModal(wxID_OK); });
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_list, 1, wxEXPAND | wxALL, 8);
    sizer->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 8);
    SetSizerAndFit(sizer);
}

int MoreWindowsDlg::GetChoice() const
{
    const int row = m_list->GetSelection();
    return row == wxNOT_FOUND ? -1 : row;
}

int MoreWindowsDlg::Ask(wxWindow* parent, const wxString& caption, const std::vector<std::wstring>& titles)
{
    MoreWindowsDlg dialog(parent, caption, titles);
    return dialog.ShowModal() == wxID_OK ? dialog.GetChoice() : -1;
}
