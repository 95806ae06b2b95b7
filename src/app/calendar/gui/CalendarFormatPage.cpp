#include "app/calendar/gui/CalendarFormatPage.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

using Part = CalendarDesignationFormats::Part;

CalendarFormatPage::CalendarFormatPage(wxWindow* parent) : wxPanel(parent, wxID_ANY)
{
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    auto* left = new wxBoxSizer(wxVERTICAL);
    left->Add(new wxStaticText(this, wxID_ANY, L"&Cell:"), 0);
    m_list = new wxListBox(this, 11870, wxDefaultPosition, wxSize(160, 160), 0, nullptr, wxLB_SORT | wxLB_SINGLE);
    for (const auto& [name, number] : CalendarDesignationFormats::KindNames())
        m_list->Append(name, reinterpret_cast<void*>(intptr_t(number)));
    left->Add(m_list, 1, wxEXPAND);
    sizer->Add(left, 1, wxEXPAND | wxALL, 4);
    auto* right = new wxFlexGridSizer(2, 4, 4);
    const std::pair<int, const wchar_t*> boxes[] = {{12324, L"&Font"}, {12268, L"Fi&ll"}, {11214, L"&Border"}};
    const int editIds[] = {12330, 12270, 11219};
    for (int part = 0; part < 3; ++part) {
        m_boxes[part] = new wxCheckBox(this, boxes[part].first, boxes[part].second);
        m_edits[part] = new wxButton(this, editIds[part], L"...", wxDefaultPosition, wxSize(32, -1));
        right->Add(m_boxes[part], 0, wxALIGN_CENTRE_VERTICAL);
        right->Add(m_edits[part], 0);
        m_boxes[part]->Bind(wxEVT_CHECKBOX, [this, part](wxCommandEvent& event) {
            OnTick(Part(part), event.IsChecked());
        });
        m_edits[part]->Bind(wxEVT_BUTTON, [this, part](wxCommandEvent&) { OnEdit(Part(part)); });
    }
    sizer->Add(right, 0, wxALL, 4);
    SetSizer(sizer);
    m_list->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) {
        const int selected = m_list->GetSelection();
        SelectKind(selected == wxNOT_FOUND ? 0 : int(intptr_t(m_list->GetClientData(unsigned(selected)))));
    });
    ShowValues();
}

void CalendarFormatPage::ShowValues()
{
    const bool editing = m_kinds.GetSelected() != 0 && !m_kinds.IsReadOnly();
    for (int part = 0; part < 3; ++part) {
        m_boxes[part]->SetValue(m_kinds.Has(Part(part)));
        m_boxes[part]->Enable(editing);
        m_edits[part]->Enable(editing && editPart != nullptr);
    }
}

void CalendarFormatPage::LoadFromFormat(const Table::TableFormat& format)
{
    m_list->SetSelection(wxNOT_FOUND);
    m_kinds.LoadFromFormat(format);
    ShowValues();
}

void CalendarFormatPage::SaveToFormat(Table::TableFormat& format)
{
    m_kinds.SaveToFormat(format);
    ShowValues();
}

void CalendarFormatPage::SelectKind(int designation)
{
    for (unsigned i = 0; i < m_list->GetCount(); ++i)
        if (intptr_t(m_list->GetClientData(i)) == designation)
            m_list->SetSelection(int(i));
    if (designation == 0)
        m_list->SetSelection(wxNOT_FOUND);
    m_kinds.Select(designation);
    ShowValues();
}

void CalendarFormatPage::OnTick(Part part, bool on)
{
    m_kinds.Set(part, on);
    if (on && !m_kinds.WorkingHas(part)) {
        if (editPart && !m_kinds.IsReadOnly())
            editPart(part, m_kinds.GetWorking());
        if (!m_kinds.WorkingHas(part))
            m_kinds.Set(part, false);
    }
    ShowValues();
    if (onEdited)
        onEdited();
}

void CalendarFormatPage::OnEdit(Part part)
{
    if (!editPart || m_kinds.IsReadOnly() || m_kinds.GetSelected() == 0)
        return;
    Table::CellFormat before = m_kinds.GetWorking();
    if (!editPart(part, m_kinds.GetWorking())) {
        m_kinds.GetWorking() = before;
        return;
    }
    // A fill page's OK keeps the tick even without a fill chosen.
    m_kinds.Set(part, part == CalendarDesignationFormats::kFill || m_kinds.WorkingHas(part));
    ShowValues();
    if (onEdited)
        onEdited();
}
