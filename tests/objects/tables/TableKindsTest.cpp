// Every table kind through the archive, the named properties and
// duplication; damaged records refused without a crash or a stray story.
#include "TableTestFixture.h"

#include "objects/tables/CalendarTableObject.h"
#include "platform/classlib/CArchiveException.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CLineStyleSolid.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/table/TableFormats.h"
#include "support/TempDir.h"
#include "support/TestData.h"
#include "tables/CalendarAutoFormat.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

struct Sample {
    const char* what;
    std::unique_ptr<TableObject> (*make)();
};

const Sample kSamples[] = {
    {"plain grid", [] { return MakeTable(CRect(0, 0, 200000, 60000), 2, 2); }},
    {"html table with merged cells and a format", [] {
         auto object = MakeTable(CRect(5000, 5000, 305000, 95000), 3, 3, [](int x, int y) {
             return std::to_wstring(x * 10 + y);
         });
         Table::TableFormats formats;
         formats.Init();
         object->SetTableFormat(formats.GetDefaultFormat(false), true);
         object->GetTable()->SetRangeBreaks(Table::CRange(0, 1, 2, 3), true);
         const OrvelGDI::CFillSolid ink{OrvelGDI::CRGBColour(0x336699)};
         const OrvelGDI::CLineStyleSolid line(1500);
         object->GetTable()->SetBorder(Table::CRange(2, 0, 3, 3), Table::CTable::kBorderRight,
                                       Table::CCellBorder(&ink, &line));
         object->SetHtmlTable(true);
         object->Recompose();
         return object;
     }},
    {"built calendar with events and an old cell format", []() -> std::unique_ptr<TableObject> {
         auto calendar = std::make_unique<CalendarTableObject>();
         calendar->SetLayoutKind(3);
         calendar->SetYearMonth(2026, 2);
         calendar->SetShowOrdinals(true);
         calendar->InitialiseInRect(CRect(0, 0, 504000, 360000));
         calendar->BuildInto(nullptr);
         calendar->SetDayEvents(8, {L"Holiday"}, {L"Trip"}, 1000);
         auto format = std::make_unique<CalendarAutoFormat>();
         const OrvelGDI::CFillSolid ink{OrvelGDI::CRGBColour(0x336699)};
         format->SetFill(&ink);
         format->SetVAlign(CalendarAutoFormat::kTop, true);
         calendar->SetAutoFormat(2, std::move(format));
         return calendar;
     }},
};

} // namespace

TEST(TableKinds, EveryKindSurvivesTheArchiveThePropertiesAndDuplication)
{
    TestStoryRoot root;
    for (const Sample& sample : kSamples) {
        SCOPED_TRACE(sample.what);
        const std::unique_ptr<DrawObject> original = sample.make();
        // Set VT_WRITE_SEEDS to refresh the fuzzers' seeds from these records.
        WriteSeedsIfAsked("table", sample.what, *original);
        std::unique_ptr<DrawObject> archived = ArchiveRoundTrip(*original);
        ASSERT_NE(archived, nullptr);
        EXPECT_TRUE(archived->IsSameAs(*original, DrawObject::SAME_IGNORE_BOXES)) << "archive";
        for (bool saveDefaults : {false, true}) {
            std::unique_ptr<DrawObject> read = PropertyRoundTrip(*original, saveDefaults);
            ASSERT_NE(read, nullptr);
            EXPECT_TRUE(read->IsSameAs(*original, DrawObject::SAME_IGNORE_BOXES)) << "properties " << saveDefaults;
        }
        const std::unique_ptr<DrawObject> copy = original->Duplicate();
        EXPECT_TRUE(copy->IsSameAs(*original, 0)) << "duplicate";
    }
}

TEST(TableKinds, DamagedRecordsAreRefusedWithoutACrash)
{
    TestStoryRoot root;
    for (const Sample& sample : kSamples) {
        SCOPED_TRACE(sample.what);
        std::string bytes;
        {
            const std::unique_ptr<DrawObject> original = sample.make();
            bytes = ArchiveBytes(*original);
        }
        ExpectDamagedRecordsRefused(bytes, *root.root, true);
    }
}
