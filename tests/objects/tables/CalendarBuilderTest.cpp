// Calendar builders: the table each layout builds for a month (rows,
// columns, cell kinds, titles, weekday names and date fields, five-week
// folding), font sizes, and one undo step per rebuild in a document.
#include "TableTestFixture.h"

#include "document/RegisterDocumentClasses.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "objects/tables/CalendarBuilderMultiColumn.h"
#include "objects/tables/CalendarTableObject.h"
#include "platform/common/cmd/OCCmdStack.h"
#include "platform/story/AttNumbers.h"
#include "platform/story/CStory.h"
#include "tables/CalendarDates.h"
#include "tables/GlyphFieldCalendarDate.h"
#include "text/DocumentStoryRoot.h"

#include <gtest/gtest.h>

namespace {

struct Settings {
    int kind = 0;
    int year = 2026;
    int month = 2; // March
    int startDay = 0;
    bool title = true;
    bool limit = false;
    int dayLength = 0;
};

std::unique_ptr<CalendarTableObject> Built(const Settings& s)
{
    RegisterTableTestClasses();
    auto calendar = std::make_unique<CalendarTableObject>();
    calendar->SetLayoutKind(s.kind);
    calendar->SetYearMonth(s.year, s.month);
    calendar->SetStartDay(s.startDay);
    calendar->SetShowMonthName(s.title);
    calendar->SetShowYear(s.title);
    calendar->SetLimitToFiveWeeks(s.limit);
    calendar->SetDayLength(s.dayLength);
    calendar->InitialiseInRect(CRect(0, 0, 504000, 360000));
    calendar->BuildInto(nullptr);
    return calendar;
}

// The day number a cell's date field shows; 0 when it has none.
int DayIn(const CalendarTableObject& calendar, int column, int row)
{
    const Table::CCell* cell = calendar.GetTable()->GetCell(column, row);
    if (!cell || !cell->GetStory())
        return 0;
    for (const auto& [offset, glyph] : cell->GetStory()->GetPlaceHolders())
        if (const auto* date = dynamic_cast<const GlyphFieldCalendarDate*>(glyph.get()))
            return date->GetDayIndex() + 1;
    return 0;
}

int KindOf(const CalendarTableObject& calendar, int column, int row)
{
    return calendar.GetTable()->GetCell(column, row)->GetDesignation();
}

std::wstring TextOf(const CalendarTableObject& calendar, int column, int row)
{
    return calendar.GetTable()->GetCell(column, row)->GetText();
}

} // namespace

