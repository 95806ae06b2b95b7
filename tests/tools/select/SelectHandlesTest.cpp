#include "platform/geometry/O2DLtGeneral.h"
#include "tools/select/SelectHandles.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

// 100 %, 400 % and 25 % of a view where a pixel covers 750 units at 100 %.
constexpr double kZooms[] = {750.0, 750.0 / 4, 750.0 * 4};

TEST(SelectHandles, HandlesKeepTheirPixelSizeAndSitOutsideTheCorners)
{
    const CRect box(100000, 200000, 300000, 260000);
    for (double upp : kZooms) {
        SCOPED_TRACE(upp);
        const SelectHandles h(upp);
        const auto hit = h.HandleRects(box, true);
        const auto drawn = h.HandleRects(box, false);
        const int32_t s = h.Px(11);
        EXPECT_NEAR(s, 11 * upp, 1);
        for (int i = 0; i < 8; ++i) {
            EXPECT_EQ(hit[i].Width(), s);
            EXPECT_EQ(hit[i].Height(), s);
            EXPECT_EQ(drawn[i].Width(), h.Px(6));
        }
        // The corner squares touch the box's corners from outside.
        EXPECT_TRUE(hit[SelectHandles::kTopLeft].PtInRect(box.TopLeft()));
        EXPECT_FALSE(hit[SelectHandles::kTopLeft].PtInRect(box.TopLeft() + CPoint(1, 1)));
        EXPECT_EQ(hit[SelectHandles::kBottomRight].TopLeft(), box.BottomRight());
        EXPECT_EQ(hit[SelectHandles::kTop].CenterPoint().x, box.CenterPoint().x);
        EXPECT_EQ(hit[SelectHandles::kRight].left, box.right);
        EXPECT_EQ(hit[SelectHandles::kLeft].right, box.left + 1);
        // The rotation zone is the 21-pixel square about the same corner.
        const auto zones = h.HandleRects(box, true, SelectHandles::kRotationZoneInflate);
        EXPECT_NEAR(zones[0].Width(), 21 * upp, 1);
        EXPECT_EQ(zones[0].BottomRight(), hit[0].BottomRight());
    }
}

TEST(SelectHandles, OnATinyBoxTheLowerIndexWins)
{
    const SelectHandles h(1000);
    const CRect tiny(0, 0, 2000, 2000);
    const auto squares = h.HandleRects(tiny, true);
    const auto all = [](int) { return true; };
    // Near the top-left corner the squares of handles 0, 1 and 7 overlap;
    // the lower index is asked first.
    const CPoint overlap(-1000, -1000);
    ASSERT_TRUE(squares[1].PtInRect(overlap) && squares[7].PtInRect(overlap));
    EXPECT_EQ(SelectHandles::HitHandle(squares, overlap, all), 0);
    EXPECT_EQ(SelectHandles::HitHandle(squares, overlap, [](int i) { return i != 0; }), 1);
    EXPECT_EQ(SelectHandles::HitHandle(squares, overlap, [](int i) { return i % 2 == 1 && i != 1; }), 7);
    EXPECT_EQ(SelectHandles::HitHandle(squares, CPoint(-50000, 0), all), -1);
}

TEST(SelectHandles, RotationHandleIsTwentyPixelsAboveTheTopMiddle)
{
    const CRect box(0, 0, 100000, 50000);
    for (double upp : kZooms) {
        const SelectHandles h(upp);
        const CRect drawn = h.RotationHandleRect(box, false);
        const CRect hit = h.RotationHandleRect(box, true);
        const CPoint top = h.HandleRects(box, false)[SelectHandles::kTop].CenterPoint();
        EXPECT_EQ(drawn.CenterPoint().x, top.x);
        EXPECT_NEAR(top.y - drawn.CenterPoint().y, 20 * upp, 2);
        EXPECT_NEAR(hit.Width(), 10 * upp, 2);
        EXPECT_EQ(hit.CenterPoint(), drawn.CenterPoint());
    }
}

TEST(SelectHandles, MoveTabGoesToTheCornerTopLeftMostOnScreen)
{
    const SelectHandles h(1000);
    const CRect box(0, 0, 100000, 50000);
    const auto drawn = h.HandleRects(box, false);
    struct Case {
        double degrees;
        int corner;
    };
    // Turned half round, the bottom-right corner comes top-left; a quarter
    // turn clockwise brings the bottom-left corner there.
    for (const Case c : {Case{0, 0}, Case{180, 4}, Case{90, 6}, Case{-90, 2}}) {
        const O2DLtRotate turn(c.degrees * std::numbers::pi / 180);
        EXPECT_EQ(SelectHandles::MoveTabCorner(drawn, turn), c.corner) << c.degrees;
    }
    // Mirrored, the top-right corner comes to the left.
    const O2DLtGeneral mirror(-1, 0, 0, 0, 1, 0);
    EXPECT_EQ(SelectHandles::MoveTabCorner(drawn, mirror), 2);
    const CRect tab = h.MoveTabRect(box, O2DLtGeneral());
    EXPECT_EQ(tab.Width(), 16000);
    EXPECT_EQ(tab.Height(), 15000);
    EXPECT_EQ(tab.BottomRight(), drawn[0].TopLeft());
}

