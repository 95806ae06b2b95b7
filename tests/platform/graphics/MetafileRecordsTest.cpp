// Clipping, regions, block transfers and text of both metafile formats.

#include "platform/graphics/CMetafile.h"

#include "support/golden/GoldenImage.h"
#include "MetafileBuilders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

using namespace OrvelGDI;
using vt::test::EmfBuilder;
using vt::test::PlayMetafile;
using vt::test::WmfBuilder;
using namespace vt::test;

TEST(MetafileRecords, EnhancedClipsLimitWhatIsDrawn)
{
    struct Case {
        const char* what;
        std::function<void(EmfBuilder&)> clip;
        std::vector<Probe> probes;
    };
    const std::vector<Case> cases = {
        {"intersect", [](EmfBuilder& e) { e.Record(30, {0, 0, 500, 500}); }, {{25, 25, kRed}, {75, 25, kWhite}}},
        {"exclude", [](EmfBuilder& e) { e.Record(29, {0, 0, 500, 500}); }, {{25, 25, kWhite}, {75, 25, kRed}}},
        {"a run of overlapping exclusions",
         [](EmfBuilder& e) {
             e.Record(29, {0, 0, 300, 500});
             e.Record(29, {200, 0, 500, 500});
             e.Record(29, {800, 0, 900, 250});
         },
         {{15, 25, kWhite}, {35, 25, kWhite}, {75, 25, kRed}, {85, 10, kWhite}, {85, 40, kRed}}},
        {"exclusions take effect before the next clip change",
         [](EmfBuilder& e) {
             e.Record(29, {0, 0, 500, 500});
             e.Record(30, {250, 0, 750, 500});
             e.Record(33, {});
             e.Record(29, {500, 0, 600, 500});
             e.Record(34, {uint32_t(-1)});
         },
         {{30, 25, kWhite}, {55, 25, kRed}, {65, 25, kRed}, {90, 25, kWhite}}},
        {"restored with the saved state",
         [](EmfBuilder& e) {
             e.Record(33, {});
             e.Record(30, {0, 0, 500, 500});
             e.Record(34, {uint32_t(-1)});
         },
         {{25, 25, kRed}, {75, 25, kRed}}},
        {"region in device units",
         [](EmfBuilder& e) {
             e.Record(17, {8}); // a logical mapping that must not move the region
             e.Record(9, {10, 10});
             e.Record(11, {1000, 500});
             e.RecordWords(75, Concat({48, 5}, RegionData({{500, 0, 1000, 500}})));
         },
         {{25, 25, kWhite}, {75, 25, kRed}}},
        {"region or-ed, then cleared",
         [](EmfBuilder& e) {
             e.Record(30, {0, 0, 100, 100});
             e.RecordWords(75, Concat({48, 2}, RegionData({{900, 400, 1000, 500}})));
             e.Record(75, {0, 5});
         },
         {{50, 25, kRed}}},
        {"region xor-ed with the clip",
         [](EmfBuilder& e) {
             e.Record(30, {0, 0, 600, 500});
             e.RecordWords(75, Concat({48, 3}, RegionData({{400, 0, 1000, 500}})));
         },
         {{20, 25, kRed}, {50, 25, kWhite}, {80, 25, kRed}}},
        {"offset far past the device and back",
         [](EmfBuilder& e) {
             e.Record(30, {0, 0, 500, 500});
             e.Record(26, {0x3FFFFFFF, 0});
             e.Record(26, {uint32_t(-0x3FFFFFFF), 0});
         },
         {{25, 25, kRed}, {75, 25, kWhite}}},
        {"offset far past the device",
         [](EmfBuilder& e) {
             e.Record(30, {0, 0, 500, 500});
             e.Record(26, {0x3FFFFFFF, 0x3FFFFFFF});
         },
         {{25, 25, kWhite}, {75, 25, kWhite}}},
        {"path",
         [](EmfBuilder& e) {
             e.Record(59, {});
             e.Record(42, {0, 0, 1000, 500}); // an ellipse over the frame
             e.Record(60, {});
             e.Record(67, {5});
         },
         {{50, 25, kRed}, {2, 2, kWhite}, {97, 47, kWhite}}},
    };
    for (const Case& c : cases) {
        EmfBuilder emf;
        c.clip(emf);
        SelectSolid(emf, 1, kRedRef);
        emf.Record(43, {0, 0, 1000, 500});
        ExpectPixels(emf.Bytes(), c.probes, c.what);
    }
}

