// Metafile pictures as other players show them: text in the character set of
// its font, symbol fonts, dithered grey brushes, pictures that name no frame.

#include "platform/graphics/CMetafile.h"
#include "platform/graphics/CVectorRC.h"
#include "platform/graphics/MetafileText.h"
#include "platform/graphics/SymbolFontMap.h"

#include "MetafileBuilders.h"
#include "pictures/PictureMakers.h"

#include <gtest/gtest.h>

#include <cstring>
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

// The outlines a classic picture draws for 8-bit text in a font of a character set.
O2DPolyCurve TextOutlines(uint8_t charset, const std::string& bytes, const char* face = "DejaVu Sans")
{
    WmfBuilder wmf;
    std::string font(18, '\0'); // height, width, escapement, orientation, weight, three flags, then the set
    font[0] = char(-200 & 0xFF), font[1] = char((-200 >> 8) & 0xFF);
    font[13] = char(charset);
    font += face;
    font.resize((font.size() + 2) & ~size_t(1), '\0');
    std::vector<uint16_t> words;
    for (size_t i = 0; i < font.size(); i += 2)
        words.push_back(uint16_t(uint8_t(font[i]) | uint8_t(font[i + 1]) << 8));
    wmf.Record(0x02FB, words);
    wmf.Record(0x012D, {0});
    std::vector<uint16_t> text = {uint16_t(bytes.size())};
    std::string padded = bytes + (bytes.size() % 2 ? std::string(1, '\0') : std::string());
    for (size_t i = 0; i < padded.size(); i += 2)
        text.push_back(uint16_t(uint8_t(padded[i]) | uint8_t(padded[i + 1]) << 8));
    text.insert(text.end(), {250, 100}); // y, x
    wmf.Record(0x0521, text);
    CMetafile metafile;
    EXPECT_TRUE(metafile.Load(wmf.Bytes()));
    CVectorRC rc;
    rc.DrawMetafile(metafile, 0, 0, 100000, 50000);
    return rc.GetCurves();
}

} // namespace

