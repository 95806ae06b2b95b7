#include "support/golden/GoldenImage.h"

#include "platform/geometry/O2DLtBase.h"
#include "platform/geometry/O2DPolyCurve.h"
#include "platform/graphics/CAlphaBitmapRC.h"
#include "platform/graphics/CColourMapper.h"
#include "platform/graphics/CColourReplaceVisitor.h"
#include "platform/graphics/CFillConical.h"
#include "platform/graphics/CFillEllipse.h"
#include "platform/graphics/CFillLinear.h"
#include "platform/graphics/CFillNone.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CGDIFont.h"
#include "platform/graphics/CLineStyleDashed.h"
#include "platform/graphics/CLineStyleSolid.h"
#include "platform/graphics/CMonoColour.h"
#include "platform/graphics/CPdfRC.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/graphics/CRenderSessions.h"
#include "platform/graphics/CTransparencyFlat.h"
#include "platform/graphics/CTransparencyLinear.h"

#include "support/TempDir.h"

#include <cairo-ft.h>
#include <gtest/gtest.h>

#include <stdexcept>

using namespace OrvelGDI;
using vt::test::MatchesGolden;

namespace {

constexpr COLORREF kRcRed = MakeRGB(255, 0, 0);
constexpr COLORREF kRcBlue = MakeRGB(0, 0, 255);
constexpr COLORREF kRcGreen = MakeRGB(0, 160, 0);

// A picture on which one pixel is 1000 document units.
std::unique_ptr<CAlphaBitmapRC> MakeContextRC(int w = 120, int h = 80)
{
    return vt::test::MakeWhiteRC(w, h);
}

template <class Gradient>
Gradient TwoColours(COLORREF a, COLORREF b)
{
    Gradient g;
    g.Add(CColourIntPair(CRGBColour(a), 0));
    g.Add(CColourIntPair(CRGBColour(b), CColourIntPair::kEnd));
    return g;
}

} // namespace

TEST(RenderContext, DrawsEveryFillKind)
{
    auto rc = MakeContextRC();
    rc->PushPen(CGDIPen(CFillSolid(CRGBColour(0)), nullptr, CLineStyleDashed(2000, {200, 100})));
    rc->PushBrush(CGDIBrush(CFillSolid(CRGBColour(kRcRed))));
    rc->Rectangle(5000, 5000, 35000, 35000);
    rc->PopBrush();

    auto linear = TwoColours<CFillLinear>(kRcBlue, kRcGreen);
    linear.SetControls({45000, 0}, {75000, 0});
    rc->PushBrush(CGDIBrush(linear));
    rc->Ellipse(45000, 5000, 75000, 35000);
    rc->PopBrush();
    rc->PopPen();

    auto ellipse = TwoColours<CFillEllipse>(MakeRGB(255, 255, 0), kRcBlue);
    ellipse.SetControls({100000, 20000}, {115000, 20000}, {100000, 5000});
    rc->PushBrush(CGDIBrush(ellipse));
    const O2DDblPoint triangle[] = {{85000, 35000}, {100000, 5000}, {115000, 35000}};
    const size_t count = 3;
    rc->PolyPolygon(triangle, &count, 1);
    rc->PopBrush();

    auto conical = TwoColours<CFillConical>(kRcRed, kRcBlue);
    conical.SetControls({30000, 60000}, {45000, 60000});
    rc->PushBrush(CGDIBrush(conical));
    rc->Rectangle(10000, 42000, 50000, 78000);
    rc->PopBrush();

    // An open Bezier stroked with a round-ended solid line.
    CLineStyleSolid thick(4000);
    thick.SetCap(LineCap::Round);
    rc->PushPen(CGDIPen(CFillSolid(CRGBColour(kRcGreen)), nullptr, thick));
    const O2DDblPoint curve[] = {{60000, 70000}, {70000, 40000}, {90000, 90000}, {110000, 50000}};
    const size_t curveCount = 4;
    const bool open = false;
    rc->PolyCurve(curve, &curveCount, &open, 1);
    rc->PopPen();

    EXPECT_EQ(rc->GetPixel(20, 20), 0xFFFF0000u); // solid red inside the rectangle
    EXPECT_EQ(rc->GetPushDepth(), 0u);
    EXPECT_TRUE(MatchesGolden(*rc, "fills"));
}

