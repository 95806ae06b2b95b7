// Where the shadow nodes stand for a shadow's settings, on a 100000 x 50000 box.
#include "commands/objects/DropShadowParams.h"
#include "tools/shadow/ShadowGeometry.h"

#include <gtest/gtest.h>

#include <numbers>

using namespace ShadowGeometry;

namespace {
const CRect kBox(0, 0, 100000, 50000);
constexpr double kPi = std::numbers::pi;
} // namespace

TEST(ShadowGeometry, EachKindLocksOnItsPointAndItsEndPointGivesBackItsSettings)
{
    struct Case {
        int kind;
        O2DDblPoint lock;
        O2DDblPoint end; // a place for the end node
    } const cases[] = {
        {kCentre, {50000, 25000}, {80000, 65000}},
        {kLeft, {0, 25000}, {-30000, 40000}},
        {kRight, {100000, 25000}, {40000, 10000}},
        {kTop, {50000, 0}, {70000, -20000}},
        {kBottom, {50000, 50000}, {20000, 90000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const O2DDblPoint lock = LockPoint(kBox, c.kind, {});
        EXPECT_EQ(lock, c.lock);
        DropShadowParams params;
        FromEndPoint(kBox, c.kind, lock, c.end, params);
        const O2DDblPoint back = EndPoint(kBox, c.kind, lock, params);
        EXPECT_NEAR(back.x, c.end.x, 1.0);
        EXPECT_NEAR(back.y, c.end.y, 1.0);
    }
    // A centre shadow casts away from its angle: the end lies opposite the angle's direction.
    DropShadowParams params;
    params.angle = kPi; // pointing left; the shadow falls to the right
    params.distance = 10;
    const O2DDblPoint end = EndPoint(kBox, kCentre, {50000, 25000}, params);
    EXPECT_NEAR(end.x, 50000 + 7500, 1.0);
    EXPECT_NEAR(end.y, 25000, 1.0);
}

TEST(ShadowGeometry, TheRightLockStartsFromItsDefaults)
{
    DropShadowParams params;
    Defaults(CRect(0, 0, 100, 50), kRight, params);
    EXPECT_DOUBLE_EQ(params.shearY, -0.6);
    EXPECT_DOUBLE_EQ(params.scaleX, -1);
    EXPECT_DOUBLE_EQ(params.angle, kPi);
    EXPECT_DOUBLE_EQ(params.distance, 100.0 / 750);
    Defaults(kBox, kCentre, params);
    EXPECT_DOUBLE_EQ(params.angle, 3 * kPi / 4);
    EXPECT_DOUBLE_EQ(params.scaleX, 1);
}

TEST(ShadowGeometry, OpacityStopsAtTheEndsAndBlurAtTheLineAndTwoHundred)
{
    const O2DDblPoint lock{0, 0}, end{10000, 0};
    struct Case {
        O2DDblPoint at;
        double opacity;
    } const opacities[] = {{{500, 0}, 0}, {{9800, 0}, 1}, {{5000, 0}, 0.5}};
    for (const Case& c : opacities) {
        DropShadowParams params;
        ASSERT_TRUE(OpacityFromPoint(lock, end, c.at, params));
        EXPECT_NEAR(params.opacity, c.opacity, 1e-9);
        EXPECT_NEAR(OpacityPoint(lock, end, params).x, 1000 + 8000 * c.opacity, 1.0);
    }
    DropShadowParams still;
    still.opacity = 0.3;
    EXPECT_FALSE(OpacityFromPoint(lock, lock, {500, 0}, still));
    EXPECT_DOUBLE_EQ(still.opacity, 0.3);

    struct Blur {
        O2DDblPoint at;
        double blur;
    } const blurs[] = {{{3000, 750 * 4 + 100}, 4}, {{3000, -750 * 4}, 0}, {{3000, 750.0 * 500}, 200}};
    for (const Blur& b : blurs) {
        DropShadowParams params;
        BlurFromPoint(lock, end, b.at, params);
        EXPECT_DOUBLE_EQ(params.blur, b.blur) << b.at.y;
    }
    // The blur node stands on the side that gives blur, at its distance.
    DropShadowParams params;
    params.blur = 4;
    const O2DDblPoint blur = BlurPoint(lock, end, params);
    EXPECT_NEAR(blur.x, 0, 1.0);
    EXPECT_NEAR(blur.y, 3000, 1.0);
    DropShadowParams round;
    BlurFromPoint(lock, end, blur, round);
    EXPECT_DOUBLE_EQ(round.blur, 4);
}

TEST(ShadowGeometry, ShiftKeepsTheDirectionOnFifteenDegreeSteps)
{
    const O2DDblPoint snapped = SnapDirection({0, 0}, {10000, 1000});
    EXPECT_NEAR(snapped.y, 0, 1.0) << "5.7 degrees rounds to 0";
    const O2DDblPoint diagonal = SnapDirection({0, 0}, {10000, 9000});
    EXPECT_NEAR(diagonal.x, diagonal.y, 1.0) << "42 degrees rounds to 45";
}
