#include "objects/connectors/OrthogonalRouter.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

O2DCurve Line(CPoint a, CPoint b)
{
    O2DCurve c;
    c.StartCurve(a);
    c.AddLine(b);
    return c;
}

O2DPolyPolyCurve Box(const CRect& r)
{
    O2DPolyPolyCurve box;
    box.AddRect(r);
    return box;
}

std::vector<CPoint> Points(const O2DCurve& c)
{
    return c.GetPoints();
}

int64_t Length(const std::vector<CPoint>& points)
{
    int64_t total = 0;
    for (size_t i = 1; i < points.size(); ++i)
        total += std::llabs(int64_t(points[i].x) - points[i - 1].x) + std::llabs(int64_t(points[i].y) - points[i - 1].y);
    return total;
}

// Every segment runs horizontally or vertically.
bool IsOrthogonal(const std::vector<CPoint>& points)
{
    for (size_t i = 1; i < points.size(); ++i)
        if (points[i].x != points[i - 1].x && points[i].y != points[i - 1].y)
            return false;
    return true;
}

// Whether a segment of the route passes through the inside of the box.
bool Crosses(const std::vector<CPoint>& points, CRect box)
{
    box.DeflateRect(1, 1);
    for (size_t i = 1; i < points.size(); ++i) {
        const CPoint a = points[i - 1], b = points[i];
        const int32_t l = std::min(a.x, b.x), r = std::max(a.x, b.x), t = std::min(a.y, b.y), btm = std::max(a.y, b.y);
        if (r >= box.left && l <= box.right && btm >= box.top && t <= box.bottom)
            return true;
    }
    return false;
}

} // namespace

TEST(OrthogonalRouter, DefaultDirectionsFollowTheDominantAxisAndTiesGoSideways)
{
    struct Case {
        CPoint p0, p1;
        RouteDirection start, end;
    };
    const Case cases[] = {
        {{0, 0}, {100, 50}, {1, 0}, {-1, 0}},
        {{0, 0}, {50, -100}, {0, -1}, {0, 1}},
        {{0, 0}, {-70, 70}, {-1, 0}, {1, 0}},
        {{5, 5}, {5, 5}, {1, 0}, {1, 0}},
    };
    for (const Case& c : cases) {
        ConnectorRouter router;
        router.SetEnds(Line(c.p0, c.p1), {}, {});
        EXPECT_EQ(router.GetStartDirection(), c.start) << c.p1.x << "," << c.p1.y;
        EXPECT_EQ(router.GetEndDirection(), c.end) << c.p1.x << "," << c.p1.y;
    }
}

TEST(OrthogonalRouter, BareEndsRouteThroughTheMidLineAtTheCostOfLengthAndTwoBends)
{
    OrthogonalRouter router;
    router.SetEnds(Line({0, 0}, {100, 50}), {}, {});
    const std::vector<CPoint> route = Points(router.Route(false));
    EXPECT_TRUE(router.IsRouted());
    const std::vector<CPoint> vertices = router.GetCandidates().Points();
    EXPECT_EQ(vertices, (std::vector<CPoint>{{0, 0}, {50, 0}, {50, 25}, {50, 50}, {100, 50}}));
    ASSERT_GE(route.size(), 4u);
    EXPECT_EQ(route.front(), CPoint(0, 0));
    EXPECT_EQ(route[1], CPoint(50, 0));
    EXPECT_EQ(route[route.size() - 2], CPoint(50, 50));
    EXPECT_EQ(route.back(), CPoint(100, 50));
    EXPECT_EQ(Length(route), 150);
}

