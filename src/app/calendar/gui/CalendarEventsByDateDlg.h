#pragma once
// The by-date view of the Calendar Event Manager: a month grid, the chosen
// day's personal events and its public holiday.
#include "app/calendar/gui/CalendarEventsSubDlg.h"

class CCalendarWnd;
class wxChoice;
class wxListBox;
class wxSpinCtrl;
class wxTextCtrl;

class CalendarEventsByDateDlg : public CalendarEventsSubDlg {
public:
    explicit CalendarEventsByDateDlg(CalendarEventsDlg* owner);

    void RefreshEvents() override;
    void UpdateButtons() override;
    // The month list and year field taken into the grid.
    void OnMonthOrYear();
    void OnEdit() override;
    void OnNew() override;
    void OnDelete() override;

    CCalendarWnd* GetGrid() const { return m_grid; }
    wxChoice* GetMonthCtrl() const { return m_month; }
    wxSpinCtrl* GetYearCtrl() const { return m_year; }
    wxListBox* GetEventList() const { return m_events; }
    wxTextCtrl* GetHolidayCtrl() const { return m_holiday; }

private:
    int SelectedDay() const;

    wxChoice* m_month;
    wxSpinCtrl* m_year;
    CCalendarWnd* m_grid;
    wxListBox* m_events;
    wxTextCtrl* m_holiday;
};
