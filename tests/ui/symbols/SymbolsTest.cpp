// What the insert-symbol dialog shows and reads: code texts, the font's
// characters as ranges, the Unicode blocks and the recent symbols.
#include "ui/symbols/FontCoverage.h"
#include "ui/symbols/InsertSymbol.h"
#include "ui/symbols/SymbolHistoryList.h"
#include "ui/symbols/UnicodeBlocks.h"

#include <gtest/gtest.h>

TEST(InsertSymbol, CodeTextAndTypedCodes)
{
    EXPECT_EQ((InsertSymbol{0xA9, 5, L"Serif"}).GetCodeText(), L"U+00A9");
    EXPECT_EQ((InsertSymbol{0, 0x1F3, L"Serif"}).GetCodeText(), L"G+01F3");
    const struct {
        const wchar_t* text;
        bool glyphMode;
        bool ok;
        bool glyph;
        unsigned value;
    } cases[] = {
        {L"u+00e9", false, true, false, 0xE9}, // a lower-case prefix is taken
        {L"G+1f", false, true, true, 0x1F},
        {L"20AC", false, true, false, 0x20AC}, // bare hex: a character in Unicode mode
        {L"20AC", true, true, true, 0x20AC},   // and a glyph in glyph mode
        {L"1F600", false, false, false, 0},    // above FFFF
        {L"U+", false, false, false, 0},
        {L"zz", false, false, false, 0},
        {L"", false, false, false, 0},
    };
    for (const auto& c : cases) {
        const auto typed = InsertSymbol::ParseCodeText(c.text, c.glyphMode);
        ASSERT_EQ(typed.has_value(), c.ok) << std::string(c.text, c.text + wcslen(c.text));
        if (typed) {
            EXPECT_EQ(typed->glyph, c.glyph);
            EXPECT_EQ(typed->value, c.value);
        }
    }
}

TEST(FontCoverage, RangesSkipControlsAndSurrogatesAndAnswerIndexes)
{
    const FontCoverage coverage({{0x10, 0x41}, {0x7A, 0xA1}, {0xD7FF, 0xE001}, {0xFFF0, 0xFFFF}});
    const std::vector<FontCoverage::Range> expected = {
        {0x20, 0x41}, {0x7A, 0x7E}, {0xA0, 0xA1}, {0xD7FF, 0xD7FF}, {0xE000, 0xE001}, {0xFFF0, 0xFFFD}};
    EXPECT_EQ(coverage.GetRanges(), expected);
    EXPECT_EQ(coverage.Count(), 34 + 5 + 2 + 1 + 2 + 14);
    EXPECT_EQ(coverage.CharAt(0), 0x20);
    EXPECT_EQ(coverage.CharAt(34), 0x7A);
    EXPECT_EQ(coverage.CharAt(39), 0xA0);
    EXPECT_EQ(coverage.CharAt(coverage.Count()), 0);
    EXPECT_EQ(coverage.IndexOf(0x7B), 35);
    EXPECT_EQ(coverage.IndexOf(0x50), 34) << "between ranges: the next range's first";
    EXPECT_EQ(coverage.IndexOf(0x10), 0);
    EXPECT_EQ(coverage.CountInBlock(0), 34 + 5) << "Basic Latin";
    EXPECT_EQ(coverage.CountInBlock(-1), coverage.Count());

    const FontCoverage even = FontCoverage::FromPredicate([](char32_t c) { return c >= 0x30 && c <= 0x39; });
    EXPECT_EQ(even.GetRanges(), (std::vector<FontCoverage::Range>{{0x30, 0x39}}));
}

TEST(FontCoverage, AnInstalledFontHasBasicLatin)
{
    const FontCoverage coverage = FontCoverage::ForFace(L"DejaVu Sans");
    if (coverage.Count() == 0)
        GTEST_SKIP() << "no fonts installed";
    EXPECT_EQ(coverage.CharAt(coverage.IndexOf(u'A')), u'A');
    EXPECT_EQ(coverage.CountInBlock(0), 0x7E - 0x20 + 1);
}

TEST(UnicodeBlocks, LookUps)
{
    EXPECT_EQ(UnicodeBlocks::All().size(), 84u);
    EXPECT_EQ(UnicodeBlocks::Find(u' '), 0);
    EXPECT_EQ(UnicodeBlocks::Find(u'\u20AC'), 41);
    EXPECT_STREQ(UnicodeBlocks::Name(41), L"Currency Symbols");
    EXPECT_EQ(UnicodeBlocks::Find(0x0500), -1);
    EXPECT_STREQ(UnicodeBlocks::Name(-1), L"All characters");
    EXPECT_EQ(UnicodeBlocks::First(-1), 0);
}

TEST(SymbolHistoryList, MostRecentFirstEachOnceAtMost64)
{
    SymbolHistoryList list;
    list.Add({0x41, -1, L"Serif"});
    list.Add({0x42, -1, L"Serif"});
    list.Add({0x41, -1, L"Sans"}); // another face: another symbol
    list.Add({0x41, -1, L"Serif"});
    ASSERT_EQ(list.GetItems().size(), 3u);
    EXPECT_EQ(list.GetItems()[0], (InsertSymbol{0x41, -1, L"Serif"}));
    EXPECT_EQ(list.GetItems()[1].face, L"Sans");
    list.Add({});
    EXPECT_EQ(list.GetItems().size(), 3u) << "nothing to insert is not kept";
    for (char16_t c = 0x100; c < 0x100 + 70; ++c)
        list.Add({c, -1, L"Serif"});
    EXPECT_EQ(list.GetItems().size(), SymbolHistoryList::kMaxItems);
    EXPECT_EQ(list.GetItems()[0].code, 0x100 + 69);
}

TEST(InsertSymbol, UnicodeNames)
{
    EXPECT_EQ(UnicodeCharName(0xE9), L"LATIN SMALL LETTER E WITH ACUTE");
    EXPECT_EQ(UnicodeCharName(0xE000), L"") << "private use has no name";
}
