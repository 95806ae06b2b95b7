// Artistic text's point-size scaling and the placement of text along a path.
#include "TextObjectTestSupport.h"

#include "objects/ObjectPosition.h"
#include "objects/shapes/QuickShape.h"
#include "objects/text/ArtTextObject.h"
#include "objects/text/PathTextObject.h"
#include "platform/geometry/O2DCurve.h"
#include "platform/geometry/O2DLtScale.h"
#include "platform/geometry/O2DPolyPolygon.h"
#include "platform/story/CColumn.h"
#include "platform/story/CStory.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>

namespace {

std::set<int> Sizes(ArtTextObject& art)
{
    std::set<int> sizes;
    art.ComposeText();
    for (const Story::CLine& line : art.GetColumn(0)->GetLines())
        for (const Story::CLineRun& run : line.runs)
            sizes.insert(run.atts->sizeHundredths);
    return sizes;
}

std::unique_ptr<ArtTextObject> MakeArt(const std::wstring& text)
{
    auto art = std::make_unique<ArtTextObject>();
    art->InitialiseInRect(CRect(0, 0, 0, 0));
    art->CreateStory(nullptr);
    art->SetText(text);
    return art;
}

O2DPolyCurve Line(int32_t length, bool closed = false)
{
    O2DPolyCurve path;
    if (closed) {
        path.AddRect(CRect(0, 0, length / 4, length / 4));
        return path;
    }
    O2DCurve& c = path.AddNew();
    c.StartCurve(CPoint(0, 0));
    c.AddLine(CPoint(length, 0));
    return path;
}

} // namespace

TEST(ArtText, AUniformResizeBecomesNewPointSizesAndOnlyTheStretchStaysInTheScale)
{
    RegisterTextObjectTestClasses();
    TestStoryRoot root;
    auto art = MakeArt(L"Headline");
    ASSERT_EQ(Sizes(*art), std::set<int>{1200});
    const CSize before = art->GetObjectSize();
    EXPECT_GT(before.cx, before.cy);

    art->ApplyScale(O2DLtScale(2, 2));
    EXPECT_EQ(Sizes(*art), std::set<int>{2400});
    EXPECT_DOUBLE_EQ(art->GetScale().GetScaleX(), 1);
    EXPECT_DOUBLE_EQ(art->GetScale().GetScaleY(), 1);
    // The column follows the larger text.
    EXPECT_NEAR(art->GetObjectSize().cx, 2 * before.cx, before.cx / 10);

    auto stretched = MakeArt(L"Headline");
    stretched->ApplyScale(O2DLtScale(2, 3));
    EXPECT_EQ(Sizes(*stretched), std::set<int>{2400});
    EXPECT_DOUBLE_EQ(stretched->GetScale().GetScaleX(), 1);
    EXPECT_DOUBLE_EQ(stretched->GetScale().GetScaleY(), 1.5);

    // Text that would become a point or smaller keeps its sizes and is squeezed instead.
    auto small = MakeArt(L"tiny");
    small->ApplyScale(O2DLtScale(0.05, 0.05));
    EXPECT_EQ(Sizes(*small), std::set<int>{1200});
    EXPECT_DOUBLE_EQ(small->GetScale().GetScaleX(), 0.05);

    // Undo of the scaling gives the sizes back.
    auto undone = MakeArt(L"Undo me");
    std::unique_ptr<ObjectPosition> position = undone->CreatePosition(true);
    undone->ApplyScale(O2DLtScale(3, 3));
    ASSERT_EQ(Sizes(*undone), std::set<int>{3600});
    position->Apply(true);
    EXPECT_EQ(Sizes(*undone), std::set<int>{1200});
}

TEST(ArtText, TheOriginScalesWithHalvesRoundedUpward)
{
    RegisterTextObjectTestClasses();
    TestStoryRoot root;
    auto art = MakeArt(L"Origin");
    art->GetColumn(0)->SetArtisticOrigin(CPoint(3, -3));
    art->ApplyScale(O2DLtScale(0.5, 0.5));
    EXPECT_EQ(art->GetColumn(0)->GetArtisticOrigin(), CPoint(2, -1));
    // A scale of one leaves everything as it is.
    art->ApplyScale(O2DLtScale(1, 1));
    EXPECT_EQ(Sizes(*art), std::set<int>{600});
}

