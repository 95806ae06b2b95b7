#include "ComposeSupport.h"

#include "platform/story/CFont.h"
#include "platform/story/CParagraphCache.h"
#include "platform/story/CParaAtts.h"
#include "platform/story/CVHitTest.h"
#include "platform/story/CWrapShape.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace Story;
using namespace story_test;

namespace {

const wchar_t kLatin[] =
    L"The quick brown fox jumps over the lazy dog while seven wizards quietly judge boxing matches "
    L"and a sphinx of black quartz hears every vow that was ever made under the old stone bridge.";

// The width of the word starting at an offset, measured on the line that shows it.
double WordWidth(const Flow& flow, size_t offset)
{
    for (size_t c = 0; c < flow.layout->GetColumnCount(); ++c)
        for (const CLine& line : flow.Lines(c)) {
            if (!line.Contains(offset))
                continue;
            double width = 0;
            for (size_t o = offset; o < line.end && flow.story->GetText()[o] != L' '; ++o)
                width += line.charRight[o - line.start] - line.charLeft[o - line.start];
            return width;
        }
    return 0;
}

} // namespace

TEST(Composition, BreaksAtSpacesWhereTheNextWordWouldNotFit)
{
    Flow flow(kLatin);
    flow.Compose();
    const auto& lines = flow.Lines();
    ASSERT_GT(lines.size(), 3u);
    size_t expectedStart = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        const CLine& line = lines[i];
        EXPECT_EQ(line.start, expectedStart) << i;
        expectedStart = line.end;
        EXPECT_LE(InkRight(flow, line), 200.0 + 1e-6) << i;
        if (i + 1 == lines.size())
            break;
        EXPECT_EQ(flow.story->GetText()[line.end - 1], L' ') << "line " << i << " ends inside a word";
        // Greedy filling: the next line's first word would not have fitted here.
        EXPECT_GT(InkRight(flow, line) + WordWidth(flow, line.end) + (line.charRight.back() - line.charLeft.back()),
                  200.0)
            << i;
    }
    EXPECT_EQ(expectedStart, flow.story->GetLength());
    EXPECT_FALSE(flow.layout->IsOverflowing());
}

TEST(Composition, FlowsThroughColumnsInOrderAndReportsOverflow)
{
    Flow flow(std::wstring(kLatin) + L"\n" + kLatin, {CRect(0, 0, 150, 60), CRect(170, 0, 320, 60),
                                                       CRect(0, 100, 150, 400)});
    flow.Compose();
    ASSERT_FALSE(flow.Lines(0).empty());
    ASSERT_FALSE(flow.Lines(1).empty());
    EXPECT_EQ(flow.Column(1).GetStart(), flow.Column(0).GetEnd());
    EXPECT_EQ(flow.Column(2).GetStart(), flow.Column(1).GetEnd());
    EXPECT_EQ(flow.Column(2).GetEnd(), flow.story->GetLength());
    for (size_t c = 0; c < 3; ++c)
        for (const CLine& line : flow.Lines(c)) {
            EXPECT_GE(line.top, flow.Column(c).GetArea().top);
            EXPECT_LE(line.bottom, flow.Column(c).GetArea().bottom + 1e-6);
            EXPECT_GE(line.left, flow.Column(c).GetArea().left);
        }
    EXPECT_FALSE(flow.layout->IsOverflowing());

    flow.layout->RemoveColumn(&flow.Column(2));
    flow.Compose();
    EXPECT_TRUE(flow.layout->IsOverflowing());
    EXPECT_EQ(flow.layout->GetComposedEnd(), flow.Column(1).GetEnd());
    EXPECT_LT(flow.layout->GetComposedEnd(), flow.story->GetLength());
}