// The same bytes are other letters in another character set; symbol fonts
// draw the characters their codes stand for.
TEST(MetafileFidelity, TextDrawsTheCharactersOfItsFontsSet)
{
    // 0xCF: a Cyrillic capital Pe, a Latin I with diaeresis.
    const O2DPolyCurve cyrillic = TextOutlines(204, "\xcf"), latin = TextOutlines(0, "\xcf");
    ASSERT_GT(cyrillic.GetSize(), 0u);
    EXPECT_NE(cyrillic, latin);
    // 0xC4: a Cyrillic De, a Greek capital Delta.
    EXPECT_NE(TextOutlines(204, "\xc4"), TextOutlines(161, "\xc4"));
    // The symbol font's "p" is the Greek small pi, which a Greek set's 0xF0 also gives.
    EXPECT_EQ(TextOutlines(2, "p", "Symbol"), TextOutlines(161, "\xf0", "Symbol"));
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

namespace {

uint32_t Bits(float f)
{
    uint32_t u;
    std::memcpy(&u, &f, 4);
    return u;
}

// One record of the later drawing format: type, flags, then its data.
std::string PlusBytes(uint16_t type, uint16_t flags, const std::string& data)
{
    std::string s;
    const auto put = [&](uint32_t v, int bytes) { s.append(reinterpret_cast<const char*>(&v), size_t(bytes)); };
    const uint32_t padded = uint32_t((data.size() + 3) & ~size_t(3));
    put(type, 2), put(flags, 2), put(12 + padded, 4), put(uint32_t(data.size()), 4);
    return s + data + std::string(padded - data.size(), '\0');
}

std::string Words(const std::vector<uint32_t>& words)
{
    return std::string(reinterpret_cast<const char*>(words.data()), 4 * words.size());
}

// The same with 32-bit data words.
std::string Plus(uint16_t type, uint16_t flags, const std::vector<uint32_t>& data)
{
    return PlusBytes(type, flags, Words(data));
}

// A comment record carrying such records after their mark.
void PlusComment(EmfBuilder& emf, const std::string& records)
{
    std::string data = "EMF+" + records;
    std::vector<uint32_t> words = {uint32_t(data.size())};
    data.resize((data.size() + 3) & ~size_t(3), '\0');
    for (size_t i = 0; i < data.size(); i += 4) {
        uint32_t w;
        std::memcpy(&w, data.data() + i, 4);
        words.push_back(w);
    }
    emf.RecordWords(70, words);
}

} // namespace

// Files whose only drawing is in the later records show it; files that also
// carry plain records (dual files) are shown through those.
TEST(MetafileFidelity, LaterDrawingRecordsArePlayedWhereNothingElseDraws)
{
    const auto header = [](bool dual) { return Plus(0x4001, dual ? 1 : 0, {0xDBC01002, 0, 25, 25}); };
    const auto rect = [](float x, float y, float w, float h) {
        return std::vector<uint32_t>{Bits(x), Bits(y), Bits(w), Bits(h)};
    };
    const auto join = [](std::vector<uint32_t> a, const std::vector<uint32_t>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    // A red rectangle by colour, a blue pen's line, a green brush's ellipse.
    const std::string drawing =
        Plus(0x400A, 0x8000, join({0xFFFF0000, 1}, rect(0, 0, 50, 50))) +
        Plus(0x4008, 1 | 2 << 8, {0xDBC01002, 0, 0, 0, Bits(4), 0xDBC01002, 0, 0xFF0000FF}) +
        Plus(0x400D, 1, {2, Bits(55), Bits(25), Bits(95), Bits(25)}) +
        Plus(0x4008, 2 | 1 << 8, {0xDBC01002, 0, 0xFF00FF00}) + Plus(0x400E, 0, join({2}, rect(60, 30, 30, 18)));
    struct Case {
        const char* what;
        std::string records;
        std::vector<Probe> probes;
    } cases[] = {
        {"only the later records draw", header(false) + drawing,
         {{25, 25, kRed}, {75, 25, kBlue}, {75, 40, kGreen}, {75, 10, kWhite}}},
        {"a dual file draws its plain records", header(true) + drawing, {{25, 25, kWhite}, {75, 25, kWhite}}},
        {"world transform halves what follows",
         header(false) + Plus(0x402A, 0, {Bits(0.5), 0, 0, Bits(0.5), 0, 0}) +
             Plus(0x400A, 0x8000, join({0xFFFF0000, 1}, rect(0, 0, 100, 100))),
         {{25, 25, kRed}, {75, 25, kWhite}}},
    };
    for (const Case& c : cases) {
        EmfBuilder emf;
        PlusComment(emf, c.records);
        ExpectPixels(emf.Bytes(1), c.probes, c.what);
    }
}

// Clipping, translucent colours and the pen's own dashes of the later records.
TEST(MetafileFidelity, LaterRecordsClipBlendAndDash)
{
    const std::string header = Plus(0x4001, 0, {0xDBC01002, 0, 25, 25});
    const auto rect = [](float x, float y, float w, float h) {
        return std::vector<uint32_t>{Bits(x), Bits(y), Bits(w), Bits(h)};
    };
    const auto join = [](std::vector<uint32_t> a, const std::vector<uint32_t>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const auto fill = [&](uint32_t argb) { return Plus(0x400A, 0x8000, join({argb, 1}, rect(0, 0, 100, 50))); };
    // Combine modes in the flags' second byte: 0 replace, 1 intersect, 4 exclude.
    const auto clipRect = [&](int mode, float x, float w) { return Plus(0x4032, uint16_t(mode << 8), rect(x, 0, w, 50)); };
    // Path object 3: the right half as a closed figure of four points.
    const std::string rightHalf =
        Plus(0x4008, 3 | 3 << 8,
             {0xDBC01002, 4, 0, Bits(50), Bits(0), Bits(100), Bits(0), Bits(100), Bits(50), Bits(50), Bits(50),
              0x81010100}); // types: start, line, line, closing line
    // A blue pen 4 wide in its own dash style (5): dashes of 2 widths, gaps of 2 widths.
    const std::string dashedPen = Plus(0x4008, 1 | 2 << 8,
                                       {0xDBC01002, 0, 0x20 | 0x100, 0, Bits(4), 5, 2, Bits(2), Bits(2), 0xDBC01002,
                                        0, 0xFF0000FF});
    const uint32_t kPink = 0xFFFF8080;
    struct Case {
        const char* what;
        std::string records;
        std::vector<Probe> probes;
    } cases[] = {
        {"a clip rectangle replaces the clip", clipRect(0, 0, 50) + fill(kRed), {{25, 25, kRed}, {75, 25, kWhite}}},
        {"intersecting narrows it", clipRect(0, 0, 50) + clipRect(1, 25, 50) + fill(kRed),
         {{10, 25, kWhite}, {40, 25, kRed}, {60, 25, kWhite}}},
        {"excluding cuts out of the whole", clipRect(4, 0, 50) + fill(kRed), {{25, 25, kWhite}, {75, 25, kRed}}},
        {"a clip path", rightHalf + Plus(0x4033, 3, {}) + fill(kRed), {{25, 25, kWhite}, {75, 25, kRed}}},
        {"a restored state takes its clip back",
         Plus(0x4025, 0, {7}) + clipRect(0, 0, 50) + Plus(0x4026, 0, {7}) + fill(kRed),
         {{25, 25, kRed}, {75, 25, kRed}}},
        {"reset clip", clipRect(0, 0, 50) + Plus(0x4031, 0, {}) + fill(kRed), {{75, 25, kRed}}},
        {"a half-transparent brush over white", fill(0x80FF0000), {{25, 25, kPink}}},
        {"the pen's own dashes", dashedPen + Plus(0x400D, 1, {2, Bits(0), Bits(25), Bits(100), Bits(25)}),
         {{4, 25, kBlue}, {12, 25, kWhite}, {20, 25, kBlue}, {28, 25, kWhite}}},
    };
    for (const Case& c : cases) {
        EmfBuilder emf;
        PlusComment(emf, header + c.records);
        ExpectPixels(emf.Bytes(1), c.probes, c.what);
    }
}

// Pictures of the later records: raw pixels with their opacity, and picture
// files, also when their object is spread over several records.
TEST(MetafileFidelity, LaterRecordsDrawPictures)
{
    const std::string header = Plus(0x4001, 0, {0xDBC01002, 0, 25, 25});
    // Draws image object 4's two-by-two pixels (or two-by-one) onto the whole picture.
    const auto draw = [](float sourceHeight) {
        return Plus(0x401A, 4, {0, 2, Bits(0), Bits(0), Bits(2), Bits(sourceHeight), Bits(0), Bits(0), Bits(100),
                                Bits(50)});
    };
    // Straight opacity, blue first in memory: red, green / blue, half-transparent red.
    const std::string raw = Plus(0x4008, 4 | 5 << 8, {0xDBC01002, 1, 2, 2, 8, 0x0026200A, 0, 0xFFFF0000, 0xFF00FF00,
                                                       0xFF0000FF, 0x80FF0000});
    const std::string png = picturetest::MakePng(2, 1, {0, 255, 0, 0, 0, 255}, {});
    const std::string object = Words({0xDBC01002, 1, 2, 1, 0, 0, 1}) + png;
    const size_t half = object.size() / 2;
    const std::string total = Words({uint32_t(object.size())});
    const std::string split = PlusBytes(0x4008, 0x8000 | 5 << 8 | 4, total + object.substr(0, half)) +
                              PlusBytes(0x4008, 5 << 8 | 4, object.substr(half));
    struct Case {
        const char* what;
        std::string records;
        std::vector<Probe> probes;
    } cases[] = {
        {"raw pixels", raw + draw(2), {{25, 12, kRed}, {75, 12, kGreen}, {25, 37, kBlue}, {75, 37, 0xFFFF8080}}},
        {"a picture file in two parts", split + draw(1), {{25, 25, kGreen}, {75, 25, kBlue}}},
        {"a part missing draws nothing", PlusBytes(0x4008, 0x8000 | 5 << 8 | 4, total + object.substr(0, half)) + draw(1),
         {{25, 25, kWhite}}},
    };
    for (const Case& c : cases) {
        EmfBuilder emf;
        PlusComment(emf, header + c.records);
        ExpectPixels(emf.Bytes(1), c.probes, c.what);
    }
}

// Text of the later records shows in its font, colour and alignment.
TEST(MetafileFidelity, LaterTextRecordsDrawTheirStrings)
{
    const auto font = [] {
        std::vector<uint32_t> w = {0xDBC01002, Bits(16), 2, 0, 0, 11};
        const std::u16string face = u"DejaVu Sans";
        for (size_t i = 0; i < face.size(); i += 2)
            w.push_back(uint32_t(face[i]) | (i + 1 < face.size() ? uint32_t(face[i + 1]) << 16 : 0));
        return Plus(0x4008, 1 | 6 << 8, w);
    };
    // A string format aligning along the line: 0 near, 1 centre, 2 far.
    const auto format = [](uint32_t align) { return Plus(0x4008, 2 | 7 << 8, {0xDBC01002, 0, 0, align, 0}); };
    const auto text = [](uint32_t formatId) {
        return Plus(0x401C, 0x8000 | 1, {0xFF0000FF, formatId, 2, Bits(0), Bits(10), Bits(100), Bits(30),
                                         uint32_t(u'H') | uint32_t(u'H') << 16});
    };
    // Blue ink in each third of the picture's width.
    const auto thirds = [](const std::string& records) {
        EmfBuilder emf;
        PlusComment(emf, Plus(0x4001, 0, {0xDBC01002, 0, 25, 25}) + records);
        CMetafile metafile;
        EXPECT_TRUE(metafile.Load(emf.Bytes(1)));
        auto rc = PlayMetafile(metafile);
        std::vector<int> ink(3, 0);
        for (int y = 0; y < 50; ++y)
            for (int x = 0; x < 99; ++x) {
                const uint32_t p = rc->GetPixel(x, y);
                ink[size_t(x / 33)] += int(p & 0xFF) - int((p >> 16) & 0xFF) > 100;
            }
        return ink;
    };
    const std::vector<int> nearEdge = thirds(font() + format(0) + text(2));
    EXPECT_GT(nearEdge[0], 10);
    EXPECT_EQ(nearEdge[1] + nearEdge[2], 0);
    const std::vector<int> centred = thirds(font() + format(1) + text(2));
    EXPECT_GT(centred[1], 10);
    EXPECT_EQ(centred[0] + centred[2], 0);
    const std::vector<int> farEdge = thirds(font() + format(2) + text(2));
    EXPECT_GT(farEdge[2], 10);
    EXPECT_EQ(farEdge[0] + farEdge[1], 0);
    // Without a font nothing is drawn.
    const std::vector<int> none = thirds(format(0) + text(2));
    EXPECT_EQ(none[0] + none[1] + none[2], 0);
}