TEST(PathText, TheSpanSetsTheColumnAndGlyphsSitOnTheCurve)
{
    RegisterTextObjectTestClasses();
    TestStoryRoot root;
    PathTextObject object(Line(10000));
    PathTextCurve* curve = object.GetOrCreateCurve(0);
    ASSERT_NE(curve, nullptr);
    EXPECT_EQ(object.GetOrCreateCurve(1), nullptr) << "no second sub-curve";
    curve->SetStart(0.25);
    curve->SetEnd(0.75);
    EXPECT_EQ(curve->GetColumn()->GetArea().Width(), 5000);
    // End before start goes once round: the span is End - Start + Length.
    curve->SetEnd(0.1);
    EXPECT_EQ(curve->GetColumn()->GetArea().Width(), 10000 - 1500);
    curve->SetEnd(0.25);
    EXPECT_EQ(curve->GetColumn()->GetArea().Width(), 10000);

    // A glyph 400 wide at flat x 100: centred at 2500 + 100 + 200 along the
    // line, its origin half a glyph back along the tangent.
    curve->SetEnd(0.75);
    O2DDblPoint point;
    double angle = 1;
    ASSERT_TRUE(curve->GetPointAtDistance(&point, &angle, curve->GetStartDistance() + 100, 0, 400, 0));
    EXPECT_NEAR(point.x, 2600, 1);
    EXPECT_NEAR(point.y, 0, 1);
    EXPECT_NEAR(angle, 0, 1e-9);
    // Past the end of the curve goes on from its beginning.
    ASSERT_TRUE(curve->GetPointAtDistance(&point, nullptr, 10500, 0, 0, 0));
    EXPECT_NEAR(point.x, 500, 1);
    // A vertical adjust of 1 lifts a glyph by one ascent, a quarter turn before the tangent.
    curve->SetVerticalAdjust(1);
    ASSERT_TRUE(curve->GetPointAtDistance(&point, nullptr, 3000, 0, 0, 800));
    EXPECT_NEAR(point.y, -800, 1);
    curve->SetVerticalAdjust(7);
    EXPECT_DOUBLE_EQ(curve->GetVerticalAdjust(), 1) << "read within 0..1";
    curve->SetVerticalAdjust(0);
    // A second line on an open curve sits off the chord, perpendicular to it.
    ASSERT_TRUE(curve->GetPointAtDistance(&point, nullptr, 3000, 900, 0, 0));
    EXPECT_NEAR(point.y, 900, 1);

    // Text placed: every glyph's box lies along the line, within the span.
    PathTextObject placed(Line(400000));
    PathTextCurve* span = placed.GetOrCreateCurve(0);
    span->SetStart(0.25);
    span->SetEnd(0.75);
    span->GetStory()->SetText(L"along the line");
    placed.RecalcBounds();
    const CRect text = placed.GetTextRect();
    EXPECT_GE(text.left, 100000 - 2);
    EXPECT_LE(text.right, 300000);
    EXPECT_GT(text.Width(), 50000);
    EXPECT_LT(text.top, 0);
    // Hits land on the text, not on the rest of the path's box.
    EXPECT_TRUE(placed.HitTest((text.left + text.right) / 2, (text.top + text.bottom) / 2, 0, false));
    EXPECT_FALSE(placed.HitTest(390000, text.top, 0, false));
}

