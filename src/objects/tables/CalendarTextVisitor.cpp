#include "objects/tables/CalendarTextVisitor.h"

#include "objects/tables/CalendarTableObject.h"
#include "objects/tables/CalendarTableStep.h"
#include "platform/kernel/CVariant.h"
#include "platform/story/AttNumbers.h"
#include "platform/story/CGlyphAttsDelta.h"
#include "platform/story/CStory.h"
#include "tables/CalendarDates.h"
#include "tables/CalendarEventManager.h"
#include "tables/CalendarFieldSelector.h"

#include <vector>

namespace {

std::vector<std::wstring> TextsOf(const std::vector<CalendarEvent*>& events)
{
    std::vector<std::wstring> texts;
    for (const CalendarEvent* event : events)
        texts.push_back(event->GetText());
    return texts;
}

} // namespace

CalendarTextVisitor::CalendarTextVisitor(bool holidays, bool personal, int region)
    : Visitor(0, true), m_holidays(holidays), m_personal(personal), m_region(region)
{
}

int CalendarTextVisitor::VisitCalendarTableObject(Visited<CalendarTableObject> visited)
{
    CalendarTableObject& calendar = *visited;
    const CalendarEventManager& manager = m_manager ? *m_manager : GetCalendarEventManager();
    ++m_calendars;
    // One undoable step for the whole calendar.
    CalendarTableStep::Scope step(&calendar);
    const int days = CalendarDates::DaysInMonth(calendar.GetYear(), calendar.GetMonth());
    int smallest = 0;
    for (int d = 1; d <= days; ++d) {
        const int date = CalendarDates::DayNumber(calendar.GetYear(), calendar.GetMonth() + 1, d);
        std::vector<CalendarEvent*> holidays;
        std::vector<CalendarEvent*> personal;
        if (m_holidays)
            manager.SelectDefaultEvents(date, unsigned(m_region), holidays);
        if (m_personal)
            manager.SelectUserEvents(date, unsigned(m_region), personal);
        int column = 0;
        int row = 0;
        if (!calendar.GetCellOfDay(d - 1, column, row))
            continue;
        Table::CCell* cell = calendar.GetTable()->GetCell(column, row);
        if (!cell)
            continue;
        // Grid layouts start the events at a third of the day number's size.
        int start = 0;
        if (calendar.GetLayoutKind() <= 1) {
            CalendarDateSelector dates;
            dates.SelectIn(*cell);
            if (!dates.GetRanges().empty())
                if (const CVariant* size = cell->GetStory()->GetGlyphAtts(dates.GetRanges().front().from)->Get(
                        Story::GlyphAttNo::kSize))
                    start = size->ToInt() / 3;
        }
        // A day without events loses the ones it had.
        const int size = calendar.SetDayEvents(d - 1, TextsOf(holidays), TextsOf(personal), start);
        if (size > 0 && (smallest == 0 || size < smallest))
            smallest = size;
    }
    if (smallest > 0) {
        Story::CGlyphAttsDelta delta;
        delta.Add(Story::GlyphAttNo::kSize, CVariant(int32_t(smallest)));
        for (int d = 0; d < days; ++d) {
            int column = 0;
            int row = 0;
            Table::CCell* cell =
                calendar.GetCellOfDay(d, column, row) ? calendar.GetTable()->GetCell(column, row) : nullptr;
            if (!cell)
                continue;
            CalendarEventSelector events;
            events.SelectIn(*cell);
            for (const auto& range : events.GetRanges())
                cell->GetStory()->ApplyDelta(range.from, range.to, delta);
        }
        calendar.Recompose();
    }
    return WALK_CONTINUE;
}
