// The Font page's values over a cell format's character change: unset
// attributes stay unset, an empty size removes the size, the underline box
// cycles, the lists map to the engine's values.
#include "app/tables/CellFontValues.h"
#include "platform/kernel/CVariant.h"
#include "platform/story/AttNumbers.h"
#include "platform/story/CGlyphAttsDelta.h"

#include "TableTestFixture.h"

#include <gtest/gtest.h>

TEST(CellFontValues, UnsetAttributesShowNoChoiceAndChoicesReachTheChange)
{
    CellFontValues page(nullptr);
    EXPECT_EQ(page.GetFontName(), std::nullopt);
    EXPECT_EQ(page.GetSize(), std::nullopt);
    EXPECT_EQ(page.GetStyle(), std::nullopt);
    EXPECT_EQ(page.GetUnderline(), std::nullopt) << "indeterminate";
    EXPECT_TRUE(page.GetAtts().GetValues().empty());

    page.SetFontName(L"DejaVu Serif");
    page.SetSize(10.5);
    page.SetStyle(CellFontValues::kBoldItalic);
    page.SetPosition(2);
    page.SetCaps(1);
    page.SetStrikethrough(true);
    EXPECT_EQ(page.GetFontName(), L"DejaVu Serif");
    EXPECT_EQ(page.GetSize(), 10.5);
    EXPECT_EQ(page.GetAtts().Get(Story::GlyphAttNo::kSize)->ToInt(), 1050);
    EXPECT_EQ(page.GetStyle(), CellFontValues::kBoldItalic);
    EXPECT_EQ(page.GetPosition(), 2);
    EXPECT_EQ(page.GetCaps(), 1);
    EXPECT_EQ(page.GetStrikethrough(), true);

    page.SetSize(std::nullopt);
    EXPECT_FALSE(page.GetAtts().Has(Story::GlyphAttNo::kSize)) << "an empty box removes the size, never 0";
    page.SetSize(0);
    EXPECT_FALSE(page.GetAtts().Has(Story::GlyphAttNo::kSize));
}

TEST(CellFontValues, TheUnderlineBoxCyclesOnceClickedAndTheGivenChangeIsLeftAlone)
{
    Story::CGlyphAttsDelta given;
    given.Add(Story::GlyphAttNo::kUnderline, CVariant(static_cast<int32_t>(1)));
    CellFontValues page(&given);
    EXPECT_EQ(page.GetUnderline(), true);
    page.ClickUnderline();
    EXPECT_EQ(page.GetUnderline(), false);
    page.ClickUnderline();
    EXPECT_EQ(page.GetUnderline(), true);
    page.SetStyle(CellFontValues::kRegular);
    EXPECT_FALSE(given.Has(Story::GlyphAttNo::kBold)) << "the page edits its own copy";
    EXPECT_EQ(page.GetStyle(), CellFontValues::kRegular);

    CellFontValues unset(nullptr);
    unset.ClickUnderline();
    EXPECT_EQ(unset.GetUnderline(), true);
}

TEST(CellFontValues, ColoursAreSetAndRemoved)
{
    RegisterTableTestClasses();
    CellFontValues page(nullptr);
    EXPECT_EQ(page.GetColour(CellFontValues::kTextColour), std::nullopt);
    page.SetColour(CellFontValues::kTextColour, 0x0000FFu);
    page.SetColour(CellFontValues::kHighlight, 0x00FFFFu);
    EXPECT_EQ(page.GetColour(CellFontValues::kTextColour), 0x0000FFu);
    EXPECT_EQ(page.GetColour(CellFontValues::kHighlight), 0x00FFFFu);
    page.SetColour(CellFontValues::kTextColour, std::nullopt);
    EXPECT_EQ(page.GetColour(CellFontValues::kTextColour), std::nullopt) << "no colour: the attribute goes";
    EXPECT_EQ(page.GetColour(CellFontValues::kHighlight), 0x00FFFFu);
}
