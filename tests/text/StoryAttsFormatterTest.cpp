// Descriptions of character and paragraph attribute changes.
#include "text/StoryAttsFormatter.h"

#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/story/AttNumbers.h"
#include "platform/story/CColorAtt.h"
#include "platform/story/CGlyphAtts.h"
#include "platform/story/CGlyphAttsDelta.h"
#include "platform/story/CParaAtts.h"
#include "platform/story/CParaAttsDelta.h"
#include "text/ColourAtt.h"
#include "text/LineAtt.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace Story;

struct Units {
    Units() { OCUnit::SetupTable(72000); }
};

Kernel::CPtr<ColourAtt> Named(const wchar_t* name, short tint)
{
    OrvelGDI::CRGBColour colour(0x3366CC);
    colour.SetColourName(name);
    colour.SetTint(tint);
    return Kernel::CPtr<ColourAtt>(new ColourAtt(OrvelGDI::CFillSolid(colour)));
}

} // namespace

TEST(StoryAttsFormatter, CharacterChangesReadAsOneLineInTheirOrder)
{
    Units units;
    StoryAttsFormatter formatter(OCUnit::UnitId(1), OCUnit::UnitId(3));
    CGlyphAtts current;
    current.fontName = L"DejaVu Sans";
    struct Case {
        const char* what;
        std::function<void(CGlyphAttsDelta&)> change;
        const wchar_t* text;
    };
    const Case cases[] = {
        {"nothing", [](CGlyphAttsDelta&) {}, L""},
        {"a size alone names the current font",
         [](CGlyphAttsDelta& d) { d.Add(GlyphAttNo::kSize, CVariant(int32_t(1400))); }, L"Font: DejaVu Sans, 14 pt"},
        {"font and flags",
         [](CGlyphAttsDelta& d) {
             d.Add(GlyphAttNo::kFontName, CVariant(std::wstring(L"DejaVu Serif")));
             d.Add(GlyphAttNo::kBold, CVariant(int32_t(1)));
             d.Add(GlyphAttNo::kItalic, CVariant(int32_t(0)));
             d.Add(GlyphAttNo::kUnderline, CVariant(int32_t(1)));
         },
         L"Font: DejaVu Serif, 12 pt; Bold; Not Italic; Underline"},
        {"a tint of 20", [](CGlyphAttsDelta& d) { d.AddAtt(GlyphAttNo::kColour, Named(L"Sky", 20).get()); },
         L"Text colour: Sky, +80%"},
        {"a tint of -20 as highlight", [](CGlyphAttsDelta& d) { d.AddAtt(2, Named(L"Sky", -20).get()); },
         L"Highlight colour: Sky, -80%"},
        {"an engine colour has no name",
         [](CGlyphAttsDelta& d) { Kernel::CPtr<CColorRGBAtt> c(new CColorRGBAtt(0xFF)); d.AddAtt(GlyphAttNo::kColour, c.get()); },
         L"Text colour: Disabled"},
        {"spacing and position",
         [](CGlyphAttsDelta& d) {
             d.Add(GlyphAttNo::kTracking, CVariant(int32_t(-50)));
             d.Add(GlyphAttNo::kBaselineShift, CVariant(int32_t(300)));
         },
         L"Raised 3 pt; Condensed 5%"},
        {"language", [](CGlyphAttsDelta& d) { d.Add(GlyphAttNo::kLanguage, CVariant(std::wstring(L"fr"))); },
         L"Language: French"},
        {"capitals between strikeout and hidden, then the position",
         [](CGlyphAttsDelta& d) {
             d.Add(GlyphAttNo::kHidden, CVariant(int32_t(1)));
             d.Add(GlyphAttNo::kCaps, CVariant(int32_t(CGlyphAtts::kSmallCaps)));
             d.Add(GlyphAttNo::kStrikeOut, CVariant(int32_t(1)));
             d.Add(GlyphAttNo::kPosition, CVariant(int32_t(CGlyphAtts::kSuperscript)));
         },
         L"Strikeout; Small caps; Hidden; Superscript"},
        {"capitals as typed", [](CGlyphAttsDelta& d) { d.Add(GlyphAttNo::kCaps, CVariant(int32_t(0))); },
         L"Not All caps"},
        {"subscript", [](CGlyphAttsDelta& d) { d.Add(GlyphAttNo::kPosition, CVariant(int32_t(CGlyphAtts::kSubscript))); },
         L"Subscript"},
        {"normal position", [](CGlyphAttsDelta& d) { d.Add(GlyphAttNo::kPosition, CVariant(int32_t(0))); },
         L"Not Subscript"},
    };
    for (const Case& c : cases) {
        CGlyphAttsDelta change;
        c.change(change);
        EXPECT_EQ(formatter.DescribeGlyphAtts(current, change), c.text) << c.what;
    }
}