TEST(MetafileRecords, EnhancedRegionsAreFilledFramedAndPainted)
{
    EmfBuilder emf;
    SelectSolid(emf, 1, kRedRef);                // painting uses the selected brush
    emf.Record(39, {2, 0, kBlueRef, 0});         // brush 2 named by the fill records
    emf.RecordWords(71, Concat({0, 0, 0, 0, 48, 2}, RegionData({{0, 0, 300, 250}})));
    emf.RecordWords(72, Concat({0, 0, 0, 0, 48, 2, 50, 50}, RegionData({{350, 0, 650, 500}})));
    emf.RecordWords(74, Concat({0, 0, 0, 0, 64}, RegionData({{700, 0, 1000, 250}, {700, 250, 800, 500}})));
    emf.RecordWords(73, Concat({0, 0, 0, 0, 48}, RegionData({{0, 250, 300, 500}}))); // white inverted
    ExpectPixels(emf.Bytes(),
                 {{15, 12, kBlue}, {15, 37, kBlack}, {37, 25, kBlue}, {50, 25, kWhite}, {63, 25, kBlue},
                  {75, 12, kRed}, {75, 37, kRed}, {90, 37, kWhite}},
                 "regions");
}

TEST(MetafileRecords, EnhancedBlockTransfersByRasterOperation)
{
    // Green under everything; each transfer covers the left half of the frame.
    const std::vector<uint32_t> blueRed = Dib24(2, 1, {kBlueRef, kRedRef});
    const std::vector<uint32_t> whiteBlack = Dib24(2, 1, {0xFFFFFF, 0});
    const std::vector<uint32_t> blackRed = Dib24(2, 1, {0, kRedRef});
    // A transfer of the whole 2 x 1 picture (or none) stretched onto the half.
    // `headerWords`: the header and palette.
    const auto stretchBlt = [](uint32_t rop, const std::vector<uint32_t>& dib, uint32_t headerWords = 10) {
        std::vector<uint32_t> w = {0, 0, 0, 0, 0, 0, 500, 500, rop, 0, 0, kOne, 0, 0, kOne, 0, 0, 0, 0};
        const uint32_t cbBmi = dib.empty() ? 0 : headerWords * 4;
        const uint32_t cbBits = dib.empty() ? 0 : uint32_t(dib.size() - headerWords) * 4;
        w.insert(w.end(), {cbBmi ? 108u : 0u, cbBmi, cbBmi ? 108u + cbBmi : 0u, cbBits, 2, 1});
        w.insert(w.end(), dib.begin(), dib.end());
        return w;
    };
    struct Case {
        const char* what;
        uint32_t type;
        std::vector<uint32_t> words;
        uint32_t left, right; // the two quarters of the left half
    };
    const std::vector<Case> cases = {
        {"copy", 77, stretchBlt(0xCC0020, blueRed), kBlue, kRed},
        {"inverted copy", 77, stretchBlt(0x330008, whiteBlack), kBlack, kWhite},
        {"and with a mask", 77, stretchBlt(0x8800C6, whiteBlack), kGreen, kBlack},
        {"or with a picture on black", 77, stretchBlt(0xEE0086, blackRed), kGreen, kYellow},
        {"brush", 76, stretchBlt(0xF00021, {}), kBlue, kBlue},
        {"blackness", 76, stretchBlt(0x000042, {}), kBlack, kBlack},
        {"whiteness", 76, stretchBlt(0xFF0062, {}), kWhite, kWhite},
        {"xor with what lies below", 77, stretchBlt(0x660046, blueRed), kCyan, kYellow},
        {"32-bit pixels are opaque whatever their fourth byte", 77,
         stretchBlt(0xCC0020, Dib32(2, 1, {0x000000FF, 0x00FF0000})), kBlue, kRed},
        {"8-bit pixels with a palette of two", 77,
         stretchBlt(0xCC0020, {40, 2, 1, 1 | 8 << 16, 0, 4, 0, 0, 2, 0, 0x00FF0000, 0x000000FF, 0x0100}, 12), kRed,
         kBlue},
        {"half-transparent blend", 114, stretchBlt(128 << 16, Dib32(2, 1, {0x000000FF, 0x000000FF})), 0xFF008080,
         0xFF008080},
        {"blend by the pixels' own opacity", 114, stretchBlt(255 << 16 | 1 << 24, Dib32(2, 1, {0, 0xFFFF0000})),
         kGreen, kRed},
        {"fully transparent blend", 114, stretchBlt(0, Dib32(2, 1, {0xFF0000FF, 0xFF0000FF})), kGreen, kGreen},
        {"a transfer leaving out its red", 116, stretchBlt(kRedRef, blueRed), kBlue, kGreen},
    };
    for (const Case& c : cases) {
        EmfBuilder emf;
        SelectSolid(emf, 1, kGreenRef);
        emf.Record(43, {0, 0, 1000, 500});
        SelectSolid(emf, 2, kBlueRef);
        emf.RecordWords(c.type, c.words);
        ExpectPixels(emf.Bytes(), {{12, 25, c.left}, {37, 25, c.right}, {75, 25, kGreen}}, c.what);
    }
}

