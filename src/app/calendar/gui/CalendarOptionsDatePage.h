#pragma once
// The calendar's year and month.
#include "app/calendar/gui/CalendarOptionsPage.h"

class wxRadioBox;
class wxSpinCtrl;

class CalendarOptionsDatePage : public CalendarOptionsPage {
public:
    CalendarOptionsDatePage(wxWindow* parent, CalendarOptionsSheet& sheet);
    void Load(const CalendarOptions& options) override;
    bool Save(CalendarOptions& options) override;
    wxString GetCaption() const override { return L"Date"; }
    // The message a year out of range gives; empty for a good one.
    static std::wstring CheckYear(int year);

    wxSpinCtrl* GetYearCtrl() const { return m_year; }
    wxRadioBox* GetMonthCtrl() const { return m_month; }

private:
    wxSpinCtrl* m_year;
    wxRadioBox* m_month;
    int m_loadedYear = 0;
};