TEST(RenderContext, PushesApplyUntilTheirPop)
{
    auto rc = MakeContextRC();
    const CGDIBrush red{CFillSolid(CRGBColour(kRcRed))};
    rc->PushBrush(red);

    // World transform: the same rectangle lands 40 pixels to the right.
    rc->PushWorldTransform(O2DLtBase(1, 0, 40000, 0, 1, 0));
    rc->Rectangle(0, 0, 10000, 10000);
    rc->PopWorldTransform();
    EXPECT_EQ(rc->GetPixel(45, 5), 0xFFFF0000u);
    EXPECT_EQ(rc->GetPixel(5, 5), 0xFFFFFFFFu);

    // Clip: only the clipped half of the rectangle is drawn.
    rc->PushClipRect(0, 20000, 5000, 30000);
    rc->Rectangle(0, 20000, 10000, 30000);
    rc->PopClipArea();
    EXPECT_EQ(rc->GetPixel(2, 25), 0xFFFF0000u);
    EXPECT_EQ(rc->GetPixel(8, 25), 0xFFFFFFFFu);
    rc->Rectangle(20000, 20000, 30000, 30000); // the clip is gone
    EXPECT_EQ(rc->GetPixel(28, 25), 0xFFFF0000u);

    // Colour mapper: red draws blue while it is pushed.
    CColourMapper mapper;
    mapper.Add(CRGBColour(kRcRed), CRGBColour(kRcBlue));
    rc->PushColourMapper(mapper);
    rc->Rectangle(40000, 20000, 50000, 30000);
    rc->PopColourMapper();
    rc->Rectangle(60000, 20000, 70000, 30000);
    EXPECT_EQ(rc->GetPixel(45, 25), 0xFF0000FFu);
    EXPECT_EQ(rc->GetPixel(65, 25), 0xFFFF0000u);

    // Recolour and shade.
    rc->PushRecolour(CRGBColour(kRcGreen));
    rc->Rectangle(80000, 20000, 90000, 30000);
    rc->PopRecolour();
    rc->PushShade(-100);
    rc->Rectangle(100000, 20000, 110000, 30000);
    rc->PopShade();
    EXPECT_EQ(rc->GetPixel(85, 25), 0xFF00A000u);
    EXPECT_EQ(rc->GetPixel(105, 25), 0xFF000000u);

    // Flat transparency: half-opaque red over white.
    rc->PushTransparency(CTransparencyFlat(128));
    rc->Rectangle(0, 40000, 10000, 50000);
    rc->PopTransparency();
    EXPECT_EQ(rc->GetPixel(5, 45), 0xFFFF7F7Fu);

    // A graded transparency fades the drawing from opaque to invisible.
    CTransparencyLinear fade;
    fade.Add(CColourIntPair(CMonoColour(255), 0));
    fade.Add(CColourIntPair(CMonoColour(0), CColourIntPair::kEnd));
    fade.SetControls({20000, 0}, {60000, 0});
    rc->PushTransparency(fade);
    rc->Rectangle(20000, 40000, 60000, 50000);
    rc->PopTransparency();
    // Pixel centres at 20.5 and 59.5: opacities 1 - 0.5/40 and 0.5/40.
    EXPECT_NEAR((rc->GetPixel(20, 45) >> 8) & 0xFF, 3, 1);
    EXPECT_NEAR((rc->GetPixel(59, 45) >> 8) & 0xFF, 252, 1);

    rc->PopBrush();
    rc->Rectangle(0, 60000, 10000, 70000); // no brush, no pen: nothing
    EXPECT_EQ(rc->GetPixel(5, 65), 0xFFFFFFFFu);
    EXPECT_EQ(rc->GetPushDepth(), 0u);
}

