// Raster operations, line and fill modes, pattern brushes and mapping
// changes in the middle of both metafile formats.

#include "platform/graphics/CMetafile.h"

#include "support/golden/GoldenImage.h"
#include "MetafileBuilders.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace OrvelGDI;
using namespace vt::test;

namespace {

constexpr uint32_t kMagenta = 0xFFFF00FF;
constexpr uint16_t kNullPenStyle = 5;

// Classic records: a solid or hatched brush selected into the next slot, with no pen.
void ClassicBrush(WmfBuilder& wmf, uint16_t& slots, uint32_t colour, uint16_t style = 0, uint16_t hatch = 0)
{
    wmf.Record(0x02FC, {style, uint16_t(colour), uint16_t(colour >> 16), hatch});
    wmf.Record(0x012D, {slots++});
}

void ClassicNoPen(WmfBuilder& wmf, uint16_t& slots)
{
    wmf.Record(0x02FA, {kNullPenStyle, 0, 0, 0, 0});
    wmf.Record(0x012D, {slots++});
}

// Rectangle from (l, t) to (r, b): bottom, right, top, left.
void ClassicRect(WmfBuilder& wmf, int16_t l, int16_t t, int16_t r, int16_t b)
{
    wmf.Record(0x041B, {uint16_t(b), uint16_t(r), uint16_t(t), uint16_t(l)});
}

// A device bitmap's 10-byte header and its rows (16-bit words, low byte first).
std::vector<uint16_t> DeviceBitmap(uint16_t w, uint16_t h, uint8_t bitsPixel, const std::vector<uint8_t>& rows)
{
    const uint16_t rowBytes = uint16_t(((w * bitsPixel + 15) >> 4) << 1);
    std::vector<uint16_t> out = {0, w, h, rowBytes, uint16_t(1 | bitsPixel << 8)};
    for (size_t i = 0; i < rows.size(); i += 2)
        out.push_back(uint16_t(rows[i] | (i + 1 < rows.size() ? rows[i + 1] << 8 : 0)));
    return out;
}

std::vector<uint16_t> Halves(const std::vector<uint32_t>& words)
{
    std::vector<uint16_t> out;
    for (uint32_t w : words)
        out.insert(out.end(), {uint16_t(w), uint16_t(w >> 16)});
    return out;
}

std::vector<uint16_t> Join(std::vector<uint16_t> a, const std::vector<uint16_t>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A one-bit picture 8 x 1 of its header, a palette of black and white and the row.
std::vector<uint32_t> Dib1(uint8_t row)
{
    return {40, 8, 1, 1 | 1 << 16, 0, 4, 0, 0, 0, 0, 0, 0xFFFFFF, row};
}

} // namespace

TEST(MetafileRaster, ClassicTransfersWithDeviceBitmapsAndWithout)
{
    // Green under all; the window makes four units the frame's width, two its
    // height, so each transfer covers the left half (0..2) with a 2 x 2 picture.
    const std::vector<uint8_t> monoRows = {0x40, 0, 0x40, 0};             // 0 then 1 in each row
    const std::vector<uint8_t> rows24 = {255, 0, 0, 0, 0, 255, 255, 0, 0, 0, 0, 255}; // blue, red
    const std::vector<uint8_t> rows4 = {0xC9, 0, 0xC9, 0};                // standard blue, red
    const auto blt = [](uint32_t rop, const std::vector<uint16_t>& bitmap) { // source corner, size, destination
        return Join({uint16_t(rop), uint16_t(rop >> 16), 0, 0, 2, 2, 0, 0}, bitmap);
    };
    const auto stretch = [](uint32_t rop, const std::vector<uint16_t>& bitmap) {
        return Join({uint16_t(rop), uint16_t(rop >> 16), 2, 2, 0, 0, 2, 2, 0, 0}, bitmap);
    };
    struct Case {
        const char* what;
        uint16_t function;
        std::vector<uint16_t> words;
        uint32_t left, right;
    };
    const std::vector<Case> cases = {
        {"pattern inverting", 0x061D, {0x0049, 0x005A, 2, 2, 0, 0}, kCyan, kCyan},
        {"destination inverted", 0x061D, {0x0009, 0x0055, 2, 2, 0, 0}, kMagenta, kMagenta},
        {"two-colour bitmap in the text and background colours", 0x0922, blt(0xCC0020, DeviceBitmap(2, 2, 1, monoRows)),
         kRed, kBlue},
        {"24-bit bitmap xor-ed", 0x0B23, stretch(0x660046, DeviceBitmap(2, 2, 24, rows24)), kCyan, kYellow},
        {"16-colour bitmap", 0x0B23, stretch(0xCC0020, DeviceBitmap(2, 2, 4, rows4)), kBlue, kRed},
        {"bitmap of 8 bits refused", 0x0922, blt(0xCC0020, DeviceBitmap(2, 2, 8, {1, 2, 1, 2})), kGreen, kGreen},
        {"rows beyond the record refused", 0x0B23, stretch(0xCC0020, DeviceBitmap(2, 200, 24, rows24)), kGreen, kGreen},
        // Without a bitmap: one reserved word before the size.
        {"device-independent form without a bitmap", 0x0940, {0x0049, 0x005A, 0, 0, 0, 2, 2, 0, 0}, kCyan, kCyan},
        {"device form without a bitmap", 0x0922, {0x0009, 0x0055, 0, 0, 0, 2, 2, 0, 0}, kMagenta, kMagenta},
        {"stretched form without a bitmap", 0x0B23, {0x0042, 0x0000, 0, 0, 0, 0, 0, 2, 2, 0, 0}, kBlack, kBlack},
    };
    for (const Case& c : cases) {
        WmfBuilder wmf;
        uint16_t slots = 0;
        wmf.Record(0x020B, {0, 0});
        wmf.Record(0x020C, {2, 4});
        ClassicNoPen(wmf, slots);
        ClassicBrush(wmf, slots, kGreenRef);
        ClassicRect(wmf, 0, 0, 4, 2);
        ClassicBrush(wmf, slots, kBlueRef);
        wmf.Record(0x0209, {uint16_t(kRedRef), 0});                    // text colour
        wmf.Record(0x0201, {uint16_t(kBlueRef), uint16_t(kBlueRef >> 16)}); // background colour
        wmf.Record(c.function, c.words);
        ExpectPixels(wmf.Bytes(), {{12, 25, c.left}, {37, 25, c.right}, {75, 25, kGreen}}, c.what);
    }
}

TEST(MetafileRaster, LineAndFillModesCombineWithWhatLiesBelow)
{
    // A red rectangle over the left half of a green picture, in each mode, in both formats.
    struct Case {
        int mode;
        uint32_t colour;
    };
    const std::vector<Case> cases = {
        {1, kBlack},   {2, kBlue},  {4, kCyan},   {6, kMagenta}, {7, kYellow},
        {9, kBlack},   {10, kBlue}, {11, kGreen}, {13, kRed},    {15, kYellow},
        {16, kWhite},  {3, kGreen}, {5, kRed},    {8, kWhite},   {12, kCyan},  {14, kMagenta},
    };
    for (const Case& c : cases) {
        const std::string what = "mode " + std::to_string(c.mode);
        EmfBuilder emf;
        SelectSolid(emf, 1, kGreenRef);
        emf.Record(43, {0, 0, 1000, 500});
        emf.Record(20, {uint32_t(c.mode)});
        SelectSolid(emf, 2, kRedRef);
        emf.Record(43, {0, 0, 500, 500});
        ExpectPixels(emf.Bytes(), {{25, 25, c.colour}, {75, 25, kGreen}}, "enhanced " + what);

        WmfBuilder wmf;
        uint16_t slots = 0;
        ClassicNoPen(wmf, slots);
        ClassicBrush(wmf, slots, kGreenRef);
        ClassicRect(wmf, 0, 0, 1000, 500);
        wmf.Record(0x0104, {uint16_t(c.mode)});
        ClassicBrush(wmf, slots, kRedRef);
        ClassicRect(wmf, 0, 0, 500, 500);
        ExpectPixels(wmf.Bytes(), {{25, 25, c.colour}, {75, 25, kGreen}}, "classic " + what);
    }
}

TEST(MetafileRaster, InvertingModesReachOutlinesAndRegions)
{
    struct Case {
        const char* what;
        std::function<void(WmfBuilder&, uint16_t&)> records;
        std::vector<Probe> probes;
    };
    // A region over the left half in the next slot.
    const auto region = [](WmfBuilder& wmf, uint16_t& slots) {
        wmf.Record(0x06FF, {0, 6, 0, 0, 0, 1, 2, 0, 0, 500, 500, 2, 0, 500, 0, 500, 2});
        return slots++;
    };
    const std::vector<Case> cases = {
        {"region inverted", [&](WmfBuilder& w, uint16_t& s) { w.Record(0x012A, {region(w, s)}); },
         {{25, 25, kMagenta}, {75, 25, kGreen}}},
        {"region painted in the inverting mode",
         [&](WmfBuilder& w, uint16_t& s) {
             const uint16_t r = region(w, s);
             w.Record(0x0104, {6});
             w.Record(0x012B, {r});
         },
         {{25, 25, kMagenta}, {75, 25, kGreen}}},
        {"region filled by a brush in the xor mode",
         [&](WmfBuilder& w, uint16_t& s) {
             const uint16_t r = region(w, s);
             w.Record(0x02FC, {0, uint16_t(kRedRef), 0, 0});
             const uint16_t brush = s++;
             w.Record(0x0104, {7});
             w.Record(0x0228, {r, brush});
         },
         {{25, 25, kYellow}, {75, 25, kGreen}}},
        {"wide outline xor-ed, its inside untouched",
         [](WmfBuilder& w, uint16_t& s) {
             w.Record(0x02FA, {0, 100, 0, uint16_t(kRedRef), 0}); // a red pen 100 units wide
             w.Record(0x012D, {s++});
             w.Record(0x02FC, {1, 0, 0, 0});                      // a null brush
             w.Record(0x012D, {s++});
             w.Record(0x0104, {7});
             ClassicRect(w, 100, 100, 900, 400);
         },
         {{10, 25, kYellow}, {50, 25, kGreen}, {2, 25, kGreen}}},
    };
    for (const Case& c : cases) {
        WmfBuilder wmf;
        uint16_t slots = 0;
        ClassicNoPen(wmf, slots);
        ClassicBrush(wmf, slots, kGreenRef);
        ClassicRect(wmf, 0, 0, 1000, 500);
        c.records(wmf, slots);
        ExpectPixels(wmf.Bytes(), c.probes, c.what);
    }
}

TEST(MetafileRaster, PatternBrushesTileFromTheBrushOrigin)
{
    // Tiles are 8 pixels of the reference device across; both devices are
    // made to have one such pixel per picture pixel. Rows of a tile's DIB:
    // the first four pixels red, the next four blue.
    const std::vector<uint32_t> redBlue = Dib24(8, 1, {kRedRef, kRedRef, kRedRef, kRedRef, kBlueRef, kBlueRef,
                                                       kBlueRef, kBlueRef});
    const auto dibBrush = [](uint32_t type, uint32_t use, const std::vector<uint32_t>& dib, uint32_t headerWords) {
        std::vector<uint32_t> w = {1, use, 32, headerWords * 4, 32 + headerWords * 4,
                                   uint32_t(dib.size() - headerWords) * 4};
        w.insert(w.end(), dib.begin(), dib.end());
        return std::make_pair(type, w);
    };
    struct Case {
        const char* what;
        std::function<void(EmfBuilder&)> emf;   // null: classic only
        std::function<void(WmfBuilder&)> wmf;   // null: enhanced only
        std::vector<Probe> probes;
    };
    const std::vector<Probe> fourAndFour = {{1, 5, kRed}, {5, 5, kBlue}, {9, 5, kRed}, {13, 40, kBlue}};
    const std::vector<Case> cases = {
        {"picture brush",
         [&](EmfBuilder& e) {
             auto [type, words] = dibBrush(94, 0, redBlue, 10);
             e.RecordWords(type, words);
         },
         [&](WmfBuilder& w) { w.Record(0x0142, Join({5, 0}, Halves(redBlue))); }, fourAndFour},
        {"picture brush from a moved origin",
         [&](EmfBuilder& e) {
             e.Record(13, {2, 0});
             auto [type, words] = dibBrush(94, 0, redBlue, 10);
             e.RecordWords(type, words);
         },
         nullptr, {{1, 5, kBlue}, {3, 5, kRed}, {7, 5, kBlue}}},
        {"two-colour brush in the text and background colours",
         [&](EmfBuilder& e) {
             e.Record(24, {kGreenRef});
             e.Record(25, {kRedRef});
             auto [type, words] = dibBrush(93, 0, Dib1(0x0F), 12);
             e.RecordWords(type, words);
         },
         [](WmfBuilder& w) {
             w.Record(0x0209, {uint16_t(kGreenRef), 0});
             w.Record(0x0201, {uint16_t(kRedRef), 0});
             // A device bitmap's header, its pointer, reserved bytes, then the row.
             std::vector<uint16_t> words = {0, 8, 1, 2, 1 | 1 << 8, 0, 0};
             words.resize(words.size() + 9, 0);
             words.push_back(0x0F);
             w.Record(0x01F9, words);
         },
         {{1, 5, kGreen}, {5, 5, kRed}, {9, 40, kGreen}}},
        {"palette-index picture brush takes the text and background colours",
         [&](EmfBuilder& e) {
             e.Record(24, {kBlueRef});
             e.Record(25, {kRedRef});
             auto [type, words] = dibBrush(94, 1, Dib1(0xF0), 12);
             e.RecordWords(type, words);
         },
         [](WmfBuilder& w) {
             w.Record(0x0209, {0, uint16_t(kBlueRef >> 16)});
             w.Record(0x0201, {uint16_t(kRedRef), 0});
             // Two 16-bit palette indices between the header and the row.
             w.Record(0x0142, Join({5, 1}, Halves({40, 8, 1, 1 | 1 << 16, 0, 4, 0, 0, 0, 0, 1 << 16, 0xF0})));
         },
         {{1, 5, kRed}, {5, 5, kBlue}}},
        {"opaque horizontal hatch",
         [](EmfBuilder& e) {
             e.Record(25, {kRedRef});
             e.Record(39, {1, 2, kBlueRef, 0});
         },
         [](WmfBuilder& w) {
             w.Record(0x0201, {uint16_t(kRedRef), 0});
             w.Record(0x02FC, {2, 0, uint16_t(kBlueRef >> 16), 0});
         },
         {{3, 4, kBlue}, {3, 2, kRed}, {3, 12, kBlue}, {3, 14, kRed}}},
        {"transparent vertical hatch",
         [](EmfBuilder& e) {
             e.Record(18, {1});
             e.Record(39, {1, 2, kBlueRef, 1});
         },
         [](WmfBuilder& w) {
             w.Record(0x0102, {1});
             w.Record(0x02FC, {2, 0, uint16_t(kBlueRef >> 16), 1});
         },
         {{4, 3, kBlue}, {2, 3, kGreen}, {12, 30, kBlue}}},
        {"damaged picture brush paints nothing",
         [](EmfBuilder& e) { e.Record(94, {1, 0, 32, 40, 72, 0x7FFFFFFF, 40, 0x4000, 0x4000, 1 | 24 << 16}); },
         [](WmfBuilder& w) { w.Record(0x01F9, {0, 0x4000, 0x4000, 0x4000, 1 | 1 << 8, 0, 0}); },
         {{1, 5, kGreen}, {50, 25, kGreen}}},
    };
    for (const Case& c : cases) {
        if (c.emf) {
            EmfBuilder emf;
            SelectSolid(emf, 2, kGreenRef);
            emf.Record(43, {0, 0, 100, 50});
            c.emf(emf);
            emf.Record(37, {1});
            emf.Record(43, {0, 0, 100, 50});
            ExpectPixels(emf.Bytes(1), c.probes, std::string("enhanced ") + c.what);
        }
        if (c.wmf) {
            WmfBuilder wmf(960); // ten units a pixel of the screen, a tenth of the frame's picture
            uint16_t slots = 0;
            ClassicNoPen(wmf, slots);
            ClassicBrush(wmf, slots, kGreenRef);
            ClassicRect(wmf, 0, 0, 1000, 500);
            c.wmf(wmf);
            wmf.Record(0x012D, {slots});
            ClassicRect(wmf, 0, 0, 1000, 500);
            ExpectPixels(wmf.Bytes(), c.probes, std::string("classic ") + c.what);
        }
    }
}

TEST(MetafileRaster, PatternsTakeTheColoursAndOperationWhereUsed)
{
    // The red and blue tile inverting white through the pattern operation.
    EmfBuilder emf;
    std::vector<uint32_t> brush = {1, 0, 32, 40, 72, 24};
    const std::vector<uint32_t> dib = Dib24(8, 1, {kRedRef, kRedRef, kRedRef, kRedRef, kBlueRef, kBlueRef,
                                                   kBlueRef, kBlueRef});
    brush.insert(brush.end(), dib.begin(), dib.end());
    emf.RecordWords(94, brush);
    emf.Record(37, {1});
    emf.RecordWords(76, {0, 0, 0, 0, 0, 0, 100, 50, 0x5A0049, 0, 0, 0x3F800000, 0, 0, 0x3F800000, 0, 0, 0, 0,
                         0, 0, 0, 0, 0, 0});
    ExpectPixels(emf.Bytes(1), {{1, 5, kCyan}, {5, 5, kYellow}, {9, 45, kCyan}}, "pattern xor-ed with white");

    // A two-colour brush used twice, the text colour changed in between.
    EmfBuilder twice;
    twice.Record(37, {0x80000008});
    twice.Record(24, {kGreenRef});
    twice.Record(25, {kRedRef});
    std::vector<uint32_t> mono = {1, 0, 32, 48, 80, 4};
    const std::vector<uint32_t> bits = Dib1(0x0F);
    mono.insert(mono.end(), bits.begin(), bits.end());
    twice.RecordWords(93, mono);
    twice.Record(37, {1});
    twice.Record(43, {0, 0, 50, 50});
    twice.Record(24, {kBlueRef});
    twice.Record(43, {50, 0, 100, 50});
    ExpectPixels(twice.Bytes(1), {{1, 5, kGreen}, {5, 5, kRed}, {57, 5, kBlue}, {61, 5, kRed}},
                 "text colour where the brush is used");
}

TEST(MetafileRaster, PaletteIndexPicturesTakeTheSelectedPalette)
{
    // A 2 x 1 picture of 8-bit pixels 0 and 1 whose two palette entries are
    // indices (the first names entry `first`, the second `second`), stretched
    // over the left half.
    const auto dib = [](uint16_t first, uint16_t second) {
        return std::vector<uint32_t>{40, 2, 1, 1 | 8 << 16, 0, 4, 0, 0, 2, 0, uint32_t(first | second << 16), 0x0100};
    };
    struct Case {
        const char* what;
        bool select;                     // a palette of blue and red selected
        bool change;                     // then its second entry made green
        uint16_t first, second;
        uint32_t left, right;
    };
    const std::vector<Case> cases = {
        {"selected palette", true, false, 0, 1, kBlue, kRed},
        {"selected palette, indices swapped", true, false, 1, 0, kRed, kBlue},
        {"standard palette without a selected one", false, false, 13, 16, kRed, kBlue},
        {"index past the palette is black", true, false, 7, 1, kBlack, kRed},
        {"entry changed after selecting", true, true, 0, 1, kBlue, kGreen},
    };
    for (const Case& c : cases) {
        const std::vector<uint32_t> bitmap = dib(c.first, c.second);
        EmfBuilder emf;
        emf.Record(49, {3, 0x300 | 2 << 16, kBlueRef, kRedRef});
        if (c.select)
            emf.Record(48, {3});
        if (c.change)
            emf.Record(50, {3, 1, 2, kGreenRef, kBlueRef}); // the third entry lies past the palette
        std::vector<uint32_t> stretch = {0, 0, 0, 0, 0, 0, 0, 0, 2, 1, 80, 44, 124, 4, 1, 0xCC0020, 500, 500};
        stretch.insert(stretch.end(), bitmap.begin(), bitmap.end());
        emf.RecordWords(81, stretch);
        ExpectPixels(emf.Bytes(), {{12, 25, c.left}, {37, 25, c.right}, {75, 25, kWhite}},
                     std::string("enhanced ") + c.what);

        WmfBuilder wmf;
        wmf.Record(0x00F7, Join({0x300, 2}, Halves({kBlueRef, kRedRef})));
        if (c.select)
            wmf.Record(0x0234, {0});
        if (c.change)
            wmf.Record(0x0037, Join({1, 2}, Halves({kGreenRef, kBlueRef})));
        wmf.Record(0x0F43, Join({0x0020, 0x00CC, 1, 1, 2, 0, 0, 500, 500, 0, 0}, Halves(bitmap)));
        ExpectPixels(wmf.Bytes(), {{12, 25, c.left}, {37, 25, c.right}, {75, 25, kWhite}},
                     std::string("classic ") + c.what);
    }
}

TEST(MetafileRaster, MappingChangesHoldForTheRecordsThatFollow)
{
    struct Case {
        const char* what;
        std::function<void(EmfBuilder&)> emf;
        std::function<void(WmfBuilder&)> wmf;
        std::vector<Probe> probes; // of the red rectangle drawn last, over a blue one drawn first
    };
    const std::vector<Probe> leftHalf = {{25, 25, kRed}, {75, 25, kBlue}};
    const std::vector<Probe> rightHalf = {{25, 25, kBlue}, {75, 25, kRed}};
    const std::vector<Probe> topLeft = {{12, 12, kRed}, {12, 37, kBlue}, {37, 12, kBlue}};
    const std::vector<Probe> bottomLeft = {{25, 37, kRed}, {25, 12, kBlue}, {75, 37, kBlue}};
    // Enhanced rectangles are in device pixels (1000 x 500), classic ones in frame units (the same).
    const std::vector<Case> cases = {
        {"viewport origin moved", [](EmfBuilder& e) { e.Record(12, {500, 0}); },
         [](WmfBuilder& w) { w.Record(0x020D, {0, 500}); }, rightHalf},
        {"window origin offset", nullptr, [](WmfBuilder& w) { w.Record(0x020F, {0, uint16_t(-500)}); }, rightHalf},
        {"viewport origin offset", nullptr, [](WmfBuilder& w) { w.Record(0x0211, {0, 500}); }, rightHalf},
        {"window extent doubled", nullptr, [](WmfBuilder& w) { w.Record(0x020C, {1000, 2000}); }, topLeft},
        {"viewport extent halved", nullptr, [](WmfBuilder& w) { w.Record(0x020E, {250, 500}); }, topLeft},
        {"window extent scaled",
         [](EmfBuilder& e) {
             e.Record(17, {8});
             e.Record(9, {1000, 500});
             e.Record(11, {1000, 500});
             e.Record(32, {2, 1, 2, 1});
         },
         [](WmfBuilder& w) { w.Record(0x0410, {1, 2, 1, 2}); }, topLeft},
        {"viewport extent scaled",
         [](EmfBuilder& e) {
             e.Record(17, {8});
             e.Record(9, {1000, 500});
             e.Record(11, {1000, 500});
             e.Record(31, {1, 2, 1, 2});
         },
         [](WmfBuilder& w) { w.Record(0x0412, {2, 1, 2, 1}); }, topLeft},
        {"scale by zero refused", [](EmfBuilder& e) { e.Record(17, {8}), e.Record(31, {0, 0, 1, 0}); },
         [](WmfBuilder& w) { w.Record(0x0412, {0, 1, 1, 0}); }, leftHalf},
        {"equal units both ways",
         [](EmfBuilder& e) {
             e.Record(17, {7});
             e.Record(9, {1000, 1000});
             e.Record(11, {1000, 500});
         },
         [](WmfBuilder& w) {
             w.Record(0x0103, {7});
             w.Record(0x020C, {1000, 1000});
         },
         topLeft},
        {"tenths of a millimetre upwards", // ten device pixels a millimetre: one unit a pixel, y up from the bottom
         [](EmfBuilder& e) {
             e.Record(17, {2});
             e.Record(12, {0, 500});
             e.Record(10, {0, 250});
         },
         nullptr, bottomLeft},
        {"world transform that is not finite refused", [](EmfBuilder& e) {
             e.Record(35, {0x7FC00000, 0, 0, 0x7F800000, 0, 0});
         },
         nullptr, leftHalf},
        {"viewport grown far past any device",
         [](EmfBuilder& e) {
             e.Record(17, {8});
             for (int i = 0; i < 40; ++i)
                 e.Record(31, {1000, 1, 1000, 1});
         },
         [](WmfBuilder& w) {
             for (int i = 0; i < 40; ++i)
                 w.Record(0x0412, {1, 1000, 1, 1000});
         },
         {{25, 25, kRed}, {75, 25, kRed}}},
    };
    for (const Case& c : cases) {
        if (c.emf) {
            EmfBuilder emf;
            SelectSolid(emf, 1, kBlueRef);
            emf.Record(43, {0, 0, 1000, 500});
            c.emf(emf);
            SelectSolid(emf, 2, kRedRef);
            emf.Record(43, {0, 0, 500, 500});
            ExpectPixels(emf.Bytes(), c.probes, std::string("enhanced ") + c.what);
        }
        if (c.wmf) {
            WmfBuilder wmf;
            uint16_t slots = 0;
            ClassicNoPen(wmf, slots);
            ClassicBrush(wmf, slots, kBlueRef);
            ClassicRect(wmf, 0, 0, 1000, 500);
            c.wmf(wmf);
            ClassicBrush(wmf, slots, kRedRef);
            ClassicRect(wmf, 0, 0, 500, 500);
            ExpectPixels(wmf.Bytes(), c.probes, std::string("classic ") + c.what);
        }
    }
}

TEST(MetafileRaster, ClassicWindowOfAPlaceableFrameStretchesOntoIt)
{
    // The header frames 0..1000 x 0..500 while the records' window is 100 x 50 units.
    WmfBuilder wmf;
    uint16_t slots = 0;
    wmf.Record(0x020B, {0, 0});
    wmf.Record(0x020C, {50, 100});
    ClassicNoPen(wmf, slots);
    ClassicBrush(wmf, slots, kRedRef);
    ClassicRect(wmf, 0, 0, 50, 50);
    ExpectPixels(wmf.Bytes(), {{25, 25, kRed}, {75, 25, kWhite}}, "window onto the frame");
}

TEST(MetafileRaster, HatchesMatchTheirGolden)
{
    // The six hatches side by side in blue, the first three opaque on yellow,
    // then a band of each drawn in the xor mode over them.
    EmfBuilder emf;
    emf.Record(37, {0x80000008});
    emf.Record(25, {0x00FFFF});
    for (uint32_t hatch = 0; hatch < 6; ++hatch) {
        emf.Record(18, {hatch < 3 ? 2u : 1u});
        emf.Record(39, {1 + hatch, 2, kBlueRef, hatch});
        emf.Record(37, {1 + hatch});
        emf.Record(43, {hatch * 16 + 2, 2, hatch * 16 + 16, 30});
    }
    emf.Record(20, {7});
    emf.Record(39, {7, 2, kRedRef, 4});
    emf.Record(37, {7});
    emf.Record(43, {0, 34, 100, 48});
    CMetafile metafile;
    ASSERT_TRUE(metafile.Load(emf.Bytes(1)));
    auto rc = PlayMetafile(metafile);
    EXPECT_TRUE(MatchesGolden(*rc, "metafile_hatches"));
}
