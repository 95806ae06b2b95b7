#include "ComposeSupport.h"

#include "platform/story/CVisitorGlyph.h"
#include "platform/story/CVisitorLayout.h"
#include "platform/story/CVisitorLogical.h"

using namespace Story;
using namespace story_test;

namespace {

Kernel::CPtr<CStory> TwoParagraphs()
{
    Kernel::CPtr<CStory> story(new CStory);
    story->SetText(L"alpha beta\ngamma");
    CGlyphAttsDelta bold;
    bold.Add(GlyphAttNo::kBold, CVariant(int32_t(1)));
    story->ApplyDelta(2, 8, bold);
    return story;
}

} // namespace

TEST(Visitors, LogicalWalksParagraphsAndTheirRunsInARange)
{
    struct Log : CVisitorLogical {
        std::vector<std::string> seen;
        bool VisitParagraph(CStory&, size_t index, size_t start, size_t end, const CParaAttsDelta&) override
        {
            seen.push_back("p" + std::to_string(index) + " " + std::to_string(start) + "-" + std::to_string(end));
            return true;
        }
        bool VisitRun(CStory&, size_t from, size_t to, const CGlyphAttsDelta& atts) override
        {
            seen.push_back(std::to_string(from) + "-" + std::to_string(to) + (atts.Has(GlyphAttNo::kBold) ? "b" : ""));
            return from < 11;
        }
    };
    Kernel::CPtr<CStory> story = TwoParagraphs();
    Log all;
    EXPECT_TRUE(all.Walk(*story, 0, 10));
    EXPECT_EQ(all.seen, (std::vector<std::string>{"p0 0-11", "0-2", "2-8b", "8-10"}));
    Log stopped;
    EXPECT_FALSE(stopped.Walk(*story, 4, 100));
    // The run starting at 11 stops the walk after it is seen.
    EXPECT_EQ(stopped.seen, (std::vector<std::string>{"p0 0-11", "4-8b", "8-11", "p1 11-16", "11-16"}));
}

TEST(Visitors, GlyphAndLayoutWalksStopWhenAVisitSaysSo)
{
    struct Letters : CVisitorGlyph {
        std::wstring text;
        size_t bold = 0;
        bool VisitGlyph(CStory&, size_t, wchar_t c, const CGlyphAttsDelta& atts) override
        {
            text += c;
            bold += atts.Has(GlyphAttNo::kBold);
            return c != L'\n';
        }
    };
    Kernel::CPtr<CStory> story = TwoParagraphs();
    Letters letters;
    EXPECT_FALSE(letters.Walk(*story, 1));
    EXPECT_EQ(letters.text, L"lpha beta\n");
    EXPECT_EQ(letters.bold, 6u);

    Flow flow(L"one two three four five six seven eight nine ten", {CRect(0, 0, 60, 200)});
    flow.Compose();
    struct Counter : CVisitorLayout {
        size_t lines = 0;
        size_t runs = 0;
        size_t stopAt = SIZE_MAX;
        bool VisitLine(CColumn&, const CLine&, size_t index) override
        {
            ++lines;
            return index < stopAt;
        }
        bool VisitRun(CColumn&, const CLine&, const CLineRun&) override
        {
            ++runs;
            return true;
        }
    };
    Counter all;
    EXPECT_TRUE(all.Walk(flow.root));
    EXPECT_EQ(all.lines, flow.Lines().size());
    EXPECT_GE(all.runs, all.lines);
    Counter stopped;
    stopped.stopAt = 1;
    EXPECT_FALSE(stopped.Walk(*flow.layout));
    EXPECT_EQ(stopped.lines, 2u);
}