// A black-and-white picture of one row, its pixels white where `bits` has a one (leftmost first).
std::vector<uint32_t> MaskDib(int width, uint8_t bits)
{
    return {40, uint32_t(width), 1, 1 | 1 << 16, 0, 4, 0, 0, 2, 0, 0, 0xFFFFFF, bits};
}

TEST(MetafileRecords, EnhancedMaskedAndSkewedTransfers)
{
    // Logical units are pixels; green lies under everything and the brush is blue.
    const std::vector<uint32_t> reds = Dib24(4, 1, {kRedRef, kRedRef, kRedRef, kRedRef});
    // A masked transfer of the row onto (10, 10): the operations, the mask and where it starts.
    const auto maskBlt = [&](uint32_t rop4, const std::vector<uint32_t>& mask, int32_t maskX) {
        std::vector<uint32_t> w = {0, 0, 0, 0, 10, 10, 4, 1, rop4, 0, 0, kOne, 0, 0, kOne, 0, 0, 0, 0};
        const uint32_t bits = 128 + 40;
        w.insert(w.end(), {128, 40, bits, uint32_t(reds.size() - 10) * 4, uint32_t(maskX), 0, 0});
        const uint32_t maskAt = bits + uint32_t(reds.size() - 10) * 4;
        w.insert(w.end(), {mask.empty() ? 0u : maskAt, mask.empty() ? 0u : 48u, mask.empty() ? 0u : maskAt + 48,
                           mask.empty() ? 0u : 4u});
        w.insert(w.end(), reds.begin(), reds.end());
        w.insert(w.end(), mask.begin(), mask.end());
        return w;
    };
    constexpr uint32_t kCopyLeave = 0xAACC0020, kCopyBrush = 0xF0CC0020;
    struct MaskCase {
        const char* what;
        std::vector<uint32_t> words;
        std::vector<uint32_t> row; // the four pixels from (10, 10)
    };
    const std::vector<MaskCase> maskCases = {
        {"white copies, black leaves", maskBlt(kCopyLeave, MaskDib(4, 0xA0), 0), {kRed, kGreen, kRed, kGreen}},
        {"black paints the brush", maskBlt(kCopyBrush, MaskDib(4, 0xA0), 0), {kRed, kBlue, kRed, kBlue}},
        {"mask from its second pixel, beyond it black", maskBlt(kCopyLeave, MaskDib(4, 0xA0), 1),
         {kGreen, kRed, kGreen, kGreen}},
        {"no mask: the foreground operation", maskBlt(kCopyBrush, {}, 0), {kRed, kRed, kRed, kRed}},
        {"damaged mask: left out", maskBlt(kCopyLeave, {40, 4, 1, 8 | 1 << 16}, 0), {kGreen, kGreen, kGreen, kGreen}},
    };
    for (const MaskCase& c : maskCases) {
        EmfBuilder emf;
        SelectSolid(emf, 1, kGreenRef);
        emf.Record(43, {0, 0, 100, 50});
        SelectSolid(emf, 2, kBlueRef);
        emf.RecordWords(78, c.words);
        std::vector<Probe> probes;
        for (int i = 0; i < 4; ++i)
            probes.push_back({10 + i, 10, c.row[size_t(i)]});
        ExpectPixels(emf.Bytes(1), probes, c.what);
    }

    // The 2 x 1 picture blue then red onto a parallelogram given by three corners.
    const std::vector<uint32_t> blueRed = Dib24(2, 1, {kBlueRef, kRedRef});
    const auto plgBlt = [&](std::vector<int32_t> corners, const std::vector<uint32_t>& mask) {
        std::vector<uint32_t> w = {0, 0, 0, 0};
        w.insert(w.end(), corners.begin(), corners.end());
        w.insert(w.end(), {0, 0, 2, 1, kOne, 0, 0, kOne, 0, 0, 0, 0});
        const uint32_t bits = 140 + 40, maskAt = bits + uint32_t(blueRed.size() - 10) * 4;
        w.insert(w.end(), {140, 40, bits, uint32_t(blueRed.size() - 10) * 4, 0, 0, 0});
        w.insert(w.end(), {mask.empty() ? 0u : maskAt, mask.empty() ? 0u : 48u, mask.empty() ? 0u : maskAt + 48,
                           mask.empty() ? 0u : 4u});
        w.insert(w.end(), blueRed.begin(), blueRed.end());
        w.insert(w.end(), mask.begin(), mask.end());
        return w;
    };
    struct PlgCase {
        const char* what;
        std::vector<uint32_t> words;
        std::vector<Probe> probes;
    };
    const std::vector<PlgCase> plgCases = {
        {"turned: the top edge runs down", plgBlt({20, 5, 20, 45, 40, 5}, {}),
         {{30, 15, kBlue}, {30, 35, kRed}, {10, 15, kGreen}, {50, 35, kGreen}}},
        {"sheared", plgBlt({10, 10, 50, 10, 30, 40}, {}),
         {{28, 25, kBlue}, {52, 25, kRed}, {14, 25, kGreen}, {66, 25, kGreen}}},
        {"through a mask", plgBlt({10, 10, 50, 10, 30, 40}, MaskDib(2, 0x80)),
         {{28, 25, kBlue}, {52, 25, kGreen}}},
        {"flat: nothing", plgBlt({10, 10, 50, 10, 90, 10}, {}), {{30, 10, kGreen}}},
    };
    for (const PlgCase& c : plgCases) {
        EmfBuilder emf;
        SelectSolid(emf, 1, kGreenRef);
        emf.Record(43, {0, 0, 100, 50});
        emf.RecordWords(79, c.words);
        ExpectPixels(emf.Bytes(1), c.probes, c.what);
    }
}