TEST(RenderContext, BrushTransparencyAndFeatheredClip)
{
    auto rc = MakeContextRC();
    CTransparencyFlat half(128);
    rc->PushBrush(CGDIBrush(CFillSolid(CRGBColour(kRcBlue)), &half));
    rc->Rectangle(5000, 5000, 55000, 35000);
    rc->PopBrush();
    EXPECT_EQ(rc->GetPixel(30, 20), 0xFF7F7FFFu);

    rc->PushClipRect(65000, 10000, 110000, 70000, 8000);
    rc->PushBrush(CGDIBrush(CFillSolid(CRGBColour(kRcRed))));
    rc->Rectangle(60000, 0, 120000, 80000);
    rc->PopBrush();
    rc->PopClipArea();
    EXPECT_EQ(rc->GetPixel(88, 40), 0xFFFF0000u); // well inside: full strength
    EXPECT_GT((rc->GetPixel(88, 1) >> 8) & 0xFF, 0xF0u); // nine pixels outside: next to nothing
    const uint32_t edge = rc->GetPixel(65, 40);   // on the edge: half way
    EXPECT_GT(edge & 0xFF, 0x60u);
    EXPECT_LT(edge & 0xFF, 0xA0u);
    EXPECT_TRUE(MatchesGolden(*rc, "feather"));
}

TEST(RenderContext, PopsOutOfOrderOrWithoutPushThrow)
{
    auto rc = MakeContextRC(10, 10);
    EXPECT_THROW(rc->PopBrush(), std::logic_error);
    EXPECT_THROW(rc->PopPen(), std::logic_error);
    EXPECT_THROW(rc->PopWorldTransform(), std::logic_error);
    EXPECT_THROW(rc->PopClipArea(), std::logic_error);
    EXPECT_THROW(rc->PopTransparency(), std::logic_error);
    EXPECT_THROW(rc->PopColourMapper(), std::logic_error);
    rc->PushTransparency(CTransparencyFlat(10));
    rc->PushClipRect(0, 0, 5000, 5000);
    EXPECT_THROW(rc->PopTransparency(), std::logic_error); // the clip is innermost
    rc->PopClipArea();
    rc->PopTransparency();
    EXPECT_EQ(rc->GetPushDepth(), 0u);
}

TEST(RenderContext, ModesFlagsAbortAndPixelSize)
{
    auto rc = MakeContextRC(10, 10);
    EXPECT_EQ(rc->GetDrawMode(), 0);
    rc->SetDrawMode(6);
    EXPECT_EQ(rc->GetDrawMode(), 6);
    rc->SetRCFlag(kRCSmoothText | kRCDirectOutput);
    EXPECT_TRUE(rc->GetRCFlag(kRCSmoothText));
    rc->SetRCFlag(kRCDirectOutput, false);
    EXPECT_FALSE(rc->GetRCFlag(kRCDirectOutput));
    EXPECT_TRUE(rc->GetRCFlag(kRCSmoothText));

    EXPECT_DOUBLE_EQ(rc->OneLogicalPixel(), 1000);
    rc->PushWorldTransform(O2DLtBase(4, 0, 0, 0, 4, 0));
    EXPECT_DOUBLE_EQ(rc->OneLogicalPixel(), 250);
    rc->PopWorldTransform();

    rc->PushBrush(CGDIBrush(CRGBColour(0)));
    rc->AbortDraw();
    rc->Rectangle(0, 0, 10000, 10000);
    EXPECT_EQ(rc->GetPixel(5, 5), 0xFFFFFFFFu);
}

TEST(RenderContext, DrawsShapedGlyphRuns)
{
    const CGDIFont font(L"DejaVu Sans", 30000);
    ASSERT_NE(font.GetFace(), nullptr);
    ASSERT_NE(font.GetFilePath().find("DejaVuSans"), std::string::npos) << font.GetFilePath();

    // Glyph ids of "Ab" in the face, as a shaper would hand them over.
    cairo_scaled_font_t* probe = nullptr;
    {
        cairo_matrix_t size, identity;
        cairo_matrix_init_scale(&size, 30000, 30000);
        cairo_matrix_init_identity(&identity);
        cairo_font_options_t* opts = cairo_font_options_create();
        probe = cairo_scaled_font_create(font.GetFace(), &size, &identity, opts);
        cairo_font_options_destroy(opts);
    }
    FT_Face face = cairo_ft_scaled_font_lock_face(probe);
    const uint32_t glyphs[] = {FT_Get_Char_Index(face, 'A'), FT_Get_Char_Index(face, 'b')};
    cairo_ft_scaled_font_unlock_face(probe);
    cairo_scaled_font_destroy(probe);
    ASSERT_NE(glyphs[0], 0u);

    auto rc = MakeContextRC(80, 40);
    rc->SetRCFlag(kRCSmoothText);
    rc->PushBrush(CGDIBrush(CFillSolid(CRGBColour(kRcBlue))));
    const double advances[] = {21000, 19000};
    rc->TextOutW(font, {5000, 30000}, glyphs, advances, 2);
    auto gradient = TwoColours<CFillLinear>(kRcRed, kRcGreen);
    gradient.SetControls({45000, 0}, {75000, 0});
    rc->PopBrush();
    rc->PushBrush(CGDIBrush(gradient));
    rc->TextOutW(font, {45000, 30000}, glyphs, advances, 2);
    rc->PopBrush();
    EXPECT_TRUE(MatchesGolden(*rc, "text"));
}

