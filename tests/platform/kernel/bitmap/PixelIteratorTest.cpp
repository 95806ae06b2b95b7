#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/kernel/bitmap/CBaseBitmap.h"
#include "platform/kernel/bitmap/CGlobalMemory.h"
#include "platform/kernel/bitmap/PixelIterators.h"

using namespace Kernel;

namespace {

constexpr uint32_t Rgba(uint32_t r, uint32_t g, uint32_t b, uint32_t a = 0)
{
    return r | (g << 8) | (b << 16) | (a << 24);
}

// A global-memory packed bitmap: header, palette of 2^bits entries when bits <= 8, rows bottom-up.
std::unique_ptr<CGlobalMemory> MakePackedDib(int32_t width, int32_t height, int bits, size_t truncateBy = 0)
{
    const int entries = bits <= 8 ? 1 << bits : 0;
    const size_t rowSize = size_t((width * bits + (bits <= 8 ? 7 : 0)) / 8 + 3) / 4 * 4;
    const size_t size = 40 + size_t(entries) * 4 + rowSize * size_t(height < 0 ? -height : height);
    auto memory = std::make_unique<CGlobalMemory>(size - truncateBy);
    uint8_t* p = memory->Data();
    const uint32_t header[4] = {40, uint32_t(width), uint32_t(height), 1u | (uint32_t(bits) << 16)};
    std::memcpy(p, header, sizeof header);
    return memory;
}

} // namespace

TEST(PixelIterator, SubBytePaletteNibblesAndIndexReference)
{
    CBaseBitmap bmp;
    ASSERT_TRUE(bmp.Create(4, 1, kIterRGB4));
    bmp.GetRow(0)[0] = 0xA3;
    bmp.SetPaletteEntry(7, Rgba(1, 2, 3));
    bmp.SetPaletteEntry(9, Rgba(7, 0, 0));
    auto it = bmp.GetIteratorRGB1_2_4();
    it.Begin();
    EXPECT_EQ(it.GetRaw(), 0xAu); // first pixel in the high nibble
    it.Step();
    EXPECT_EQ(it.GetRaw(), 0x3u);
    it.SetRaw(5); // odd x: only the low nibble changes
    EXPECT_EQ(bmp.GetRow(0)[0], 0xA5);

    // Top byte 1 names the index; the same low bits with top byte 255 are a colour lookup.
    it.SetPosition(2, 0);
    it.SetColour(0x01000007u);
    EXPECT_EQ(it.GetRaw(), 7u);
    it.SetColour(0xFF000007u);
    EXPECT_EQ(it.GetRaw(), 9u); // red 7 is entry 9
    // An index beyond the depth never spills into the neighbouring pixel.
    it.SetPosition(3, 0);
    it.SetRaw(0x1F);
    EXPECT_EQ(bmp.GetRow(0)[1], 0x9F); // pixel 2 keeps index 9
}

TEST(PixelIterator, PaletteAlphaFollowsTransparentIndex)
{
    CBaseBitmap bmp;
    ASSERT_TRUE(bmp.Create(2, 1, kIterRGB8));
    bmp.GetRow(0)[0] = 3;
    bmp.GetRow(0)[1] = 4;
    struct Case {
        int32_t index;
        uint32_t alpha3, alpha4;
    } cases[] = {{3, 0, 255}, {-1, 0, 0}};
    for (const Case& c : cases) {
        bmp.SetTransparencyIndex(c.index);
        auto it = bmp.GetIteratorRGB8();
        it.Begin();
        EXPECT_EQ(it.GetColour() >> 24, c.alpha3);
        EXPECT_EQ(it.GetAlpha(), 0);
        it.Step();
        EXPECT_EQ(it.GetColour() >> 24, c.alpha4);
        EXPECT_EQ(it.GetAlpha(), 0);
    }
}

