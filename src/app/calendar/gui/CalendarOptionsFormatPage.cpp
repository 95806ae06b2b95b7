#include "app/calendar/gui/CalendarOptionsFormatPage.h"

#include "app/calendar/gui/CalendarOptionsSheet.h"
#include "objects/tables/TableFormats.h"
#include "tables/CalendarOptions.h"

#include <wx/listbox.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

CalendarOptionsFormatPage::CalendarOptionsFormatPage(wxWindow* parent, CalendarOptionsSheet& sheet)
    : CalendarOptionsPage(parent, sheet)
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(new wxStaticText(this, wxID_ANY, L"Select a predefined format to use with your calendar."), 0,
               wxALL, 4);
    m_formats = new wxListBox(this, 12347, wxDefaultPosition, wxSize(240, 160), 0, nullptr, wxLB_SORT | wxLB_SINGLE);
    sizer->Add(m_formats, 1, wxEXPAND | wxALL, 4);
    const wxString bindings[] = {L"Left to Right", L"Right to Left"};
    m_binding = new wxRadioBox(this, 12806, L"Binding", wxDefaultPosition, wxDefaultSize, 2, bindings, 2);
    sizer->Add(m_binding, 0, wxALL, 4);
    SetSizer(sizer);
}

void CalendarOptionsFormatPage::Load(const CalendarOptions& options)
{
    m_formats->Clear();
    if (KendrelDoc* document = m_sheet.GetDocument())
        if (TableFormats* formats = TableFormats::ForDocument(*document))
            for (const auto& format : *formats)
                if (format->IsCalendarFormat())
                    m_formats->Append(format->GetName(), static_cast<void*>(format.get()));
    if (m_formats->GetCount() > 0)
        m_formats->SetSelection(0);
    for (unsigned i = 0; options.format && i < m_formats->GetCount(); ++i)
        if (static_cast<Table::TableFormat*>(m_formats->GetClientData(i))->MatchesGuid(options.format->GetGuid())) {
            m_formats->SetSelection(int(i));
            break;
        }
    m_binding->SetSelection(options.binding == 1 ? 1 : 0);
}

bool CalendarOptionsFormatPage::Save(CalendarOptions& options)
{
    const int selected = m_formats->GetSelection();
    if (selected != wxNOT_FOUND)
        options.SetTableFormat(static_cast<Table::TableFormat*>(m_formats->GetClientData(unsigned(selected))));
    options.binding = m_binding->GetSelection();
    return true;
}