TEST(PathText, AClosedCurveRunsOnceRoundFromTheStart)
{
    RegisterTextObjectTestClasses();
    TestStoryRoot root;
    PathTextObject object(Line(40000, true));
    PathTextCurve* curve = object.GetOrCreateCurve(0);
    ASSERT_TRUE(curve->IsClosed());
    curve->SetStart(0.3);
    EXPECT_DOUBLE_EQ(curve->GetEnd(), 0.3);
    EXPECT_EQ(curve->GetColumn()->GetArea().Width(), 40000);
    // Lines after the first stay on a closed curve.
    O2DDblPoint a, b;
    ASSERT_TRUE(curve->GetPointAtDistance(&a, nullptr, 1000, 0, 0, 0));
    ASSERT_TRUE(curve->GetPointAtDistance(&b, nullptr, 1000, 700, 0, 0));
    EXPECT_EQ(a, b);
}

TEST(PathText, BuiltFromAShapeAndScaledWithItsText)
{
    RegisterTextObjectTestClasses();
    TestStoryRoot root;
    QuickShape ellipse;
    ASSERT_TRUE(ellipse.SetShapeType(1));
    ellipse.InitialiseInRect(CRect(10000, 20000, 90000, 60000));
    ASSERT_TRUE(PathTextObject::CanFitTextToPath(&ellipse));
    PathTextObject object;
    const CPoint click(50000, 20000);
    object.Init(&ellipse, &click);
    ASSERT_NE(object.GetPath(), nullptr);
    EXPECT_EQ(object.GetPath()->GetBBox().TopLeft(), CPoint(0, 0));
    ASSERT_EQ(object.GetCurves().size(), 1u);
    object.GetCurves().front()->GetStory()->SetText(L"round the ellipse");
    const CRect path = object.GetPath()->GetBBox();

    object.ApplyScale(O2DLtScale(2, 2));
    EXPECT_NEAR(object.GetPath()->GetBBox().Width(), 2 * path.Width(), 2);
    ArtTextObject* art = &object;
    (void)art;
    object.ComposeText();
    const Story::CLine& line = object.GetColumn(0)->GetLines().front();
    EXPECT_EQ(line.runs.front().atts->sizeHundredths, 2400);
    // Stretched one way only: the path follows, the sizes stay.
    object.ApplyScale(O2DLtScale(2, 1));
    object.ComposeText();
    EXPECT_EQ(object.GetColumn(0)->GetLines().front().runs.front().atts->sizeHundredths, 2400);

    // A copy has frames of its own; the state copy shares them.
    PathTextObject copy(object);
    EXPECT_NE(copy.GetCurves().front().get(), object.GetCurves().front().get());
    EXPECT_TRUE(copy.IsSameAs(object, 0));
    PathTextObject state;
    state.CopyPathTextState(object);
    EXPECT_EQ(state.GetCurves().front().get(), object.GetCurves().front().get());
}

TEST(PathText, ASpanOutlineFollowsTheCurveAndSplitsWhereItPassesTheEnd)
{
    RegisterTextObjectTestClasses();
    TestStoryRoot root;
    PathTextObject open(Line(10000));
    PathTextCurve* curve = open.GetOrCreateCurve(0);
    curve->SetStart(0.1);
    O2DPolyPolygon outline;
    ASSERT_TRUE(curve->AppendSpanOutline(0, 3000, 0, 0, outline));
    ASSERT_EQ(outline.GetPolygonCount(), 1u);
    const CPoint* points = outline.GetPoints(0);
    EXPECT_EQ(points[0], CPoint(1000, 0));
    EXPECT_EQ(points[outline.GetPointCount(0) - 1], CPoint(4000, 0));

    // Round a closed square from three quarters to a quarter: two polylines.
    PathTextObject closed(Line(40000, true));
    PathTextCurve* loop = closed.GetOrCreateCurve(0);
    loop->SetStart(0.75);
    O2DPolyPolygon two;
    ASSERT_TRUE(loop->AppendSpanOutline(0, 20000, 0, 0, two));
    EXPECT_EQ(two.GetPolygonCount(), 2u);
    // The square's corners are on the way.
    const CRect box = two.GetBBox();
    EXPECT_EQ(box, CRect(0, 0, 10000, 10000));

    PathTextCurve unmeasured;
    EXPECT_FALSE(unmeasured.AppendSpanOutline(0, 10, 0, 0, two));
}