TEST(PixelIterator, NarrowColourConversions)
{
    CBaseBitmap rgb16, mono, rgb64, mono16;
    ASSERT_TRUE(rgb16.Create(1, 1, kIterRGB16));
    ASSERT_TRUE(mono.Create(1, 1, kIterMONO));
    ASSERT_TRUE(rgb64.Create(1, 1, kIterRGB64));
    ASSERT_TRUE(mono16.Create(1, 1, kIterMONO16));

    std::memset(rgb16.GetRow(0), 0xFF, 2);
    auto i16 = rgb16.GetIteratorRGB16();
    i16.Begin();
    EXPECT_EQ(i16.GetColour(), Rgba(248, 252, 248));
    i16.SetColour(Rgba(255, 0, 0));
    EXPECT_EQ(i16.GetRaw(), 0xF800u);

    auto im = mono.GetIteratorMONO();
    im.Begin();
    im.SetColour(Rgba(255, 0, 0, 200));
    EXPECT_EQ(mono.GetRow(0)[0], 85);
    EXPECT_EQ(im.GetColour(), Rgba(85, 85, 85, 0));
    auto wm = mono.GetIteratorMONOW(); // grey bytes as the high byte of 16-bit channels
    wm.Begin();
    EXPECT_EQ(wm.GetColour(), MakePixelColour<uint64_t>(85 << 8, 85 << 8, 85 << 8, 0));
    wm.SetColour(MakePixelColour<uint64_t>(0xFFFF, 0xFFFF, 0x7F00));
    EXPECT_EQ(mono.GetRow(0)[0], 0xD4);

    const uint16_t words[4] = {0x1234, 0x5678, 0x9ABC, 0x8000};
    std::memcpy(rgb64.GetRow(0), words, 8);
    auto i64 = rgb64.GetIteratorRGB64();
    i64.Begin();
    EXPECT_EQ(i64.GetAlpha(), 128);
    EXPECT_EQ(i64.GetColour(), Rgba(0x12, 0x56, 0x9A, 0x80));
    i64.SetAlpha(128);
    i64.SetColour(Rgba(1, 2, 3, 128));
    uint16_t out[4];
    std::memcpy(out, rgb64.GetRow(0), 8);
    EXPECT_EQ(out[0], 0x0100);
    EXPECT_EQ(out[2], 0x0300);
    EXPECT_EQ(out[3], 0x8000);

    auto w64 = rgb64.GetIteratorRGB64W();
    w64.Begin();
    EXPECT_EQ(w64.GetAlpha(), 0x8000);
    EXPECT_EQ(w64.GetColour(), MakePixelColour<uint64_t>(0x0100, 0x0200, 0x0300, 0x8000));

    auto n16 = mono16.GetIteratorMONO16();
    n16.Begin();
    n16.SetColour(Rgba(255, 0, 0));
    EXPECT_EQ(n16.GetRaw(), 255u * 256 / 3);
    auto w16 = mono16.GetIteratorMONO16W();
    w16.Begin();
    w16.SetColour(MakePixelColour<uint64_t>(3000, 0, 0));
    EXPECT_EQ(w16.GetRaw(), 1000u);
}

TEST(PixelIterator, InkFormatsConvertThroughTheConverter)
{
    CBaseBitmap cmyka, planar;
    ASSERT_TRUE(cmyka.Create(1, 1, kIterCMYKA_40));
    ASSERT_TRUE(planar.Create(2, 1, kIterCMYKA_32_8));
    auto it = cmyka.GetIteratorCMYKA_40();
    it.Begin();
    it.SetColour(Rgba(255, 0, 0, 77));
    const uint8_t expected[5] = {0, 255, 255, 0, 77};
    EXPECT_EQ(std::memcmp(cmyka.GetRow(0), expected, 5), 0);
    EXPECT_EQ(it.GetColour(), Rgba(255, 0, 0, 77));

    auto ip = planar.GetIteratorCMYKA_32_8();
    ip.Begin();
    ip.Step();
    ip.SetAlpha(9);
    EXPECT_EQ(planar.GetAlphaRow(0)[1], 9);
    EXPECT_EQ(ip.GetRaw() >> 32, 9u);
}

TEST(PixelIterator, SetClipNormalisesAndClamps)
{
    CBaseBitmap bmp;
    ASSERT_TRUE(bmp.Create(100, 100, kIterBGR24));
    auto it = bmp.GetIteratorBGR24();
    const PixelRect r{10, 10, -5, 200};
    it.SetClip(&r);
    EXPECT_EQ(it.clip, (PixelRect{0, 10, 10, 100}));
    const PixelRect outside{150, 150, 300, 300};
    it.SetClip(&outside);
    EXPECT_LE(it.ClipWidth(), 0);
    it.Begin();
    EXPECT_EQ(it.cur, nullptr);
    it.SetClip(nullptr);
    EXPECT_EQ(it.clip, (PixelRect{0, 0, 100, 100}));
}

TEST(PixelIterator, RowsWalkTheClipWithRowSkip)
{
    CBaseBitmap bmp;
    ASSERT_TRUE(bmp.Create(5, 4, kIterRGB24));
    auto it = bmp.GetIteratorRGB24();
    const PixelRect r{1, 1, 4, 3};
    it.SetClip(&r);
    it.Begin();
    for (int j = 0; j < it.ClipHeight(); ++j) {
        for (int i = 0; i < it.ClipWidth(); ++i) {
            it.SetColour(Rgba(10 * j + i + 1, 0, 0));
            it.Step();
        }
        it.NextRow();
    }
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x) {
            const bool inside = x >= 1 && x < 4 && y >= 1 && y < 3;
            EXPECT_EQ(bmp.GetRow(y)[3 * x], inside ? 10 * (y - 1) + (x - 1) + 1 : 0) << x << "," << y;
        }
    std::vector<uint32_t> row(3);
    it.ReadRow(2, row.data());
    EXPECT_EQ(row, (std::vector<uint32_t>{11, 12, 13}));
    const std::vector<uint32_t> written{0x030201, 0x060504, 0x090807};
    it.WriteRow(1, written.data());
    EXPECT_EQ(bmp.GetRow(1)[3], 1);
    EXPECT_EQ(bmp.GetRow(1)[11], 9);
}