TEST(Composition, AlignsAndJustifies)
{
    struct Case {
        int alignment;
        bool leftFlush;
        bool rightFlush;
    };
    const Case cases[] = {
        {CParaAtts::kStart, true, false},
        {CParaAtts::kEnd, false, true},
        {CParaAtts::kJustify, true, true},
    };
    for (const Case& c : cases) {
        Flow flow(kLatin);
        flow.SetPara(0, 0, ParaAttNo::kAlignment, CVariant(int32_t(c.alignment)));
        flow.Compose();
        const auto& lines = flow.Lines();
        ASSERT_GT(lines.size(), 2u);
        for (size_t i = 0; i + 1 < lines.size(); ++i) {
            EXPECT_EQ(std::abs(lines[i].charLeft.front() - 0) < 1e-6, c.leftFlush) << c.alignment << " " << i;
            EXPECT_EQ(std::abs(InkRight(flow, lines[i]) - 200) < 1e-6, c.rightFlush) << c.alignment << " " << i;
        }
        // The last line of a justified paragraph is not stretched.
        if (c.alignment == CParaAtts::kJustify) {
            EXPECT_LT(InkRight(flow, lines.back()), 199.0);
        }
    }
    Flow centred(L"centre");
    centred.SetPara(0, 0, ParaAttNo::kAlignment, CVariant(int32_t(CParaAtts::kCentre)));
    centred.Compose();
    const CLine& line = centred.Lines()[0];
    EXPECT_NEAR(line.charLeft.front() - 0, 200 - InkRight(centred, line), 1e-6);
}

TEST(Composition, TabsStopAtSetAndDefaultPositions)
{
    Flow flow(L"a\tb\tc\n\tright\tx");
    flow.SetPara(0, 0, ParaAttNo::kTabs, CVariant(std::wstring(L"100:L")));
    flow.SetPara(6, 6, ParaAttNo::kTabs, CVariant(std::wstring(L"150:R")));
    flow.Compose();
    const auto& lines = flow.Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NEAR(lines[0].charLeft[2], 100, 1e-6);   // b at the set stop
    EXPECT_NEAR(lines[0].charLeft[4], 108, 1e-6);   // c at the next half inch after it
    EXPECT_NEAR(lines[1].charRight[5], 150, 1e-6);  // "right" ends at the right stop
}

TEST(Composition, IndentsAndParagraphSpacing)
{
    Flow flow(std::wstring(kLatin) + L"\nnext");
    flow.SetPara(0, 0, ParaAttNo::kLeftIndent, CVariant(int32_t(20)));
    flow.SetPara(0, 0, ParaAttNo::kFirstIndent, CVariant(int32_t(10)));
    flow.SetPara(0, 0, ParaAttNo::kSpaceAfter, CVariant(int32_t(7)));
    const size_t second = flow.story->GetParagraphs()[1].start;
    flow.SetPara(second, second, ParaAttNo::kSpaceBefore, CVariant(int32_t(5)));
    flow.Compose();
    const auto& lines = flow.Lines();
    ASSERT_GT(lines.size(), 2u);
    EXPECT_NEAR(lines[0].charLeft.front(), 30, 1e-6);
    EXPECT_NEAR(lines[1].charLeft.front(), 20, 1e-6);
    const CLine& last = lines.back();
    EXPECT_NEAR(last.top, lines[lines.size() - 2].bottom + 12, 1e-6);
}

TEST(Composition, WrapShapesNarrowLines)
{
    for (auto side : {CWrapShape::kBothSides, CWrapShape::kLargestSide}) {
        Flow flow(kLatin);
        Kernel::CPtr<CWrapShape> shape(new CWrapShape({{{70, 0}, {110, 0}, {110, 30}, {70, 30}}}, side, 2));
        flow.Column(0).AddWrapShape(shape.get());
        flow.Compose();
        size_t beside = 0;
        for (const CLine& line : flow.Lines()) {
            for (size_t i = 0; i + (line.endsWithMark ? 1 : 0) < line.charLeft.size(); ++i)
                if (line.top < 32 && flow.story->GetText()[line.start + i] != L' ') {
                    EXPECT_TRUE(line.charRight[i] <= 68 + 1e-6 || line.charLeft[i] >= 112 - 1e-6)
                        << "character over the shape at " << line.start + i;
                }
            beside += line.top < 32;
        }
        // Two stretches per band beside the shape on both sides, one on the larger side.
        std::vector<double> tops;
        for (const CLine& line : flow.Lines())
            if (line.top < 32 && std::find(tops.begin(), tops.end(), line.top) == tops.end())
                tops.push_back(line.top);
        ASSERT_FALSE(tops.empty());
        EXPECT_EQ(beside, side == CWrapShape::kBothSides ? 2 * tops.size() : tops.size());
        if (side == CWrapShape::kLargestSide) {
            for (const CLine& line : flow.Lines()) {
                if (line.top < 32) {
                    EXPECT_GE(line.left, 112 - 1e-6);
                }
            }
        }
        EXPECT_NEAR(flow.Lines().back().right, 200, 1e-6);
    }
}

