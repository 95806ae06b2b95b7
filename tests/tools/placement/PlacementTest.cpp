// Placing a ready-made object: the size arithmetic, and the insert as one
// named undo step that gives the object an id of its own.
#include "../../commands/SameSaved.h"

#include "objects/shapes/HotSpot.h"
#include "platform/geometry/O2DLtTranslate.h"
#include "platform/graphics/CLineStyle.h"
#include "tools/placement/PlacementGeometry.h"
#include "tools/placement/PlacementInsert.h"

#include <gtest/gtest.h>

using vt::test::CmdDoc;

TEST(PlacementGeometry, NaturalSizeShrinksIntoThePageKeepingItsShape)
{
    const CRect page(0, 0, 1000, 800);
    struct Case {
        CSize in, out;
    } cases[] = {
        {{500, 400}, {500, 400}},   // fits
        {{2000, 400}, {1000, 200}}, // too wide
        {{500, 1600}, {250, 800}},  // too tall
        {{3000, 3000}, {800, 800}}, // both: width first, then height
        {{1500, 1001}, {1000, 667}}, // 667.33 rounds down
        {{2000, 1001}, {1000, 501}}, // 500.5 rounds up
    };
    for (const Case& c : cases) {
        const CSize got = PlacementGeometry::FitSizeToPage(c.in, page);
        EXPECT_EQ(got.cx, c.out.cx) << c.in.cx << "x" << c.in.cy;
        EXPECT_EQ(got.cy, c.out.cy) << c.in.cx << "x" << c.in.cy;
    }
    EXPECT_EQ(PlacementGeometry::FitSizeToPage({5000, 5000}, CRect()).cx, 5000);
}

TEST(PlacementGeometry, ThinDragsWidenToTheMinimumAndReshapeMapsRectangles)
{
    struct Case {
        CRect in, out;
    } cases[] = {
        {{100, 100, 150, 400}, {100, 100, 301, 400}}, // narrow: the right edge moves
        {{100, 100, 100, 100}, {-101, -101, 100, 100}}, // no size: the left and top edges move
        {{500, 100, 400, 120}, {199, 100, 400, 301}}, // dragged leftwards
        {{0, 0, 300, 300}, {0, 0, 300, 300}},          // large enough
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlacementGeometry::WidenToMinimum(c.in, {200, 200}), c.out) << c.in.left << "," << c.in.right;

    const O2DLtGeneral m = PlacementGeometry::RectToRect({0, 0, 100, 50}, {1000, 2000, 1200, 2200});
    EXPECT_EQ(m.Applied(CPoint(0, 0)), CPoint(1000, 2000));
    EXPECT_EQ(m.Applied(CPoint(100, 50)), CPoint(1200, 2200));
    EXPECT_EQ(PlacementGeometry::RectToRect(CRect(), {0, 0, 5, 5}).Applied(CPoint(7, 9)), CPoint(7, 9));
}

TEST(PlacementInsert, APlacedObjectIsOneNamedStepWithAnIdOfItsOwn)
{
    CmdDoc d(1);
    Layer* layer = d.PageSpread(0)->GetTopLayer();
    const std::string before = d.Saved();

    DrawObject* placed = PlacementInsert::Place(&d.doc, layer, std::make_unique<HotSpot>(),
                                                CRect(20000, 10000, 50000, 30000), L"Insert Hotspot");
    ASSERT_TRUE(placed);
    EXPECT_EQ(placed->GetParent(), layer);
    EXPECT_EQ(placed->GetSpreadBounds().Normalized().TopLeft(), CPoint(20000, 10000));
    const std::wstring id = placed->GetHtmlId();
    EXPECT_FALSE(id.empty());
    EXPECT_EQ(d.Stack().GetUndo(0), L"Insert Hotspot");
    const std::string after = d.Saved();

    // A second object with an id of its own keeps it.
    auto named = std::make_unique<HotSpot>();
    named->SetObjectID(L"chosen");
    DrawObject* second = PlacementInsert::Place(&d.doc, layer, std::move(named), CRect(0, 0, 100, 100));
    ASSERT_TRUE(second);
    EXPECT_EQ(second->GetHtmlId(), L"chosen");
    EXPECT_NE(id, L"chosen");

    ASSERT_TRUE(d.Stack().Undo());
    ASSERT_TRUE(d.Stack().Undo());
    EXPECT_TRUE(vt::test::SameSaved(d.Saved(), before));
    ASSERT_TRUE(d.Stack().Redo());
    EXPECT_TRUE(vt::test::SameSaved(d.Saved(), after));

    EXPECT_EQ(PlacementInsert::Place(&d.doc, nullptr, std::make_unique<HotSpot>(), CRect(0, 0, 10, 10)), nullptr);
}

TEST(PlacementGeometry, DragsHeldToARatioKeepTheirDirection)
{
    const CPoint start(1000, 1000);
    struct Case {
        CPoint point;
        double ratio;
        CPoint expected;
    } cases[] = {
        {{1400, 1100}, 1, {1100, 1100}},  // too wide: the height wins
        {{1100, 1400}, 1, {1100, 1100}},  // too tall: the width wins
        {{600, 1300}, 2, {600, 1200}},    // leftwards, twice as wide as high
        {{700, 500}, 2, {700, 850}},      // up and left
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlacementGeometry::ConstrainToRatio(start, c.point, c.ratio), c.expected)
            << c.point.x << "," << c.point.y << " at " << c.ratio;
}
