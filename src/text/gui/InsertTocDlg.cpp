#include "text/gui/InsertTocDlg.h"

#include "platform/story/CTocAtts.h"
#include "text/TocDefinitions.h"

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>

InsertTocDlg::InsertTocDlg(wxWindow* parent, const TocDefinitions& definitions)
    : wxDialog(parent, wxID_ANY, "Insert New Table of Contents"), m_definitions(definitions)
{
    m_name = new wxTextCtrl(this, 12030, "");
    m_title = new wxTextCtrl(this, 12031, "Contents");
    m_prefix = new wxComboBox(this, 11703, "");
    for (const std::wstring& prefix : PrefixChoices(definitions))
        m_prefix->Append(wxString(prefix));
    m_prefix->SetSelection(0);

    auto* grid = new wxFlexGridSizer(2, 4, 8);
    grid->AddGrowableCol(1);
    grid->Add(new wxStaticText(this, wxID_ANY, "&Name:"), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(m_name, 1, wxEXPAND);
    grid->Add(new wxStaticText(this, wxID_ANY, "Title:"), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(m_title, 1, wxEXPAND);
    grid->Add(new wxStaticText(this, wxID_ANY, "Style Prefix:"), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(m_prefix, 1, wxEXPAND);
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(grid, 1, wxEXPAND | wxALL, 8);
    top->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, 8);
    SetSizerAndFit(top);
}

std::vector<std::wstring> InsertTocDlg::PrefixChoices(const TocDefinitions& definitions)
{
    std::vector<std::wstring> prefixes{Story::CTocAtts::kDefaultStylePrefix};
    for (const auto& atts : definitions.GetAll())
        if (atts && std::find(prefixes.begin(), prefixes.end(), atts->GetStylePrefix()) == prefixes.end())
            prefixes.push_back(atts->GetStylePrefix());
    return prefixes;
}

bool InsertTocDlg::IsNameAccepted(const TocDefinitions& definitions, const std::wstring& name)
{
    if (name.empty())
        return false;
    const auto& all = definitions.GetAll();
    return std::none_of(all.begin(), all.end(), [&](const auto& atts) { return atts && atts->GetName() == name; });
}

std::wstring InsertTocDlg::GetTocName() const
{
    return m_name->GetValue().ToStdWstring();
}

std::wstring InsertTocDlg::GetTocTitle() const
{
    return m_title->GetValue().ToStdWstring();
}

std::wstring InsertTocDlg::GetStylePrefix() const
{
    return m_prefix->GetValue().ToStdWstring();
}

bool InsertTocDlg::Validate()
{
    if (IsNameAccepted(m_definitions, GetTocName()))
        return true;
    if (m_sink)
        m_sink(kNameTaken);
    else
        wxMessageBox(wxString(kNameTaken), GetTitle(), wxOK | wxICON_EXCLAMATION, this);
    return false;
}