TEST(AlphaBitmapRC, StartsTransparentAndRejectsBadSizes)
{
    CAlphaBitmapRC rc(4, 3);
    EXPECT_EQ(rc.GetPixel(0, 0), 0u);
    EXPECT_EQ(rc.GetPixel(-1, 0), 0u);
    EXPECT_EQ(rc.GetPixel(4, 0), 0u);
    rc.PushBrush(CGDIBrush(CRGBColour(kRcRed), 255));
    CTransparencyFlat quarter(64);
    rc.PushTransparency(quarter);
    rc.Rectangle(0, 0, 4, 3);
    rc.PopTransparency();
    EXPECT_EQ(rc.GetPixel(1, 1) >> 24, 64u);
    EXPECT_EQ(rc.GetPixel(1, 1) & 0xFFFFFF, 0xFF0000u);

    for (auto [w, h] : {std::pair{0, 10}, {10, -1}, {40000, 10}, {30000, 30000}})
        EXPECT_THROW(CAlphaBitmapRC(w, h), std::invalid_argument) << w << "x" << h;
}

TEST(RenderContext, DrawsBitmapsScaledIntoRectangles)
{
    // 2 x 1 picture: opaque red, then half-transparent blue (premultiplied).
    const uint32_t pixels[2] = {0xFFFF0000u, 0x80000080u};
    auto rc = MakeContextRC(40, 20);
    rc->DrawBitmap(reinterpret_cast<const uint8_t*>(pixels), 2, 1, 8, 0, 0, 40000, 20000);
    EXPECT_EQ(rc->GetPixel(5, 10), 0xFFFF0000u);
    EXPECT_EQ(rc->GetPixel(35, 10), 0xFF7F7FFFu);
}

TEST(PdfRC, WritesPagesAndReportsBadPaths)
{
    vt::test::TempDir dir;
    const auto path = dir / "out.pdf";
    {
        CPdfRC pdf(path, 200, 100);
        // Pages for print ask pictures for full quality; screens for screen quality.
        EXPECT_EQ(pdf.GetTextQuality(), CRenderContext::kFullQuality);
        EXPECT_EQ(MakeContextRC()->GetTextQuality(), CRenderContext::kScreenQuality);
        pdf.SetViewTransform(O2DLtBase(72.0 / 72000, 0, 0, 0, 72.0 / 72000, 0));
        pdf.PushBrush(CGDIBrush(TwoColours<CFillLinear>(kRcRed, kRcBlue)));
        pdf.Rectangle(0, 0, 100000, 50000);
        pdf.NextPage(300, 300);
        const uint32_t px = 0xFF00FF00u;
        pdf.DrawBitmap(reinterpret_cast<const uint8_t*>(&px), 1, 1, 4, 0, 0, 72000, 72000);
        pdf.PopBrush();
        // Plain text stays text: the page carries a font, not only outlines.
        const CGDIFont font(L"DejaVu Sans", 12000);
        const uint32_t glyph = 36; // any glyph of the face
        const double advance = 10000;
        pdf.PushBrush(CGDIBrush(CRGBColour(0)));
        pdf.TextOutW(font, {10000, 50000}, &glyph, &advance, 1);
        pdf.PopBrush();
        EXPECT_TRUE(pdf.Close());
    }
    const std::string bytes = vt::test::ReadFileBytes(path);
    ASSERT_GT(bytes.size(), 100u);
    EXPECT_EQ(bytes.substr(0, 5), "%PDF-");
    EXPECT_NE(bytes.find("/Count 2"), std::string::npos);
    EXPECT_NE(bytes.find("/MediaBox [ 0 0 300 300 ]"), std::string::npos);
    EXPECT_NE(bytes.find("/FontFile"), std::string::npos);

    EXPECT_THROW(CPdfRC(dir / "missing" / "out.pdf", 100, 100), std::runtime_error);
    EXPECT_THROW(CPdfRC(dir / "x.pdf", 0, 100), std::invalid_argument);
}