TEST(PixelIterator, IteratorOfAnotherLayoutIsEmpty)
{
    CBaseBitmap bmp;
    ASSERT_TRUE(bmp.Create(3, 3, kIterBGR32));
    auto it = bmp.GetIteratorRGB24();
    it.Begin();
    EXPECT_EQ(it.cur, nullptr);
    EXPECT_EQ(it.ClipWidth(), 0);
}

TEST(PixelIterator, GlobalMemoryDibIsLockedAndBottomUp)
{
    auto memory = MakePackedDib(3, 2, 24);
    uint8_t* bits = memory->Data() + 40;
    bits[12] = 0x11; // first byte of the last stored row
    IterBGR24 it;
    it.memory = memory.get();
    {
        IterBGR24 moved = std::move(it);
        moved.Begin();
        EXPECT_EQ(memory->LockCount(), 1);
        EXPECT_EQ(moved.rowInc, -12);
        EXPECT_EQ(moved.width, 3);
        EXPECT_EQ(moved.height, 2);
        EXPECT_EQ(moved.GetRaw() & 0xFF, 0x11u); // pixel (0, 0)
    }
    EXPECT_EQ(memory->LockCount(), 0);
    // Reading a row locks as well, without a Begin first.
    IterBGR24 rows;
    rows.memory = memory.get();
    uint32_t row[3] = {};
    rows.ReadRow(0, row);
    EXPECT_EQ(row[0] & 0xFF, 0x11u);
}

TEST(PixelIterator, GlobalMemoryPaletteAndBadBlocks)
{
    auto memory = MakePackedDib(8, 1, 4);
    uint8_t* p = memory->Data();
    p[40 + 4 * 2 + 2] = 200; // entry 2: red 200 (stored blue, green, red)
    p[40 + 64] = 0x20;
    IterRGB1_2_4 it;
    it.memory = memory.get();
    it.Begin();
    EXPECT_EQ(it.pixelsPerByte, 2);
    EXPECT_EQ(it.GetColour() & 0xFFFFFF, 200u);

    struct Case {
        const char* what;
        std::unique_ptr<CGlobalMemory> block;
    } cases[] = {{"truncated", MakePackedDib(3, 2, 24, 1)},
                 {"huge claim", MakePackedDib(100000, 100000, 24, size_t(100000) * 300000 - 64)},
                 {"wrong depth", MakePackedDib(3, 2, 32)}};
    for (auto& c : cases) {
        IterBGR24 bad;
        bad.memory = c.block.get();
        bad.Begin();
        EXPECT_EQ(bad.cur, nullptr) << c.what;
        EXPECT_EQ(bad.ClipWidth() * bad.ClipHeight(), 0) << c.what;
        EXPECT_EQ(c.block->LockCount(), 0) << c.what;
    }
}

TEST(BaseBitmap, CreateRejectsSizesBeyondTheLimits)
{
    CBaseBitmap bmp;
    EXPECT_FALSE(bmp.Create(0, 10, kIterBGR32));
    EXPECT_FALSE(bmp.Create(100000, 100000, kIterBGR32));
    EXPECT_FALSE(bmp.Create(10, 10, 22));
    EXPECT_TRUE(bmp.IsEmpty());
    ASSERT_TRUE(bmp.Create(3, 2, kIterBGR24));
    EXPECT_EQ(bmp.GetStride(), 12);
    EXPECT_EQ(bmp.GetDataSize(), 24u);
}

TEST(BaseBitmap, PremultiplyRoundTrip)
{
    CBaseBitmap bmp;
    ASSERT_TRUE(bmp.Create(1, 1, kIterRGB32));
    const uint8_t px[4] = {200, 100, 50, 128};
    std::memcpy(bmp.GetRow(0), px, 4);
    bmp.Premultiply();
    EXPECT_EQ(bmp.GetRow(0)[0], 100);
    bmp.Unpremultiply();
    EXPECT_NEAR(bmp.GetRow(0)[0], 200, 1);
    EXPECT_NEAR(bmp.GetRow(0)[2], 50, 1);
    EXPECT_FALSE(bmp.IsPremultiplied());

    CBaseBitmap copy(bmp);
    EXPECT_EQ(std::memcmp(copy.GetRow(0), bmp.GetRow(0), 4), 0);

    // A copy keeps what its pixels mean, whatever the layout's default.
    CBaseBitmap straight;
    ASSERT_TRUE(straight.Create(2, 2, kIterBGR32));
    straight.SetPremultipliedFlag(false);
    straight.SetResolution(300, 150);
    const CBaseBitmap copied(straight);
    EXPECT_FALSE(copied.IsPremultiplied());
    EXPECT_EQ(copied.GetYResolution(), 150);
}