TEST(CalendarBuilder, EachLayoutHasItsRowsAndColumns)
{
    TestStoryRoot root;
    struct Case {
        const char* name;
        Settings settings;
        int rows, columns;
    };
    const Case cases[] = {
        {"February 2015 from Sunday: four weeks", {0, 2015, 1, 6, false}, 5, 7},
        {"February 2015 from Monday: five weeks", {0, 2015, 1, 0, false}, 6, 7},
        {"March 2026 from Monday needs six weeks", {0, 2026, 2, 0, true}, 8, 7},
        {"six weeks limited to five", {0, 2026, 2, 0, true, true}, 7, 7},
        {"weekdays down the left", {1, 2026, 2, 0, true}, 8, 7},
        {"one row per day, leap February", {2, 2024, 1, 0, true}, 30, 3},
        {"one row per day, February 1900", {2, 1900, 1, 0, false}, 28, 3},
        {"two groups", {3, 2026, 2, 0, false}, 16, 7},
        {"three groups", {4, 2026, 2, 0, true}, 12, 11},
        {"four groups", {5, 2026, 2, 0, false}, 8, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto calendar = Built(c.settings);
        CalendarBuilder* builder = calendar->GetBuilder();
        ASSERT_NE(builder, nullptr);
        EXPECT_EQ(builder->GetRowCount(), c.rows);
        EXPECT_EQ(builder->GetColumnCount(), c.columns);
        EXPECT_EQ(calendar->GetTable()->GetLimY(), c.rows);
        EXPECT_EQ(calendar->GetTable()->GetLimX(), c.columns);
        EXPECT_EQ(calendar->HasTitleRow(), c.settings.title);
        // Every day of the month is in the cell the calendar maps it to.
        const int days = CalendarDates::DaysInMonth(c.settings.year, c.settings.month);
        for (int d = 0; d < days; ++d) {
            int column = 0;
            int row = 0;
            ASSERT_TRUE(calendar->GetCellOfDay(d, column, row));
            // Block layouts map a day to its notes column; the date is two to the left.
            if (c.settings.kind >= 2)
                column -= 2;
            EXPECT_EQ(DayIn(*calendar, column, row), d + 1) << "day " << d + 1;
        }
    }
}

TEST(CalendarBuilder, TitlesNamesAndKinds)
{
    TestStoryRoot root;
    // March 2026: the 1st is a Sunday.
    auto top = Built({0, 2026, 2, 0, true, false, 3});
    EXPECT_EQ(TextOf(*top, 0, 0), L"March 2026");
    EXPECT_EQ(KindOf(*top, 0, 0), CalendarBuilder::kTitle);
    EXPECT_EQ(TextOf(*top, 2, 1), L"Wed");
    EXPECT_EQ(KindOf(*top, 0, 1), CalendarBuilder::kWeekdayHeading);
    EXPECT_EQ(KindOf(*top, 5, 1), CalendarBuilder::kSaturdayHeading);
    EXPECT_EQ(KindOf(*top, 6, 1), CalendarBuilder::kSundayHeading);
    EXPECT_EQ(KindOf(*top, 6, 2), CalendarBuilder::kSundayNumber);
    EXPECT_EQ(KindOf(*top, 5, 4), CalendarBuilder::kSaturdayNumber);
    EXPECT_EQ(KindOf(*top, 1, 4), CalendarBuilder::kWeekdayNumber);
    EXPECT_EQ(DayIn(*top, 6, 2), 1);
    EXPECT_EQ(DayIn(*top, 0, 2), 0) << "the cells before the 1st stay empty";

    // Weeks from Sunday: the first column is Sunday.
    auto sunday = Built({1, 2026, 2, 6, false, false, 1});
    EXPECT_EQ(TextOf(*sunday, 0, 0), L"S");
    EXPECT_EQ(KindOf(*sunday, 0, 0), CalendarBuilder::kSundayHeading);
    EXPECT_EQ(TextOf(*sunday, 0, 3), L"W");
    EXPECT_EQ(DayIn(*sunday, 1, 0), 1);

    // Only the year: no leading space.
    RegisterTableTestClasses();
    CalendarTableObject yearOnly;
    yearOnly.SetYearMonth(2026, 2);
    yearOnly.SetShowMonthName(false);
    EXPECT_EQ(yearOnly.GetBuilder()->GetTitleText(), L"2026");
    EXPECT_EQ(CalendarBuilder::WeekdayName(2, 0), L"Wednesday");

    // Three groups: day 12 starts the second group; past the month's end kind 0.
    auto three = Built({4, 2026, 3, 0, false, false, 3}); // April: 30 days, the 1st a Wednesday
    EXPECT_EQ(DayIn(*three, 4, 0), 12);
    EXPECT_EQ(TextOf(*three, 5, 0), L"Sun");
    EXPECT_EQ(KindOf(*three, 4, 0), CalendarBuilder::kSundayNumber);
    EXPECT_EQ(KindOf(*three, 5, 0), CalendarBuilder::kSundayHeading);
    EXPECT_EQ(KindOf(*three, 6, 0), CalendarBuilder::kSundayNote);
    EXPECT_EQ(KindOf(*three, 3, 0), CalendarBuilder::kTitle) << "spacer";
    EXPECT_EQ(DayIn(*three, 8, 7), 30);
    EXPECT_EQ(KindOf(*three, 8, 8), CalendarBuilder::kTitle);
    EXPECT_EQ(DayIn(*three, 8, 8), 0);
}

TEST(CalendarBuilder, FiveWeeksFoldTheLastDaysIntoTheFirstRow)
{
    TestStoryRoot root;
    struct Case {
        const char* name;
        int year, month;
        std::vector<int> firstRow;
    };
    const Case cases[] = {
        // August 2026 starts on a Saturday (column 5): the 31st folds.
        {"1st in the sixth column", 2026, 7, {31, 0, 0, 0, 0, 1, 2}},
        // March 2026 starts on a Sunday (column 6): the 30th and 31st fold.
        {"1st in the seventh column", 2026, 2, {30, 31, 0, 0, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto calendar = Built({0, c.year, c.month, 0, false, true});
        ASSERT_EQ(calendar->GetTable()->GetLimY(), 6);
        std::vector<int> firstRow;
        for (int x = 0; x < 7; ++x)
            firstRow.push_back(DayIn(*calendar, x, 1));
        EXPECT_EQ(firstRow, c.firstRow);
    }
}

TEST(CalendarBuilder, ListColumnsAndFontSizes)
{
    TestStoryRoot root;
    auto single = Built({2, 2026, 2, 0, true});
    const CTableProxy& table = *single->GetTable();
    const double width = table.GetBBox().Width();
    // Date 10 %, weekday name 20 % (whole names), notes the rest.
    EXPECT_NEAR(table.GetColWidth(0) / width, 0.10, 0.01);
    EXPECT_NEAR(table.GetColWidth(1) / width, 0.20, 0.01);
    EXPECT_NEAR(table.GetColWidth(2) / width, 0.70, 0.01);

    auto two = Built({3, 2026, 2, 0, false});
    const CTableProxy& groups = *two->GetTable();
    EXPECT_EQ(groups.GetColWidth(0), groups.GetColWidth(4)) << "both groups alike";
    EXPECT_LT(groups.GetColWidth(3), groups.GetColWidth(0)) << "the spacer is narrow";

    // Each kind of cell shares one size, and the day numbers are no larger
    // than the weekday names.
    auto top = Built({0, 2026, 2, 0, true});
    auto sizeAt = [&](int x, int y) {
        const Story::CStory* story = top->GetTable()->GetCell(x, y)->GetStory();
        const CVariant* size = story->GetGlyphAtts(0)->Get(Story::GlyphAttNo::kSize);
        return size ? size->ToInt() : -1;
    };
    EXPECT_GT(sizeAt(0, 1), 0);
    EXPECT_EQ(sizeAt(0, 1), sizeAt(6, 1));
    EXPECT_EQ(sizeAt(6, 2), sizeAt(3, 5));
    EXPECT_LE(sizeAt(6, 2), sizeAt(0, 1));
    EXPECT_EQ(top->GetTable()->GetCell(6, 2)->GetVAlignType(), Table::CCell::kAlignTop) << "room for text";
}

TEST(CalendarBuilder, ARebuildInADocumentIsOneUndoStep)
{
    RegisterTableTestClasses();
    RegisterDocumentClasses();
    DocumentStoryRoot::Install();
    KendrelDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    OCCmdStack* stack = doc.GetUndoStack() ? doc.GetUndoStack() : doc.AddUndoStack();
    auto* calendar = new CalendarTableObject;
    calendar->SetYearMonth(2026, 2);
    calendar->InitialiseInRect(CRect(0, 0, 504000, 360000));
    doc.GetSpread(0)->AppendChild(calendar);
    calendar->AttachToDocumentTree();
    calendar->BuildInto(&doc);
    ASSERT_EQ(calendar->GetTable()->GetLimY(), 8);
    ASSERT_EQ(DayIn(*calendar, 6, 2), 1);

    calendar->SetYearMonth(2026, 1); // February 2026: five weeks from Monday
    stack->Open(L"Edit Calendar");
    calendar->GetBuilder()->Restructure(false);
    calendar->GetBuilder()->FillText();
    stack->Close();
    ASSERT_EQ(calendar->GetTable()->GetLimY(), 7);
    EXPECT_EQ(DayIn(*calendar, 6, 2), 1);
    EXPECT_EQ(DayIn(*calendar, 5, 6), 28);

    calendar->SetYearMonth(2026, 2);
    stack->Undo();
    EXPECT_EQ(calendar->GetTable()->GetLimY(), 8) << "the March table is back";
    EXPECT_EQ(DayIn(*calendar, 1, 7), 31);
    stack->Redo();
    EXPECT_EQ(calendar->GetTable()->GetLimY(), 7);
    EXPECT_EQ(DayIn(*calendar, 5, 6), 28);
}
