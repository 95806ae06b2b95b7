#include "app/calendar/gui/CalendarDetailsYearDlg.h"

#include "app/calendar/gui/CalendarEventsDlg.h"
#include "commands/calendar/update/UpdateCalendarsCmd.h"
#include "platform/system/OCAppRegistry.h"
#include "tables/CalendarEvent.h"
#include "tables/CalendarEventManager.h"
#include "tables/CalendarDates.h"
#include "visitors/calendar/CalendarsGetYearVisitor.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

namespace {

const wchar_t kHolidaysKey[] = L"Calendar Wizard Holidays";
const wchar_t kEventsKey[] = L"Calendar Wizard Events";

} // namespace

CalendarDetailsYearDlg::CalendarDetailsYearDlg(wxWindow* parent, KendrelDoc* document, OCRegistry* settings)
    : wxPanel(parent, wxID_ANY), m_document(document),
      m_settings(settings ? settings : OCAppRegistry::Instance().GetRegistry(0))
{
    int month, day;
    CalendarDates::DateOfDayNumber(CalendarEvent::Today(), m_thisYear, month, day);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    auto* date = new wxStaticBoxSizer(wxVERTICAL, this, L"Date");
    date->Add(new wxStaticText(date->GetStaticBox(), wxID_ANY,
                               L"The calendar templates run from January to December. The calendars will be updated "
                               L"to reflect the year selected."),
              0, wxALL, 4);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxStaticText(date->GetStaticBox(), wxID_ANY, L"&Year:"), 0, wxALIGN_CENTRE_VERTICAL | wxRIGHT, 4);
    m_year = new wxSpinCtrl(date->GetStaticBox(), 15431, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                            wxSP_ARROW_KEYS, 0, 9999, m_thisYear);
    row->Add(m_year, 0, wxRIGHT, 8);
    m_thisRadio = new wxRadioButton(date->GetStaticBox(), 14826, L"&This year", wxDefaultPosition, wxDefaultSize,
                                    wxRB_GROUP);
    m_nextRadio = new wxRadioButton(date->GetStaticBox(), 13287, L"&Next year");
    // Stands for "neither": a year typed or spun to that is not one of the two.
    m_noneRadio = new wxRadioButton(date->GetStaticBox(), wxID_ANY, L"");
    m_noneRadio->Hide();
    row->Add(m_thisRadio, 0, wxALIGN_CENTRE_VERTICAL | wxRIGHT, 4);
    row->Add(m_nextRadio, 0, wxALIGN_CENTRE_VERTICAL);
    date->Add(row, 0, wxALL, 4);
    sizer->Add(date, 0, wxEXPAND | wxALL, 6);
    auto* events = new wxStaticBoxSizer(wxVERTICAL, this, L"Events");
    m_holidays = new wxCheckBox(events->GetStaticBox(), 13754, L"Show public holidays");
    m_events = new wxCheckBox(events->GetStaticBox(), 13598, L"Show personal events");
    auto* eventsButton = new wxButton(events->GetStaticBox(), 12186, L"Events...");
    events->Add(m_holidays, 0, wxALL, 4);
    events->Add(m_events, 0, wxALL, 4);
    events->Add(eventsButton, 0, wxALL, 4);
    sizer->Add(events, 0, wxEXPAND | wxALL, 6);
    SetSizer(sizer);

    m_holidays->SetValue(m_settings && m_settings->GetBool(OCAppRegistry::Instance().GetMiscSection(), kHolidaysKey));
    m_events->SetValue(m_settings && m_settings->GetBool(OCAppRegistry::Instance().GetMiscSection(), kEventsKey));
    m_thisRadio->SetValue(true);
    m_thisRadio->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { OnYearChoice(0); });
    m_nextRadio->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { OnYearChoice(1); });
    m_year->Bind(wxEVT_SPINCTRL, [this](wxSpinEvent&) { OnYearSpin(); });
    m_year->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { OnYearSpin(); });
    eventsButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnEvents(); });
}

int CalendarDetailsYearDlg::GetYear() const
{
    return m_year->GetValue();
}

int CalendarDetailsYearDlg::GetYearChoice() const
{
    return m_thisRadio->GetValue() ? 0 : m_nextRadio->GetValue() ? 1 : -1;
}

void CalendarDetailsYearDlg::OnYearChoice(int choice)
{
    m_year->SetValue(choice == 1 ? m_thisYear + 1 : m_thisYear);
    (choice == 1 ? m_nextRadio : m_thisRadio)->SetValue(true);
}

void CalendarDetailsYearDlg::OnYearSpin()
{
    const int year = GetYear();
    (year == m_thisYear ? m_thisRadio : year == m_thisYear + 1 ? m_nextRadio : m_noneRadio)->SetValue(true);
}

void CalendarDetailsYearDlg::OnOK()
{
    m_command = new UpdateCalendarsCmd(m_document, GetYear(), m_holidays->GetValue(), m_events->GetValue(),
                                       int(CalendarEventManager::GetUserDefaultCountryCode()), false, false);
    if (m_settings) {
        const std::wstring section = OCAppRegistry::Instance().GetMiscSection();
        m_settings->SetBool(section, kHolidaysKey, m_holidays->GetValue());
        m_settings->SetBool(section, kEventsKey, m_events->GetValue());
    }
}

bool CalendarDetailsYearDlg::IsWanted(KendrelDoc* document)
{
    if (!document)
        return false;
    CalendarsGetYearVisitor years;
    years.VisitDocument(document);
    return years.GetCount() > 0;
}

void CalendarDetailsYearDlg::OnEvents()
{
    CalendarEventsDlg dialog(this, m_document);
    dialog.ShowModal();
}
