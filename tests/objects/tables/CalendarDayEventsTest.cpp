// Event texts in calendar cells: the selectors find the date and event
// fields, the deleter removes events with their line breaks, and a day's
// events are written at one fitted size.
#include "TableTestFixture.h"

#include "objects/tables/CalendarEventDeleter.h"
#include "objects/tables/CalendarTableObject.h"
#include "platform/story/AttNumbers.h"
#include "platform/story/CStory.h"
#include "tables/CalendarFieldSelector.h"
#include "tables/GlyphFieldCalendarDate.h"
#include "tables/GlyphFieldCalendarEvent.h"
#include "text/GlyphFieldDateTime.h"

#include <gtest/gtest.h>

namespace {

std::unique_ptr<CalendarTableObject> BuiltMarch2026()
{
    RegisterTableTestClasses();
    auto calendar = std::make_unique<CalendarTableObject>();
    calendar->SetYearMonth(2026, 2);
    calendar->InitialiseInRect(CRect(0, 0, 504000, 360000));
    calendar->BuildInto(nullptr);
    return calendar;
}

// The cell's text with fields as D (date), E (event), F (other).
std::wstring Shape(const Table::CCell& cell)
{
    const Story::CStory& story = *cell.GetStory();
    std::wstring shape = story.GetText();
    for (const auto& [offset, glyph] : story.GetPlaceHolders())
        shape[offset] = dynamic_cast<const GlyphFieldCalendarDate*>(glyph.get())    ? L'D'
                        : dynamic_cast<const GlyphFieldCalendarEvent*>(glyph.get()) ? L'E'
                                                                                     : L'F';
    return shape;
}

} // namespace

TEST(CalendarCellFields, SelectorsAndDeleterFindOnlyTheirFields)
{
    TestStoryRoot root;
    auto calendar = BuiltMarch2026();
    Table::CCell& cell = *calendar->GetTable()->GetCell(0, 0);
    Story::CStory& story = *cell.GetStory();
    story.SetText(L"a  ");
    story.InsertPlaceHolder(3, new GlyphFieldCalendarDate(4, false));
    story.InsertText(4, L"\n");
    story.InsertPlaceHolder(5, new GlyphFieldCalendarEvent(false, L"Fair"));
    story.InsertText(6, L"\nx ");
    story.InsertPlaceHolder(9, new GlyphFieldCalendarEvent(true, L"Trip"));
    story.InsertText(10, L"\n");
    story.InsertPlaceHolder(11, new GlyphFieldDateTime);
    ASSERT_EQ(Shape(cell), L"a  D\nE\nx E\nF");

    CalendarDateSelector dates;
    ASSERT_NE(dates.SelectIn(cell), nullptr);
    ASSERT_EQ(dates.GetRanges().size(), 1u);
    EXPECT_EQ(dates.GetRanges()[0].from, 1u) << "the blanks before the field belong to it";
    EXPECT_EQ(dates.GetRanges()[0].to, 4u);
    CalendarEventSelector events;
    events.SelectIn(cell);
    ASSERT_EQ(events.GetRanges().size(), 2u);
    EXPECT_EQ(events.GetRanges()[1].from, 8u);

    EXPECT_TRUE(CalendarEventDeleter::DeleteEvents(nullptr, cell));
    EXPECT_EQ(Shape(cell), L"a  D\nx \nF") << "each event goes with the line break before it";
    EXPECT_FALSE(CalendarEventDeleter::DeleteEvents(nullptr, cell)) << "nothing more to delete";
    EXPECT_EQ(Shape(cell), L"a  D\nx \nF");
}

TEST(CalendarCellFields, DayEventsAreWrittenAtOneFittedSize)
{
    TestStoryRoot root;
    auto calendar = BuiltMarch2026();
    int column = 0;
    int row = 0;
    ASSERT_TRUE(calendar->GetCellOfDay(9, column, row));
    Table::CCell& cell = *calendar->GetTable()->GetCell(column, row);
    const int rowHeight = calendar->GetTable()->GetRowHeight(row);

    const int size = calendar->SetDayEvents(9, {L"Holiday"}, {L"Birthday", L"Trip"}, 1200);
    EXPECT_GT(size, 0);
    EXPECT_LE(size, 1200);
    EXPECT_EQ(Shape(cell), L"D\nE\nE\nE");
    const auto& placed = cell.GetStory()->GetPlaceHolders();
    EXPECT_FALSE(static_cast<const GlyphFieldCalendarEvent&>(*placed.at(2)).IsUserEvent());
    EXPECT_TRUE(static_cast<const GlyphFieldCalendarEvent&>(*placed.at(4)).IsUserEvent());
    EXPECT_EQ(cell.GetStory()->GetGlyphAtts(6)->Get(Story::GlyphAttNo::kSize)->ToInt(), size);
    EXPECT_EQ(calendar->GetTable()->GetRowHeight(row), rowHeight) << "the events fit the cell as it is";
    EXPECT_LE(cell.GetTextHeight(), cell.GetTextRect().Height());

    // Writing again replaces the events; no events leave the date alone.
    EXPECT_GT(calendar->SetDayEvents(9, {}, {L"Only"}, 0), 0);
    EXPECT_EQ(Shape(cell), L"D\nE");
    EXPECT_EQ(calendar->SetDayEvents(9, {}, {}, 0), 0);
    EXPECT_EQ(Shape(cell), L"D");
}