TEST(StoryAttsFormatter, ParagraphChangesUseTheLineUnitForIndentsAndTheTextUnitForSpacing)
{
    Units units;
    StoryAttsFormatter formatter(OCUnit::UnitId(1), OCUnit::UnitId(3));
    CParaAtts current;
    current.firstIndent = -36000;
    struct Case {
        const char* what;
        std::function<void(CParaAttsDelta&)> change;
        const wchar_t* text;
    };
    const Case cases[] = {
        {"nothing", [](CParaAttsDelta&) {}, L""},
        {"a left indent takes a hanging first line into account",
         [](CParaAttsDelta& d) { d.Add(ParaAttNo::kLeftIndent, CVariant(int32_t(72000))); }, L"Indent: Left 0.5 in"},
        {"indents, alignment and spacing",
         [](CParaAttsDelta& d) {
             d.Add(ParaAttNo::kRightIndent, CVariant(int32_t(36000)));
             d.Add(ParaAttNo::kFirstIndent, CVariant(int32_t(18000)));
             d.Add(ParaAttNo::kAlignment, CVariant(int32_t(CParaAtts::kJustify)));
             d.Add(ParaAttNo::kSpaceAfter, CVariant(int32_t(6000)));
         },
         L"Indent: Right 0.5 in, First 0.25 in; Alignment: Justified; Space after: 6 pt"},
        {"line spacing and tabs",
         [](CParaAttsDelta& d) {
             d.Add(ParaAttNo::kLineSpacing, CVariant(int32_t(150)));
             d.Add(ParaAttNo::kTabs, CVariant(std::wstring(L"36000:L")));
         },
         L"Line spacing: 150 + [Tabstop Settings]"},
        {"a list level goes with the indents, the list last",
         [](CParaAttsDelta& d) {
             d.Add(ParaAttNo::kListLevel, CVariant(int32_t(1)));
             d.Add(ParaAttNo::kListType, CVariant(int32_t(CParaAtts::kNumberedList)));
             d.Add(ParaAttNo::kListRestart, CVariant(int32_t(1)));
         },
         L"Indent: Level 2; Restart numbering + [Numbered List Settings]"},
        {"no list and no rules",
         [](CParaAttsDelta& d) {
             d.Add(ParaAttNo::kListType, CVariant(int32_t(CParaAtts::kNoList)));
             d.AddAtt(ParaAttNo::kRuleBelow, new LineAtt);
         },
         L"No Line Below; [No list]"},
        {"a shown rule and bullets",
         [](CParaAttsDelta& d) {
             Kernel::CPtr<LineAtt> rule(new LineAtt);
             rule->SetEnabled(true);
             d.AddAtt(ParaAttNo::kRuleAbove, rule.get());
             d.Add(ParaAttNo::kListType, CVariant(int32_t(CParaAtts::kBulletList)));
         },
         L"[Line Above Options] + [Bullet List Settings]"},
    };
    for (const Case& c : cases) {
        CParaAttsDelta change;
        c.change(change);
        EXPECT_EQ(formatter.DescribeParaAtts(current, change), c.text) << c.what;
    }
}
