// What the text renderer draws of composed text, how it batches runs, and
// what the extent renderer measures.
#include "text/render/TextExtentRenderer.h"
#include "text/render/TextRenderer.h"

#include "platform/graphics/CFill.h"
#include "platform/graphics/CColourIntPair.h"
#include "platform/graphics/CFillLinear.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/graphics/CTransparencyFlat.h"
#include "platform/story/AttNumbers.h"
#include "platform/story/CColumn.h"
#include "platform/story/CFactory.h"
#include "platform/story/CGlyphAttsDelta.h"
#include "platform/story/CGlyphNote.h"
#include "platform/story/CNoteAtts.h"
#include "platform/story/CHyperLinkAtt.h"
#include "platform/story/CLayout.h"
#include "platform/story/CParaAtts.h"
#include "platform/story/CParaAttsDelta.h"
#include "platform/story/CRoot.h"
#include "platform/story/CStory.h"
#include "platform/story/CStyleSheet.h"
#include "support/golden/GoldenImage.h"
#include "text/ColourAtt.h"
#include "text/HyperLinkAttProxy.h"
#include "text/LineAtt.h"
#include "platform/graphics/CLineStyleSolid.h"
#include "text/TransparencyAtt.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace OrvelGDI;

namespace {

constexpr double kUnitsPerPixel = 0.25;  // four pixels a point

// One story in one column of a 72-units-per-inch root, composed.
struct Flow {
    Story::CFactory factory;
    Story::CRoot root{&factory, 72};
    Kernel::CPtr<Story::CStory> story = factory.NewStory();
    Kernel::CPtr<Story::CLayout> layout = factory.NewLayout();
    Kernel::CPtr<Story::CColumn> column = factory.NewColumn();

    explicit Flow(std::wstring_view text, CRect area = CRect(10, 10, 190, 90))
    {
        root.Append(story.get());
        story->AppendLayout(layout.get());
        story->SetText(text);
        column->SetArea(area);
        layout->AppendColumn(column.get());
        SetGlyph(0, story->GetLength(), Story::GlyphAttNo::kSize, CVariant(int32_t(1800)));
    }
    void SetGlyph(size_t from, size_t to, int number, const CVariant& value)
    {
        Story::CGlyphAttsDelta change;
        change.Add(number, value);
        story->ApplyDelta(from, to, change);
    }
    void SetAtt(size_t from, size_t to, int number, const Story::CAtt* att)
    {
        Story::CGlyphAttsDelta change;
        change.AddAtt(number, att);
        story->ApplyDelta(from, to, change);
    }
    const Story::CLine& Line() const { return column->GetLines().front(); }
    void Compose() { root.FastUpdate(); }
    size_t Find(const wchar_t* word) const { return story->GetText().find(word); }
};

// A renderer that records each batch it would draw.
class RecordingRenderer : public TextRenderer {
public:
    using TextRenderer::TextRenderer;
    struct Batch {
        size_t glyphs;
        double left, advance;
        bool solid, transparent, underline;
        OrvelGDI::COLORREF colour;
    };
    std::vector<Batch> batches;

protected:
    void DrawRunText(const PendingRun& run) override
    {
        const auto* solid = dynamic_cast<const CFillSolid*>(&GetTextFill());
        batches.push_back({run.glyphs.size(), run.left, run.advance, GetTextFill().IsSolid(),
                           GetTextTransparency() != nullptr, IsUnderlined(), solid ? solid->GetColour().GetRGB() : 0});
        TextRenderer::DrawRunText(run);
    }
};

int Red(uint32_t argb) { return int(argb >> 16 & 0xFF); }
int Green(uint32_t argb) { return int(argb >> 8 & 0xFF); }
int Blue(uint32_t argb) { return int(argb & 0xFF); }

// Pixels in the box that are clearly red (a spelling mark) or of a colour.
int CountPixels(CAlphaBitmapRC& rc, double left, double top, double right, double bottom, bool (*match)(uint32_t))
{
    int count = 0;
    for (int y = int(top / kUnitsPerPixel); y < int(bottom / kUnitsPerPixel); ++y)
        for (int x = int(left / kUnitsPerPixel); x < int(right / kUnitsPerPixel); ++x)
            count += match(rc.GetPixel(x, y)) ? 1 : 0;
    return count;
}

bool IsMarkRed(uint32_t p) { return Red(p) > 200 && Green(p) < 80 && Blue(p) < 80; }
bool IsYellow(uint32_t p) { return Red(p) > 240 && Green(p) > 240 && Blue(p) < 40; }

} // namespace

