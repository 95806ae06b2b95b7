#pragma once
// What the calendar shows: month name, year, day names and date numbers.
#include "app/calendar/gui/CalendarOptionsPage.h"

class wxCheckBox;
class wxRadioBox;

class CalendarOptionsGeneralPage : public CalendarOptionsPage {
public:
    CalendarOptionsGeneralPage(wxWindow* parent, CalendarOptionsSheet& sheet);
    void Load(const CalendarOptions& options) override;
    bool Save(CalendarOptions& options) override;
    wxString GetCaption() const override { return L"General"; }
    wxRadioBox* GetDayNameCtrl() const { return m_dayName; }
    wxRadioBox* GetDateCtrl() const { return m_date; }

private:
    wxCheckBox* m_monthName;
    wxCheckBox* m_year;
    wxRadioBox* m_dayName;
    wxRadioBox* m_date;
};
