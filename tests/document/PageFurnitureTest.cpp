#include "document/Layer.h"
#include "document/Page.h"
#include "document/RegisterDocumentClasses.h"
#include "document/Spread.h"
#include "platform/geometry/O2DLtScale.h"
#include "platform/graphics/CAlphaBitmapRC.h"

#include <gtest/gtest.h>

using namespace OrvelGDI;

namespace {
// 1000 units to the pixel on a white picture.
struct Picture {
    Picture()
    {
        rc.Clear(0xFFFFFFFF);
        rc.SetViewTransform(O2DLtScale(0.001));
    }
    uint32_t At(int x, int y) { return rc.GetPixel(x, y) & 0xFFFFFF; }
    CAlphaBitmapRC rc{120, 120};
};
} // namespace

TEST(PageFurniture, ShadowMarginsAndGridGuides)
{
    Page page(CRect(10500, 10500, 90500, 100500), false); // lines fall on pixel centres
    Layout layout;
    layout.SetMargins(CRect(10000, 10000, 10000, 10000));
    layout.InsertGridGuide(CGridGuides(true, true, 40000, 0, 20000), 0); // a column pair 20 px apart
    page.ForwardToLayout(layout);
    Picture p;
    page.Draw(p.rc);
    EXPECT_EQ(p.At(91, 101), 0u) << "the shadow lies 3 pixels right and down";
    EXPECT_EQ(p.At(50, 50), 0u) << "the shadow fills under the page (the paper is drawn over it)";
    // The margin frame and the guide pair in the margin colour (ARGB 0x0080FF).
    EXPECT_EQ(p.At(20, 50), 0x0080FFu);
    EXPECT_EQ(p.At(40, 50), 0x0080FFu) << "guide line at x - gap / 2";
    EXPECT_EQ(p.At(60, 50), 0x0080FFu) << "guide line at x + gap / 2";
}

TEST(PageFurniture, RulerGuidesCrossTheClipWhenVisible)
{
    RegisterDocumentClasses();
    Spread spread;
    Layer* layer = spread.GetTopLayer();
    layer->AddGuide(false, 30500);
    layer->AddGuide(true, 70500);
    layer->SetGuideVisible(true, 70500, false);
    Picture p;
    layer->GetGuides(false).Draw(p.rc, CRect(0, 0, 120000, 120000));
    layer->GetGuides(true).Draw(p.rc, CRect(0, 0, 120000, 120000));
    EXPECT_EQ(p.At(5, 30), 0xFF0000u) << "red across";
    EXPECT_EQ(p.At(100, 30), 0xFF0000u);
    EXPECT_EQ(p.At(70, 5), 0xFFFFFFu) << "a hidden guide draws nothing";
}