TEST(TextRenderer, BatchesRunsOfOneDrawingStateAndFlushesOnEachChange)
{
    // Each case: a change over the middle word "beta", and the batches the
    // line is drawn in.
    struct Case {
        const char* what;
        void (*change)(Flow&, size_t from, size_t to);
        size_t batches;
    };
    const Case cases[] = {
        {"nothing", [](Flow&, size_t, size_t) {}, 1},
        {"a spelling status alone", [](Flow& f, size_t a, size_t b) { f.SetGlyph(a, b, Story::GlyphAttNo::kSpellStatus, CVariant(int32_t(1))); }, 1},
        {"a colour", [](Flow& f, size_t a, size_t b) { Kernel::CPtr<ColourAtt> c(new ColourAtt(COLORREF(0x0000FF))); f.SetAtt(a, b, Story::GlyphAttNo::kColour, c.get()); }, 3},
        {"bold", [](Flow& f, size_t a, size_t b) { f.SetGlyph(a, b, Story::GlyphAttNo::kBold, CVariant(int32_t(1))); }, 3},
        {"a skew", [](Flow& f, size_t a, size_t b) { f.SetGlyph(a, b, Story::GlyphAttNo::kSkew, CVariant(int32_t(150))); }, 3},
        {"an underline", [](Flow& f, size_t a, size_t b) { f.SetGlyph(a, b, Story::GlyphAttNo::kUnderline, CVariant(int32_t(1))); }, 3},
        {"a text transparency", [](Flow& f, size_t a, size_t b) { Kernel::CPtr<TransparencyAtt> t(new TransparencyAtt(CTransparencyFlat(50))); f.SetAtt(a, b, TextRenderer::kTextTransparencyAtt, t.get()); }, 3},
    };
    for (const Case& c : cases) {
        Flow flow(L"alpha beta gamma");
        const size_t from = flow.Find(L"beta");
        c.change(flow, from, from + 4);
        flow.Compose();
        auto rc = vt::test::MakeWhiteRC(800, 400, kUnitsPerPixel);
        RecordingRenderer renderer(rc.get());
        EXPECT_TRUE(renderer.RenderColumn(*flow.column, flow.story.get()));
        ASSERT_EQ(renderer.batches.size(), c.batches) << c.what;
        // The batches cover the line's text end to end.
        size_t glyphs = 0;
        for (const auto& batch : renderer.batches)
            glyphs += batch.glyphs;
        EXPECT_EQ(glyphs, 16u) << c.what;
        const Story::CLine& line = flow.Line();
        EXPECT_NEAR(renderer.batches.back().left + renderer.batches.back().advance,
                    line.runs.back().left + line.runs.back().width, 1e-6)
            << c.what;
    }
}

TEST(TextRenderer, APenJumpAtATabStartsANewBatch)
{
    Flow flow(L"left\tright");
    flow.Compose();
    RecordingRenderer renderer(nullptr);
    EXPECT_TRUE(renderer.RenderColumn(*flow.column, flow.story.get()));
    EXPECT_TRUE(renderer.batches.empty()) << "nothing is drawn without a context";

    auto rc = vt::test::MakeWhiteRC(800, 400, kUnitsPerPixel);
    RecordingRenderer drawing(rc.get());
    drawing.RenderColumn(*flow.column, flow.story.get());
    ASSERT_GE(drawing.batches.size(), 2u);
    EXPECT_GT(drawing.batches.back().left, drawing.batches.front().left + drawing.batches.front().advance + 1)
        << "the second batch starts at the tab stop, not after the first word";
}

