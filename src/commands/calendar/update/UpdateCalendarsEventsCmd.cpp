#include "commands/calendar/update/UpdateCalendarsEventsCmd.h"

#include "objects/tables/CalendarTextVisitor.h"

void UpdateCalendarsEventsCmd::Do()
{
    if (m_document)
        CalendarTextVisitor(m_holidays, m_personal, m_locale).VisitDocument(m_document);
}
