#include "commands/KendrelCmdStack.h"
#include "document/Layer.h"
#include "document/RegisterDocumentClasses.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "objects/text/CalendarObject.h"
#include "visitors/calendar/CalendarsGetYearVisitor.h"
#include "visitors/calendar/CalendarsSetYearVisitor.h"

#include <gtest/gtest.h>

#include <memory>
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

// The calendars keep the years between them; one undo takes them all back.
TEST(CalendarsSetYearVisitor, MovesEveryCalendarFromTheReferenceYearAsOneStep)
{
    RegisterDocumentClasses();
    KendrelDoc doc;
    doc.SetUndoStack(std::make_unique<KendrelCmdStack>(&doc, KendrelCmdStack::kDefaultLevels));
    AddCalendars(doc, {{2011, 2012}, {2011}});
    auto yearsOf = [&doc] {
        std::vector<int> years;
        for (int s = 0; s < doc.GetSpreadCount(); ++s)
            for (Tree* t = doc.GetSpread(s)->GetTopLayer()->GetFirstChild(); t; t = t->GetNextSibling())
                years.push_back(static_cast<CalendarObject*>(t)->GetYear());
        return years;
    };
    CalendarsGetYearVisitor count;
    count.VisitDocument(&doc);
    CalendarsSetYearVisitor move(count.GetMostCommonYear(), 2020);
    EXPECT_EQ(move.VisitDocument(&doc), WALK_CONTINUE);
    EXPECT_EQ(yearsOf(), (std::vector<int>{2020, 2021, 2020}));
    EXPECT_EQ(move.GetChangedCount(), 3);

    ASSERT_TRUE(doc.GetUndoStack()->Undo());
    EXPECT_EQ(yearsOf(), (std::vector<int>{2011, 2012, 2011}));
    ASSERT_TRUE(doc.GetUndoStack()->Redo());
    EXPECT_EQ(yearsOf(), (std::vector<int>{2020, 2021, 2020}));

    CalendarsSetYearVisitor same(2020, 2020);
    same.VisitDocument(&doc);
    EXPECT_EQ(same.GetChangedCount(), 0);
}
