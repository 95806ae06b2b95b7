#pragma once
// The month picker under the event dialog's "..." button: the month and
// year between previous and next buttons above a month grid. A click in the
// grid picks the day and closes it; closed otherwise, it keeps the date it
// was opened with.
#include <wx/popupwin.h>

class CCalendarWnd;
class wxStaticText;

class CalendarFlyout : public wxPopupTransientWindow {
public:
    // Month 0..11, day 0-based.
    CalendarFlyout(wxWindow* parent, int year, int month, int day);

    void GetDate(int& year, int& month, int& day) const;
    void OnPrevMonth();
    void OnNextMonth();
    CCalendarWnd* GetGrid() const { return m_grid; }
    wxString GetMonthLabel() const;
    // Shown under the point until a day is picked or it is dismissed.
    void Track(const wxPoint& screen);

private:
    void Step(int months);
    void OnGridClick(wxCommandEvent& event);
    void OnDismiss() override;

    int m_year;
    int m_month;
    int m_day;
    CCalendarWnd* m_grid;
    wxStaticText* m_label;
    bool m_tracking = false;
};
