#include "platform/geometry/O2DLtBase.h"
#include "platform/graphics/CAlphaBitmapRC.h"
#include "platform/graphics/CColourMapper.h"
#include "platform/graphics/CColour.h"
#include "platform/graphics/CMetafile.h"
#include "platform/graphics/MetafileResource.h"

#include "MetafileBuilders.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

using namespace OrvelGDI;

namespace {

using vt::test::EmfBuilder;
using vt::test::kBlueRef;
using vt::test::kRedRef;
using vt::test::Pt16;

std::unique_ptr<CAlphaBitmapRC> Play(const CMetafile& metafile)
{
    return vt::test::PlayMetafile(metafile);
}

} // namespace

TEST(Metafile, EnhancedPicturesPlayShapesPathsAndMappings)
{
    EmfBuilder emf;
    emf.Record(39, {1, 0, kRedRef, 0});                   // brush 1: solid red
    emf.Record(37, {1});                                  // select it
    emf.Record(37, {0x80000008});                         // the null pen
    emf.Record(43, {0, 0, 499, 499});                     // left half
    emf.Record(39, {2, 0, kBlueRef, 0});                  // brush 2: solid blue
    emf.Record(37, {2});
    emf.Record(17, {8});                                  // anisotropic mapping:
    emf.Record(9, {100, 100});                            //   100 x 100 logical units
    emf.Record(11, {500, 500});                           //   onto the right half
    emf.Record(12, {500, 0});
    emf.Record(59, {});                                   // a path: triangle in the right half
    emf.Record(27, {10, 10});
    emf.Record(89, {0, 0, 0, 0, 2, Pt16(90, 10), Pt16(50, 90)}); // poly-line-to, 16-bit
    emf.Record(61, {});
    emf.Record(60, {});
    emf.Record(62, {0, 0, 0, 0});

    CMetafile metafile;
    ASSERT_TRUE(CMetafile::IsEnhMetafile(emf.Bytes()));
    EXPECT_FALSE(CMetafile::IsMetafile(emf.Bytes()));
    ASSERT_TRUE(metafile.Load(emf.Bytes()));
    EXPECT_TRUE(metafile.IsEnhanced());
    // 100 x 50 mm in 1/72000 inch.
    EXPECT_EQ(metafile.GetBBox(), CRect(0, 0, 283465, 141732));

    auto rc = Play(metafile);
    EXPECT_EQ(rc->GetPixel(25, 25), 0xFFFF0000u);
    EXPECT_EQ(rc->GetPixel(75, 10), 0xFF0000FFu) << "inside the triangle";
    EXPECT_EQ(rc->GetPixel(55, 40), 0xFFFFFFFFu) << "beside it";

    CColourMapper colours;
    metafile.FillMap(colours);
    ASSERT_EQ(colours.GetCount(), 2u);
    EXPECT_EQ(colours.GetFrom(0).GetRGB(), kRedRef);
    EXPECT_EQ(colours.GetTo(1).GetRGB(), kBlueRef);
}

TEST(Metafile, PiesArcsAndRoundedRectangles)
{
    EmfBuilder emf;
    emf.Record(39, {1, 0, kRedRef, 0});
    emf.Record(37, {1});
    emf.Record(37, {0x80000008}); // no pen: only the fills show
    // A pie of the circle in the left square, from the ray to the right anticlockwise to the ray up.
    emf.Record(47, {0, 0, 500, 500, 500, 250, 250, 0});
    emf.Record(44, {600, 0, 1000, 500, 200, 200}); // rounded rectangle, corners 20 pixels across
    emf.Record(42, {500, 300, 600, 500});           // an ellipse 10 x 20 pixels
    CMetafile metafile;
    ASSERT_TRUE(metafile.Load(emf.Bytes()));
    auto rc = Play(metafile);
    EXPECT_EQ(rc->GetPixel(35, 15), 0xFFFF0000u) << "the upper right quarter";
    EXPECT_EQ(rc->GetPixel(15, 15), 0xFFFFFFFFu);
    EXPECT_EQ(rc->GetPixel(35, 35), 0xFFFFFFFFu);
    EXPECT_EQ(rc->GetPixel(49, 2), 0xFFFFFFFFu) << "outside the circle";
    EXPECT_EQ(rc->GetPixel(80, 25), 0xFFFF0000u);
    EXPECT_EQ(rc->GetPixel(60, 0), 0xFFFFFFFFu) << "a rounded corner";
    EXPECT_EQ(rc->GetPixel(80, 0), 0xFFFF0000u) << "the straight top edge";
    EXPECT_EQ(rc->GetPixel(55, 40), 0xFFFF0000u);
    EXPECT_EQ(rc->GetPixel(50, 31), 0xFFFFFFFFu) << "the ellipse's box corner";
}

