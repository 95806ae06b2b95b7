#include "document/Layer.h"
#include "document/RegisterDocumentClasses.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "objects/text/CalendarObject.h"
#include "visitors/calendar/CalendarsGetYearVisitor.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// One page per group of years, a calendar of each year on it.
void AddCalendars(KendrelDoc& doc, const std::vector<std::vector<int>>& pages)
{
    for (const auto& years : pages) {
        auto* spread = new Spread(&doc, doc.GetSpreadCount());
        doc.InsertSpread(spread);
        for (int year : years) {
            auto* calendar = new CalendarObject;
            calendar->SetYear(year);
            spread->GetTopLayer()->AppendChild(calendar);
        }
    }
}

} // namespace

TEST(CalendarsGetYearVisitor, CountsCalendarsAndFindsTheYearMostOfThemShow)
{
    RegisterDocumentClasses();
    const struct {
        std::vector<std::vector<int>> pages;
        int count;
        int year;
    } cases[] = {
        {{}, 0, 0},
        {{{2011, 2012}, {2011}}, 3, 2011},
        {{{2013}, {2012, 2012, 2013}}, 4, 2013}, // a tie: the year met first
        {{{2030}}, 1, 2030},
    };
    for (const auto& c : cases) {
        KendrelDoc doc;
        AddCalendars(doc, c.pages);
        CalendarsGetYearVisitor years;
        years.VisitDocument(&doc);
        EXPECT_EQ(years.GetCount(), c.count);
        EXPECT_EQ(years.GetMostCommonYear(), c.year);
        years.VisitDocument(&doc);
        EXPECT_EQ(years.GetCount(), c.count) << "a second walk counts afresh";
    }
}
