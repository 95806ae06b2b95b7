#include "platform/geometry/O2DLtBase.h"
#include "platform/geometry/O2DPolyPolygon.h"
#include "platform/graphics/CAlphaBitmapRC.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CLineStyleSolid.h"
#include "platform/graphics/CMetaFileLineEnds.h"
#include "platform/graphics/CObjectsLineVisitor.h"
#include "platform/graphics/CRGBColour.h"

#include <gtest/gtest.h>

using namespace OrvelGDI;
using P = O2DDblPoint;

namespace {

struct Collector : CObjectsLineVisitor {
    std::vector<O2DPolyPolygon> areas;
    void AddPolyPolygon(const O2DPolyPolygon& polygons) override { areas.push_back(polygons); }
};

CLineStyleSolid Style(double width, int start, int finish, int scale = 100)
{
    CLineStyleSolid style(width);
    style.SetStartLineEnd(start);
    style.SetFinishLineEnd(finish);
    style.SetEndScale(scale);
    return style;
}

std::vector<CPoint> Contour(const O2DPolyPolygon& area, size_t i)
{
    return {area.GetPoints(i), area.GetPoints(i) + area.GetPointCount(i)};
}

} // namespace

TEST(LineEnds, ShapesSitBeyondTheEndsScaledByWidthAndEndScale)
{
    const std::vector<P> line{{0, 0}, {10000, 0}, {10000, 0}}; // a repeated end point keeps the direction
    Collector c;
    CMetaFileLineEnds::ProcessExternal(line.data(), line.size(), Style(1000, 0, CMetaFileLineEnds::kArrow), c);
    ASSERT_EQ(c.areas.size(), 1u);
    EXPECT_EQ(Contour(c.areas[0], 0), (std::vector<CPoint>{{13000, 0}, {10000, 1500}, {10000, -1500}}));

    // Start ends point back along the line; a hairline takes the smallest width; the scale multiplies.
    c.areas.clear();
    CMetaFileLineEnds::ProcessExternal(line.data(), line.size(), Style(0, CMetaFileLineEnds::kArrow, 0, 200), c);
    ASSERT_EQ(c.areas.size(), 1u);
    EXPECT_EQ(c.areas[0].GetPoints(0)[0], CPoint(-2 * 3 * CMetaFileLineEnds::kMinWidth, 0));

    // A vertical line turns the shape with it; unknown shapes and single points give nothing.
    const auto square = CMetaFileLineEnds::GetShape(CMetaFileLineEnds::kSquare, {0, 0}, {0, 1000}, 100, true);
    EXPECT_EQ(square, (std::vector<P>{{150, 1000}, {-150, 1000}, {-150, 700}, {150, 700}}));
    EXPECT_TRUE(CMetaFileLineEnds::GetShape(99, {0, 0}, {0, 1000}, 100, true).empty());
    EXPECT_TRUE(CMetaFileLineEnds::GetShape(CMetaFileLineEnds::kArrow, {5, 5}, {5, 5}, 100, true).empty());
    const std::vector<P> dot{{7, 7}, {7, 7}};
    EXPECT_TRUE(CMetaFileLineEnds::GetEndShapes(dot.data(), dot.size(), Style(10, 1, 1), false).empty());
}

TEST(LineEnds, InsideEndsShortenTheLine)
{
    const CLineStyleSolid both = Style(1000, CMetaFileLineEnds::kArrow, CMetaFileLineEnds::kDot);
    std::vector<P> line{{0, 0}, {1000, 0}, {10000, 0}};
    ASSERT_TRUE(CMetaFileLineEnds::ProcessInternal(line, both));
    // The arrow's setback (2.5 units) passes the first point; the dot takes 1.5 off the far end.
    EXPECT_EQ(line, (std::vector<P>{{2500, 0}, {8500, 0}}));

    std::vector<P> plain{{0, 0}, {10000, 0}};
    EXPECT_FALSE(CMetaFileLineEnds::ProcessInternal(plain, Style(1000, 0, 0)));
    EXPECT_EQ(plain, (std::vector<P>{{0, 0}, {10000, 0}}));

    std::vector<P> tiny{{0, 0}, {1000, 0}};
    ASSERT_TRUE(CMetaFileLineEnds::ProcessInternal(tiny, both));
    ASSERT_EQ(tiny.size(), 2u);
    EXPECT_EQ(tiny[0], tiny[1]);
}

TEST(LineEnds, ObjectsVisitorClosesEdgesIntoAreas)
{
    Collector c;
    for (P p : {P{0, 0}, P{10, 0}})
        c.AddOuterPoint(p);
    for (P p : {P{0, 4}, P{10, 4}})
        c.AddInnerPoint(p);
    c.ClosePolygon(false);
    ASSERT_EQ(c.areas.size(), 1u);
    EXPECT_EQ(Contour(c.areas[0], 0), (std::vector<CPoint>{{0, 0}, {10, 0}, {10, 4}, {0, 4}}));
    EXPECT_TRUE(c.GetOuterEdge().empty());

    for (P p : {P{0, 0}, P{10, 0}, P{10, 10}})
        c.AddOuterPoint(p);
    for (P p : {P{2, 2}, P{8, 2}, P{8, 8}})
        c.AddInnerPoint(p);
    c.ClosePolygon(true);
    ASSERT_EQ(c.areas.size(), 2u);
    EXPECT_EQ(c.areas[1].GetPolygonCount(), 2u) << "a closed stroke is a ring";
    c.ClosePolygon(true);
    EXPECT_EQ(c.areas.size(), 2u) << "nothing gathered, nothing added";
}

TEST(LineEnds, RenderContextDrawsEndsOutsideOrInside)
{
    for (bool inside : {false, true}) {
        CAlphaBitmapRC rc(100, 20);
        rc.SetViewTransform(O2DLtBase(0.001, 0, 0, 0, 0.001, 0));
        rc.Clear(0xFFFFFFFF);
        CLineStyleSolid style = Style(2000, 0, CMetaFileLineEnds::kArrow);
        style.SetIsInternalEnds(inside);
        rc.PushPen(CGDIPen(CFillSolid(CRGBColour(0)), nullptr, style));
        const P line[2] = {{10000, 10000}, {80000, 10000}};
        const size_t count = 2;
        rc.PolyPolyline(line, &count, 1);
        rc.PopPen();
        const auto inked = [&](int x, int y) { return (rc.GetPixel(x, y) & 0xFFFFFF) != 0xFFFFFF; };
        // The arrow is 6 pixels long and 6 wide at its base; the line is 2 wide (rows 9 and 10).
        EXPECT_EQ(inked(84, 10), !inside) << inside;
        EXPECT_FALSE(inked(inside ? 70 : 78, 11)) << inside;
        EXPECT_TRUE(inked(inside ? 75 : 81, 11)) << inside << ": the head is wider than the line";
        EXPECT_FALSE(inked(90, 10)) << inside;
        EXPECT_TRUE(inked(40, 10));
    }
}
