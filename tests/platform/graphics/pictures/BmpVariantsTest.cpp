#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/graphics/pictures/BmpCodec.h"
#include "platform/graphics/pictures/CPictureException.h"
#include "platform/graphics/pictures/PictureTestSupport.h"

using namespace OrvelGDI;
using namespace picturetest;

namespace {

void Put32(std::string& s, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        s += char(v >> (8 * i));
}
void Put16(std::string& s, uint32_t v)
{
    s += char(v);
    s += char(v >> 8);
}

// File header, an info header of `headerSize` bytes (40 unless told; the
// fields past the 40 zero, fields a shorter one lacks left out), then
// `extra` (masks, palette) and `bits`.
std::string Bmp(int32_t w, int32_t h, int bits, uint32_t compression, const std::string& extra, const std::string& bits8,
                uint32_t headerSize = 40)
{
    std::string s = "BM";
    Put32(s, uint32_t(14 + headerSize + extra.size() + bits8.size()));
    Put32(s, 0);
    Put32(s, uint32_t(14 + headerSize + extra.size()));
    std::string header;
    Put32(header, headerSize);
    Put32(header, uint32_t(w));
    Put32(header, uint32_t(h));
    Put16(header, 1);
    Put16(header, uint32_t(bits));
    Put32(header, compression);
    for (int i = 0; i < 5; ++i)
        Put32(header, 0);
    header.resize(headerSize, '\0');
    return s + header + extra + bits8;
}

// Display pixel (x, y) as B, G, R, A.
std::vector<int> At(const CLtBitmap& bmp, int x, int y)
{
    const uint8_t* p = bmp.GetRow(y) + 4 * x;
    return {p[0], p[1], p[2], p[3]};
}

const std::vector<int> kRed{0, 0, 255, 255}, kBlue{255, 0, 0, 255}, kBlack{0, 0, 0, 255};

} // namespace

TEST(BmpVariants, RunLengthEncodedRows)
{
    const std::string palette("\0\0\xff\0\xff\0\0\0", 8); // red, blue
    // Bottom row: a run of one blue, a literal blue, red, blue (padded to an
    // even length), end of line; then a delta of one pixel right, and the end.
    const std::string rle("\x01\x01\x00\x03\x01\x00\x01\x00\x00\x00\x00\x02\x01\x00\x00\x01", 16);
    const CLtBitmap bmp = BmpCodec::Read(Bytes(Bmp(4, 2, 8, 1, palette, rle)));
    EXPECT_EQ(At(bmp, 0, 1), kBlue);
    EXPECT_EQ(At(bmp, 1, 1), kBlue);
    EXPECT_EQ(At(bmp, 2, 1), kRed);
    EXPECT_EQ(At(bmp, 3, 1), kBlue);
    EXPECT_EQ(At(bmp, 1, 0), kRed); // skipped pixels keep entry 0

    // Runs that end early are an error, not a half picture.
    EXPECT_THROW(BmpCodec::Read(Bytes(Bmp(4, 2, 8, 1, palette, rle.substr(0, 5)))), CPictureException);
}

TEST(BmpVariants, MasksTopDownRowsAndShortPalettes)
{
    std::string masks;
    Put32(masks, 0xF800), Put32(masks, 0x07E0), Put32(masks, 0x001F);
    std::string pixels;
    Put16(pixels, 0xF800), Put16(pixels, 0x001F); // red, blue (one row of two, 4 bytes)
    const CLtBitmap rgb565 = BmpCodec::Read(Bytes(Bmp(2, 1, 16, 3, masks, pixels)));
    EXPECT_EQ(At(rgb565, 0, 0), kRed);
    EXPECT_EQ(At(rgb565, 1, 0), kBlue);

    // A negative height stores the top row first.
    const std::string rows("\xff\0\0\0" "\0\0\xff\0", 8); // blue row, then red row (3 bytes + padding)
    const CLtBitmap topDown = BmpCodec::Read(Bytes(Bmp(1, -2, 24, 0, "", rows)));
    EXPECT_EQ(At(topDown, 0, 0), kBlue);
    EXPECT_EQ(At(topDown, 0, 1), kRed);

    // Indices past a two-entry palette show black, not transparency.
    std::string shortPalette("\0\0\xff\0\xff\0\0\0", 8);
    std::string header = Bmp(2, 1, 8, 0, shortPalette, std::string("\x00\x07\0\0", 4));
    header[14 + 32] = 2; // colours used
    const CLtBitmap indexed = BmpCodec::Read(Bytes(header));
    EXPECT_EQ(At(indexed, 0, 0), kRed);
    EXPECT_EQ(At(indexed, 1, 0), kBlack);
}

// The second version of the older header (16 to 64 bytes, fields as far as
// it goes), and run lengths stored from the top, show as browsers show them.
TEST(BmpVariants, OlderHeadersAndTopDownRunLengths)
{
    const std::string palette("\0\0\xff\0\xff\0\0\0", 8); // red, blue
    const std::string rows("\x40\0\0\0\x00\0\0\0", 8);   // 1 bit: bottom row red, blue; top row red, red
    for (const uint32_t size : {16u, 40u, 64u}) {
        const CLtBitmap bmp = BmpCodec::Read(Bytes(Bmp(2, 2, 1, 0, palette, rows, size)));
        EXPECT_EQ(At(bmp, 1, 1), kBlue) << size;
        EXPECT_EQ(At(bmp, 0, 0), kRed) << size;
        EXPECT_EQ(At(bmp, 1, 0), kRed) << size;
    }
    // Compression 3 of the older header is Huffman coding, not bit masks.
    EXPECT_THROW(BmpCodec::Read(Bytes(Bmp(2, 2, 1, 3, palette, rows, 64))), CPictureException);

    // Top row first: a blue run, then a red one on the next row.
    const std::string rle("\x02\x01\x00\x00\x02\x00\x00\x01", 8);
    const CLtBitmap topDown = BmpCodec::Read(Bytes(Bmp(2, -2, 8, 1, palette, rle)));
    EXPECT_EQ(At(topDown, 1, 0), kBlue);
    EXPECT_EQ(At(topDown, 0, 1), kRed);
}
