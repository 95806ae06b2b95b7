#include "app/calendar/gui/CalendarEventsByDateDlg.h"

#include "app/calendar/gui/CCalendarWnd.h"
#include "app/calendar/gui/CalendarEventDlg.h"
#include "app/calendar/gui/CalendarEventsDlg.h"
#include "tables/CalendarDates.h"
#include "tables/CalendarEventManager.h"

#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <vector>

CalendarEventsByDateDlg::CalendarEventsByDateDlg(CalendarEventsDlg* owner) : CalendarEventsSubDlg(owner)
{
    int year, month, day;
    CalendarDates::DateOfDayNumber(CalendarEvent::Today(), year, month, day);
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    auto* left = new wxBoxSizer(wxVERTICAL);
    auto* when = new wxBoxSizer(wxHORIZONTAL);
    m_month = new wxChoice(this, 13073);
    for (int m = 0; m < 12; ++m)
        m_month->Append(CalendarDates::GetMonthName(m));
    m_month->SetSelection(month - 1);
    m_year = new wxSpinCtrl(this, 15431, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS, 1, 9999, year);
    when->Add(m_month, 1, wxRIGHT, 4);
    when->Add(m_year, 0);
    left->Add(when, 0, wxEXPAND | wxBOTTOM, 4);
    m_grid = new CCalendarWnd(this, 11359, wxDefaultPosition, wxSize(190, 150));
    m_grid->SetDate(year, month - 1, day - 1);
    left->Add(m_grid, 1, wxEXPAND);
    sizer->Add(left, 0, wxEXPAND | wxRIGHT, 8);
    auto* right = new wxBoxSizer(wxVERTICAL);
    m_events = new wxListBox(this, 12186, wxDefaultPosition, wxSize(200, 120), 0, nullptr, wxLB_SORT | wxLB_SINGLE);
    right->Add(m_events, 1, wxEXPAND);
    right->Add(MakeButtons(), 0, wxTOP | wxBOTTOM, 4);
    right->Add(new wxStaticText(this, wxID_ANY, L"Public Holiday"), 0);
    m_holiday = new wxTextCtrl(this, 12500, L"", wxDefaultPosition, wxDefaultSize, wxTE_READONLY);
    right->Add(m_holiday, 0, wxEXPAND);
    sizer->Add(right, 1, wxEXPAND);
    SetSizer(sizer);

    m_month->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { OnMonthOrYear(); });
    m_year->Bind(wxEVT_SPINCTRL, [this](wxSpinEvent&) { OnMonthOrYear(); });
    m_grid->Bind(wxEVT_CALENDARWND_PRESS, [this](wxCommandEvent&) { RefreshEvents(); });
    m_events->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) { UpdateButtons(); });
    m_events->Bind(wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent&) { OnEdit(); });
    RefreshEvents();
}

int CalendarEventsByDateDlg::SelectedDay() const
{
    int year, month, day;
    m_grid->GetDate(year, month, day);
    return CalendarDates::DayNumber(year, month + 1, day + 1);
}

void CalendarEventsByDateDlg::RefreshEvents()
{
    const unsigned region = m_owner->GetSelectedRegion();
    const int date = SelectedDay();
    const CalendarEventManager& manager = m_owner->GetManager();
    std::vector<CalendarEvent*> personal;
    manager.SelectUserEvents(date, region, personal);
    m_events->Clear();
    for (CalendarEvent* event : personal)
        m_events->Append(event->GetDisplayText(), static_cast<void*>(event));
    if (m_events->GetCount() > 0)
        m_events->SetSelection(0);
    std::vector<CalendarEvent*> holidays;
    manager.SelectDefaultEvents(date, region, holidays);
    // The last holiday of the day is the one shown.
    m_holiday->ChangeValue(holidays.empty() ? wxString() : wxString(holidays.back()->GetDisplayText()));
    UpdateButtons();
}

void CalendarEventsByDateDlg::UpdateButtons()
{
    const bool selected = m_events->GetSelection() != wxNOT_FOUND;
    m_edit->Enable(selected);
    m_delete->Enable(selected);
    m_new->Enable(true);
    m_owner->UpdateButtons();
}

void CalendarEventsByDateDlg::OnMonthOrYear()
{
    int year, month, day;
    m_grid->GetDate(year, month, day);
    const int chosen = m_month->GetSelection();
    m_grid->SetDate(m_year->GetValue(), chosen == wxNOT_FOUND ? 0 : chosen, day);
    RefreshEvents();
}

void CalendarEventsByDateDlg::OnNew()
{
    CalendarEventDlg dialog(this, false);
    dialog.GetEvent().SetDayNumber(SelectedDay());
    if (RunEventDlg(dialog)) {
        auto event = std::make_unique<CalendarEvent>(dialog.GetEvent());
        const std::wstring text = event->GetDisplayText();
        m_owner->GetManager().AddEvent(event);
        RefreshEvents();
        const int found = m_events->FindString(text);
        if (found != wxNOT_FOUND)
            m_events->SetSelection(found);
    }
    UpdateButtons();
}

void CalendarEventsByDateDlg::OnEdit()
{
    const int index = m_events->GetSelection();
    if (index == wxNOT_FOUND)
        return;
    auto* selected = static_cast<CalendarEvent*>(m_events->GetClientData(unsigned(index)));
    CalendarEventDlg dialog(this, false);
    dialog.SetEvent(*selected);
    if (!RunEventDlg(dialog))
        return;
    auto replacement = std::make_unique<CalendarEvent>(dialog.GetEvent());
    CalendarEvent* added = replacement.get();
    m_owner->GetManager().ReplaceEvent(selected, std::move(replacement));
    m_events->Delete(unsigned(index));
    const int at = m_events->Append(added->GetDisplayText(), static_cast<void*>(added));
    m_events->SetSelection(at);
    UpdateButtons();
}

void CalendarEventsByDateDlg::OnDelete()
{
    const int index = m_events->GetSelection();
    if (index == wxNOT_FOUND)
        return;
    m_owner->GetManager().RemoveEvent(static_cast<CalendarEvent*>(m_events->GetClientData(unsigned(index))));
    m_events->Delete(unsigned(index));
    const int count = int(m_events->GetCount());
    if (count > 0)
        m_events->SetSelection(std::min(index, count - 1));
    UpdateButtons();
}