TEST(MetafileRecords, EnhancedTransfersOfPartOfABitmap)
{
    // A picture 2 wide, 2 tall: bottom row blue, red; top row green, white.
    const std::vector<uint32_t> dib = Dib24(2, 2, {kBlueRef, kRedRef, kGreenRef, 0xFFFFFF});
    struct Case {
        const char* what;
        uint32_t type;
        std::vector<uint32_t> words;
        uint32_t colour;
    };
    // Stretched device-independent pixels: source corner and size count rows from the bottom.
    std::vector<uint32_t> part = {0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 80, 40, 120, 16, 0, 0xCC0020, 1000, 500};
    part.insert(part.end(), dib.begin(), dib.end());
    // The same placed 1:1 under a mapping that makes one unit a whole frame.
    std::vector<uint32_t> placed = {0, 0, 0, 0, 0, 0, 1, 0, 1, 1, 76, 40, 116, 16, 0, 0, 2};
    placed.insert(placed.end(), dib.begin(), dib.end());
    // A memory-picture transfer: the source corner counts rows from the top.
    std::vector<uint32_t> blt = {0, 0, 0, 0, 0, 0, 1000, 500, 0xCC0020, 1, 0, kOne, 0, 0, kOne, 0, 0, 0, 0,
                                 108, 40, 148, 16, 1, 1};
    blt.insert(blt.end(), dib.begin(), dib.end());
    const std::vector<Case> cases = {
        {"top left of the stretched bits", 81, part, kGreen},
        {"bottom right placed", 80, placed, kRed},
        {"top right of the memory picture", 77, blt, kWhite},
    };
    for (const Case& c : cases) {
        EmfBuilder emf;
        if (c.type == 80) {
            emf.Record(17, {8});
            emf.Record(9, {1, 1});
            emf.Record(11, {1000, 500});
        }
        emf.RecordWords(c.type, c.words);
        ExpectPixels(emf.Bytes(), {{10, 10, c.colour}, {90, 40, c.colour}}, c.what);
    }
}