TEST(SelectHandles, OutlineBandJoinsTheHandleCentres)
{
    const SelectHandles h(1000);
    const CRect box(0, 0, 200000, 100000);
    const auto hit = h.HandleRects(box, true);
    EXPECT_TRUE(SelectHandles::HitOutlineBand(hit, CPoint(50000, 0)));
    EXPECT_TRUE(SelectHandles::HitOutlineBand(hit, CPoint(200000, 70000)));
    EXPECT_TRUE(SelectHandles::HitOutlineBand(hit, CPoint(50000, -9000)));
    EXPECT_FALSE(SelectHandles::HitOutlineBand(hit, CPoint(50000, 3000))) << "the inside is the body";
    EXPECT_FALSE(SelectHandles::HitOutlineBand(hit, CPoint(50000, -20000)));
}

TEST(SelectHandles, PageEdgeBandNamesEdgesAndCorners)
{
    const SelectHandles h(1000); // the band reaches 2000 units either side
    const CRect m(10000, 10000, 110000, 210000);
    struct Case {
        CPoint p;
        int handle;
    };
    for (const Case c : {Case{{10500, 10500}, 0}, Case{{60000, 11000}, 1}, Case{{109000, 9000}, 2},
                         Case{{111000, 100000}, 3}, Case{{110000, 210000}, 4}, Case{{60000, 208500}, 5},
                         Case{{8500, 211000}, 6}, Case{{9000, 100000}, 7}, Case{{60000, 100000}, -1},
                         Case{{60000, 12000}, -1}, Case{{60000, 7000}, -1}, Case{{7900, 100000}, -1}}) {
        EXPECT_EQ(h.PageEdgeHandle(m, c.p), c.handle) << c.p.x << "," << c.p.y;
    }
    // At 400 % the band is a quarter as wide in document units.
    EXPECT_EQ(SelectHandles(250).PageEdgeHandle(m, {60000, 11000}), -1);
    EXPECT_EQ(SelectHandles(250).PageEdgeHandle(m, {60000, 10400}), 1);
}

TEST(SelectHandles, StickyMarkersSitOnTheirSides)
{
    const SelectHandles h(1000);
    const CRect box(0, 0, 120000, 80000);
    const auto drawn = h.StickyMarkerRects(box, false);
    const auto hit = h.StickyMarkerRects(box, true);
    EXPECT_LT(drawn[0].CenterPoint().x, box.CenterPoint().x);
    EXPECT_GT(drawn[1].CenterPoint().x, box.CenterPoint().x);
    EXPECT_EQ(drawn[0].bottom, box.top + 1) << "top markers sit above the top edge";
    EXPECT_EQ(drawn[2].left, box.right);
    EXPECT_EQ(drawn[4].top, box.bottom);
    EXPECT_EQ(drawn[6].right, box.left + 1);
    EXPECT_EQ(hit[2].left, box.right - 2000) << "hit squares come two pixels in";
    for (int i = 0; i < 12; ++i)
        EXPECT_NE(SelectHandles::StickyMarkerSide(i), 0);
    EXPECT_EQ(SelectHandles::StickyMarkerSide(9), 16);
}

TEST(SelectHandles, ButtonBarHangsFromTheLowestCorner)
{
    const SelectHandles h(1000);
    const CRect box(0, 0, 100000, 50000);
    const auto drawn = h.HandleRects(box, false);
    const CPoint bottomRight = drawn[4].CenterPoint();
    const CPoint bottomLeft = drawn[6].CenterPoint();
    EXPECT_EQ(SelectHandles::FirstHandlePoint(drawn, O2DLtGeneral(), false), bottomRight);
    EXPECT_EQ(SelectHandles::FirstHandlePoint(drawn, O2DLtGeneral(), true), bottomLeft);
    // Turned half round, the top-left corner is lowest and rightmost.
    const O2DLtRotate half(std::numbers::pi);
    EXPECT_EQ(SelectHandles::FirstHandlePoint(drawn, half, false), half.Applied(drawn[0].CenterPoint()));
}

TEST(SelectHandles, CursorsTurnWithTheObject)
{
    using S = SelectHandles;
    struct Case {
        int handle;
        double degrees; // the object's rotation
        S::SizeCursor cursor;
    };
    for (const Case c : {Case{0, 0, S::kSizeNWSE}, Case{1, 0, S::kSizeNS}, Case{2, 0, S::kSizeNESW},
                         Case{3, 0, S::kSizeWE}, Case{4, 0, S::kSizeNWSE}, Case{7, 0, S::kSizeWE},
                         Case{1, 90, S::kSizeWE}, Case{3, 90, S::kSizeNS}, Case{1, 45, S::kSizeNWSE},
                         Case{0, 45, S::kSizeWE}}) {
        const O2DLtGeneral t = O2DLtRotate(c.degrees * std::numbers::pi / 180);
        const O2DLtGeneral* turned = c.degrees != 0 ? &t : nullptr;
        EXPECT_EQ(S::ResizeCursor(S::ResizeHandleAngle(c.handle), turned), c.cursor)
            << "handle " << c.handle << " at " << c.degrees;
    }
    // Rotate cursors: one image per handle direction, unturned.
    const int images[8] = {21299, 21297, 21298, 21296, 21301, 21300, 21302, 21303};
    for (int handle = 0; handle < 8; ++handle)
        EXPECT_EQ(S::RotateCursorImage(S::RotateHandleAngle(handle), nullptr), images[handle]) << handle;
    // The object's turn is taken off the handle's angle.
    const O2DLtGeneral quarter = O2DLtRotate(std::numbers::pi / 2);
    EXPECT_EQ(S::RotateCursorImage(S::RotateHandleAngle(1), &quarter),
              S::RotateCursorImage(S::RotateHandleAngle(7), nullptr));
}

} // namespace