TEST(OrthogonalRouter, RoutesLeaveTheirObjectsByTheMarginAndNeverCrossThem)
{
    const CRect left(0, 0, 40000, 30000), right(100000, 60000, 140000, 90000);
    struct Case {
        const char* what;
        CPoint p0, p1;
        RouteDirection start, end;
    };
    const Case cases[] = {
        {"facing sides", {40000, 15000}, {100000, 75000}, {1, 0}, {-1, 0}},
        {"away from each other", {0, 15000}, {140000, 75000}, {-1, 0}, {1, 0}},
        {"top to bottom", {20000, 0}, {120000, 90000}, {0, -1}, {0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OrthogonalRouter router;
        router.SetEnds(Line(c.p0, c.p1), c.start, c.end);
        O2DPolyPolyCurve a = Box(left), b = Box(right);
        router.SetStartObstacle(a);
        router.SetEndObstacle(b);
        EXPECT_TRUE(a.IsEmpty()) << "the obstacle's curves were taken";
        const std::vector<CPoint> route = Points(router.Route(false));
        ASSERT_GE(route.size(), 3u);
        EXPECT_EQ(route.front(), c.p0);
        EXPECT_EQ(route.back(), c.p1);
        EXPECT_TRUE(IsOrthogonal(route));
        // The first run goes out of the start object in its direction.
        const RouteDirection first{route[1].x > route[0].x ? 1 : (route[1].x < route[0].x ? -1 : 0),
                                   route[1].y > route[0].y ? 1 : (route[1].y < route[0].y ? -1 : 0)};
        EXPECT_EQ(first, c.start);
        std::vector<CPoint> inner(route.begin() + 1, route.end() - 1);
        EXPECT_FALSE(Crosses(inner, left));
        EXPECT_FALSE(Crosses(inner, right));
    }
}

TEST(OrthogonalRouter, OverlappingObjectsHaveNoMidLineAndACandidateBehindAnEndIsNeverAVertex)
{
    OrthogonalRouter router;
    // Overlapping in x and in y.
    router.SetEnds(Line({30000, 10000}, {50000, 30000}), {0, -1}, {0, 1});
    O2DPolyPolyCurve a = Box(CRect(0, 0, 40000, 20000)), b = Box(CRect(20000, 10000, 60000, 40000));
    router.SetStartObstacle(a);
    router.SetEndObstacle(b);
    router.Route(false);
    for (const CPoint& c : router.GetCandidates().Points()) {
        EXPECT_NE(c.x, 30000 + (40000 - 30000) / 2) << "no vertical mid-line";
        // Below the start point on its own line: against the start direction.
        EXPECT_FALSE(c.x == 30000 && c.y > 10000) << c.x << "," << c.y;
    }
}

TEST(OrthogonalRouter, BothEndsOnOneObjectMayCrossItFromTheEnds)
{
    OrthogonalRouter router;
    router.SetEnds(Line({10000, 10000}, {30000, 10000}), {1, 0}, {-1, 0});
    O2DPolyPolyCurve a = Box(CRect(0, 0, 40000, 20000)), b = Box(CRect(0, 0, 40000, 20000));
    router.SetStartObstacle(a);
    router.SetEndObstacle(b);
    EXPECT_EQ(Points(router.Route(false)), (std::vector<CPoint>{{10000, 10000}, {30000, 10000}}));
}

TEST(OrthogonalRouter, FallsBackToIgnoringObstaclesThenToTheStraightLine)
{
    // The end object encloses the start object: every way out crosses it.
    auto setUp = [](OrthogonalRouter& router) {
        router.SetEnds(Line({1000, 500}, {50000, 0}), {1, 0}, {-1, 0});
        O2DPolyPolyCurve a = Box(CRect(0, 0, 1000, 1000)), b = Box(CRect(-100000, -100000, 100000, 100000));
        router.SetStartObstacle(a);
        router.SetEndObstacle(b);
    };
    OrthogonalRouter withObstacles, ignoring;
    setUp(withObstacles);
    setUp(ignoring);
    const std::vector<CPoint> route = Points(withObstacles.Route(false));
    EXPECT_EQ(route, Points(ignoring.Route(true)));
    ASSERT_GE(route.size(), 3u);
    EXPECT_TRUE(IsOrthogonal(route));
    EXPECT_EQ(route.front(), CPoint(1000, 500));
    EXPECT_EQ(route.back(), CPoint(50000, 0));

    // Directions that make the end unreachable even without obstacles: the
    // route is the straight line between the ends, diagonal as it is.
    OrthogonalRouter stuck;
    stuck.SetEnds(Line({0, 0}, {100, 60}), {1, 0}, {1, 0});
    EXPECT_EQ(Points(stuck.Route(false)), (std::vector<CPoint>{{0, 0}, {100, 60}}));
}

TEST(OrthogonalRouter, EscapeAndLeavingFollowTheDirection)
{
    const CRect r(-10, -20, 30, 40);
    EXPECT_EQ(OrthogonalRouter::EscapePoint({5, 5}, {-1, 0}, r), CPoint(-10, 5));
    EXPECT_EQ(OrthogonalRouter::EscapePoint({5, 5}, {0, -1}, r), CPoint(5, -20));
    EXPECT_EQ(OrthogonalRouter::EscapePoint({5, 5}, {1, 0}, r), CPoint(30, 5));
    EXPECT_EQ(OrthogonalRouter::EscapePoint({5, 5}, {0, 1}, r), CPoint(5, 40));
    EXPECT_EQ(OrthogonalRouter::EscapePoint({5, 5}, {0, 0}, r), CPoint(5, 5));
    EXPECT_TRUE(OrthogonalRouter::LeavesInDirection({9, 0}, {0, 0}, {1, 0}));
    EXPECT_FALSE(OrthogonalRouter::LeavesInDirection({-9, 0}, {0, 0}, {1, 0}));
    EXPECT_FALSE(OrthogonalRouter::LeavesInDirection({0, 9}, {0, 0}, {1, 0}));
}

TEST(OrthogonalRouter, RoutesLongerThanThirtyTwoBitsStillFindTheirWay)
{
    // The run from end to end is over 2^31 units: 32-bit distances would
    // overflow and leave only the diagonal fallback.
    OrthogonalRouter router;
    router.SetEnds(Line({-1500000000, 0}, {1500000000, 1000000}), {}, {});
    const std::vector<CPoint> route = Points(router.Route(false));
    EXPECT_TRUE(IsOrthogonal(route));
    EXPECT_EQ(route.front(), CPoint(-1500000000, 0));
    EXPECT_EQ(route.back(), CPoint(1500000000, 1000000));
}
