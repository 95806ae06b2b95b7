// The hover halo: blurred round the object's shape, cut out where the
// object covers, in the given colour and opacity; and the block band of a
// single selected object's frame.
#include "tools/select/HoverGlow.h"
#include "tools/select/SelectionFrameBand.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

// A 40 x 40 premultiplied BGRA picture, clear but for a square of 10 x 10
// at (15, 15) of one alpha.
std::vector<uint8_t> Square(uint8_t alpha)
{
    std::vector<uint8_t> p(40 * 40 * 4, 0);
    for (int y = 15; y < 25; ++y)
        for (int x = 15; x < 25; ++x)
            p[size_t(y * 40 + x) * 4 + 3] = alpha;
    return p;
}

uint8_t AlphaAt(const std::vector<uint8_t>& halo, int x, int y) { return halo[size_t(y * 40 + x) * 4 + 3]; }

} // namespace

TEST(HoverGlow, TheHaloLiesRoundTheShapeAndNotOverIt)
{
    const std::vector<uint8_t> opaque = Square(255);
    const auto halo = HoverGlow::MakeHalo(opaque.data(), 40, 40, 160, 0xFF0000, HoverGlow::kOpacity);
    EXPECT_EQ(AlphaAt(halo, 20, 20), 0) << "inside the opaque shape";
    EXPECT_EQ(AlphaAt(halo, 15, 15), 0);
    EXPECT_GT(AlphaAt(halo, 26, 20), 100) << "just outside";
    EXPECT_LE(AlphaAt(halo, 26, 20), HoverGlow::kOpacity);
    EXPECT_EQ(AlphaAt(halo, 2, 2), 0) << "far away";
    // Premultiplied red: red channel equals alpha, blue and green none.
    const size_t i = size_t(20 * 40 + 26) * 4;
    EXPECT_EQ(halo[i + 2], halo[i + 3]);
    EXPECT_EQ(halo[i + 0], 0);
    EXPECT_EQ(halo[i + 1], 0);

    // Half transparent: the glow shows through, less the shape's alpha.
    const std::vector<uint8_t> half = Square(128);
    const auto through = HoverGlow::MakeHalo(half.data(), 40, 40, 160, 0xFF0000, HoverGlow::kOpacity);
    EXPECT_EQ(AlphaAt(through, 20, 20), HoverGlow::kOpacity - 128);
    // Seen through a master page the glow is fainter.
    const auto faint = HoverGlow::MakeHalo(opaque.data(), 40, 40, 160, 0xFF0000, HoverGlow::kMasterOpacity);
    EXPECT_LT(AlphaAt(faint, 26, 20), AlphaAt(halo, 26, 20));
}

TEST(SelectionFrameBand, BlocksCoverTheBandAndTurnWithTheObject)
{
    const double pixel = 100;
    const double half = 250; // two and a half pixels
    for (double degrees : {0.0, 30.0, -70.0}) {
        SCOPED_TRACE(degrees);
        const double a = degrees * std::numbers::pi / 180;
        const O2DDblPoint centre{50000, 40000};
        const auto turned = [&](double x, double y) {
            return O2DDblPoint{centre.x + x * std::cos(a) - y * std::sin(a), centre.y + x * std::sin(a) + y * std::cos(a)};
        };
        // A 20000 x 10000 box about the centre, and a rotation handle 3000 above its top.
        const std::array<O2DDblPoint, 4> corners{turned(-10000, -5000), turned(10000, -5000), turned(10000, 5000),
                                                turned(-10000, 5000)};
        const O2DDblPoint handle = turned(0, -8000);
        const SelectionFrameBand::Band band = SelectionFrameBand::Make(corners, &handle, pixel);
        ASSERT_EQ(band.outlines.size(), 2u) << "outer and inner";
        const auto& blocks = band.blocks;
        ASSERT_GT(blocks.size(), 50u);
        int inStrip = 0;
        for (const SelectionFrameBand::Block& b : blocks) {
            O2DDblPoint m{(b[0].x + b[2].x) / 2 - centre.x, (b[0].y + b[2].y) / 2 - centre.y};
            // Back into the box's own axes.
            const O2DDblPoint u{m.x * std::cos(-a) - m.y * std::sin(-a), m.x * std::sin(-a) + m.y * std::cos(-a)};
            // Blocks touch the band: their centres lie within a block's reach of it.
            const double reach = 3 * pixel;
            const bool inOuter = std::fabs(u.x) <= 10000 + half + reach && std::fabs(u.y) <= 5000 + half + reach;
            const bool inInner = std::fabs(u.x) < 10000 - half - reach && std::fabs(u.y) < 5000 - half - reach;
            const bool strip = std::fabs(u.x) <= half + reach && u.y >= -8000 - reach && u.y < -5000 - half - reach;
            EXPECT_TRUE((inOuter && !inInner) || strip) << u.x << ", " << u.y;
            inStrip += strip;
            // Each block is a square of three pixels a side.
            EXPECT_NEAR(std::hypot(b[1].x - b[0].x, b[1].y - b[0].y), 3 * pixel, 2);
        }
        EXPECT_GT(inStrip, 0) << "the band rises to the rotation handle";
    }
}
