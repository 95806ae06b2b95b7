#include "visitors/calendar/CalendarsGetYearVisitor.h"

#include "objects/tables/CalendarTableObject.h"
#include "objects/text/CalendarObject.h"

int CalendarsGetYearVisitor::VisitDocument(KendrelDoc* document)
{
    m_count = 0;
    m_years.clear();
    m_order.clear();
    return Visitor::VisitDocument(document);
}

int CalendarsGetYearVisitor::VisitCalendarObject(Visited<CalendarObject> calendar)
{
    Count(calendar->GetYear());
    return WALK_CONTINUE;
}

int CalendarsGetYearVisitor::VisitCalendarTableObject(Visited<CalendarTableObject> calendar)
{
    Count(calendar->GetYear());
    return WALK_CONTINUE;
}

void CalendarsGetYearVisitor::Count(int year)
{
    ++m_count;
    if (m_years[year]++ == 0)
        m_order.push_back(year);
}

int CalendarsGetYearVisitor::GetMostCommonYear() const
{
    int best = 0;
    int bestCount = 0;
    for (int year : m_order)
        if (const int count = m_years.at(year); count > bestCount) {
            best = year;
            bestCount = count;
        }
    return best;
}