namespace {

struct InkBox {
    int left = 1000, top = 1000, right = -1, bottom = -1;
    bool Empty() const { return right < 0; }
    int Width() const { return right - left + 1; }
    int Height() const { return bottom - top + 1; }
};

// The box of the pixels that are not white.
InkBox Ink(CAlphaBitmapRC& rc)
{
    InkBox box;
    for (int y = 0; y < rc.GetHeight(); ++y)
        for (int x = 0; x < rc.GetWidth(); ++x)
            if (rc.GetPixel(x, y) != kWhite) {
                box.left = std::min(box.left, x), box.right = std::max(box.right, x);
                box.top = std::min(box.top, y), box.bottom = std::max(box.bottom, y);
            }
    return box;
}

// A DejaVu Sans font record 150 units high turned by `escapement` tenths of
// a degree; `flags` are its italic, underline and strike-out bytes.
std::vector<uint32_t> FontRecord(uint32_t slot, int32_t escapement, uint32_t flags = 0)
{
    std::vector<uint32_t> font = {slot, uint32_t(-150), 0, uint32_t(escapement), 0, 400, flags, 0,
                                  'D' | 'e' << 16, 'j' | 'a' << 16, 'V' | 'u' << 16, ' ' | 'S' << 16,
                                  'a' | 'n' << 16, 's'};
    font.resize(14 + 18, 0);
    return font;
}

// Wide text "HHHH" at the reference with options, a rectangle and, when given, spacings.
std::vector<uint32_t> TextRecord(int32_t x, int32_t y, uint32_t options, std::vector<int32_t> rect,
                                 const std::vector<uint32_t>& dx)
{
    std::vector<uint32_t> w = {0, 0, 0, 0, 1, 0, 0, uint32_t(x), uint32_t(y), 4, 76, options};
    w.insert(w.end(), rect.begin(), rect.end());
    w.push_back(dx.empty() ? 0 : 84);
    w.insert(w.end(), {'H' | 'H' << 16, 'H' | 'H' << 16});
    w.insert(w.end(), dx.begin(), dx.end());
    return w;
}

} // namespace

