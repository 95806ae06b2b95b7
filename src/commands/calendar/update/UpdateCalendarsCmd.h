#pragma once
// "Update Calendars": every calendar of the document moved to a year, then
// its holidays and personal events written again, as one command.
#include "commands/calendar/update/UpdateCalendarsEventsCmd.h"
#include "commands/calendar/update/UpdateCalendarsYearsCmd.h"

class UpdateCalendarsCmd : public DocumentCmd {
public:
    UpdateCalendarsCmd(KendrelDoc* document, int year, bool holidays, bool personal, int locale, bool askToReapply,
                       bool reapply)
        : m_years(document, year, askToReapply, reapply), m_events(document, holidays, personal, locale)
    {
    }

    std::wstring GetDescription(int) const override { return L"Update Calendars"; }
    void Do() override
    {
        m_years.Do();
        m_events.Do();
    }
    void Redo() override
    {
        m_years.Redo();
        m_events.Redo();
    }
    void Undo() override
    {
        m_events.Undo();
        m_years.Undo();
    }
    const UpdateCalendarsYearsCmd& GetYears() const { return m_years; }

private:
    UpdateCalendarsYearsCmd m_years;
    UpdateCalendarsEventsCmd m_events;
};