TEST(TextRenderer, TextColourFillsLinksAndTransparencyReachTheBatches)
{
    Flow flow(L"plain linked glow");
    const size_t link = flow.Find(L"linked"), glow = flow.Find(L"glow");
    Kernel::CPtr<Story::CHyperLinkAtt> url(new Story::CHyperLinkAtt(Story::CHyperLinkAtt::kURL, L"https://example.org/"));
    flow.SetAtt(link, link + 6, TextRenderer::kLinkAtt, url.get());
    CFillLinear gradient;
    gradient.Add(CColourIntPair(CRGBColour(0x0000FF), 0));
    gradient.Add(CColourIntPair(CRGBColour(0xFF0000), CColourIntPair::kEnd));
    Kernel::CPtr<ColourAtt> colour(new ColourAtt(gradient));
    flow.SetAtt(glow, glow + 4, Story::GlyphAttNo::kColour, colour.get());
    flow.Compose();
    auto rc = vt::test::MakeWhiteRC(800, 400, kUnitsPerPixel);

    {
        RecordingRenderer renderer(rc.get(), TextRenderer::LinkStyle{true, 0xFF0000});
        renderer.RenderColumn(*flow.column, flow.story.get());
        // "plain ", the link, the space after it, the gradient word.
        ASSERT_EQ(renderer.batches.size(), 4u);
        EXPECT_FALSE(renderer.batches[0].underline);
        EXPECT_TRUE(renderer.batches[1].underline) << "a link in the document's style is underlined";
        EXPECT_TRUE(renderer.batches[1].solid);
        EXPECT_EQ(renderer.batches[1].colour, OrvelGDI::COLORREF(0xFF0000)) << "in the document's link colour";
        EXPECT_FALSE(renderer.batches[2].underline);
        EXPECT_FALSE(renderer.batches[3].solid) << "the gradient is drawn as a gradient";
    }
    {
        RecordingRenderer renderer(rc.get());
        renderer.SetAllowNonSolidFills(false);
        renderer.RenderColumn(*flow.column, flow.story.get());
        // The link looks like the text without a document style, and the
        // gradient falls back to its plain colour (black): one batch.
        ASSERT_EQ(renderer.batches.size(), 1u);
        EXPECT_TRUE(renderer.batches[0].solid);
        EXPECT_FALSE(renderer.batches[0].underline);
    }
    {
        // A link with colours of its own shows its link colour.
        Kernel::CPtr<HyperLinkAttProxy> own(new HyperLinkAttProxy(HyperLinkAttProxy::kLinkURL));
        const CRGBColour green(0x00FF00);
        own->SetLinkColour(&green);
        flow.SetAtt(link, link + 6, TextRenderer::kLinkAtt, own.get());
        flow.Compose();
        RecordingRenderer renderer(rc.get(), TextRenderer::LinkStyle{true, 0xFF0000});
        renderer.RenderColumn(*flow.column, flow.story.get());
        ASSERT_GE(renderer.batches.size(), 2u);
        EXPECT_EQ(renderer.batches[1].colour, OrvelGDI::COLORREF(0x00FF00));
        flow.SetAtt(link, link + 6, TextRenderer::kLinkAtt, url.get());
        flow.Compose();
    }
    {
        url->SetPlainText(true);
        RecordingRenderer renderer(rc.get(), TextRenderer::LinkStyle{true, 0xFF0000});
        renderer.RenderColumn(*flow.column, flow.story.get());
        EXPECT_FALSE(renderer.batches.front().underline) << "a link keeping the text's own look is not underlined";
    }
}

TEST(TextRenderer, HighlightBackgroundsAreDrawnOnlyInTheBackgroundPass)
{
    Flow flow(L"lit words");
    Kernel::CPtr<ColourAtt> yellow(new ColourAtt(COLORREF(0x00FFFF)));
    flow.SetAtt(0, 3, TextRenderer::kBackgroundColourAtt, yellow.get());
    flow.Compose();
    const Story::CLine& line = flow.Line();
    const double litRight = line.charRight[2];
    const auto yellowIn = [&](CAlphaBitmapRC& rc, double left, double right) {
        return CountPixels(rc, left, line.baseline - line.ascent + 1, right, line.baseline + line.descent - 1, IsYellow);
    };

    auto textOnly = vt::test::MakeWhiteRC(800, 400, kUnitsPerPixel);
    TextRenderer(textOnly.get()).RenderColumn(*flow.column, flow.story.get());
    EXPECT_EQ(yellowIn(*textOnly, line.left, line.right), 0);

    auto both = vt::test::MakeWhiteRC(800, 400, kUnitsPerPixel);
    TextRenderer backgrounds(both.get());
    backgrounds.SetDrawText(false);
    backgrounds.SetDrawBackgrounds(true);
    backgrounds.RenderColumn(*flow.column, flow.story.get());
    TextRenderer(both.get()).RenderColumn(*flow.column, flow.story.get());
    EXPECT_GT(yellowIn(*both, line.left, litRight), 100) << "behind the highlighted word";
    EXPECT_EQ(yellowIn(*both, litRight + 1, line.right), 0) << "nowhere else";
}

