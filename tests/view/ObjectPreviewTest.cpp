#include "ViewTestSupport.h"

#include "platform/graphics/CAlphaBitmapRC.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CRGBColour.h"
#include "view/CDroppingFill.h"
#include "view/ObjectPreview.h"

#include <gtest/gtest.h>

using vt::test::ColourBox;

TEST(ObjectPreview, FitsInsideTheMarginAndCentres)
{
    ColourBox box(CRect(0, 0, 2000, 1000), 0xFF0000);
    ObjectPreview preview;
    EXPECT_TRUE(preview.GetPreviewTransform(CRect(0, 0, 120, 120)).IsIdentity()) << "no object";
    preview.SetObject(&box);
    const CRect mapped = preview.GetPreviewTransform(CRect(0, 0, 120, 120)).Applied(box.GetVisibleBBox(true)).Normalized();
    EXPECT_EQ(mapped, CRect(10, 35, 110, 85)) << "twice as wide as high: the width fills, centred vertically";
    const CRect offset = preview.GetPreviewTransform(CRect(50, 20, 170, 140)).Applied(box.GetVisibleBBox(true)).Normalized();
    EXPECT_EQ(offset, CRect(60, 55, 160, 105));
}

TEST(ObjectPreview, DrawsTheObjectWhereTheTransformPutsIt)
{
    ColourBox box(CRect(0, 0, 2000, 1000), 0xFF0000);
    ObjectPreview preview;
    preview.SetObject(&box);
    OrvelGDI::CAlphaBitmapRC rc(120, 120);
    rc.Clear(0xFFFFFFFF);
    preview.Draw(rc, CRect(0, 0, 120, 120));
    rc.Flush();
    EXPECT_EQ(rc.GetPixel(60, 60), 0xFFFF0000u);
    EXPECT_EQ(rc.GetPixel(60, 20), 0xFFFFFFFFu);
}

TEST(CDroppingFill, KeepsItsOwnCopyOfTheFill)
{
    auto source = std::make_unique<OrvelGDI::CFillSolid>(OrvelGDI::CRGBColour(0x123456));
    CDroppingFill* dropping = new CDroppingFill(source.get(), 42);
    dropping->AddRef();
    source.reset();
    ASSERT_NE(dropping->GetFill(), nullptr);
    EXPECT_EQ(dropping->GetData(), 42);
    dropping->Release();
    CDroppingFill empty(nullptr, 0);
    EXPECT_EQ(empty.GetFill(), nullptr);
}
