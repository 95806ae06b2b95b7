// Editing the formats a calendar format gives its cell kinds.
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/kernel/CVariant.h"
#include "platform/story/AttNumbers.h"
#include "tables/CalendarDesignationFormats.h"

#include <gtest/gtest.h>

TEST(CalendarDesignationFormats, KindsKeepTheirNumbersWhateverTheOrderShown)
{
    const auto names = CalendarDesignationFormats::KindNames();
    ASSERT_EQ(names.size(), 9u);
    EXPECT_EQ(names[0], (std::pair<std::wstring, int>{L"Weekday heading", 1}));
    EXPECT_EQ(names[4], (std::pair<std::wstring, int>{L"Saturday number", 5}));
    EXPECT_EQ(names[8], (std::pair<std::wstring, int>{L"Sunday note", 9}));
}

TEST(CalendarDesignationFormats, EditedKindsAreWrittenBackAndEmptyOnesDropped)
{
    const OrvelGDI::CFillSolid red(OrvelGDI::CRGBColour(OrvelGDI::MakeRGB(255, 0, 0)));
    Table::TableFormat format(L"Calendar");
    format.SetCalendarFormat(true);
    Table::CellFormat sunday;
    sunday.SetFill(&red);
    format.AddDesFormat(sunday);
    format.SetFormatFromDesignation(8, 0);

    CalendarDesignationFormats kinds;
    kinds.LoadFromFormat(format);
    kinds.Select(8);
    EXPECT_TRUE(kinds.Has(CalendarDesignationFormats::kFill));
    EXPECT_FALSE(kinds.Has(CalendarDesignationFormats::kFont));

    // A new kind with a font and an alignment.
    kinds.Select(1);
    EXPECT_FALSE(kinds.Has(CalendarDesignationFormats::kFill));
    Story::CGlyphAttsDelta bold;
    bold.Add(Story::GlyphAttNo::kSize, CVariant(int32_t(1400)));
    kinds.GetWorking().SetGlyphAtts(&bold);
    kinds.GetWorking().SetVAlign(2);
    kinds.Set(CalendarDesignationFormats::kFont, true);
    kinds.GetWorking().SetFill(&red);
    kinds.Set(CalendarDesignationFormats::kFill, true);
    // Font cleared again: the size goes, the alignment stays with the fill.
    kinds.Set(CalendarDesignationFormats::kFont, false);
    kinds.Select(8);
    // Sunday numbers lose everything: no format of their own.
    kinds.Set(CalendarDesignationFormats::kFill, false);

    Table::TableFormat saved(L"Saved");
    kinds.SaveToFormat(saved);
    ASSERT_EQ(saved.GetDesFormats().size(), 1u);
    EXPECT_EQ(saved.GetDesMap().at(8), -1);
    const Table::CellFormat& weekday = saved.GetDesFormats()[size_t(saved.GetDesMap().at(1))];
    EXPECT_NE(weekday.GetFill(), nullptr);
    EXPECT_EQ(weekday.GetGlyphAtts(), nullptr);
    int align = -1;
    EXPECT_TRUE(weekday.GetVAlign(align));
    EXPECT_EQ(align, 2);

    format.SetProtected(true);
    kinds.LoadFromFormat(format);
    EXPECT_TRUE(kinds.IsReadOnly());
}