TEST(TextRenderer, SpellingZigzagsFollowMarkedWordsStopAtTheFrameAndObeyTheSwitches)
{
    Flow flow(L"good badd good");
    const size_t bad = flow.Find(L"badd");
    flow.SetGlyph(bad, bad + 4, Story::GlyphAttNo::kSpellStatus, CVariant(int32_t(TextRenderer::kMisspelt)));
    flow.root.SetIsSpellCheckEnabled(true);
    flow.Compose();
    const Story::CLine& line = flow.Line();
    const double badLeft = line.charLeft[bad], badRight = line.charRight[bad + 3];
    const auto redIn = [&](CAlphaBitmapRC& rc, double left, double right) {
        return CountPixels(rc, left, line.baseline, right, line.bottom + 4, IsMarkRed);
    };

    auto rc = vt::test::MakeWhiteRC(800, 400, kUnitsPerPixel);
    TextRenderer(rc.get()).RenderColumn(*flow.column, flow.story.get());
    EXPECT_GT(redIn(*rc, badLeft, badRight), 10) << "under the marked word";
    EXPECT_EQ(redIn(*rc, line.left, badLeft - 1), 0);
    EXPECT_EQ(redIn(*rc, badRight + 2, line.right), 0);

    // A frame ending in the middle of the word cuts the zigzag there.
    const double middle = (badLeft + badRight) / 2;
    auto clipped = vt::test::MakeWhiteRC(800, 400, kUnitsPerPixel);
    TextRenderer(clipped.get()).RenderFrame({flow.column.get()}, flow.story.get(), O2DDblRect{0, 0, middle, 400});
    EXPECT_GT(redIn(*clipped, badLeft, middle), 0);
    EXPECT_EQ(redIn(*clipped, middle + 2, badRight), 0);

    auto off = vt::test::MakeWhiteRC(800, 400, kUnitsPerPixel);
    TextRenderer switchedOff(off.get());
    EXPECT_TRUE(switchedOff.SetSpellingMarks(false));
    switchedOff.RenderColumn(*flow.column, flow.story.get());
    EXPECT_EQ(redIn(*off, line.left, line.right), 0) << "the owner switched marks off";

    flow.root.SetIsSpellCheckEnabled(false);
    auto unchecked = vt::test::MakeWhiteRC(800, 400, kUnitsPerPixel);
    TextRenderer renderer(unchecked.get());
    renderer.RenderColumn(*flow.column, flow.story.get());
    EXPECT_EQ(redIn(*unchecked, line.left, line.right), 0) << "a story not spell-checked shows no marks";
    EXPECT_FALSE(renderer.SetSpellingMarks(true)) << "and switched them off for the renderer";
}

TEST(TextRenderer, TheExtentRendererAddsUpTheAdvancesOfEveryLine)
{
    Flow flow(L"one two three four five six seven eight nine ten eleven twelve", CRect(10, 10, 90, 400));
    flow.Compose();
    ASSERT_GT(flow.column->GetLines().size(), 1u);
    double expected = 0;
    for (const Story::CLine& line : flow.column->GetLines())
        for (const Story::CLineRun& run : line.runs)
            expected += run.width;
    TextExtentRenderer extent;
    extent.RenderColumn(*flow.column, flow.story.get());
    EXPECT_NEAR(extent.GetExtent(), expected, 1e-6);
    extent.ResetExtent();
    EXPECT_EQ(extent.GetExtent(), 0);
    Flow empty(L"");
    empty.Compose();
    extent.RenderColumn(*empty.column, empty.story.get());
    EXPECT_EQ(extent.GetExtent(), 0);
}

TEST(TextRenderer, AListMarkerIsDrawnInTheFirstCharactersFill)
{
    Flow flow(L"item\nnext");
    Story::CParaAttsDelta list;
    list.Add(Story::ParaAttNo::kListType, CVariant(int32_t(Story::CParaAtts::kNumberedList)));
    list.Add(Story::ParaAttNo::kListIndent, CVariant(int32_t(40)));
    flow.story->ApplyDelta(0, flow.story->GetLength(), list);
    Kernel::CPtr<ColourAtt> colour(new ColourAtt(COLORREF(0x0000FF)));
    flow.SetAtt(0, 1, Story::GlyphAttNo::kColour, colour.get());
    flow.Compose();
    auto rc = vt::test::MakeWhiteRC(800, 400, kUnitsPerPixel);
    RecordingRenderer renderer(rc.get());
    renderer.RenderColumn(*flow.column, flow.story.get());
    // "1." in red, "i" in red after the jump to the text, "tem", then "2." and "next" in black.
    ASSERT_EQ(renderer.batches.size(), 5u);
    EXPECT_EQ(renderer.batches[0].glyphs, 2u);
    EXPECT_EQ(renderer.batches[0].colour, COLORREF(0x0000FF));
    EXPECT_NEAR(renderer.batches[0].left, 10.0, 1e-6);
    const Story::CLine& second = flow.column->GetLines()[1];
    EXPECT_NEAR(renderer.batches[3].left, second.markRuns.front().left, 1e-6);
    EXPECT_GT(CountPixels(*rc, 10, 10, 50, 90, [](uint32_t p) { return IsMarkRed(p); }), 20);
}