TEST(Composition, RightToLeftAndMixedDirections)
{
    // An Arabic paragraph runs from the right; a Latin one holding an Arabic
    // word lays that word out from right to left inside the line.
    Flow flow(L"\u0645\u0631\u062D\u0628\u0627 \u0628\u0643\u0645\nab \u0645\u0631\u062D\u0628\u0627 cd");
    flow.SetGlyph(0, flow.story->GetLength(), GlyphAttNo::kFontName, CVariant(std::wstring(L"Noto Sans Arabic")));
    flow.Compose();
    const auto& lines = flow.Lines();
    ASSERT_EQ(lines.size(), 2u);
    const CLine& rtl = lines[0];
    EXPECT_EQ(rtl.baseLevel, 1);
    EXPECT_NEAR(rtl.charRight[0], 200, 1e-6);  // the first character is the rightmost
    for (size_t i = 1; i < 5; ++i)
        EXPECT_LT(rtl.charLeft[i], rtl.charLeft[i - 1]);
    ASSERT_FALSE(rtl.runs.empty());
    EXPECT_NE(rtl.runs[0].font->GetFamily().find(L"Arabic"), std::wstring::npos);

    const CLine& mixed = lines[1];
    EXPECT_EQ(mixed.baseLevel, 0);
    EXPECT_NEAR(mixed.charLeft[0], 0, 1e-6);
    // The Arabic word (offsets 3 to 7 of the line) in descending x, between "ab " and " cd".
    for (size_t i = 4; i < 8; ++i)
        EXPECT_LT(mixed.charLeft[i], mixed.charLeft[i - 1]);
    EXPECT_GT(mixed.charLeft[7], mixed.charRight[2] - 1e-6);
    EXPECT_GT(mixed.charLeft[9], mixed.charRight[3] - 1e-6);
}

TEST(Composition, FallsBackToAFontThatHasTheCharacters)
{
    Flow flow(L"abc \u6F22\u5B57\u304B\u306A");
    flow.Compose();
    const auto& runs = flow.Lines()[0].runs;
    ASSERT_GE(runs.size(), 2u);
    EXPECT_EQ(runs.front().font->GetFamily(), L"DejaVu Sans");
    EXPECT_NE(runs.back().font->GetFamily().find(L"CJK"), std::wstring::npos) << runs.back().font->GetPath();
    for (uint32_t glyph : runs.back().glyphs)
        EXPECT_NE(glyph, 0u) << "missing glyph";
}

TEST(Composition, ShapesOnlyTheParagraphsAnEditTouched)
{
    std::wstring text;
    for (int i = 0; i < 10; ++i)
        text += std::wstring(L"paragraph ") + wchar_t(L'0' + i) + L" with a few words in it\n";
    Flow flow(text);
    flow.Compose();
    const CParagraphCache& cache = flow.story->GetParagraphCache();
    const uint64_t first = cache.GetShapeCount();
    EXPECT_EQ(first, 11u);  // ten paragraphs and the empty last one

    flow.story->InsertText(flow.story->GetParagraphs()[4].start + 3, L"x");
    EXPECT_FALSE(flow.layout->IsValid());
    flow.Compose();
    EXPECT_EQ(cache.GetShapeCount(), first + 1);

    flow.SetGlyph(2, 5, GlyphAttNo::kBold, CVariant(int32_t(1)));
    flow.Compose();
    EXPECT_EQ(cache.GetShapeCount(), first + 2);
    EXPECT_TRUE(flow.Lines()[0].runs.size() >= 2 && flow.Lines()[0].runs[1].font->IsBold());

    flow.root.FullUpdate();
    EXPECT_EQ(cache.GetShapeCount(), first + 2);
}

TEST(Composition, CallsTheLayoutAtEachColumnAndAfter)
{
    struct Recording : CLayout {
        std::vector<std::string> calls;
        void OnStartColumn(CColumn& c) override { calls.push_back("start " + std::to_string(IndexOfColumn(&c))); }
        void OnFinishColumn(CColumn& c) override { calls.push_back("finish " + std::to_string(IndexOfColumn(&c))); }
        void OnComposed(const std::vector<CColumn*>& cs) override { calls.push_back("composed " + std::to_string(cs.size())); }
        void OnUncompose(const std::vector<CColumn*>& cs) override { calls.push_back("uncompose " + std::to_string(cs.size())); }
    };
    Flow flow(L"text", {CRect(0, 0, 100, 100), CRect(0, 200, 100, 300)});
    Kernel::CPtr<Recording> layout(new Recording);
    flow.story->AppendLayout(layout.get());
    layout->AppendColumn(flow.factory.NewColumn().get());
    layout->AppendColumn(flow.factory.NewColumn().get());
    layout->Compose();
    layout->Uncompose();
    EXPECT_EQ(layout->calls, (std::vector<std::string>{"start 0", "finish 0", "start 1", "finish 1", "composed 2",
                                                        "uncompose 2"}));
}

