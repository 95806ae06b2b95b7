#pragma once
// Whether the calendar shows public holidays, for which region, and the
// user's personal events.
#include "app/calendar/gui/CalendarOptionsPage.h"

class CalendarEventManager;
class wxCheckBox;
class wxChoice;

class CalendarOptionsEventsPage : public CalendarOptionsPage {
public:
    CalendarOptionsEventsPage(wxWindow* parent, CalendarOptionsSheet& sheet);
    void Load(const CalendarOptions& options) override;
    bool Save(CalendarOptions& options) override;
    wxString GetCaption() const override { return L"Events"; }
    // The region shown: the wanted one when the store has it, else the
    // user's, else the default.
    static unsigned ChooseRegion(const CalendarEventManager& manager, unsigned wanted);
    wxChoice* GetRegionCtrl() const { return m_region; }
    wxCheckBox* GetHolidaysCtrl() const { return m_holidays; }

private:
    unsigned SelectedRegion() const;

    wxCheckBox* m_holidays;
    wxCheckBox* m_personal;
    wxChoice* m_region;
};
