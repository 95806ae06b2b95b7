// Path text drawn through the text renderer, and its stories taken out of
// the root and put back with the object.
#include "TextObjectTestSupport.h"

#include "objects/text/PathTextBBox.h"
#include "objects/text/PathTextConnection.h"
#include "objects/text/PathTextCurve.h"
#include "objects/text/PathTextObject.h"
#include "objects/text/PathTextRenderer.h"
#include "objects/shapes/QuickShape.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CRGBColour.h"
#include "text/AnchoredObjectSettings.h"
#include "text/GlyphObject.h"
#include "platform/geometry/O2DCurve.h"
#include "platform/geometry/O2DLtGeneral.h"
#include "platform/story/AttNumbers.h"
#include "platform/story/CColumn.h"
#include "platform/story/CGlyphAttsDelta.h"
#include "platform/story/CHyperLinkAtt.h"
#include "platform/story/CStory.h"
#include "support/golden/GoldenImage.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

O2DPolyCurve Polyline(std::initializer_list<CPoint> points)
{
    O2DPolyCurve path;
    O2DCurve& c = path.AddNew();
    auto it = points.begin();
    c.StartCurve(*it);
    for (++it; it != points.end(); ++it)
        c.AddLine(*it);
    return path;
}

class CountingRenderer : public PathTextRenderer {
public:
    using PathTextRenderer::PathTextRenderer;
    std::vector<size_t> pieces;

protected:
    void DrawPlacedRun(const PendingRun& piece, const O2DLtGeneral& placement) override
    {
        pieces.push_back(piece.glyphs.size());
        PathTextRenderer::DrawPlacedRun(piece, placement);
    }
};

std::vector<size_t> Pieces(PathTextObject& object)
{
    auto rc = vt::test::MakeWhiteRC(200, 200, 5000);
    CountingRenderer renderer(object, rc.get());
    EXPECT_TRUE(renderer.RenderPathText());
    return renderer.pieces;
}

} // namespace

TEST(PathTextRenderer, AStraightStretchIsDrawnAtOnceAndABendSplitsTheRun)
{
    RegisterTextObjectTestClasses();
    TestStoryRoot root;
    PathTextObject straight(Polyline({CPoint(0, 0), CPoint(600000, 0)}));
    straight.GetOrCreateCurve(0)->GetStory()->SetText(L"straight");
    EXPECT_EQ(Pieces(straight), std::vector<size_t>{8});

    PathTextObject bent(Polyline({CPoint(0, 0), CPoint(60000, 0), CPoint(60000, 600000)}));
    bent.GetOrCreateCurve(0)->GetStory()->SetText(L"around the corner");
    const std::vector<size_t> pieces = Pieces(bent);
    size_t glyphs = 0;
    for (size_t n : pieces)
        glyphs += n;
    EXPECT_EQ(glyphs, 17u) << "every glyph drawn once";
    EXPECT_GE(pieces.size(), 2u) << "the corner starts a new placement";
    EXPECT_LT(pieces.size(), 17u) << "glyphs on each straight side go together";
}

TEST(PathTextRenderer, DeletingAndUndoingPutsTheStoriesBackAtTheirIndexes)
{
    RegisterTextObjectTestClasses();
    TestStoryRoot root;
    O2DPolyCurve two = Polyline({CPoint(0, 0), CPoint(100000, 0)});
    O2DCurve& second = two.AddNew();
    second.StartCurve(CPoint(0, 50000));
    second.AddLine(CPoint(100000, 50000));
    PathTextObject object(two);
    ASSERT_NE(object.GetOrCreateCurve(0), nullptr);
    ASSERT_NE(object.GetOrCreateCurve(1), nullptr);
    // Another story between and after them.
    Kernel::CPtr<Story::CStory> other(new Story::CStory);
    root.root->Insert(1, other.get());
    Story::CStory* a = object.GetCurves()[0]->GetStory();
    Story::CStory* b = object.GetCurves()[1]->GetStory();
    ASSERT_EQ(root.root->IndexOf(a), 0);
    ASSERT_EQ(root.root->IndexOf(b), 2);

    PathTextConnection connection(&object);
    ASSERT_TRUE(connection.IsUnchanged());
    connection.Capture();
    EXPECT_EQ(root.root->IndexOf(a), -1);
    EXPECT_EQ(root.root->IndexOf(b), -1);
    EXPECT_EQ(root.root->GetStoryCount(), 1u);
    connection.Restore();
    EXPECT_EQ(root.root->IndexOf(a), 0);
    EXPECT_EQ(root.root->IndexOf(b), 2);
    EXPECT_TRUE(connection.IsUnchanged());

    // A root that lost stories meanwhile takes them at its end.
    connection.Capture();
    root.root->Remove(other.get());
    connection.Restore();
    EXPECT_EQ(root.root->IndexOf(a), 0);
    EXPECT_EQ(root.root->IndexOf(b), 1);
}