TEST(TextRenderer, ParagraphRulesTakeTheirRoomAndAreDrawnInIt)
{
    const CFillSolid red(CRGBColour(0x0000FF));
    auto rule = [&](int32_t gap, LineAtt::IndentType type) {
        return Kernel::CPtr<LineAtt>(new LineAtt(CLineStyleSolid(2), &red, 10, 10, type, gap, 3));
    };
    Flow plain(L"first\nsecond");
    plain.Compose();
    Flow ruled(L"first\nsecond");
    Story::CParaAttsDelta rules;
    rules.AddAtt(Story::ParaAttNo::kRuleAbove, rule(2, LineAtt::Column).get());
    rules.AddAtt(Story::ParaAttNo::kRuleBelow, rule(4, LineAtt::Text).get());
    ruled.story->ApplyDelta(0, 0, rules);
    ruled.Compose();
    const auto& a = plain.column->GetLines();
    const auto& b = ruled.column->GetLines();
    ASSERT_EQ(b.size(), 2u);
    // 2 + 2 + 3 above the first line; the second paragraph also moves by 4 + 2 + 3 below the first.
    EXPECT_NEAR(b[0].top - a[0].top, 7.0, 1e-6);
    EXPECT_NEAR(b[1].top - a[1].top, 16.0, 1e-6);

    auto rc = vt::test::MakeWhiteRC(800, 400, kUnitsPerPixel);
    TextRenderer renderer(rc.get());
    renderer.RenderColumn(*ruled.column, ruled.story.get());
    // Above: across the column less the rule's indents (10 + 10 .. 190 - 10), two points thick,
    // two points over the text.
    const double above = b[0].top - 2 - 1;
    EXPECT_GT(CountPixels(*rc, 25, above - 0.5, 175, above + 0.5, IsMarkRed), 400);
    EXPECT_EQ(CountPixels(*rc, 10, above - 0.5, 19, above + 0.5, IsMarkRed), 0) << "the indent stays clear";
    // Below: only under the text of the line ("first"), from 10 points into it.
    const double below = b[0].bottom + 4 + 1;
    const double textRight = b[0].charRight[4];
    EXPECT_GT(CountPixels(*rc, b[0].left + 12, below - 0.5, textRight - 12, below + 0.5, IsMarkRed), 20);
    EXPECT_EQ(CountPixels(*rc, textRight + 2, below - 0.5, 180, below + 0.5, IsMarkRed), 0);
}

namespace {

// An object standing in the text that draws nothing itself.
class BlankObject : public Story::CGlyphPlaceHolder {
public:
    double GetWidth() const override { return 40; }
    double GetAscent() const override { return 12; }
};

bool IsDark(uint32_t p) { return Red(p) < 100 && Green(p) < 100 && Blue(p) < 100; }

} // namespace

// An underlined object in the text is underlined by the renderer only in
// text laid out for a mode other than editing.
TEST(TextRenderer, ObjectsInTextAreUnderlinedOutsideTheEditingMode)
{
    Flow flow(L"ab");
    ASSERT_TRUE(flow.story->InsertPlaceHolder(1, new BlankObject));
    flow.SetGlyph(1, 2, Story::GlyphAttNo::kUnderline, CVariant(int32_t(1)));
    for (int target : {1, 5}) {
        SCOPED_TRACE(target);
        flow.layout->SetComposeTarget(target);
        flow.Compose();
        const Story::CLine& line = flow.Line();
        const Story::CLineRun* object = nullptr;
        for (const Story::CLineRun& run : line.runs)
            if (run.object)
                object = &run;
        ASSERT_NE(object, nullptr);
        auto rc = vt::test::MakeWhiteRC(800, 400, kUnitsPerPixel);
        TextRenderer(rc.get()).RenderColumn(*flow.column, flow.story.get());
        const int dark = CountPixels(*rc, object->left + 1, line.baseline, object->left + object->width - 1,
                                     line.bottom, IsDark);
        if (target == 1)
            EXPECT_EQ(dark, 0);
        else
            EXPECT_GT(dark, 20) << "a rule under the object";
    }
}