TEST(Metafile, EnhancedTextInItsFontColourAndAlignment)
{
    // "II" in DejaVu Sans, 200 device pixels (20 document pixels) high, green, centred at the top.
    EmfBuilder emf;
    std::initializer_list<uint32_t> font = {
        3, uint32_t(-200), 0, 0, 0, 700, 0, 0, // slot, height, width, angles, weight, flag bytes
        'D' | 'e' << 16, 'j' | 'a' << 16, 'V' | 'u' << 16, ' ' | 'S' << 16, 'a' | 'n' << 16, 's', 0, 0,
        0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    emf.Record(82, font);
    emf.Record(37, {3});
    emf.Record(24, {0x00A000});
    emf.Record(22, {6});                                   // centred, top
    // rclBounds, graphics mode, scales, reference (500, 100), 2 chars at offset 76, options, rcl, offDx.
    emf.Record(84, {0, 0, 0, 0, 1, 0, 0, 500, 100, 2, 76, 0, 0, 0, 0, 0, 0, 'I' | 'I' << 16});
    CMetafile metafile;
    ASSERT_TRUE(metafile.Load(emf.Bytes()));
    auto rc = Play(metafile);
    int first = -1, last = -1, top = -1;
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 100; ++x)
            if ((rc->GetPixel(x, y) & 0xFF00FF) == 0 && (rc->GetPixel(x, y) & 0xFF00) != 0xFF00) {
                top = top < 0 ? y : top;
                first = first < 0 || x < first ? x : first;
                last = std::max(last, x);
            }
    ASSERT_GE(first, 0) << "no green text drawn";
    EXPECT_NEAR((first + last) / 2.0, 50, 2) << "centred on the reference point";
    EXPECT_GE(top, 10) << "hangs below the reference line";
    EXPECT_LE(top, 16);
    CColourMapper colours;
    metafile.FillMap(colours);
    ASSERT_EQ(colours.GetCount(), 1u);
    EXPECT_EQ(colours.GetFrom(0).GetRGB(), 0x00A000u);
}

TEST(Metafile, EnhancedBitmapsAreStretchedOntoTheirRectangle)
{
    // A 2 x 1 picture of 24 bits (a blue pixel, then a red one; rows bottom-up,
    // blue, green, red bytes) stretched over the left half of the frame.
    EmfBuilder emf;
    const uint32_t bmi[10] = {40, 2, 1, 1 | 24 << 16, 0, 8, 0, 0, 0, 0};
    const uint32_t bits[2] = {0x000000FF, 0x0000FF00}; // FF 00 00 | 00 00 FF, padded to 8 bytes
    std::vector<uint32_t> words = {0, 0, 0, 0, 0, 0, 0, 0, 2, 1, 80, 40, 120, 8, 0, 0xCC0020, 500, 500};
    words.insert(words.end(), bmi, bmi + 10);
    words.insert(words.end(), bits, bits + 2);
    emf.RecordWords(81, words);
    CMetafile metafile;
    ASSERT_TRUE(metafile.Load(emf.Bytes()));
    auto rc = Play(metafile);
    EXPECT_EQ(rc->GetPixel(5, 25), 0xFF0000FFu);
    EXPECT_EQ(rc->GetPixel(45, 25), 0xFFFF0000u);
    EXPECT_EQ(rc->GetPixel(75, 25), 0xFFFFFFFFu);
}

