#pragma once
// Reads back the personal events written into the calendars of a document,
// each as a new event on its cell's day, so the user's event store can take
// them in.
#include "tables/CalendarEvent.h"
#include "visitors/Visitor.h"

#include <memory>
#include <string>
#include <vector>

class CalendarEventManager;
namespace Table {
class CCell;
}

class CalendarGetEventsVisitor : public Visitor {
public:
    CalendarGetEventsVisitor() : Visitor(0, true) {}

    int VisitCalendarTableObject(Visited<CalendarTableObject> calendar) override;
    // The events found, handed over.
    std::vector<std::unique_ptr<CalendarEvent>> TakeEvents() { return std::move(m_events); }

    // The personal events of the document's calendars join the store's
    // personal events (those it has on their days already are dropped).
    static void ImportDocumentEvents(CalendarEventManager& manager, KendrelDoc* document);
    // The texts of a cell's personal event fields, line ends as CR LF.
    static std::vector<std::wstring> GetCellEvents(const Table::CCell& cell);

private:
    std::vector<std::unique_ptr<CalendarEvent>> m_events;
};
