// Changing a calendar's settings: each change rebuilds as much as it needs,
// and one undo takes back the settings and the rebuilt table together.
#include "CalendarTestClasses.h"
#include "commands/CmdTransaction.h"
#include "commands/calendar/CalendarTableCmd.h"
#include "document/RegisterDocumentClasses.h"
#include "document/Selection.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "objects/tables/CalendarTableObject.h"
#include "objects/tables/RegisterTableObjectClasses.h"
#include "platform/common/cmd/OCCmdStack.h"
#include "platform/story/CStory.h"
#include "tables/CalendarEventManager.h"
#include "tables/CalendarOptions.h"
#include "tables/GlyphFieldCalendarEvent.h"
#include "tables/GlyphFieldCalendarDate.h"
#include "text/DocumentStoryRoot.h"

#include <gtest/gtest.h>

namespace {

struct CalendarDocument {
    bool registered = RegisterCalendarTestClasses();
    KendrelDoc doc;
    OCCmdStack* stack = nullptr;
    CalendarTableObject* calendar = nullptr;

    CalendarDocument()
    {
        EXPECT_TRUE(doc.OnNewDocument());
        stack = doc.GetUndoStack() ? doc.GetUndoStack() : doc.AddUndoStack();
        calendar = new CalendarTableObject;
        calendar->SetYearMonth(2026, 2);
        calendar->InitialiseInRect(CRect(0, 0, 504000, 360000));
        doc.GetSpread(0)->AppendChild(calendar);
        calendar->AttachToDocumentTree();
        calendar->BuildInto(&doc);
    }

    bool Apply(Kernel::CPtr<CalendarTableCmd> command, bool reapply = false)
    {
        Selection selection(&doc, calendar);
        CmdTransaction transaction;
        transaction.Open(&doc, L"Edit Calendar");
        const bool answer = CalendarTableCmd::ApplyCalendarChange(command, selection, transaction, false, reapply);
        transaction.Close();
        return answer;
    }

    int DayAt(int column, int row) const
    {
        const Table::CCell* cell = calendar->GetTable()->GetCell(column, row);
        if (!cell || !cell->GetStory())
            return 0;
        for (const auto& [offset, glyph] : cell->GetStory()->GetPlaceHolders())
            if (const auto* date = dynamic_cast<const GlyphFieldCalendarDate*>(glyph.get()))
                return date->GetDayIndex() + 1;
        return 0;
    }
};

} // namespace

