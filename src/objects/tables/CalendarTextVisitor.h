#pragma once
// Writes the holidays and personal events of each day into the calendars
// of a document (or into one calendar), from the program's event store,
// and gives all event texts of a calendar one size: the smallest that fits
// every day.
#include "visitors/Visitor.h"

class CalendarEventManager;

class CalendarTextVisitor : public Visitor {
public:
    // Holidays of the region when `holidays`, personal events when `personal`.
    CalendarTextVisitor(bool holidays, bool personal, int region);
    // The store to read (the program's when none is given; not owned).
    void SetEventManager(const CalendarEventManager* manager) { m_manager = manager; }

    int VisitCalendarTableObject(Visited<CalendarTableObject> calendar) override;
    int GetCalendarCount() const { return m_calendars; }

private:
    bool m_holidays;
    bool m_personal;
    int m_region;
    const CalendarEventManager* m_manager = nullptr;
    int m_calendars = 0;
};
