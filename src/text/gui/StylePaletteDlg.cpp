#include "text/gui/StylePaletteDlg.h"

#include <wx/combobox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

StylePaletteDlg::StylePaletteDlg(wxWindow* parent, const std::vector<std::wstring>& styles, const std::wstring& current)
    : wxDialog(parent, wxID_ANY, "Text Style")
{
    m_style = new wxComboBox(this, wxID_ANY, wxString(current), wxDefaultPosition, wxSize(240, -1));
    for (const std::wstring& name : styles)
        m_style->Append(wxString(name));
    if (const int at = m_style->FindString(wxString(current), true); at != wxNOT_FOUND)
        m_style->SetSelection(at);
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(new wxStaticText(this, wxID_ANY, "&Style:"), 0, wxLEFT | wxRIGHT | wxTOP, 8);
    top->Add(m_style, 0, wxEXPAND | wxALL, 8);
    top->Add(CreateButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, 8);
    SetSizerAndFit(top);
}

std::wstring StylePaletteDlg::GetStyle() const
{
    wxString name = m_style->GetValue();
    return name.Trim(true).Trim(false).ToStdWstring();
}

bool StylePaletteDlg::Ask(wxWindow* parent, const std::vector<std::wstring>& styles, std::wstring& style)
{
    StylePaletteDlg dialog(parent, styles, style);
    if (dialog.ShowModal() != wxID_OK)
        return false;
    style = dialog.GetStyle();
    return true;
}
