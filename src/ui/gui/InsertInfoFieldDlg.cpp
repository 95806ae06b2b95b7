#include "ui/gui/InsertInfoFieldDlg.h"

#include "text/GlyphFieldDateTime.h"
#include "text/GlyphFieldDocInfo.h"

#include <wx/checkbox.h>
#include <wx/listbox.h>
#include <wx/sizer.h>

InsertInfoFieldDlg::InsertInfoFieldDlg(wxWindow* parent, const wxString& title, Entries entries,
                                       const TextCmdDialogs::InfoChoice& choice)
    : wxDialog(parent, wxID_ANY, title), m_entries(std::move(entries))
{
    wxArrayString texts;
    int selected = m_entries.empty() ? wxNOT_FOUND : 0;
    for (size_t i = 0; i < m_entries.size(); ++i) {
        texts.Add(m_entries[i].second);
        if (m_entries[i].first == choice.kind)
            selected = static_cast<int>(i);
    }
    m_list = new wxListBox(this, wxID_ANY, wxDefaultPosition, wxSize(280, 220), texts, wxLB_SINGLE);
    m_list->SetSelection(selected);
    m_update = new wxCheckBox(this, wxID_ANY, "&Update automatically");
    m_update->SetValue(choice.update);
    m_list->Bind(wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent&) { EndModal(wxID_OK); });
    auto* all = new wxBoxSizer(wxVERTICAL);
    all->Add(m_list, 1, wxALL | wxEXPAND, 12);
    all->Add(m_update, 0, wxLEFT | wxRIGHT, 12);
    all->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxALL | wxALIGN_RIGHT, 8);
    SetSizerAndFit(all);
    CentreOnParent();
}

InsertInfoFieldDlg::Entries InsertInfoFieldDlg::DateTimeEntries()
{
    Entries entries;
    for (int format = 100; format <= 109; ++format)
        entries.emplace_back(format, FormatDateTimeField(format));
    for (int format = 0; format <= 4; ++format)
        entries.emplace_back(format, FormatDateTimeField(format));
    // Formats the time library cannot give are not offered.
    std::erase_if(entries, [](const auto& entry) { return entry.second.empty(); });
    return entries;
}

InsertInfoFieldDlg::Entries InsertInfoFieldDlg::DocInfoEntries()
{
    Entries entries;
    for (int kind = 0; kind < GlyphFieldDocInfo::kKindCount; ++kind)
        entries.emplace_back(kind, GlyphFieldDocInfo::GetLabel(kind));
    return entries;
}

TextCmdDialogs::InfoChoice InsertInfoFieldDlg::GetChoice() const
{
    TextCmdDialogs::InfoChoice choice;
    const int selected = m_list->GetSelection();
    if (selected != wxNOT_FOUND)
        choice.kind = m_entries[static_cast<size_t>(selected)].first;
    choice.update = m_update->GetValue();
    return choice;
}
