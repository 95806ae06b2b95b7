// Updating all calendars of a document: moved to a new year keeping the
// years between them, "Calendar Year" fields showing it, undone as one step.
#include "../CalendarTestClasses.h"
#include "commands/CmdTransaction.h"
#include "commands/calendar/CalendarTableCmd.h"
#include "commands/calendar/update/UpdateCalendarsCmd.h"
#include "document/RegisterDocumentClasses.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "objects/tables/CalendarTableObject.h"
#include "objects/tables/RegisterTableObjectClasses.h"
#include "platform/common/cmd/OCCmdStack.h"
#include "platform/story/CFactory.h"
#include "platform/story/CRoot.h"
#include "platform/story/CStory.h"
#include "text/DocumentStoryRoot.h"
#include "text/GlyphFieldWizardString.h"

#include <gtest/gtest.h>

namespace {

std::vector<int> Years(const std::vector<CalendarTableObject*>& calendars)
{
    std::vector<int> years;
    for (const CalendarTableObject* calendar : calendars)
        years.push_back(calendar->GetYear());
    return years;
}

} // namespace

TEST(UpdateCalendarsCmd, CalendarsMoveToTheYearKeepingTheirDistances)
{
    const bool registered = RegisterCalendarTestClasses();
    ASSERT_TRUE(registered);
    KendrelDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    OCCmdStack* stack = doc.GetUndoStack() ? doc.GetUndoStack() : doc.AddUndoStack();
    std::vector<CalendarTableObject*> calendars;
    for (int year : {2023, 2024, 2023}) {
        auto* calendar = new CalendarTableObject;
        calendar->SetYearMonth(year, 1);
        calendar->InitialiseInRect(CRect(0, 0, 216000, 180000));
        doc.GetSpread(0)->AppendChild(calendar);
        calendar->AttachToDocumentTree();
        calendar->BuildInto(&doc);
        calendars.push_back(calendar);
    }
    Kernel::CPtr<Story::CStory> text = doc.GetStoryRoot()->GetFactory()->NewStory();
    text->SetText(L"Year ");
    Kernel::CPtr<GlyphFieldWizardString> field(new GlyphFieldWizardString(L"Calendar Year", L"2023"));
    text->InsertPlaceHolder(5, field.get());
    doc.GetStoryRoot()->Append(text.get());

    CmdTransaction transaction;
    transaction.Open(&doc, L"Update Calendars");
    Kernel::CPtr<UpdateCalendarsCmd> update(new UpdateCalendarsCmd(&doc, 2026, false, false, 2057, false, false));
    transaction.DoDocumentCmd(update);
    transaction.Close();
    EXPECT_EQ(update->GetYears().GetOldYear(), 2023);
    EXPECT_EQ(Years(calendars), (std::vector<int>{2026, 2027, 2026}));
    EXPECT_EQ(field->GetText(), L"2026");
    EXPECT_EQ(calendars[1]->GetTable()->GetCell(0, 0)->GetText(), L"February 2027") << "rebuilt for its year";

    ASSERT_TRUE(stack->Undo());
    EXPECT_EQ(Years(calendars), (std::vector<int>{2023, 2024, 2023}));
    EXPECT_EQ(field->GetText(), L"2023");
    EXPECT_EQ(calendars[1]->GetTable()->GetCell(0, 0)->GetText(), L"February 2024");
    ASSERT_TRUE(stack->Redo());
    EXPECT_EQ(Years(calendars), (std::vector<int>{2026, 2027, 2026})) << "each calendar moved once";
    EXPECT_EQ(field->GetText(), L"2026");

    // Asked to reapply the formats: one question for all the calendars.
    static int asked = 0;
    CalendarTableCmd::SetAskReapply([] {
        ++asked;
        return true;
    });
    CmdTransaction again;
    again.Open(&doc, L"Update Calendars");
    again.DoDocumentCmd(Kernel::CPtr<UpdateCalendarsYearsCmd>(new UpdateCalendarsYearsCmd(&doc, 2030, true, false)));
    again.Close();
    CalendarTableCmd::SetAskReapply(nullptr);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(Years(calendars), (std::vector<int>{2030, 2031, 2030}));

    // Without calendars the fields still take the year.
    KendrelDoc empty;
    ASSERT_TRUE(empty.OnNewDocument());
    Kernel::CPtr<Story::CStory> other = empty.GetStoryRoot()->GetFactory()->NewStory();
    Kernel::CPtr<GlyphFieldWizardString> lone(new GlyphFieldWizardString(L"calendar year", L"1999"));
    other->InsertPlaceHolder(0, lone.get());
    empty.GetStoryRoot()->Append(other.get());
    UpdateCalendarsCmd direct(&empty, 2030, false, false, 2057, false, false);
    direct.Do();
    EXPECT_EQ(direct.GetYears().GetOldYear(), 0);
    EXPECT_EQ(lone->GetText(), L"2030");
}
