#pragma once
// The calendar's layout: two square kinds and one to four day lists.
#include "app/calendar/gui/CalendarOptionsPage.h"

class wxRadioBox;

class CalendarOptionsStylePage : public CalendarOptionsPage {
public:
    CalendarOptionsStylePage(wxWindow* parent, CalendarOptionsSheet& sheet);
    void Load(const CalendarOptions& options) override;
    bool Save(CalendarOptions& options) override;
    wxString GetCaption() const override { return L"Style"; }
    wxRadioBox* GetTypeCtrl() const { return m_type; }

private:
    wxRadioBox* m_type;
};
