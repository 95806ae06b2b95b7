#include "ArchiveRoundTrip.h"

#include "platform/common/props/OCClassProperty.h"
#include "platform/geometry/O2DLtBase.h"
#include "platform/graphics/CAlphaBitmapRC.h"
#include "platform/graphics/CTiledBorder.h"
#include "platform/graphics/pictures/VADBitmapResource.h"

#include <gtest/gtest.h>

using namespace OrvelGDI;

namespace {

constexpr float kThirds[4] = {1.f / 3, 1.f / 3, 1.f / 3, 1.f / 3};

// A 3 x 3 grid of 10-pixel blocks, block i in colour Colour(i).
uint32_t Colour(int i)
{
    return 0xFF000000u | uint32_t(20 * i + 30) << 16 | uint32_t(200 - 15 * i) << 8 | uint32_t(i * 7);
}

CLtBitmap Grid()
{
    CLtBitmap b;
    EXPECT_TRUE(b.Create(30, 30, 32));
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x)
            reinterpret_cast<uint32_t*>(b.GetRow(y))[x] = Colour(y / 10 * 3 + x / 10);
    return b;
}

} // namespace

TEST(TiledBorder, ArtIsCutIntoNineTilesByItsEdgeWidths)
{
    VADBitmapResource art;
    EXPECT_EQ(art.GetTileCount(), 0);
    EXPECT_FALSE(art.GetBitmapTileAtIndex(0));
    for (auto [l, r, t, b] : {std::array{-1, 10, 10, 10}, {15, 15, 10, 10}, {10, 10, 0, 30}})
        EXPECT_FALSE(art.CreateFromBitmap(Grid(), l, r, t, b)) << l << " " << r << " " << t << " " << b;
    EXPECT_FALSE(art.CreateFromBitmap(CLtBitmap(), 1, 1, 1, 1));

    ASSERT_TRUE(art.CreateFromBitmap(Grid(), 10, 10, 10, 10));
    EXPECT_TRUE(art.IsEmbedded());
    ASSERT_EQ(art.GetTileCount(), 9);
    for (int i = 0; i < 9; ++i) {
        const auto tile = art.GetBitmapTileAtIndex(i);
        ASSERT_TRUE(tile) << i;
        EXPECT_EQ(tile->Size(), (Kernel::PixelSize{10, 10})) << i;
        EXPECT_EQ(reinterpret_cast<const uint32_t*>(tile->GetRow(5))[5], Colour(i)) << i;
    }
    EXPECT_FALSE(art.GetBitmapTileAtIndex(9));

    // Uneven widths, and zero-width edges that leave empty tiles.
    ASSERT_TRUE(art.CreateFromBitmap(Grid(), 5, 0, 12, 3));
    EXPECT_EQ(art.GetBitmapTileAtIndex(VADBitmapResource::kTopLeft)->Size(), (Kernel::PixelSize{5, 12}));
    EXPECT_EQ(art.GetBitmapTileAtIndex(VADBitmapResource::kCentre)->Size(), (Kernel::PixelSize{25, 15}));
    EXPECT_FALSE(art.GetBitmapTileAtIndex(VADBitmapResource::kRight));
}

TEST(TiledBorder, EdgeWidthsTravelWithTheResource)
{
    VADBitmapResource art;
    ASSERT_TRUE(art.CreateFromBitmap(Grid(), 4, 6, 8, 2));
    VADBitmapResource back;
    vt::test::ArchiveRoundTrip(art, back);
    EXPECT_TRUE(back == art);
    int l, r, t, b;
    back.GetEdgeWidths(l, r, t, b);
    EXPECT_EQ((std::array{l, r, t, b}), (std::array{4, 6, 8, 2}));

    VADBitmapResource other;
    ASSERT_TRUE(other.CreateFromBitmap(Grid(), 4, 6, 8, 3));
    EXPECT_FALSE(other == art) << "same picture, other cut";

    OCClassProperty node(L"art");
    ASSERT_TRUE(art.GetProperties(&node));
    VADBitmapResource read;
    ASSERT_TRUE(read.SetProperties(&node));
    EXPECT_TRUE(read == art);
    node.AddAttribute(L"EdgeWidths", CVariant(L"4 6 -8 2"));
    EXPECT_FALSE(read.SetProperties(&node));
}