TEST(MetafileRecords, EnhancedTextTurnsAlignsAndSpaces)
{
    struct Case {
        const char* what;
        int32_t escapement;
        int32_t y;
        uint32_t align;
        uint32_t options;
        std::vector<int32_t> rect;
        std::vector<uint32_t> dx;
        std::function<void(const InkBox&)> check;
        uint32_t fontFlags = 0;
    };
    const std::vector<Case> cases = {
        {"upright, left and top", 0, 250, 0, 0, {0, 0, 0, 0}, {},
         [](const InkBox& b) {
             EXPECT_GE(b.left, 50);
             EXPECT_LE(b.left, 53);
             EXPECT_GE(b.top, 25);
             EXPECT_GT(b.Width(), 2 * b.Height());
         }},
        {"turned a quarter anticlockwise", 900, 480, 0, 0, {0, 0, 0, 0}, {},
         [](const InkBox& b) {
             EXPECT_GT(b.Height(), 2 * b.Width());
             EXPECT_LE(b.bottom, 49) << "the text runs up from the reference";
             EXPECT_GE(b.top, 2);
             EXPECT_GE(b.left, 50);
         }},
        {"right-aligned on the baseline", 0, 250, 2 | 24, 0, {0, 0, 0, 0}, {},
         [](const InkBox& b) {
             EXPECT_LE(b.right, 50);
             EXPECT_GE(b.right, 47);
             EXPECT_LE(b.bottom, 25);
         }},
        {"spaced out", 0, 250, 0, 0, {0, 0, 0, 0}, {100, 100, 100, 100},
         [](const InkBox& b) {
             EXPECT_GE(b.Width(), 30 + 5) << "three steps of ten pixels and a letter";
             EXPECT_LE(b.Width(), 30 + 12);
         }},
        {"opaque rectangle", 0, 250, 0, 2, {100, 100, 300, 300}, {},
         [](const InkBox& b) {
             EXPECT_LE(b.left, 10);
             EXPECT_LE(b.top, 10);
         }},
        {"clipped to the rectangle", 0, 250, 0, 4, {0, 0, 540, 500}, {},
         [](const InkBox& b) { EXPECT_LE(b.right, 54); }},
        {"glyph numbers placed by their spacings", 0, 250, 0, 16, {0, 0, 0, 0}, {100, 100, 100, 100},
         [](const InkBox& b) {
             EXPECT_GE(b.left, 50);
             EXPECT_GE(b.Width(), 30 + 5);
         }},
        {"underlined below the baseline", 0, 250, 24, 0, {0, 0, 0, 0}, {},
         [](const InkBox& b) {
             EXPECT_GE(b.bottom, 26);
             EXPECT_LE(b.bottom, 28);
         },
         0x100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EmfBuilder emf;
        emf.RecordWords(82, FontRecord(3, c.escapement, c.fontFlags));
        emf.Record(37, {3});
        emf.Record(22, {c.align});
        emf.Record(25, {0x808080});
        emf.Record(18, {1}); // transparent: only the characters' own ink
        emf.RecordWords(84, TextRecord(500, c.y, c.options, c.rect, c.dx));
        CMetafile metafile;
        ASSERT_TRUE(metafile.Load(emf.Bytes()));
        auto rc = PlayMetafile(metafile);
        const InkBox box = Ink(*rc);
        ASSERT_FALSE(box.Empty());
        c.check(box);
    }

    for (const bool opaque : {false, true}) {
        // An opaque background fills the characters' cells; a transparent one leaves the page.
        EmfBuilder emf;
        emf.RecordWords(82, FontRecord(3, 0));
        emf.Record(37, {3});
        emf.Record(18, {opaque ? 2u : 1u});
        emf.Record(25, {kBlueRef});
        emf.RecordWords(84, TextRecord(500, 250, 0, {0, 0, 0, 0}, {}));
        CMetafile metafile;
        ASSERT_TRUE(metafile.Load(emf.Bytes()));
        auto rc = PlayMetafile(metafile);
        int blue = 0, beforeText = 0;
        for (int y = 0; y < rc->GetHeight(); ++y)
            for (int x = 0; x < rc->GetWidth(); ++x)
                if (rc->GetPixel(x, y) == kBlue)
                    ++(x < 50 || y < 25 ? beforeText : blue);
        EXPECT_EQ(beforeText, 0) << "the cell starts at the reference";
        if (opaque)
            EXPECT_GT(blue, 50);
        else
            EXPECT_EQ(blue, 0);
    }

    {
        // Glyph numbers without spacings cannot be placed.
        EmfBuilder emf;
        emf.RecordWords(82, FontRecord(3, 0));
        emf.Record(37, {3});
        emf.RecordWords(84, TextRecord(500, 250, 16, {0, 0, 0, 0}, {}));
        CMetafile metafile;
        ASSERT_TRUE(metafile.Load(emf.Bytes()));
        EXPECT_TRUE(Ink(*PlayMetafile(metafile)).Empty());
    }

    // Short text records, 8-bit without a rectangle and wide with one, both from (500, 250).
    for (const auto& [options, words] : std::vector<std::pair<uint32_t, std::vector<uint32_t>>>{
             {0x300, {'H' | 'H' << 8 | 'H' << 16 | 'H' << 24}},
             {0x004, {0, 0, 540, 500, 'H' | 'H' << 16, 'H' | 'H' << 16}}}) {
        EmfBuilder emf;
        emf.RecordWords(82, FontRecord(3, 0));
        emf.Record(37, {3});
        std::vector<uint32_t> record = {500, 250, 4, options, 1, 0, 0};
        record.insert(record.end(), words.begin(), words.end());
        emf.RecordWords(108, record);
        CMetafile metafile;
        ASSERT_TRUE(metafile.Load(emf.Bytes()));
        auto rc = PlayMetafile(metafile);
        const InkBox box = Ink(*rc);
        EXPECT_NEAR(box.left, 51, 2) << options;
        EXPECT_GE(box.top, 25) << options;
        EXPECT_EQ(box.right <= 54, (options & 4) != 0) << options << ": clipped only with the option";
    }

    // From the current position, which each text moves on: the second run follows the first.
    EmfBuilder emf;
    emf.RecordWords(82, FontRecord(3, 0));
    emf.Record(37, {3});
    emf.Record(22, {1});
    emf.Record(27, {50, 250});
    for (int i = 0; i < 2; ++i)
        emf.RecordWords(84, TextRecord(900, 0, 0, {0, 0, 0, 0}, {100, 100, 100, 100}));
    CMetafile metafile;
    ASSERT_TRUE(metafile.Load(emf.Bytes()));
    auto rc = PlayMetafile(metafile);
    const InkBox box = Ink(*rc);
    EXPECT_LE(box.left, 7);
    EXPECT_GE(box.top, 25);
    EXPECT_NEAR(box.Width(), 70 + 9, 4) << "seven steps of ten pixels and a letter";
}

TEST(MetafileRecords, ClassicRegionsClipsTransfersAndText)
{
    // Objects take the lowest free slot: 0 red brush, 1 blue brush, 2 a region, 3 a font.
    WmfBuilder wmf;
    wmf.Record(0x02FC, {0, uint16_t(kRedRef), 0, 0});
    wmf.Record(0x02FC, {0, 0, 0xFF, 0});
    // A region of two scans: 0..100 x 0..250 and 0..100 x 250..500 and 200..300 x 250..500.
    wmf.Record(0x06FF, {0, 6, 0, 0, 0, 2, 4, 0, 0, 300, 500,
                        2, 0, 250, 0, 100, 2,
                        4, 250, 500, 0, 100, 200, 300, 4});
    wmf.Record(0x02FB, {uint16_t(-150), 0, 900, 0, 400, 0, 0, 0, 0, 'D' | 'e' << 8, 'j' | 'a' << 8,
                        'V' | 'u' << 8, ' ' | 'S' << 8, 'a' | 'n' << 8, 's', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    wmf.Record(0x0228, {2, 1});                       // fill the region blue
    wmf.Record(0x001E, {});                           // save, clip to the region, paint red over all
    wmf.Record(0x012C, {2});
    wmf.Record(0x012D, {0});
    wmf.Record(0x041B, {500, 1000, 0, 0});
    wmf.Record(0x0127, {uint16_t(-1)});              // restore: no clip
    wmf.Record(0x001E, {});
    wmf.Record(0x0416, {500, 500, 0, 400});          // clip to 400..500 x 0..500
    wmf.Record(0x0415, {500, 500, 250, 400});        // less its lower half
    wmf.Record(0x061D, {0x0062, 0x00FF, 500, 1000, 0, 0}); // whiteness over all, then black
    wmf.Record(0x061D, {0x0042, 0x0000, 500, 1000, 0, 0});
    wmf.Record(0x0127, {1});                          // the first save again: no clip
    // A 2 x 1 picture stretched from its right pixel onto 600..800 x 0..250.
    std::vector<uint16_t> blt = {0x0020, 0x00CC, 1, 1, 0, 1, 250, 200, 0, 600};
    for (uint32_t w : Dib24(2, 1, {kBlueRef, kGreenRef}))
        blt.insert(blt.end(), {uint16_t(w), uint16_t(w >> 16)});
    wmf.Record(0x0B41, blt);
    wmf.Record(0x012D, {3});
    wmf.Record(0x0209, {0, 0});
    wmf.Record(0x0A32, {450, 900, 2, 0, 'H' | 'H' << 8, 100, 100}); // turned text, spaced
    CMetafile metafile;
    ASSERT_TRUE(metafile.Load(wmf.Bytes()));
    auto rc = PlayMetafile(metafile);
    EXPECT_EQ(rc->GetPixel(5, 12), kRed) << "region painted red through the clip";
    EXPECT_EQ(rc->GetPixel(25, 37), kRed);
    EXPECT_EQ(rc->GetPixel(15, 12), kWhite) << "outside the region";
    EXPECT_EQ(rc->GetPixel(45, 12), kBlack) << "inside the clip rectangle";
    EXPECT_EQ(rc->GetPixel(45, 37), kWhite) << "the excluded part";
    EXPECT_EQ(rc->GetPixel(35, 12), kWhite) << "left of the clip rectangle";
    EXPECT_EQ(rc->GetPixel(70, 12), kGreen) << "the picture's right pixel";
    EXPECT_EQ(rc->GetPixel(70, 37), kWhite);
    // Two letters turned upright from (900, 450), ten pixels apart: a tall narrow run.
    int top = 50, left = 100, right = -1;
    for (int y = 0; y < 50; ++y)
        for (int x = 82; x < 100; ++x)
            if (rc->GetPixel(x, y) != kWhite)
                top = std::min(top, y), left = std::min(left, x), right = std::max(right, x);
    ASSERT_GE(right, 0) << "no text drawn";
    EXPECT_LE(top, 45 - 14) << "the second letter sits ten pixels up the turned baseline";
    EXPECT_LE(right - left, 12);
    EXPECT_TRUE(vt::test::MatchesGolden(*rc, "metafile_classic_records"));
}

TEST(MetafileRecords, DamagedLengthsAreBoundedByTheRecord)
{
    // Each record claims more than it holds; the red left half drawn first stays, nothing else is drawn.
    std::vector<uint32_t> hugeBitmap = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 80, 40, 120, 0x7FFFFFF0, 0, 0xCC0020, 500, 500,
                                        40, 0x4000, 0x4000, 1 | 24 << 16, 0, 0, 0, 0, 0, 0};
    std::vector<uint32_t> shortBits = {0, 0, 0, 0, 500, 0, 0, 0, 2, 1, 80, 40, 120, 8, 0, 0xCC0020, 500, 500,
                                       40, 0x4000, 0x4000, 1 | 24 << 16, 0, 0, 0, 0, 0, 0, 0, 0};
    std::vector<uint32_t> regionCount = {0, 0, 0, 0, 48, 0x80000004, 32, 1, 0x0FFFFFFF, 0, 0, 0, 0, 0, 500, 0, 1000, 500};
    std::vector<uint32_t> textCount = TextRecord(500, 250, 0, {0, 0, 0, 0}, {});
    textCount[9] = 0x40000000;
    std::vector<uint32_t> dxOffset = TextRecord(500, 250, 0, {0, 0, 0, 0}, {});
    dxOffset[16] = 0xFFFFFFF0;
    const std::vector<std::pair<uint32_t, std::vector<uint32_t>>> records = {
        {81, hugeBitmap}, {81, shortBits}, {71, regionCount}, {84, textCount}};
    for (const auto& [type, words] : records) {
        EmfBuilder emf;
        SelectSolid(emf, 1, kRedRef);
        emf.Record(43, {0, 0, 500, 500});
        emf.RecordWords(82, FontRecord(3, 0));
        emf.Record(37, {3});
        emf.RecordWords(type, words);
        CMetafile metafile;
        ASSERT_TRUE(metafile.Load(emf.Bytes()));
        auto rc = PlayMetafile(metafile);
        EXPECT_EQ(Ink(*rc).right, 49) << "record " << type << " drew beyond the red half";
    }
    // Spacings that lie outside the record are ignored: the text still draws, unspaced.
    EmfBuilder emf;
    emf.RecordWords(82, FontRecord(3, 0));
    emf.Record(37, {3});
    emf.RecordWords(84, dxOffset);
    CMetafile metafile;
    ASSERT_TRUE(metafile.Load(emf.Bytes()));
    auto rc = PlayMetafile(metafile);
    EXPECT_GT(Ink(*rc).Width(), 35) << "four letters side by side";
}

TEST(MetafileRecords, CharactersTextCannotShowLeaveTheRestOfThePictureDrawn)
{
    // A run with one character that text output refuses, then a red right half.
    for (const uint32_t bad : {0xD800u, 0xDFFFu, 0xFFFFu, 0xFDD0u}) {
        EmfBuilder emf;
        emf.RecordWords(82, FontRecord(3, 0));
        emf.Record(37, {3});
        std::vector<uint32_t> text = TextRecord(100, 100, 0, {0, 0, 0, 0}, {});
        text[17] = bad | 'H' << 16;
        emf.RecordWords(84, text);
        SelectSolid(emf, 1, kRedRef);
        emf.Record(43, {500, 0, 1000, 500});
        CMetafile metafile;
        ASSERT_TRUE(metafile.Load(emf.Bytes()));
        auto rc = PlayMetafile(metafile);
        EXPECT_EQ(rc->GetPixel(75, 25), kRed) << std::hex << bad;
        EXPECT_LT(Ink(*rc).left, 20) << "the run itself is drawn, " << std::hex << bad;
    }
}

TEST(MetafileRecords, MappingsFarBeyondThePictureStayDrawable)
{
    // One logical unit stretched over two billion pixels: the clip and the
    // shapes reach far past any device, and what shows of them is still drawn.
    for (const uint32_t clipType : {30u, 67u}) {
        EmfBuilder emf;
        emf.Record(17, {8});
        emf.Record(9, {1, 1});
        emf.Record(11, {0x7FFFFFFF, 0x7FFFFFFF});
        if (clipType == 30) {
            emf.Record(30, {0, 0, 1, 1});
        } else {
            emf.Record(59, {});
            emf.Record(42, {uint32_t(-1), uint32_t(-1), 1, 1});
            emf.Record(60, {});
            emf.Record(67, {5});
        }
        SelectSolid(emf, 1, kRedRef);
        emf.Record(95, {2, 0, 0, 0, 0, 0x10000, 0x7FFFFFFF, 0, kBlueRef, 0}); // a pen wider than any device
        emf.Record(37, {2});
        emf.Record(43, {0, 0, 1, 1});
        ExpectPixels(emf.Bytes(), {{1, 1, kBlue}, {50, 25, kBlue}}, std::to_string(clipType));
    }
}
