#include "support/golden/GoldenImage.h"

#include "platform/geometry/O2DLtBase.h"
#include "platform/graphics/CAlphaBitmapRC.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CGDIFont.h"
#include "platform/graphics/CRGBColour.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <gtest/gtest.h>

using namespace OrvelGDI;
using vt::test::MatchesGolden;

namespace {

// One pixel is 1000 document units.
// Font-unit metrics read straight from the font file.
struct FileMetrics {
    double unitsPerEm = 0, ascender = 0, descender = 0, advanceX = 0;
};

FileMetrics ReadMetrics(const std::string& file, char ch)
{
    FileMetrics m;
    FT_Library lib = nullptr;
    FT_Face face = nullptr;
    if (FT_Init_FreeType(&lib) != 0)
        return m;
    if (FT_New_Face(lib, file.c_str(), 0, &face) == 0) {
        m.unitsPerEm = face->units_per_EM;
        m.ascender = face->ascender;
        m.descender = -face->descender;
        if (FT_Load_Glyph(face, FT_Get_Char_Index(face, ch), FT_LOAD_NO_SCALE) == 0)
            m.advanceX = face->glyph->advance.x;
        FT_Done_Face(face);
    }
    FT_Done_FreeType(lib);
    return m;
}

// Columns [first, last] holding any pixel darker than white; -1 when none.
std::pair<int, int> InkColumns(CAlphaBitmapRC& rc)
{
    int first = -1, last = -1;
    for (int x = 0; x < rc.GetWidth(); ++x)
        for (int y = 0; y < rc.GetHeight(); ++y)
            if ((rc.GetPixel(x, y) & 0xFFFFFF) != 0xFFFFFF) {
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
    return {first, last};
}

} // namespace

TEST(RenderContextText, MeasuresWithTheFontFilesMetricsAtAnyZoom)
{
    const CGDIFont font(L"DejaVu Sans", 12000);
    const FileMetrics file = ReadMetrics(font.GetFilePath(), 'X');
    ASSERT_GT(file.unitsPerEm, 0);
    const double scale = 12000 / file.unitsPerEm;

    for (double zoom : {0.001, 0.0137, 0.25}) {
        CAlphaBitmapRC rc(50, 50);
        rc.SetViewTransform(O2DLtBase(zoom, 0, 0, 0, zoom, 0));
        const CTextExtent xxx = rc.MeasureString(font, L"XXX");
        EXPECT_NEAR(xxx.width, 3 * file.advanceX * scale, 1) << zoom;
        EXPECT_NEAR(xxx.ascent, file.ascender * scale, 1) << zoom;
        EXPECT_NEAR(xxx.descent, file.descender * scale, 1) << zoom;
        const CTextExtent none = rc.MeasureString(font, L"");
        EXPECT_EQ(none.width, 0);
        EXPECT_EQ(none.Height(), xxx.Height());
    }
    // Width follows the size; characters beyond ASCII are measured too.
    CAlphaBitmapRC rc(10, 10);
    EXPECT_NEAR(rc.MeasureString(CGDIFont(L"DejaVu Sans", 24000), L"XXX").width,
                2 * rc.MeasureString(font, L"XXX").width, 1);
    EXPECT_GT(rc.MeasureString(font, L"\u00e9\u00e9").width, rc.MeasureString(font, L"\u00e9").width);
}

TEST(RenderContextText, DrawsABadgeWithItsNumberCentred)
{
    auto rc = vt::test::MakeWhiteRC(64, 32);
    rc->SetRCFlag(kRCSmoothText);
    const CGDIFont font(L"DejaVu Sans", 16000, true);
    const O2DDblRect badge(4000, 4000, 60000, 28000);
    rc->PushPen(CGDIPen(CRGBColour(MakeRGB(0, 0, 128)), 1000));
    rc->PushBrush(CGDIBrush(CFillSolid(CRGBColour(MakeRGB(255, 230, 120)))));
    rc->Rectangle(badge.left, badge.top, badge.right, badge.bottom);
    rc->PopBrush();
    rc->PopPen();
    rc->PushBrush(CGDIBrush(CFillSolid(CRGBColour(MakeRGB(0, 0, 128)))));
    rc->DrawStringCentred(font, badge, L"127");
    rc->PopBrush();
    EXPECT_EQ(rc->GetPushDepth(), 0u);
    // Glyph edges may shift a little between FreeType releases.
    EXPECT_TRUE(MatchesGolden(*rc, "badge", 24));
}

TEST(RenderContextText, CentresHorizontallyAndPaintsOnlyWithABrush)
{
    const CGDIFont font(L"DejaVu Sans", 30000);
    for (const wchar_t* text : {L"1", L"42", L"8888"}) {
        auto rc = vt::test::MakeWhiteRC(200, 60);
        rc->PushBrush(CGDIBrush(CFillSolid(CRGBColour(0))));
        rc->DrawStringCentred(font, O2DDblRect(0, 0, 200000, 60000), text);
        const auto [first, last] = InkColumns(*rc);
        ASSERT_GE(first, 0) << text;
        // Digits' side bearings are small and near equal: the ink sits in the middle.
        EXPECT_LE(std::abs(first - (199 - last)), 3) << text << " ink " << first << ".." << last;
    }

    // The baseline is where the origin says: nothing of "A" below it, ink just above it.
    auto rc = vt::test::MakeWhiteRC(60, 60);
    rc->PushBrush(CGDIBrush(CFillSolid(CRGBColour(0))));
    rc->DrawString(font, {10000, 40000}, L"A");
    EXPECT_EQ(rc->GetPixel(20, 42) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_NE(rc->GetPixel(12, 38) & 0xFFFFFF, 0xFFFFFFu);
    rc->PopBrush();

    // No brush, an aborted drawing or empty text draw nothing.
    auto blank = vt::test::MakeWhiteRC(60, 60);
    blank->DrawString(font, {10000, 40000}, L"A");
    blank->PushBrush(CGDIBrush(CFillSolid(CRGBColour(0))));
    blank->DrawString(font, {10000, 40000}, L"");
    blank->AbortDraw();
    blank->DrawString(font, {10000, 40000}, L"A");
    EXPECT_EQ(InkColumns(*blank).first, -1);
}

// Characters text output refuses (a lone surrogate, noncharacters) once left
// the context in an error state, so nothing later was drawn.
TEST(RenderContextText, RefusedCharactersDoNotStopLaterDrawing)
{
    const CGDIFont font(L"DejaVu Sans", 30000);
    for (const wchar_t* text : {L"A\xD800", L"A\xFFFE", L"A\xFDD0", L"A\x1FFFF"}) {
        auto rc = vt::test::MakeWhiteRC(120, 60);
        rc->PushBrush(CGDIBrush(CFillSolid(CRGBColour(0))));
        EXPECT_GT(rc->MeasureString(font, text).width, 0) << int(text[1]);
        rc->DrawString(font, {5000, 40000}, text);
        rc->DrawString(font, {80000, 40000}, L"B");
        EXPECT_GE(InkColumns(*rc).second, 80) << int(text[1]);
    }
}
