// Calendar style sets: the built-in rows written on first use, rows read
// from the settings, colours and lookups.
#include "platform/graphics/CColour.h"
#include "platform/system/OCRegistry.h"
#include "support/TempDir.h"
#include "tables/CalendarMgrOld.h"

#include <gtest/gtest.h>

namespace {

using OrvelGDI::COLORREF;
using OrvelGDI::MakeRGB;

COLORREF Rgb(const std::unique_ptr<OrvelGDI::CColour>& colour)
{
    return colour ? colour->GetRGB() : 0xFFFFFFFFu;
}

} // namespace

TEST(CalendarStyles, FirstUseWritesTheBuiltInRowsAndReadsThemBack)
{
    vt::test::TempDir dir;
    OCRegistry settings(L"user", {dir / "settings.conf"}, false);
    CalendarMgr current(L"CalendarStyles", &settings);
    current.Load();
    ASSERT_EQ(current.GetStyles().size(), 23u);
    EXPECT_TRUE(settings.HasValue(L"CalendarStyles", L"Wire"));

    const CalendarData* black = current.FindStyle(L"plain black");
    ASSERT_NE(black, nullptr);
    EXPECT_EQ(black->styleName, L"Plain Black");
    EXPECT_EQ(black->backgroundStyle, 1);
    EXPECT_EQ(Rgb(black->dayColour), MakeRGB(255, 255, 255));
    EXPECT_EQ(Rgb(black->bkColour), MakeRGB(0, 0, 0));
    EXPECT_TRUE(black->wantLines);
    EXPECT_FALSE(black->HasBackgroundFile());
    EXPECT_EQ(current.FindStyle(L"No Such Style"), nullptr);

    // The older set keeps its own rows of the same names.
    CalendarMgrOld old(&settings);
    old.Load();
    ASSERT_EQ(old.GetStyles().size(), 24u);
    EXPECT_EQ(current.FindStyle(L"Flip Chart")->backgroundFile, L"Flip Chart.wmf");
    EXPECT_EQ(old.FindStyle(L"Flip Chart")->backgroundFile, L"cal14.wmf");

    // Loaded once: a value added later is not seen by the same set.
    settings.Set(L"CalendarStyles", L"Zebra", L"1,-,A,B,C,0,0,0,0,ffffff,0");
    current.Load();
    EXPECT_EQ(current.FindStyle(L"Zebra"), nullptr);
}

TEST(CalendarStyles, RowsEditedOutsideTheProgramAreRead)
{
    vt::test::TempDir dir;
    OCRegistry settings(L"user", {dir / "settings.conf"}, false);
    settings.Set(L"Styles", L"plain black", L"2,,,pic.wmf,Serif,,Sans,Mono,8000,FFFFFF,ffffff,12g,0,0");
    settings.Set(L"Styles", L"Short", L"1,-,Serif");
    CalendarMgr styles(L"Styles", &settings);
    styles.Load();
    ASSERT_EQ(styles.GetStyles().size(), 2u) << "an existing key is not filled with the built-in rows";

    const CalendarData* edited = styles.FindStyle(L"Plain Black");
    ASSERT_NE(edited, nullptr);
    EXPECT_EQ(edited->backgroundStyle, 2);
    EXPECT_EQ(edited->backgroundFile, L"pic.wmf") << "runs of commas are one separator";
    EXPECT_EQ(edited->datesFont, L"Mono");
    EXPECT_EQ(Rgb(edited->dayColour), MakeRGB(0, 0x80, 0));
    EXPECT_EQ(Rgb(edited->monthColour), MakeRGB(0, 0, 0)) << "upper-case digits count as 0";
    EXPECT_EQ(Rgb(edited->datesColour), MakeRGB(255, 255, 255));
    EXPECT_EQ(Rgb(edited->lineColour), MakeRGB(0, 1, 0x20));
    EXPECT_FALSE(edited->wantLines);

    // A short row keeps the defaults of what it lacks.
    const CalendarData* shortRow = styles.FindStyle(L"short");
    ASSERT_NE(shortRow, nullptr);
    EXPECT_EQ(shortRow->monthFont, L"Serif");
    EXPECT_EQ(shortRow->dayFont, CalendarData().dayFont);
    EXPECT_EQ(Rgb(shortRow->bkColour), MakeRGB(255, 255, 255));
    EXPECT_TRUE(shortRow->wantLines);
}
