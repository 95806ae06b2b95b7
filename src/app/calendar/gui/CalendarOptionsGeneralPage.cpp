#include "app/calendar/gui/CalendarOptionsGeneralPage.h"

#include "tables/CalendarOptions.h"

#include <wx/checkbox.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>

CalendarOptionsGeneralPage::CalendarOptionsGeneralPage(wxWindow* parent, CalendarOptionsSheet& sheet)
    : CalendarOptionsPage(parent, sheet)
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    m_monthName = new wxCheckBox(this, 13073, L"Display the &month name");
    m_year = new wxCheckBox(this, 15431, L"Display the &year");
    const wxString names[] = {L"Just &Initials", L"&Abbreviated", L"&Full name"};
    m_dayName = new wxRadioBox(this, 12670, L"Day names", wxDefaultPosition, wxDefaultSize, 3, names, 1);
    const wxString dates[] = {L"As &cardinal numbers 1, 2, 3", L"As &ordinal numbers 1st, 2nd, 3rd"};
    m_date = new wxRadioBox(this, 11410, L"Dates", wxDefaultPosition, wxDefaultSize, 2, dates, 1);
    for (wxWindow* control : {static_cast<wxWindow*>(m_monthName), static_cast<wxWindow*>(m_year),
                              static_cast<wxWindow*>(m_dayName), static_cast<wxWindow*>(m_date)})
        sizer->Add(control, 0, wxALL, 4);
    SetSizer(sizer);
}

void CalendarOptionsGeneralPage::Load(const CalendarOptions& options)
{
    m_monthName->SetValue(options.showMonthName);
    m_year->SetValue(options.showYear);
    m_dayName->SetSelection(options.dayNameChoice);
    m_date->SetSelection(options.dateChoice);
}

bool CalendarOptionsGeneralPage::Save(CalendarOptions& options)
{
    options.showMonthName = m_monthName->GetValue();
    options.showYear = m_year->GetValue();
    options.dayNameChoice = m_dayName->GetSelection();
    options.dateChoice = m_date->GetSelection();
    return true;
}
