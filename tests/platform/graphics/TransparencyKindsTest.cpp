#include "support/golden/GoldenImage.h"

#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CMonoColour.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/graphics/CTransparencyBitmap.h"
#include "platform/graphics/CTransparencyConical.h"
#include "platform/graphics/CTransparencyEllipse.h"
#include "platform/graphics/CTransparencyFlat.h"
#include "platform/graphics/CTransparencyLinear.h"
#include "platform/graphics/pictures/CLtBitmap.h"

#include <gtest/gtest.h>

#include <functional>

using namespace OrvelGDI;

namespace {

// Grey keys read as opacities: opaque at the start, invisible at the end.
template <class Gradient>
Gradient OpaqueToClear()
{
    Gradient g;
    g.Add(CColourIntPair(CMonoColour(255), 0));
    g.Add(CColourIntPair(CMonoColour(0), CColourIntPair::kEnd));
    return g;
}

// 8 x 8 grey opacity map in quadrants: opaque, a quarter / half, invisible.
std::shared_ptr<CLtBitmap> QuadrantMask()
{
    auto b = std::make_shared<CLtBitmap>();
    EXPECT_TRUE(b->Create(8, 8, 8, CLtBitmap::kOrderGrey));
    const uint8_t levels[4] = {255, 64, 128, 0};
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            b->GetRow(y)[x] = levels[(y / 4) * 2 + x / 4];
    return b;
}

} // namespace

// A red square pushed under each kind of transparency over a striped
// background; the square spans 8..56 x 8..40 pixels of a 64 x 48 picture.
TEST(TransparencyKinds, EachKindOverAColouredBackground)
{
    const struct {
        const char* golden;
        std::function<std::unique_ptr<CFill>()> make;
    } kinds[] = {
        {"transparency_flat", [] { return std::make_unique<CTransparencyFlat>(100); }},
        {"transparency_linear",
         [] {
             auto t = OpaqueToClear<CTransparencyLinear>();
             t.SetControls({8000, 0}, {56000, 0});
             return std::make_unique<CTransparencyLinear>(t);
         }},
        {"transparency_ellipse",
         [] {
             auto t = OpaqueToClear<CTransparencyEllipse>();
             t.SetControls({32000, 24000}, {56000, 24000}, {32000, 8000});
             return std::make_unique<CTransparencyEllipse>(t);
         }},
        {"transparency_conical",
         [] {
             auto t = OpaqueToClear<CTransparencyConical>();
             t.SetControls({32000, 24000}, {56000, 24000});
             return std::make_unique<CTransparencyConical>(t);
         }},
        {"transparency_bitmap",
         [] {
             auto t = std::make_unique<CTransparencyBitmap>();
             t->SetBitmap(QuadrantMask());
             t->SetTiled(false);
             t->SetControls({32000, 24000}, {56000, 24000}, {32000, 8000});
             return t;
         }},
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.golden);
        auto rc = vt::test::MakeWhiteRC(64, 48);
        vt::test::PaintStripes(*rc);
        rc->PushBrush(CGDIBrush(CFillSolid(CRGBColour(MakeRGB(220, 0, 0)))));
        rc->PushTransparency(*kind.make());
        rc->Rectangle(8000, 8000, 56000, 40000);
        rc->PopTransparency();
        rc->PopBrush();
        EXPECT_EQ(rc->GetPixel(2, 24), 0xFFFADC00u) << "outside the square the background stays";
        EXPECT_TRUE(vt::test::MatchesGolden(*rc, kind.golden));
    }
}
