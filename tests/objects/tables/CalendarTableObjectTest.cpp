// The table calendar: which cell holds which day in each layout, the ranges
// of its parts, its title row, and its records.
#include "TableTestFixture.h"

#include "objects/tables/CalendarTableObject.h"
#include "platform/story/AttNumbers.h"
#include "platform/story/CGlyphAttsDelta.h"
#include "platform/story/CStory.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CRGBColour.h"
#include "tables/CalendarAutoFormat.h"
#include "tables/CalendarDates.h"

#include <gtest/gtest.h>

namespace {

std::unique_ptr<CalendarTableObject> MakeCalendar(int kind, int year, int month, int rows, int columns,
                                                  bool title = false)
{
    RegisterTableTestClasses();
    auto calendar = std::make_unique<CalendarTableObject>();
    calendar->SetLayoutKind(kind);
    calendar->SetYearMonth(year, month);
    calendar->InitialiseInRect(CRect(0, 0, columns * 30000, rows * 20000));
    EXPECT_TRUE(calendar->CreateTable(nullptr, rows, columns));
    if (title)
        calendar->AddTitleRow();
    return calendar;
}

} // namespace

TEST(CalendarTable, DaysAndCellsMapBothWaysInEveryLayout)
{
    TestStoryRoot root;
    // March 2026 starts on a Sunday: column 6 of weeks from Monday.
    ASSERT_EQ(CalendarDates::GetFirstDayColumn(2026, 2, 0), 6);
    struct Case {
        const char* name;
        int kind;
        int rows, columns;
        bool title;
        bool limit;
        int day;
        int column, row;
    };
    const Case cases[] = {
        {"weekdays across, the 1st", 0, 7, 7, false, false, 0, 6, 1},
        {"weekdays across, the 31st in a sixth week", 0, 7, 7, false, false, 30, 1, 6},
        {"five weeks: the 31st folds into the first week", 0, 6, 7, true, true, 30, 1, 2},
        {"weekdays down, the 9th (a Monday)", 1, 7, 7, false, false, 8, 3, 0},
        {"one column with a title", 2, 32, 4, true, false, 4, 2, 5},
        {"two blocks: the 17th starts the second", 3, 16, 8, false, false, 16, 6, 0},
        {"four blocks: the 31st", 5, 8, 16, false, false, 30, 14, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto calendar = MakeCalendar(c.kind, 2026, 2, c.rows, c.columns, c.title);
        calendar->SetLimitToFiveWeeks(c.limit);
        EXPECT_EQ(calendar->HasTitleRow(), c.title);
        int column = -1;
        int row = -1;
        ASSERT_TRUE(calendar->GetCellOfDay(c.day, column, row));
        EXPECT_EQ(column, c.column);
        EXPECT_EQ(row, c.row);
        int day = -1;
        ASSERT_TRUE(calendar->GetDayOfCell(column, row, day));
        EXPECT_EQ(day, c.day);
    }
    auto calendar = MakeCalendar(3, 2026, 2, 16, 8);
    int day = -1;
    EXPECT_FALSE(calendar->GetDayOfCell(1, 0, day)) << "a day-name column shows no day";
    EXPECT_FALSE(calendar->GetDayOfCell(6, 15, day)) << "the second block ends with the 31st";
    calendar->SetLayoutKind(9);
    int column = 0;
    int row = 0;
    EXPECT_FALSE(calendar->GetCellOfDay(0, column, row));
    std::vector<Table::CRange> ranges;
    EXPECT_FALSE(calendar->GetDateRanges(ranges));
}

TEST(CalendarTable, PartsRangesFollowTheLayoutAndTheTitleRow)
{
    TestStoryRoot root;
    using Ranges = std::vector<Table::CRange>;
    auto get = [](const CalendarTableObject& c, bool (CalendarTableObject::*part)(Ranges&) const) {
        Ranges ranges;
        EXPECT_TRUE((c.*part)(ranges));
        return ranges;
    };
    auto single = MakeCalendar(2, 2026, 2, 31, 4);
    EXPECT_EQ(get(*single, &CalendarTableObject::GetDayNameRanges), Ranges{Table::CRange(1, 0, 2, 31)});
    auto titled = MakeCalendar(2, 2026, 2, 31, 4, true);
    EXPECT_EQ(get(*titled, &CalendarTableObject::GetDayNameRanges), Ranges{Table::CRange(1, 1, 2, 32)});
    EXPECT_EQ(get(*titled, &CalendarTableObject::GetTitleRanges), Ranges{Table::CRange(0, 0, 1, 1)});
    EXPECT_EQ(titled->GetTable()->GetCell(0, 0)->GetText(), L"M");
    EXPECT_EQ(get(*titled, &CalendarTableObject::GetNoteRanges), Ranges{Table::CRange(2, 1, 3, 32)});
    // March 2026: Saturdays are the 7th, 14th, 21st and 28th.
    const Ranges saturdays = get(*titled, &CalendarTableObject::GetSaturdayRanges);
    ASSERT_EQ(saturdays.size(), 4u);
    EXPECT_EQ(saturdays[0], Table::CRange(0, 7, 3, 8));

    auto across = MakeCalendar(0, 2026, 2, 7, 7);
    across->SetStartDay(6);
    EXPECT_EQ(get(*across, &CalendarTableObject::GetSundayRanges), Ranges{Table::CRange(0, 1, 1, 7)});
    EXPECT_EQ(get(*across, &CalendarTableObject::GetDateRanges), Ranges{Table::CRange(0, 1, 7, 7)});
    EXPECT_TRUE(get(*across, &CalendarTableObject::GetNoteRanges).empty());

    // Resizing splits and joins the title again.
    titled->Resize(20, 8);
    EXPECT_EQ(titled->GetTable()->GetLimY(), 20);
    EXPECT_EQ(titled->GetTable()->GetLimX(), 8);
    EXPECT_EQ(titled->GetTable()->GetMergedRange(5, 0), Table::CRange(0, 0, 8, 1));
    titled->SetShowMonthName(false);
    titled->SetShowYear(false);
    titled->Resize(20, 8);
    EXPECT_FALSE(titled->HasTitleRow());
}

TEST(CalendarTable, SettingsSurviveRecordsPropertiesAndCopies)
{
    TestStoryRoot root;
    auto calendar = MakeCalendar(4, 2031, 10, 11, 12, true);
    calendar->SetStartDay(3);
    calendar->SetShowOrdinals(true);
    calendar->SetLimitToFiveWeeks(true);
    calendar->SetPublicHolidays(true);
    calendar->SetLocale(1031);
    EXPECT_TRUE(calendar->IsCalendar());
    EXPECT_EQ(calendar->GetNameBase(), L"Calendar Table");
    std::unique_ptr<DrawObject> reads[] = {ArchiveRoundTrip(*calendar), PropertyRoundTrip(*calendar),
                                           calendar->Duplicate()};
    for (const auto& read : reads) {
        auto* copy = dynamic_cast<CalendarTableObject*>(read.get());
        ASSERT_NE(copy, nullptr);
        EXPECT_TRUE(copy->IsSameAs(*calendar, DrawObject::SAME_IGNORE_BOXES));
        EXPECT_EQ(copy->GetYear(), 2031);
        EXPECT_EQ(copy->GetMonth(), 10);
        EXPECT_EQ(copy->GetLocale(), 1031);
        EXPECT_TRUE(copy->HasTitleRow());
    }
    auto other = MakeCalendar(0, 2020, 1, 7, 7);
    other->SetDayLength(2);
    calendar->SetDayLength(2);
    EXPECT_FALSE(other->IsSameAs(*calendar, DrawObject::SAME_IGNORE_BOXES));
    other->CopyFrom(*calendar);
    EXPECT_TRUE(other->IsSameAs(*calendar, DrawObject::SAME_IGNORE_BOXES));

    RegisterTableTestClasses();
    CalendarTableObject fresh;
    fresh.SetLayoutKind(3);
    EXPECT_EQ(fresh.GetNaturalSize(), CSize(504000, 360000));
    fresh.SetLayoutKind(0);
    EXPECT_EQ(fresh.GetNaturalSize(), CSize(216000, 180000));
}

TEST(CalendarTable, TextIsFittedToItsCellWithoutChangingIt)
{
    TestStoryRoot root;
    auto calendar = MakeCalendar(0, 2026, 2, 6, 7);
    CTableProxy& table = *calendar->GetTable();
    Table::CCell& cell = *table.GetCell(2, 3);
    cell.SetText(L"Team lunch");
    calendar->Recompose();
    const int rowHeight = table.GetRowHeight(3);
    EXPECT_EQ(calendar->FitCellText(cell, 600, false), 600) << "a size that fits stays";
    EXPECT_EQ(table.GetRowHeight(3), rowHeight);

    // Far too big: the answer fits and a point more would not.
    const int fitted = calendar->FitCellText(cell, 4800, true);
    EXPECT_GT(fitted, 0);
    EXPECT_LT(fitted, 4800);
    auto fits = [&](int size) {
        Story::CGlyphAttsDelta delta;
        delta.Add(Story::GlyphAttNo::kSize, CVariant(int32_t(size)));
        cell.GetStory()->ApplyDelta(0, cell.GetStory()->GetLength(), delta);
        cell.SetNoGrow(true);
        cell.Compose();
        const bool inside = cell.GetTextHeight() <= cell.GetTextRect().Height();
        cell.SetNoGrow(false);
        return inside;
    };
    const Story::CStory::AttsState before = cell.GetStory()->GetAttsState();
    EXPECT_FALSE(cell.GetStory()->GetGlyphAtts(0)->Has(Story::GlyphAttNo::kSize)) << "the text is as it was";
    EXPECT_EQ(table.GetRowHeight(3), rowHeight) << "the row is as it was";
    EXPECT_TRUE(fits(fitted));
    EXPECT_FALSE(fits(fitted + 200));
    cell.GetStory()->RestoreAttsState(before);
}

TEST(CalendarTable, AutomaticFormatsTravelWithTheCalendar)
{
    TestStoryRoot root;
    auto calendar = MakeCalendar(0, 2026, 2, 7, 7, true);
    auto title = std::make_unique<CalendarAutoFormat>();
    const OrvelGDI::CFillSolid red(OrvelGDI::CRGBColour(OrvelGDI::MakeRGB(255, 0, 0)));
    title->SetFill(&red);
    title->SetVAlign(CalendarAutoFormat::kBottom, true);
    Story::CGlyphAttsDelta bold;
    bold.Add(Story::GlyphAttNo::kSize, CVariant(int32_t(1800)));
    title->SetGlyphAtts(&bold);
    calendar->SetAutoFormat(0, std::move(title));
    calendar->SetAutoFormat(3, std::make_unique<CalendarAutoFormat>());

    std::unique_ptr<DrawObject> reads[] = {ArchiveRoundTrip(*calendar), PropertyRoundTrip(*calendar),
                                           calendar->Duplicate()};
    for (const auto& read : reads) {
        auto* copy = dynamic_cast<CalendarTableObject*>(read.get());
        ASSERT_NE(copy, nullptr);
        ASSERT_EQ(copy->GetAutoFormats().size(), 2u);
        const CalendarAutoFormat& format = *copy->GetAutoFormats().at(0);
        ASSERT_NE(format.GetFill(), nullptr);
        EXPECT_TRUE(*format.GetFill() == red);
        EXPECT_EQ(format.GetTransparency(), nullptr);
        EXPECT_EQ(format.GetParaAtts(), nullptr);
        EXPECT_EQ(format.GetVAlign(), CalendarAutoFormat::kBottom);
        EXPECT_TRUE(copy->IsSameAs(*calendar, DrawObject::SAME_IGNORE_BOXES));
    }
    // Formats count in the comparison: a changed alignment differs.
    auto changed = calendar->Duplicate();
    auto& other = static_cast<CalendarTableObject&>(*changed);
    auto centred = other.GetAutoFormats().at(3)->Clone();
    centred->SetVAlign(CalendarAutoFormat::kCentre, true);
    other.SetAutoFormat(3, std::move(centred));
    EXPECT_FALSE(other.IsSameAs(*calendar, DrawObject::SAME_IGNORE_BOXES));
    EXPECT_TRUE(CalendarAutoFormat() == CalendarAutoFormat());
}
