#include "text/gui/InfoFieldDlg.h"

#include "text/GlyphFieldDateTime.h"
#include "text/GlyphFieldDocInfo.h"
#include "text/GlyphFieldObjectInfo.h"
#include "text/GlyphFieldWebPageInfo.h"

#include <wx/checkbox.h>
#include <wx/listbox.h>
#include <wx/sizer.h>

InfoFieldDlg::InfoFieldDlg(
    wxWindow* parent, const wxString& title, std::vector<Item> items, const TextCmdDialogs::InfoChoice& choice)
    : wxDialog(parent, wxID_ANY, title), m_items(std::move(items))
{
    m_list = new wxListBox(this, wxID_ANY, wxDefaultPosition, wxSize(280, 200));
    for (size_t i = 0; i < m_items.size(); ++i) {
        m_list->Append(wxString(m_items[i].label));
        if (m_items[i].kind == choice.kind)
            m_list->SetSelection(int(i));
    }
    if (m_list->GetSelection() == wxNOT_FOUND && !m_items.empty())
        m_list->SetSelection(0);
    m_update = new wxCheckBox(this, wxID_ANY, "&Update automatically");
    m_update->SetValue(choice.update);
    m_list->Bind(wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent&) { EndModal(wxID_OK); });
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(m_list, 1, wxEXPAND | wxALL, 8);
    top->Add(m_update, 0, wxLEFT | wxRIGHT, 8);
    top->Add(CreateButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, 8);
    SetSizerAndFit(top);
}

std::vector<InfoFieldDlg::Item> InfoFieldDlg::DateTimeItems()
{
    std::vector<Item> items;
    for (int format = 100; format <= 109; ++format)
        items.push_back({format, FormatDateTimeField(format)});
    for (int format = 0; format <= 4; ++format)
        items.push_back({format, FormatDateTimeField(format)});
    return items;
}

std::vector<InfoFieldDlg::Item> InfoFieldDlg::DocInfoItems()
{
    std::vector<Item> items;
    for (int kind = 0; kind < GlyphFieldDocInfo::kKindCount; ++kind)
        items.push_back({kind, GlyphFieldDocInfo::GetLabel(kind)});
    return items;
}

std::vector<InfoFieldDlg::Item> InfoFieldDlg::PageInfoItems()
{
    std::vector<Item> items;
    for (int kind = 0; kind < GlyphFieldWebPageInfo::kKindCount; ++kind)
        items.push_back({kind, GlyphFieldWebPageInfo::GetLabel(kind)});
    return items;
}

std::vector<InfoFieldDlg::Item> InfoFieldDlg::ObjectInfoItems()
{
    std::vector<Item> items;
    for (int kind = 0; kind < GlyphFieldObjectInfo::kKindCount; ++kind)
        items.push_back({kind, GlyphFieldObjectInfo::GetLabel(kind)});
    return items;
}

TextCmdDialogs::InfoChoice InfoFieldDlg::GetChoice() const
{
    TextCmdDialogs::InfoChoice choice;
    const int picked = m_list->GetSelection();
    choice.kind = picked == wxNOT_FOUND ? (m_items.empty() ? 0 : m_items.front().kind) : m_items[size_t(picked)].kind;
    choice.update = m_update->GetValue();
    return choice;
}

bool InfoFieldDlg::Ask(
    wxWindow* parent, const wxString& title, std::vector<Item> items, TextCmdDialogs::InfoChoice& choice)
{
    InfoFieldDlg dialog(parent, title, std::move(items), choice);
    if (dialog.ShowModal() != wxID_OK)
        return false;
    choice = dialog.GetChoice();
    return true;
}
