#pragma once
// Counts the calendars of a document and the years they show, so that all of
// them can be moved on together from the year most of them show.
#include "visitors/Visitor.h"

#include <unordered_map>
#include <vector>

class CalendarsGetYearVisitor : public Visitor {
public:
    CalendarsGetYearVisitor() : Visitor(0, true) {}

    // Starts the count afresh, then walks.
    int VisitDocument(KendrelDoc* document) override;
    int VisitCalendarObject(Visited<CalendarObject> calendar) override;
    int VisitCalendarTableObject(Visited<CalendarTableObject> calendar) override;

    int GetCount() const { return m_count; }
    // The year shown most; on a tie, the one met first; 0 without calendars.
    int GetMostCommonYear() const;

private:
    void Count(int year);

    int m_count = 0;
    std::unordered_map<int, int> m_years; // year to count
    std::vector<int> m_order;             // years as first met
};