TEST(RenderContext, PolyCurvesClipsAndSessions)
{
    auto rc = MakeContextRC(60, 40);
    O2DPolyCurve ring;
    ring.AddEllipse(CRect(0, 0, 40000, 40000));
    ring.AddEllipse(CRect(10000, 10000, 30000, 30000)); // the hole, by alternate filling
    {
        CBrushSession brush(*rc, CGDIBrush(CRGBColour(kRcRed)));
        CPenSession pen(*rc, CGDIPen(CRGBColour(kRcBlue), 3000));
        CTransformSession move(*rc, O2DLtBase(1, 0, 10000, 0, 1, 0));
        rc->PolyCurve(ring);
        EXPECT_EQ(rc->GetPushDepth(), 3u);
    }
    EXPECT_EQ(rc->GetPushDepth(), 0u);
    EXPECT_EQ(rc->GetPixel(14, 20), 0xFFFF0000u); // in the ring
    EXPECT_EQ(rc->GetPixel(30, 20), 0xFFFFFFFFu); // in the hole
    EXPECT_EQ(rc->GetPixel(30, 0), 0xFF0000FFu);  // on the outline

    // Clipped to a triangle given as a curve.
    O2DPolyCurve triangle;
    O2DCurve& t = triangle.AddNew();
    t.StartCurve(CPoint(0, 40000));
    t.AddLine(CPoint(60000, 40000));
    t.AddLine(CPoint(60000, 0));
    t.AddClose();
    rc->Clear(0xFFFFFFFF);
    rc->PushClipArea(triangle);
    rc->PushBrush(CGDIBrush(CRGBColour(kRcGreen)));
    rc->Rectangle(0, 0, 60000, 40000);
    rc->PopBrush();
    rc->PopClipArea();
    EXPECT_EQ(rc->GetPixel(55, 35), 0xFF00A000u);
    EXPECT_EQ(rc->GetPixel(5, 5), 0xFFFFFFFFu);
}

TEST(RenderContext, MapperAndRecolourReachBitmaps)
{
    // Opaque red, then half-transparent pure blue (premultiplied 0x80000080).
    const uint32_t pixels[2] = {0xFFFF0000u, 0x80000080u};
    auto rc = MakeContextRC(40, 30);
    CColourMapper mapper;
    mapper.Add(CRGBColour(kRcRed), CRGBColour(kRcGreen));
    rc->PushColourMapper(mapper);
    rc->DrawBitmap(reinterpret_cast<const uint8_t*>(pixels), 2, 1, 8, 0, 0, 40000, 10000);
    rc->PopColourMapper();
    EXPECT_EQ(rc->GetPixel(5, 5), 0xFF00A000u);
    EXPECT_EQ(rc->GetPixel(35, 5), 0xFF7F7FFFu); // blue is not mapped

    rc->PushRecolour(CRGBColour(0));
    rc->DrawBitmap(reinterpret_cast<const uint8_t*>(pixels), 2, 1, 8, 0, 20000, 40000, 30000);
    rc->PopRecolour();
    EXPECT_EQ(rc->GetPixel(5, 25), 0xFF000000u);
    EXPECT_EQ(rc->GetPixel(35, 25), 0xFF7F7F7Fu); // the shape keeps its alpha
}