TEST(Composition, RecomposingAfterEditsMatchesComposingAfresh)
{
    std::wstring text;
    for (int i = 0; i < 12; ++i)
        text += std::wstring(kLatin).substr(size_t(i) * 7) + L"\n";
    const std::vector<CRect> columns = {CRect(0, 0, 150, 120), CRect(160, 0, 310, 120), CRect(0, 150, 150, 270),
                                        CRect(160, 150, 310, 270), CRect(0, 300, 150, 900)};
    Flow flow(text, columns);
    flow.Compose();
    const std::function<void(CStory&)> edits[] = {
        [](CStory& s) { s.InsertText(420, L"inserted words "); },
        [](CStory& s) { s.DeleteText(200, 230); },
        [](CStory& s) { s.InsertText(600, L"\n"); },
        [](CStory& s) { s.DeleteText(s.GetParagraphs()[3].start - 1, s.GetParagraphs()[3].start); },
        [](CStory& s) {
            CGlyphAttsDelta big;
            big.Add(GlyphAttNo::kSize, CVariant(int32_t(1800)));
            s.ApplyDelta(500, 520, big);
        },
        [](CStory& s) {
            CParaAttsDelta indent;
            indent.Add(ParaAttNo::kLeftIndent, CVariant(int32_t(40)));
            s.ApplyDelta(900, 901, indent);
        },
        [](CStory& s) { s.InsertText(5, L"x"); s.DeleteText(700, 702); },
        [](CStory& s) { s.InsertText(s.GetLength(), L"tail"); },
    };
    for (size_t e = 0; e < std::size(edits); ++e) {
        edits[e](*flow.story);
        flow.Compose();
        // The same story composed from scratch.
        Kernel::CPtr<CLayout> fresh = flow.factory.NewLayout();
        flow.story->AppendLayout(fresh.get());
        for (const CRect& area : columns) {
            Kernel::CPtr<CColumn> column = flow.factory.NewColumn();
            column->SetArea(area);
            fresh->AppendColumn(column.get());
        }
        fresh->Compose();
        EXPECT_EQ(fresh->IsOverflowing(), flow.layout->IsOverflowing()) << e;
        EXPECT_EQ(fresh->GetComposedEnd(), flow.layout->GetComposedEnd()) << e;
        for (size_t c = 0; c < columns.size(); ++c) {
            const auto& a = flow.Lines(c);
            const auto& b = fresh->GetColumn(c)->GetLines();
            ASSERT_EQ(a.size(), b.size()) << "edit " << e << " column " << c;
            EXPECT_EQ(flow.Column(c).GetStart(), fresh->GetColumn(c)->GetStart()) << e << " " << c;
            for (size_t i = 0; i < a.size(); ++i) {
                EXPECT_EQ(a[i].start, b[i].start) << e << " " << c << " " << i;
                EXPECT_EQ(a[i].end, b[i].end) << e << " " << c << " " << i;
                EXPECT_EQ(a[i].paragraph, b[i].paragraph) << e << " " << c << " " << i;
                EXPECT_EQ(a[i].top, b[i].top) << e << " " << c << " " << i;
                EXPECT_EQ(a[i].charLeft, b[i].charLeft) << e << " " << c << " " << i;
                ASSERT_EQ(a[i].runs.size(), b[i].runs.size());
                for (size_t r = 0; r < a[i].runs.size(); ++r)
                    EXPECT_EQ(a[i].runs[r].start, b[i].runs[r].start);
            }
        }
        flow.story->RemoveLayout(fresh.get());
    }
}

TEST(Composition, TypingIntoAnEmptyStoryComposesItsFirstColumn)
{
    Flow flow(L"", {CRect(0, 0, 100, 100), CRect(200, 0, 300, 100)});
    flow.Compose();
    ASSERT_EQ(flow.Lines(0).size(), 1u);  // the empty paragraph has its line
    flow.story->InsertText(0, L"typed");
    flow.Compose();
    ASSERT_EQ(flow.Lines(0).size(), 1u);
    EXPECT_EQ(flow.Lines(0)[0].end, 5u);
    EXPECT_TRUE(flow.Lines(1).empty());
}

