// The hover halo: blurred round the object's shape, cut out where the
// object covers, in the given colour and opacity.
#include "tools/select/HoverGlow.h"

#include <gtest/gtest.h>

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