TEST(ColourReplaceVisitor, ReplacesMatchesKeepingTheirTint)
{
    struct RedToBlue : CColourReplaceVisitor {
        CRGBColour from{kRcRed}, to{kRcBlue, L"Blue"};
        const CColour* FindReplacement(const CColour& c) const override
        {
            return c.GetUntintedRGB() == from.GetUntintedRGB() ? &to : nullptr;
        }
    } visitor;
    CFillLinear fill;
    fill.Add(CColourIntPair(CRGBColour(kRcRed, L"", 30), 0));
    fill.Add(CColourIntPair(CRGBColour(kRcGreen), 10000));
    fill.Accept(visitor);
    EXPECT_EQ(fill.GetAt(0).GetColour().GetColourName(), L"Blue");
    EXPECT_EQ(fill.GetAt(0).GetColour().GetTint(), 30);
    EXPECT_EQ(fill.GetAt(1).GetColour().GetUntintedRGB(), kRcGreen);
    EXPECT_EQ(fill.GetAt(0).GetColour().GetUntintedRGB(), kRcBlue);
}

TEST(RenderContext, DeviceConversions)
{
    auto rc = MakeContextRC(10, 10);
    rc->PushWorldTransform(O2DLtBase(0, -1, 0, 1, 0, 0)); // a quarter turn
    O2DDblPoint p(2000, 3000);
    rc->LPtoDP(p);
    EXPECT_NEAR(p.x, -3, 1e-9);
    EXPECT_NEAR(p.y, 2, 1e-9);
    rc->DPtoLP(p);
    EXPECT_NEAR(p.x, 2000, 1e-6);
    EXPECT_NEAR(p.y, 3000, 1e-6);
    O2DDblRect r(0, 0, 4000, 1000);
    rc->LPtoDP(r);
    EXPECT_NEAR(r.left, -1, 1e-9);
    EXPECT_NEAR(r.right, 0, 1e-9);
    EXPECT_NEAR(r.bottom, 4, 1e-9);
    rc->PopWorldTransform();
    O2DDblPoint q(1234, 5999);
    rc->DeviceAlign(q);
    EXPECT_NEAR(q.x, 1500, 1e-6);
    EXPECT_NEAR(q.y, 5500, 1e-6);

    // A new view keeps the world transforms pushed under the old one.
    rc->PushWorldTransform(O2DLtBase(1, 0, 5000, 0, 1, 0));
    rc->SetViewTransform(O2DLtBase(0.002, 0, 1, 0, 0.002, 0));
    O2DDblPoint o(0, 0);
    rc->LPtoDP(o);
    EXPECT_NEAR(o.x, 11, 1e-9); // (0 + 5000) * 0.002 + 1
    rc->PopWorldTransform();
    EXPECT_DOUBLE_EQ(rc->OneLogicalPixel(), 500);
}

TEST(RenderContext, TransparenciesAreNotColours)
{
    auto rc = MakeContextRC(30, 10);
    // A recolour or mapper changes the colours drawn, never the opacities.
    CTransparencyLinear fade;
    fade.Add(CColourIntPair(CMonoColour(255), 0));
    fade.Add(CColourIntPair(CMonoColour(255), CColourIntPair::kEnd));
    rc->PushRecolour(CRGBColour(0)); // black would read as fully transparent
    rc->PushBrush(CGDIBrush(CFillSolid(CRGBColour(kRcRed)), &fade));
    rc->Rectangle(0, 0, 10000, 10000);
    rc->PopBrush();
    rc->PopRecolour();
    EXPECT_EQ(rc->GetPixel(5, 5), 0xFF000000u);

    // A transparency that cannot draw (no keys) hides nothing.
    CTransparencyLinear empty;
    rc->PushBrush(CGDIBrush(CFillSolid(CRGBColour(kRcRed)), &empty));
    rc->Rectangle(10000, 0, 20000, 10000);
    rc->PopBrush();
    rc->PushBrush(CGDIBrush(CFillSolid(CRGBColour(kRcBlue))));
    rc->PushTransparency(empty);
    rc->Rectangle(20000, 0, 30000, 10000);
    rc->PopTransparency();
    rc->PopBrush();
    EXPECT_EQ(rc->GetPixel(15, 5), 0xFFFF0000u);
    EXPECT_EQ(rc->GetPixel(25, 5), 0xFF0000FFu);
}