TEST(Composition, AnEditLateInTheStoryRecomposesFromItsColumn)
{
    struct Recording : CLayout {
        std::vector<int> composed;
        void OnComposed(const std::vector<CColumn*>& cs) override
        {
            composed.clear();
            for (CColumn* c : cs)
                composed.push_back(IndexOfColumn(c));
        }
    };
    std::wstring text;
    for (int i = 0; i < 8; ++i)
        text += std::wstring(kLatin) + L"\n";
    Flow flow(text);
    Kernel::CPtr<Recording> layout(new Recording);
    flow.story->AppendLayout(layout.get());
    for (int c = 0; c < 6; ++c) {
        Kernel::CPtr<CColumn> column = flow.factory.NewColumn();
        column->SetArea(CRect(0, c * 200, 200, c * 200 + 90));
        layout->AppendColumn(column.get());
    }
    layout->Compose();
    EXPECT_EQ(layout->composed, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    // Typing in the third column: composition starts again at the column
    // where the edited paragraph starts, and stops once a column ends where
    // it did.
    const size_t at = layout->GetColumn(2)->GetLines()[1].start + 2;
    const size_t paragraphStart = flow.story->GetParagraphs()[flow.story->ParagraphIndex(at)].start;
    int firstColumn = 0;
    while (layout->GetColumn(size_t(firstColumn))->GetEnd() <= paragraphStart)
        ++firstColumn;
    flow.story->InsertText(at, L"i");
    layout->Compose();
    ASSERT_FALSE(layout->composed.empty());
    EXPECT_EQ(layout->composed.front(), firstColumn);
    EXPECT_LT(layout->composed.back(), 5);
}

// Superscript and subscript glyphs are smaller and leave the baseline;
// capitals are shaped in place of the letters typed, and small capitals of
// lower-case letters are smaller than the capitals typed as such.
TEST(Composition, PositionsAndCapitalsChangeWhatIsShapedNotTheText)
{
    const auto runOf = [](const Flow& flow, size_t at) -> const Story::CLineRun& {
        for (const auto& run : flow.Lines().front().runs)
            if (run.start <= at && at < run.end)
                return run;
        ADD_FAILURE() << at;
        return flow.Lines().front().runs.front();
    };
    Flow flow(L"x2 y2 Hello Hello Hello");
    flow.Compose();
    const double size = runOf(flow, 0).size;
    flow.SetGlyph(1, 2, Story::GlyphAttNo::kPosition, CVariant(int32_t(Story::CGlyphAtts::kSuperscript)));
    flow.SetGlyph(4, 5, Story::GlyphAttNo::kPosition, CVariant(int32_t(Story::CGlyphAtts::kSubscript)));
    flow.SetGlyph(12, 17, Story::GlyphAttNo::kCaps, CVariant(int32_t(Story::CGlyphAtts::kAllCaps)));
    flow.SetGlyph(18, 23, Story::GlyphAttNo::kCaps, CVariant(int32_t(Story::CGlyphAtts::kSmallCaps)));
    flow.Compose();
    EXPECT_EQ(flow.story->GetText(), L"x2 y2 Hello Hello Hello");

    const auto& super = runOf(flow, 1);
    EXPECT_NEAR(super.size, size * Story::CGlyphAtts::kPositionScale, 1e-6);
    ASSERT_FALSE(super.y.empty());
    EXPECT_GT(super.y.front(), 0.0);
    const auto& sub = runOf(flow, 4);
    ASSERT_FALSE(sub.y.empty());
    EXPECT_LT(sub.y.front(), 0.0);
    EXPECT_EQ(runOf(flow, 0).y.front(), 0.0);

    // "HELLO" is wider than "Hello", and wider than its small capitals.
    const auto& line = flow.Lines().front();
    const double width = line.charRight[10] - line.charLeft[6];
    const double caps = line.charRight[16] - line.charLeft[12];
    const double small = line.charRight[22] - line.charLeft[18];
    EXPECT_GT(caps, width);
    EXPECT_LT(small, caps);
    // The "e" of the small capitals is an E at the reduced size.
    const auto& smallE = runOf(flow, 19);
    EXPECT_NEAR(smallE.size, size * Story::CGlyphAtts::kSmallCapsScale, 1e-6);
    EXPECT_NEAR(runOf(flow, 18).size, size, 1e-6);
}

namespace {

// An object that floats with its box at the column's left edge, from the top
// of its anchor's line, and says whether it fits.
class FloatingBox : public CGlyphPlaceHolder {
public:
    FloatingBox(double width, double height, bool fits) : m_width(width), m_height(height), m_fits(fits) {}
    double GetWidth() const override { return 0; }
    double GetAscent() const override { return 0; }
    FloatResult PlaceFloating(const CLayout&, const CColumn& column, const CLine& line, const CLineRun&,
                              Floating& placed) const override
    {
        ++calls;
        placed.left = column.GetArea().left;
        placed.top = line.top;
        placed.width = m_width;
        placed.height = m_height;
        const double r = placed.left + m_width, b = placed.top + m_height;
        placed.shape = Kernel::CPtr<const CWrapShape>(
            new CWrapShape({{{placed.left, placed.top}, {r, placed.top}, {r, b}, {placed.left, b}}},
                           CWrapShape::kBothSides, 0));
        return m_fits || column.GetArea().left > 0 ? kFloated : kNoFit;
    }
    mutable int calls = 0;

private:
    double m_width, m_height;
    bool m_fits;
};

} // namespace

TEST(Composition, FloatingObjectsPushTheirOwnLineAndTheLinesBesideThemAside)
{
    // Anchored in the second paragraph, so its band is not the column's first.
    Flow flow(std::wstring(L"Intro.\n") + kLatin);
    Kernel::CPtr<FloatingBox> box(new FloatingBox(60, 40, true));
    ASSERT_TRUE(flow.story->InsertPlaceHolder(7, box.get()));
    flow.Compose();
    const CLine* anchor = nullptr;
    for (const CLine& line : flow.Lines())
        if (line.start <= 7 && 7 < line.end)
            anchor = &line;
    ASSERT_NE(anchor, nullptr);
    const double top = anchor->top;
    // Placed once, though its band was fitted twice.
    EXPECT_EQ(box->calls, 1);
    bool found = false;
    for (const CLineRun& run : anchor->runs)
        if (run.object.get() == box.get()) {
            found = true;
            EXPECT_TRUE(run.floating);
            EXPECT_DOUBLE_EQ(run.floatLeft, 0);
            EXPECT_DOUBLE_EQ(run.floatTop, top);
        }
    EXPECT_TRUE(found);
    size_t beside = 0, below = 0;
    for (const CLine& line : flow.Lines()) {
        if (line.paragraph == 0) {
            EXPECT_DOUBLE_EQ(line.left, 0);
        } else if (line.top < top + 40 - 1e-6) {
            EXPECT_GE(line.left, 60 - 1e-6) << "a line over the floating object at " << line.start;
            ++beside;
        } else {
            below += line.left == 0;
        }
    }
    EXPECT_GE(beside, 2u);
    EXPECT_GT(below, 0u);

    // A click in its box hits its glyph; one beside it hits the text there.
    CVHitTest hit;
    ASSERT_TRUE(hit.HitTest(*flow.layout, O2DDblPoint{30, top + 20}));
    EXPECT_EQ(hit.GetResult().GetOffset(), 7u);
    ASSERT_TRUE(hit.HitTest(*flow.layout, O2DDblPoint{150, top + 20}));
    EXPECT_NE(hit.GetResult().GetOffset(), 7u);
}

TEST(Composition, AFloatingObjectThatDoesNotFitMovesItsLineToTheNextColumn)
{
    Flow flow(std::wstring(L"Intro.\n") + L"Anchored here.", {CRect(0, 0, 200, 100), CRect(300, 0, 500, 100)});
    Kernel::CPtr<FloatingBox> box(new FloatingBox(60, 40, false));
    ASSERT_TRUE(flow.story->InsertPlaceHolder(7, box.get()));
    flow.Compose();
    ASSERT_EQ(flow.Lines(0).size(), 1u);
    EXPECT_EQ(flow.LineText(flow.Lines(0)[0]), L"Intro.");
    ASSERT_FALSE(flow.Lines(1).empty());
    const CLine& moved = flow.Lines(1)[0];
    EXPECT_EQ(moved.start, 7u);
    EXPECT_GE(moved.left, 360 - 1e-6);
    // Tried in the first column, placed in the second.
    EXPECT_EQ(box->calls, 2);
}