namespace {

// A floating object that notes where it is asked to draw.
class FloatingMark : public Story::CGlyphPlaceHolder {
public:
    double GetWidth() const override { return 0; }
    double GetAscent() const override { return 0; }
    FloatResult PlaceFloating(const Story::CLayout&, const Story::CColumn&, const Story::CLine& line,
                              const Story::CLineRun&, Floating& placed) const override
    {
        placed.left = 150;
        placed.top = line.top + 5;
        return kFloated;
    }
    void DrawFloating(OrvelGDI::CRenderContext&, double left, double top) const override { drawn.push_back({left, top}); }
    void Draw(OrvelGDI::CRenderContext&, double, double) const override { ++inLine; }
    mutable std::vector<std::pair<double, double>> drawn;
    mutable int inLine = 0;
};

} // namespace

TEST(TextRenderer, AFloatingObjectIsDrawnWhereCompositionPlacedItNotOnItsLine)
{
    Flow flow(L"ab cd");
    Kernel::CPtr<FloatingMark> mark(new FloatingMark);
    ASSERT_TRUE(flow.story->InsertPlaceHolder(2, mark.get()));
    flow.Compose();
    auto rc = vt::test::MakeWhiteRC(800, 400, kUnitsPerPixel);
    TextRenderer renderer(rc.get());
    renderer.RenderColumn(*flow.column, flow.story.get());
    ASSERT_EQ(mark->drawn.size(), 1u);
    EXPECT_DOUBLE_EQ(mark->drawn[0].first, 150);
    EXPECT_DOUBLE_EQ(mark->drawn[0].second, flow.Line().top + 5);
    EXPECT_EQ(mark->inLine, 0);
}

// A layout that places notes shows each note's body under a rule as long as
// the note settings say, at the foot of the column.
TEST(TextRenderer, FootnotesAreDrawnUnderTheirSeparator)
{
    Flow flow(L"Text here.", CRect(10, 10, 190, 150));
    flow.layout->Set(Story::CLayout::kShowNotes, true);
    Kernel::CPtr<Story::CStory> body = flow.factory.NewStory();
    flow.root.Append(body.get());
    body->SetText(L"NOTE NOTE");
    ASSERT_TRUE(flow.story->InsertPlaceHolder(4, new Story::CGlyphNote(Story::CNoteAtts::kFootnote, body.get())));
    const CFillSolid red(CRGBColour(0x0000FF));
    Kernel::CPtr<LineAtt> rule(new LineAtt(CLineStyleSolid(2), &red, 0, 0, LineAtt::Column, 0, 0));
    rule->SetLength(40);
    Kernel::CPtr<Story::CNoteAtts> settings(new Story::CNoteAtts(Story::CNoteAtts::kFootnote));
    settings->SetInitialLine(rule.get());
    flow.root.GetStyleSheet()->SetNoteAtts(Story::CNoteAtts::kFootnote, settings.get());
    flow.Compose();
    const Story::CNotePlacer* notes = flow.column->GetNotePlacer();
    ASSERT_NE(notes, nullptr);
    ASSERT_EQ(notes->GetSeparators().size(), 1u);
    const double ruleY = notes->GetSeparators()[0].y;
    const auto& note = notes->GetNotes().at(0);

    auto rc = vt::test::MakeWhiteRC(800, 800, kUnitsPerPixel);
    RecordingRenderer renderer(rc.get());
    renderer.RenderColumn(*flow.column, flow.story.get());
    EXPECT_GT(CountPixels(*rc, 12, ruleY - 0.5, 48, ruleY + 0.5, IsMarkRed), 50);
    EXPECT_EQ(CountPixels(*rc, 52, ruleY - 1, 190, ruleY + 1, IsMarkRed), 0) << "the rule is 40 units long";
    EXPECT_GT(CountPixels(*rc, 10, note.top, 190, note.bottom, IsDark), 50) << "the note's text and mark";
    // The body's nine characters and the mark "1" are drawn besides the text's ten.
    size_t glyphs = 0;
    for (const auto& batch : renderer.batches)
        glyphs += batch.glyphs;
    EXPECT_GE(glyphs, 10u + 9u + 1u - 2u);  // spaces may be left out of a batch
}