TEST(TiledBorder, ThicknessesFollowTheRuleAndTilesRepeatAlongTheSides)
{
    double t[4];
    // A picture twice as wide as high: its side tiles are twice as thick as the top and bottom.
    CTiledBorder::GetThicknesses({0, 0, 100, 50}, kThirds, 2.0, 1000, 0xF, t);
    EXPECT_DOUBLE_EQ(t[0], 2000);
    EXPECT_DOUBLE_EQ(t[1], 2000);
    EXPECT_DOUBLE_EQ(t[2], 1000);
    EXPECT_DOUBLE_EQ(t[3], 1000);
    const float uneven[4] = {0.1f, 0.2f, 0.25f, 0.5f};
    CTiledBorder::GetThicknesses({0, 0, 100, 50}, uneven, 1.0, 1000, 0xF | CTiledBorder::kProportional, t);
    EXPECT_NEAR(t[0], 10, 1e-5);
    EXPECT_NEAR(t[1], 20, 1e-5);
    EXPECT_NEAR(t[2], 12.5, 1e-5);
    EXPECT_NEAR(t[3], 25, 1e-5);

    CTiledBorder::TileSize tiles[9];
    for (auto& s : tiles)
        s = {10, 10};
    const double ten[4] = {10, 10, 10, 10};
    auto all = CTiledBorder::Layout({0, 0, 100, 50}, ten, tiles, 0xF);
    const auto count = [&](int tile) { return std::count_if(all.begin(), all.end(), [&](auto& p) { return p.tile == tile; }); };
    EXPECT_EQ(count(0), 1);
    EXPECT_EQ(count(1), 8); // 80 units of top edge, 10 each
    EXPECT_EQ(count(3), 3);
    EXPECT_EQ(count(4), 0) << "the centre stays clear";
    // 75 units in tiles of 10 round to 8 repeats, stretched to fit exactly.
    all = CTiledBorder::Layout({0, 0, 95, 50}, ten, tiles, 0xF);
    EXPECT_EQ(count(1), 8);
    double topEnd = 0;
    for (const auto& p : all)
        if (p.tile == 1)
            topEnd = std::max(topEnd, p.rect.right);
    EXPECT_DOUBLE_EQ(topEnd, 85);

    // Only top and bottom: no corners, the edges run the whole width.
    all = CTiledBorder::Layout({0, 0, 100, 50}, ten, tiles, CTiledBorder::kTop | CTiledBorder::kBottom);
    EXPECT_EQ(count(0), 0);
    EXPECT_EQ(count(1), 10);
    EXPECT_EQ(count(3), 0);
}

TEST(TiledBorder, RenderContextDrawsTheArtAroundTheRectangle)
{
    VADBitmapResource art;
    CAlphaBitmapRC rc(60, 60);
    rc.SetViewTransform(O2DLtBase(0.001, 0, 0, 0, 0.001, 0));
    rc.Clear(0xFFFFFFFF);
    EXPECT_FALSE(rc.DrawTiledBorder(art, {0, 0, 60000, 60000}, kThirds, 10000, 0xF));
    ASSERT_TRUE(art.CreateFromBitmap(Grid(), 10, 10, 10, 10));
    ASSERT_TRUE(rc.DrawTiledBorder(art, {0, 0, 60000, 60000}, kThirds, 10000, 0xF));
    const auto near = [](uint32_t a, uint32_t b) {
        for (int s = 0; s < 32; s += 8)
            if (std::abs(int(a >> s & 0xFF) - int(b >> s & 0xFF)) > 2)
                return false;
        return true;
    };
    EXPECT_TRUE(near(rc.GetPixel(5, 5), Colour(0)));
    EXPECT_TRUE(near(rc.GetPixel(54, 54), Colour(8)));
    EXPECT_TRUE(near(rc.GetPixel(25, 5), Colour(1)));
    EXPECT_TRUE(near(rc.GetPixel(5, 35), Colour(3)));
    EXPECT_EQ(rc.GetPixel(30, 30), 0xFFFFFFFFu);
}

TEST(TiledBorder, DrawsStraightIntoABitmap)
{
    VADBitmapResource art;
    ASSERT_TRUE(art.CreateFromBitmap(Grid(), 10, 10, 10, 10));
    CLtBitmap target;
    ASSERT_TRUE(target.Create(60, 60, 32));
    ASSERT_TRUE(CRenderContext::DrawTiledBorderToBitmap(art, {0, 0, 60000, 60000}, kThirds, 10000, 0xF,
                                                        O2DLtBase(0.001, 0, 0, 0, 0.001, 0), target));
    EXPECT_EQ(target.GetAlphaAtPixel(5, 5), 255);
    EXPECT_EQ(target.GetAlphaAtPixel(30, 30), 0) << "the centre stays clear";
    CLtBitmap rgb;
    ASSERT_TRUE(rgb.Create(60, 60, 24));
    EXPECT_FALSE(CRenderContext::DrawTiledBorderToBitmap(art, {0, 0, 60000, 60000}, kThirds, 10000, 0xF,
                                                         O2DLtBase(0.001, 0, 0, 0, 0.001, 0), rgb));
}