TEST(PathTextRenderer, SpellingZigzagsFollowTheCurveUnderTheMarkedWord)
{
    RegisterTextObjectTestClasses();
    TestStoryRoot root;
    root.root->SetIsSpellCheckEnabled(true);
    PathTextObject object(Polyline({CPoint(0, 100000), CPoint(900000, 100000)}));
    Story::CStory& story = *object.GetOrCreateCurve(0)->GetStory();
    story.SetText(L"good badd good");
    Story::CGlyphAttsDelta marked;
    marked.Add(Story::GlyphAttNo::kSpellStatus, CVariant(int32_t(TextRenderer::kMisspelt)));
    story.ApplyDelta(5, 9, marked);
    object.ComposeText();
    const Story::CLine& line = object.GetCurves()[0]->GetColumn()->GetLines().front();
    const double left = line.charLeft[5], right = line.charRight[8];

    constexpr double kUnits = 1000;  // per pixel
    auto rc = vt::test::MakeWhiteRC(900, 200, kUnits);
    PathTextRenderer(object, rc.get()).RenderPathText();
    const auto redIn = [&](double from, double to) {
        int n = 0;
        for (int y = 95; y < 115; ++y)
            for (int x = int(from / kUnits); x < int(to / kUnits); ++x) {
                const uint32_t p = rc->GetPixel(x, y);
                n += (p >> 16 & 0xFF) > 200 && (p >> 8 & 0xFF) < 80 && (p & 0xFF) < 80;
            }
        return n;
    };
    EXPECT_GT(redIn(left, right), 5) << "under the marked word, on the line";
    EXPECT_EQ(redIn(0, left - 2000), 0);
    EXPECT_EQ(redIn(right + 2000, 900000), 0);
}

TEST(PathTextBBox, LinkAreasCoverTheLinkedGlyphsAndTheUnionAllOfThem)
{
    RegisterTextObjectTestClasses();
    TestStoryRoot root;
    PathTextObject object(Polyline({CPoint(0, 0), CPoint(60000, 0), CPoint(60000, 600000)}));
    Story::CStory& story = *object.GetOrCreateCurve(0)->GetStory();
    story.SetText(L"see link here");
    Kernel::CPtr<Story::CHyperLinkAtt> link(new Story::CHyperLinkAtt(Story::CHyperLinkAtt::kURL, L"https://example.org/"));
    Story::CGlyphAttsDelta change;
    change.AddAtt(Story::GlyphAttNo::kHyperlink, link.get());
    story.ApplyDelta(4, 8, change);

    PathTextBBox all(object);
    ASSERT_TRUE(all.RenderPathText());
    EXPECT_EQ(all.GetGlyphBoxes().size(), 13u);
    EXPECT_EQ(all.GetGlyphOutlines().GetPolygonCount(), 13u);

    PathTextBBox links(object, true, 0, story.GetLength());
    ASSERT_TRUE(links.RenderPathText());
    EXPECT_EQ(links.GetGlyphBoxes().size(), 4u) << "only \"link\"";
    EXPECT_EQ(links.GetUnionBox(), all.GetUnionBox()) << "the union covers every glyph";
    for (const CRect& box : links.GetGlyphBoxes())
        EXPECT_TRUE(links.GetUnionBox().PtInRect(box.CenterPoint()));
    // Along the bend the text turns: the union is taller than one line.
    EXPECT_GT(all.GetUnionBox().Height(), 2 * (all.GetGlyphBoxes().front().Height()));
}

// An object standing in path text goes along the curve with the glyphs:
// on a path running down the page it is drawn down there, turned, and the
// curve's text box takes it in.
TEST(PathTextRenderer, AnObjectInTheTextFollowsTheCurve)
{
    RegisterTextObjectTestClasses();
    TestStoryRoot root;
    PathTextObject object(Polyline({CPoint(100000, 0), CPoint(100000, 600000)}));
    PathTextCurve& curve = *object.GetOrCreateCurve(0);
    curve.GetStory()->SetText(L"ab");
    object.ComposeText();
    const CRect textOnly = curve.GetTextBox();

    auto shape = std::make_unique<QuickShape>();
    shape->InitialiseInRect(CRect(0, 0, 60000, 20000));
    shape->SetBrushFill(OrvelGDI::CFillSolid(OrvelGDI::CRGBColour(0)));
    Kernel::CPtr<GlyphObject> glyph(new GlyphObject(std::move(shape), nullptr));
    AnchoredObjectSettings inlineSettings;
    inlineSettings.isFloating = false;
    inlineSettings.inlineAlign = AnchoredObjectSettings::INLINE_BOTTOM;
    glyph->SetSettings(inlineSettings);
    ASSERT_TRUE(curve.GetStory()->InsertPlaceHolder(2, glyph.get()));
    object.ComposeText();
    curve.InvalidateTextBox();
    const CRect withObject = curve.GetTextBox();
    EXPECT_GE(withObject.Height(), textOnly.Height() + 55000) << "the object's width runs down the curve";

    constexpr double kUnits = 2000;  // per pixel
    auto rc = vt::test::MakeWhiteRC(300, 400, kUnits);
    PathTextRenderer(object, rc.get()).RenderPathText();
    const auto darkIn = [&](int x0, int x1, int y0, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                n += (rc->GetPixel(x, y) & 0xFF) < 80;
        return n;
    };
    // Below the two letters, beside the path at x = 50 pixels.
    const int top = int(textOnly.bottom / kUnits) + 2, bottom = int(withObject.bottom / kUnits) - 2;
    ASSERT_LT(top, bottom);
    EXPECT_GT(darkIn(35, 65, top, bottom), 50) << "drawn along the path";
    EXPECT_EQ(darkIn(0, 30, 0, 20), 0) << "not where the straight line of text would put it";
}