TEST(CalendarTableCmd, SettingsAskForTheRebuildTheyNeed)
{
    struct Case {
        const char* name;
        CalendarTableCmd::Setting setting;
        unsigned level;
    };
    const Case cases[] = {
        {"month", CalendarTableCmd::kMonth, 2},       {"year", CalendarTableCmd::kYear, 2},
        {"layout", CalendarTableCmd::kCalendarType, 2}, {"title", CalendarTableCmd::kShowYear, 2},
        {"name length", CalendarTableCmd::kDayLen, 4}, {"ordinals", CalendarTableCmd::kShowOrdinals, 4},
        {"holidays", CalendarTableCmd::kPublicHolidays, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CalendarTableCmd command(nullptr);
        EXPECT_EQ(command.GetRebuildLevel(), CalendarTableCmd::kNothingToRebuild);
        command.Set(c.setting, 1);
        EXPECT_EQ(command.GetRebuildLevel(), c.level);
        command.SetBinding(0);
        EXPECT_EQ(command.GetRebuildLevel(), std::min(c.level, 3u)) << "the smallest level wins";
    }
}

TEST(CalendarTableCmd, AMonthChangeIsUndoneWithItsTable)
{
    CalendarDocument d;
    ASSERT_EQ(d.calendar->GetTable()->GetLimY(), 8); // March 2026: six weeks, heading and title
    Kernel::CPtr<CalendarTableCmd> command(new CalendarTableCmd(&d.doc));
    command->Set(CalendarTableCmd::kMonth, 1); // February 2026: five weeks
    d.Apply(command);
    EXPECT_EQ(d.calendar->GetMonth(), 1);
    EXPECT_EQ(d.calendar->GetTable()->GetLimY(), 7);
    EXPECT_EQ(d.DayAt(6, 2), 1);
    EXPECT_EQ(d.DayAt(5, 6), 28);
    EXPECT_EQ(d.calendar->GetTable()->GetCell(0, 0)->GetText(), L"February 2026");

    ASSERT_TRUE(d.stack->Undo());
    EXPECT_EQ(d.calendar->GetMonth(), 2);
    EXPECT_EQ(d.calendar->GetTable()->GetLimY(), 8);
    EXPECT_EQ(d.DayAt(1, 7), 31);
    EXPECT_EQ(d.calendar->GetTable()->GetCell(0, 0)->GetText(), L"March 2026");
    ASSERT_TRUE(d.stack->Redo());
    EXPECT_EQ(d.calendar->GetMonth(), 1);
    EXPECT_EQ(d.DayAt(5, 6), 28);
}

TEST(CalendarTableCmd, TitleAndNameChangesAndTheirUndo)
{
    CalendarDocument d;
    d.calendar->SetPersonalEvents(true);
    Kernel::CPtr<CalendarTableCmd> noYear(new CalendarTableCmd(&d.doc));
    noYear->Set(CalendarTableCmd::kShowYear, 0);
    noYear->Set(CalendarTableCmd::kShowMonthName, 0);
    d.Apply(noYear);
    EXPECT_FALSE(d.calendar->HasTitleRow());
    EXPECT_EQ(d.calendar->GetTable()->GetLimY(), 7);
    EXPECT_EQ(d.DayAt(6, 1), 1);
    d.calendar->SetPersonalEvents(false); // changed outside the command
    ASSERT_TRUE(d.stack->Undo());
    EXPECT_TRUE(d.calendar->HasTitleRow());
    EXPECT_TRUE(d.calendar->GetShowYear());
    EXPECT_EQ(d.calendar->GetTable()->GetCell(0, 0)->GetText(), L"March 2026");
    EXPECT_FALSE(d.calendar->GetPersonalEvents()) << "a setting the command did not touch stays";

    // A name length alone keeps the table's structure and refills the names.
    const int rows = d.calendar->GetTable()->GetLimY();
    Kernel::CPtr<CalendarTableCmd> wholeNames(new CalendarTableCmd(&d.doc));
    ASSERT_EQ(d.calendar->GetTable()->GetCell(2, 1)->GetText(), L"W");
    wholeNames->Set(CalendarTableCmd::kDayLen, 0);
    d.Apply(wholeNames);
    EXPECT_EQ(d.calendar->GetTable()->GetLimY(), rows);
    EXPECT_EQ(d.calendar->GetTable()->GetCell(2, 1)->GetText(), L"Wednesday");
    ASSERT_TRUE(d.stack->Undo());
    EXPECT_EQ(d.calendar->GetTable()->GetCell(2, 1)->GetText(), L"W");

    // Without a calendar in the selection nothing happens.
    Kernel::CPtr<CalendarTableCmd> none(new CalendarTableCmd(&d.doc));
    none->Set(CalendarTableCmd::kMonth, 5);
    Selection empty(&d.doc);
    CmdTransaction transaction;
    transaction.Open(&d.doc);
    EXPECT_TRUE(CalendarTableCmd::ApplyCalendarChange(none, empty, transaction, false, true));
    transaction.Close();
    EXPECT_EQ(d.calendar->GetMonth(), 2);
}

TEST(CalendarTableCmd, TheOptionsSheetsChangesBecomeOneCommand)
{
    CalendarOptions names;
    const std::pair<int, int> dayLens[] = {{0, 0}, {3, 3}, {1, 1}, {2, 1}, {7, 1}};
    for (const auto& [set, back] : dayLens) {
        names.SetDayLen(set);
        EXPECT_EQ(names.GetDayLen(), back) << set;
    }

    CalendarDocument d;
    CalendarOptions options;
    CalendarTableCmd::ReadOptions(*d.calendar, options);
    Kernel::CPtr<CalendarTableCmd> unchanged = CalendarTableCmd::FromOptions(&d.doc, *d.calendar, options);
    for (int s = 0; s < CalendarTableCmd::kSettingCount; ++s)
        EXPECT_EQ(unchanged->GetNewValue(CalendarTableCmd::Setting(s)), -1) << s;
    EXPECT_EQ(unchanged->GetBinding(), 0) << "the binding is always set";

    options.personalEvents = true;
    options.month = 7;
    options.SetShowOrdinals(true);
    Kernel::CPtr<CalendarTableCmd> changed = CalendarTableCmd::FromOptions(&d.doc, *d.calendar, options);
    EXPECT_EQ(changed->GetNewValue(CalendarTableCmd::kPersonalEvents), 1);
    EXPECT_EQ(changed->GetNewValue(CalendarTableCmd::kPublicHolidays), 0) << "the three event settings go together";
    EXPECT_EQ(changed->GetNewValue(CalendarTableCmd::kLocale), d.calendar->GetLocale());
    EXPECT_EQ(changed->GetNewValue(CalendarTableCmd::kMonth), 7);
    EXPECT_EQ(changed->GetNewValue(CalendarTableCmd::kShowOrdinals), 1);
    EXPECT_EQ(changed->GetNewValue(CalendarTableCmd::kYear), -1);
    EXPECT_EQ(changed->GetRebuildLevel(), 2u);
    d.Apply(changed);
    EXPECT_EQ(d.calendar->GetMonth(), 7);
    EXPECT_TRUE(d.calendar->GetShowOrdinals());
}

TEST(CalendarTableCmd, SwitchingPersonalEventsOnWritesThemAndUndoTakesThemOut)
{
    CalendarDocument d;
    auto trip = std::make_unique<CalendarEvent>();
    trip->SetText(L"Trip");
    trip->SetDate(2026, 3, 10);
    GetCalendarEventManager().AddEvent(trip);
    auto eventsOn10th = [&] {
        int column = 0;
        int row = 0;
        d.calendar->GetCellOfDay(9, column, row);
        int count = 0;
        for (const auto& [offset, glyph] : d.calendar->GetTable()->GetCell(column, row)->GetStory()->GetPlaceHolders())
            count += dynamic_cast<const GlyphFieldCalendarEvent*>(glyph.get()) ? 1 : 0;
        return count;
    };
    Kernel::CPtr<CalendarTableCmd> on(new CalendarTableCmd(&d.doc));
    on->Set(CalendarTableCmd::kPersonalEvents, 1);
    d.Apply(on);
    EXPECT_EQ(eventsOn10th(), 1);
    ASSERT_TRUE(d.stack->Undo());
    EXPECT_FALSE(d.calendar->GetPersonalEvents());
    EXPECT_EQ(eventsOn10th(), 0);
    ASSERT_TRUE(d.stack->Redo());
    EXPECT_EQ(eventsOn10th(), 1);
}

TEST(CalendarTableCmd, TheSheetsOptionsAreOneEditCalendarStep)
{
    CalendarDocument d;
    CalendarOptions options;
    CalendarTableCmd::ReadOptions(*d.calendar, options);
    options.calendarType = 2;
    options.showYear = false;
    CalendarTableCmd::ApplyOptions(&d.doc, *d.calendar, options);
    EXPECT_EQ(d.calendar->GetLayoutKind(), 2);
    EXPECT_EQ(d.calendar->GetTable()->GetLimX(), 3);
    EXPECT_EQ(d.calendar->GetTable()->GetCell(0, 0)->GetText(), L"March");
    ASSERT_TRUE(d.stack->Undo());
    EXPECT_EQ(d.calendar->GetLayoutKind(), 0);
    EXPECT_EQ(d.calendar->GetTable()->GetLimX(), 7);
    EXPECT_EQ(d.calendar->GetTable()->GetCell(0, 0)->GetText(), L"March 2026");
}
