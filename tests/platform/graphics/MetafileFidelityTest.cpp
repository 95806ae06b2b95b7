// Metafile pictures as other players show them: text in the character set of
// its font, symbol fonts, dithered grey brushes, pictures that name no frame.

#include "platform/graphics/CMetafile.h"
#include "platform/graphics/MetafileText.h"
#include "platform/graphics/SymbolFontMap.h"

#include "MetafileBuilders.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace OrvelGDI;
using namespace vt::test;

TEST(MetafileText, EightBitTextDecodesByTheFontsCharacterSet)
{
    struct Case {
        const char* what;
        uint8_t charset;
        std::string bytes;
        std::wstring text;
    } cases[] = {
        {"Japanese", 128, "\x93\xfa\x96\x7b", L"日本"},
        {"simplified Chinese", 134, "\xd6\xd0\xce\xc4", L"中文"},
        {"traditional Chinese", 136, "\xa4\xa4\xa4\xe5", L"中文"},
        {"Korean", 129, "\xc7\xd1\xb1\xdb", L"한글"},
        {"Cyrillic", 204, "\xcf\xf0\xe8", L"При"},
        {"Greek", 161, "\xc1\xe2", L"Αβ"},
        {"Western, with the euro sign", 0, "a\x80", L"a€"},
        {"the symbol set keeps its codes", MetafileText::kSymbol, "a\xb4", L"a\u00b4"},
        {"a lead byte without its trail byte", 128, "A\x93", L"A\uFFFD"},
    };
    for (const Case& c : cases) {
        std::vector<double> none;
        EXPECT_EQ(MetafileText::Decode(c.bytes, c.charset, none), c.text) << c.what;
        EXPECT_TRUE(none.empty()) << c.what;
    }
    // One spacing a byte becomes one a character: a double-byte one takes both.
    std::vector<double> dx = {5, 5, 7, 3, 2};
    EXPECT_EQ(MetafileText::Decode("\x93\xfa\x96\x7b" "A", 128, dx), L"日本A");
    EXPECT_EQ(dx, (std::vector<double>{10, 10, 2}));
}

TEST(MetafileText, SymbolFontsShowTheirPictures)
{
    struct Case {
        const wchar_t* face;
        std::wstring codes, shown;
    } cases[] = {
        {L"Symbol", L"abp", L"αβπ"},
        {L"symbol", L"\uF061\uF0A5", L"α∞"},
        {L"Wingdings", L"J\uF04C", L"\u263A\u2639"},
        {L"Wingdings 2", L"\u00F8", std::wstring(1, wchar_t(SymbolFontTables::kWingdings2[0xF8 - 32]))},
        {L"Wingdings 3", L"\u00F0", std::wstring(1, wchar_t(SymbolFontTables::kWingdings3[0xF0 - 32]))},
    };
    for (const Case& c : cases) {
        const char32_t* table = SymbolFontMap::TableOf(c.face);
        ASSERT_NE(table, nullptr);
        const std::wstring shown = SymbolFontMap::Map(table, c.codes);
        EXPECT_EQ(shown, c.shown);
        for (wchar_t ch : shown)
            EXPECT_TRUE(ch < 0xE000 || ch > 0xF8FF) << "no private-use code is left";
    }
    EXPECT_EQ(SymbolFontMap::TableOf(L"Arial"), nullptr);
    // Codes without a picture, and letters outside the 8-bit range, stay.
    EXPECT_EQ(SymbolFontMap::Map(SymbolFontMap::TableOf(L"Symbol"), L"\u0100\u20AC"), L"\u0100\u20AC");
}

namespace {

// Rectangle from (l, t) to (r, b): bottom, right, top, left.
void Rect(WmfBuilder& wmf, int16_t l, int16_t t, int16_t r, int16_t b)
{
    wmf.Record(0x041B, {uint16_t(b), uint16_t(r), uint16_t(t), uint16_t(l)});
}

// An 8 x 8 black-and-white picture brush whose rows are given, selected, with no pen.
void PatternBrush(WmfBuilder& wmf, const std::vector<uint8_t>& rows)
{
    std::vector<uint16_t> words = {5, 0}; // picture style, colours in the palette
    const std::vector<uint32_t> head = {40, 8, 8, 1 | 1 << 16, 0, 32, 0, 0, 2, 0, 0, 0xFFFFFF};
    for (uint32_t w : head)
        words.insert(words.end(), {uint16_t(w), uint16_t(w >> 16)});
    for (uint8_t row : rows) // rows from the bottom, each padded to four bytes
        words.insert(words.end(), {row, 0});
    wmf.Record(0x0142, words);
    wmf.Record(0x012D, {0});
    wmf.Record(0x02FA, {5, 0, 0, 0, 0});
    wmf.Record(0x012D, {1});
}

uint8_t Grey(CAlphaBitmapRC& rc, int x, int y) { return uint8_t(rc.GetPixel(x, y) & 0xFF); }

} // namespace

// A dithered grey shows as grey however large the picture is drawn; other
// patterns keep their shape.
TEST(MetafileFidelity, DitheredGreyBrushesShowAsGrey)
{
    const std::vector<uint8_t> checkerboard = {0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA};
    const std::vector<uint8_t> stripes = {0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00};
    const auto play = [](const std::vector<uint8_t>& rows, uint16_t unitsPerInch) {
        WmfBuilder wmf(unitsPerInch);
        PatternBrush(wmf, rows);
        Rect(wmf, 0, 0, 1000, 500);
        CMetafile metafile;
        EXPECT_TRUE(metafile.Load(wmf.Bytes()));
        return PlayMetafile(metafile);
    };
    // Ten units a picture pixel: at 9,600 units an inch a brush pixel is ten picture pixels.
    const auto magnified = play(checkerboard, 9600);
    for (const auto& [x, y] : {std::pair{5, 5}, {15, 5}, {33, 21}, {94, 44}})
        EXPECT_NEAR(Grey(*magnified, x, y), 128, 2) << x << "," << y;
    const auto stripesMagnified = play(stripes, 9600);
    EXPECT_NE(Grey(*stripesMagnified, 5, 5), Grey(*stripesMagnified, 5, 15)) << "stripes stay stripes";
    // Drawn pixel for pixel, the dither is what the device shows.
    const auto actual = play(checkerboard, 960);
    EXPECT_NE(Grey(*actual, 4, 4), Grey(*actual, 5, 4));
    EXPECT_NE(Grey(*actual, 4, 4), Grey(*actual, 4, 5));
}

// A classic picture without a placeable header and without a window extent
// is framed by where it draws.
TEST(MetafileFidelity, ClassicPicturesWithoutAFrameAreSizedByWhatTheyDraw)
{
    WmfBuilder records;
    records.Record(0x02FC, {0, uint16_t(kRedRef), 0, 0});
    records.Record(0x012D, {0});
    Rect(records, 100, 50, 300, 150);
    // The builder's placeable header is left off.
    const std::string bytes = records.Bytes().substr(22);
    CMetafile metafile;
    ASSERT_TRUE(metafile.Load(bytes));
    EXPECT_EQ(metafile.GetFrame().Width(), metafile.GetFrame().Height() * 2);
    auto rc = PlayMetafile(metafile);
    for (const auto& [x, y] : {std::pair{2, 2}, {50, 25}, {97, 47}})
        EXPECT_PRED2(Near, rc->GetPixel(x, y), kRed) << x << "," << y;
    // One that draws nothing still has no frame.
    WmfBuilder empty;
    EXPECT_FALSE(CMetafile().Load(empty.Bytes().substr(22)));
}