TEST(Metafile, ClassicPicturesWithAPlaceableHeader)
{
    // Frame 0..1440 x 0..720 at 1440 units an inch; a red rectangle on its left half.
    std::string wmf;
    const auto put16 = [&](uint16_t v) { wmf.append(reinterpret_cast<const char*>(&v), 2); };
    const auto put32 = [&](uint32_t v) { wmf.append(reinterpret_cast<const char*>(&v), 4); };
    put32(0x9AC6CDD7);
    put16(0);
    for (uint16_t v : {0, 0, 1440, 720, 1440})
        put16(v);
    put32(0);
    put16(0);
    for (uint16_t v : {1, 9, 0x300})
        put16(v);
    put32(0);
    put16(1);
    put32(0);
    put16(0);
    // brush (style 0, red), select slot 0, rectangle bottom right top left.
    for (uint16_t v : {7, 0, 0x02FC, 0, int(kRedRef), 0, 0})
        put16(v);
    for (uint16_t v : {4, 0, 0x012D, 0})
        put16(v);
    for (uint16_t v : {7, 0, 0x041B, 720, 720, 0, 0})
        put16(v);
    for (uint16_t v : {3, 0, 0})
        put16(v);

    ASSERT_TRUE(CMetafile::IsMetafile(wmf));
    CMetafile metafile;
    ASSERT_TRUE(metafile.Load(wmf));
    EXPECT_FALSE(metafile.IsEnhanced());
    EXPECT_EQ(metafile.GetBBox(), CRect(0, 0, 72000, 36000));
    auto rc = Play(metafile);
    EXPECT_EQ(rc->GetPixel(25, 25), 0xFFFF0000u);
    EXPECT_EQ(rc->GetPixel(75, 25), 0xFFFFFFFFu);
}

TEST(Metafile, DamagedDataIsRefusedOrStopsPlayback)
{
    CMetafile metafile;
    for (const std::string& bad : {std::string(), std::string("GIF89a"), std::string(200, '\0')})
        EXPECT_FALSE(metafile.Load(bad));
    EXPECT_TRUE(metafile.IsEmpty());
    CAlphaBitmapRC rc(4, 4);
    EXPECT_FALSE(rc.DrawMetafile(metafile, 0, 0, 4, 4));

    // A record claiming more bytes than there are ends the picture: what came before is drawn.
    EmfBuilder emf;
    emf.Record(39, {1, 0, kRedRef, 0});
    emf.Record(37, {1});
    emf.Record(43, {0, 0, 499, 499});
    std::string bytes = emf.Bytes();
    const uint32_t huge = 0x7FFFFFF0;
    std::memcpy(&bytes[bytes.size() - 16], &huge, 4); // the end record's size
    emf.Record(3, {0, 0, 0, 0, 0x40000000});          // a polygon claiming a billion points
    emf.Record(7, {0, 0, 0, 0, 0x3FFFFFFF});          // lines claiming a billion counts in a short record
    ASSERT_TRUE(metafile.Load(bytes));
    EXPECT_EQ(Play(metafile)->GetPixel(25, 25), 0xFFFF0000u);
    ASSERT_TRUE(metafile.Load(emf.Bytes()));
    EXPECT_EQ(Play(metafile)->GetPixel(25, 25), 0xFFFF0000u);
}

TEST(Metafile, ResourcesHoldMetafilesOnly)
{
    vt::test::TempDir dir;
    EmfBuilder emf;
    vt::test::WriteFileBytes(dir / "picture.emf", emf.Bytes());
    vt::test::WriteFileBytes(dir / "text.emf", "not a picture");
    MetafileResource resource;
    EXPECT_FALSE(resource.Create(dir / "text.emf", true));
    ASSERT_TRUE(resource.Create(dir / "picture.emf", true));
    ASSERT_NE(resource.GetMetafile(), nullptr);
    EXPECT_EQ(resource.GetBBox(), CRect(0, 0, 283465, 141732));
    EXPECT_EQ(resource.GetType(), DocResource::kTypeMetafile);
    Kernel::CPtr<DocResource> copy = resource.Clone();
    EXPECT_NE(static_cast<MetafileResource&>(*copy).GetMetafile(), nullptr);
}
