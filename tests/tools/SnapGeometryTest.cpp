#include "tools/FeedbackLine.h"
#include "tools/SnapFeedbackList.h"
#include "tools/SnapGeometry.h"

#include <gtest/gtest.h>

#include <numbers>

using namespace SnapGeometry;

TEST(SnapGeometry, AspectConstraintShortensTheLongerSide)
{
    struct Case {
        int32_t n, m;
        CPoint p, expected;
    };
    const Case cases[] = {
        {1, 1, {30, 10}, {10, 10}},   {1, 1, {-30, 10}, {-10, 10}}, {1, 1, {10, -40}, {10, -10}},
        {2, 1, {30, 30}, {30, 15}},   {1, 2, {10, 100}, {10, 20}},  {0, 1, {30, 10}, {30, 10}},
    };
    for (const Case& c : cases) {
        CPoint p = c.p;
        ConstrainToAspect(c.n, c.m, {0, 0}, p);
        EXPECT_EQ(p, c.expected) << c.n << ":" << c.m << " from " << c.p.x << "," << c.p.y;
    }
    CPoint square(100, 130);
    ConstrainSquare({50, 50}, square);
    EXPECT_EQ(square, CPoint(100, 100));
}

TEST(SnapGeometry, HandlesAnglesAndMirrors)
{
    const CRect r(0, 0, 100, 50);
    for (int h = 0; h < 8; ++h) {
        EXPECT_EQ(OppositeHandle(OppositeHandle(h)), h);
        EXPECT_EQ(IsEdgeHandle(h), h % 2 == 1);
        EXPECT_EQ(MoveHandle(h, r, GetHandlePoint(h, r)), r) << "moving a handle onto itself";
    }
    EXPECT_EQ(MoveHandle(4, r, {120, 70}), CRect(0, 0, 120, 70));
    EXPECT_EQ(MoveHandle(1, r, {999, -10}), CRect(0, -10, 100, 50)) << "an edge handle moves one edge";
    EXPECT_EQ(MoveHandle(8, r, {5, 5}), r) << "the centre moves none";
    EXPECT_EQ(GetEdge(3, r), 100);
    EXPECT_EQ(GetEdge(0, r), -1);

    double a = 0.3;
    RoundAngleTo15Degrees(a);
    EXPECT_NEAR(a, std::numbers::pi / 12, 1e-12);
    a = 2.0;
    RoundAngleToRightAngle(a);
    EXPECT_NEAR(a, std::numbers::pi / 2, 1e-12);

    CRect m(10, 20, 30, 60);
    MirrorRectInRect(CRect(0, 0, 100, 100), m, 1);
    EXPECT_EQ(m, CRect(80, 20, 20, 60));
    EXPECT_TRUE(IsPointInBox({10, 10}, {6, 6}, {7, 12}));
    EXPECT_FALSE(IsPointInBox({10, 10}, {6, 6}, {13, 10})) << "right edge exclusive";
}

TEST(FeedbackLine, EndsSpanBothBoxesFromTheirFarSides)
{
    // A source box left of a target box, aligned on their tops.
    const CRect source(0, 100, 50, 200), target(300, 100, 400, 150);
    const auto ends = FeedbackLine::Ends(source, FeedbackLine::kTop, target, FeedbackLine::kTop);
    ASSERT_TRUE(ends);
    EXPECT_EQ(ends->first, CPoint(0, 100));
    EXPECT_EQ(ends->second, CPoint(400, 100));
    // A source point straight below a target's left edge.
    const auto up = FeedbackLine::Ends(CRect(300, 500, 300, 500), 0, target, FeedbackLine::kLeft);
    ASSERT_TRUE(up);
    EXPECT_EQ(up->second, CPoint(300, 100));
    EXPECT_FALSE(FeedbackLine::Ends(CRect(1, 2, 1, 2), 0, CRect(5, 6, 5, 6), 0)) << "no shared x or y";
}

TEST(SnapFeedbackList, OneLinePerAxisTheNearerOrTheNewerOnATie)
{
    auto line = [](int kind, CPoint a, CPoint b, uint32_t distance) {
        FeedbackLine l;
        l.kind = kind;
        l.sourcePoint = a;
        l.targetPoint = b;
        l.distance = distance;
        l.valid = 1;
        return l;
    };
    SnapFeedbackList list;
    const SnapFeedbackList::Display shown;
    EXPECT_TRUE(list.AddLine(line(1, {10, 0}, {10, 100}, 50), shown));
    EXPECT_TRUE(list.AddLine(line(1, {0, 5}, {100, 5}, 50), shown)) << "the other axis";
    EXPECT_FALSE(list.AddLine(line(1, {20, 0}, {20, 100}, 60), shown)) << "farther";
    EXPECT_TRUE(list.AddLine(line(2, {30, 0}, {30, 100}, 50), shown)) << "equal replaces";
    ASSERT_EQ(list.GetLines().size(), 2u);
    EXPECT_EQ(list.GetLines()[1].kind, 2);

    struct Case {
        SnapFeedbackList::Display display;
        int kind;
        bool kept;
    };
    const Case cases[] = {
        {{false, true, false}, 0, false}, {{true, false, false}, 1, false}, {{true, false, false}, 0, true},
        {{true, true, false}, 4, false},  {{true, true, false}, 2, true},   {{true, true, true}, 4, true},
    };
    for (const Case& c : cases) {
        SnapFeedbackList fresh;
        EXPECT_EQ(fresh.AddLine(line(c.kind, {0, 0}, {0, 9}, 0), c.display), c.kept) << "kind " << c.kind;
    }

    list.ClearLines(false);
    EXPECT_EQ(list.GetLines().size(), 2u) << "never drawn: kept";
    list.MarkDrawn();
    list.ClearLines(false);
    EXPECT_TRUE(list.GetLines().empty());
}
