#pragma once
// The list view of the Calendar Event Manager: the personal events, or the
// region's public holidays of the coming year by their next date.
#include "app/calendar/gui/CalendarEventsSubDlg.h"

class CalendarEvent;
class wxListCtrl;
class wxListEvent;
class wxRadioButton;

class CalendarEventsListDlg : public CalendarEventsSubDlg {
public:
    explicit CalendarEventsListDlg(CalendarEventsDlg* owner);

    void RefreshEvents() override;
    bool UsesRegion() const override { return m_showHolidays; }
    void UpdateButtons() override;
    // 0 personal events, 1 public holidays.
    void SetShowHolidays(bool holidays);
    void FillList();
    void OnEdit() override;
    void OnNew() override;
    void OnDelete() override;
    // Sorts by the date (0) or the event (1) column; the same column again
    // reverses the order.
    void SortBy(int column);

    wxListCtrl* GetList() const { return m_list; }
    CalendarEvent* GetRowEvent(long row) const;

private:
    long SelectedRow() const;
    void SetRow(long row, CalendarEvent* event, int day);

    bool m_showHolidays = false;
    wxRadioButton* m_personal;
    wxRadioButton* m_holidays;
    wxListCtrl* m_list;
    bool m_descending[2] = {false, false};
};
