#pragma once
// Options of the square kinds: the first day of the week, room to write in,
// and the five-week limit. Its controls are off for the list kinds.
#include "app/calendar/gui/CalendarOptionsPage.h"

class wxCheckBox;
class wxChoice;
class wxRadioBox;

class CalendarOptionsSquarePage : public CalendarOptionsPage {
public:
    CalendarOptionsSquarePage(wxWindow* parent, CalendarOptionsSheet& sheet);
    void Load(const CalendarOptions& options) override;
    bool Save(CalendarOptions& options) override;
    wxString GetCaption() const override { return L"Options"; }
    wxChoice* GetStartDayCtrl() const { return m_startDay; }
    wxRadioBox* GetRoomCtrl() const { return m_room; }
    wxCheckBox* GetLimitCtrl() const { return m_limit; }

private:
    wxChoice* m_startDay;
    wxRadioBox* m_room;
    wxCheckBox* m_limit;
};
