#include "ShapeTestSupport.h"

#include "support/golden/GoldenImage.h"
#include "objects/pictures/BitmapObject.h"
#include "objects/shapes/QuickShape.h"
#include "objects/shapes/WarpObject.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/graphics/pictures/BitmapResource.h"
#include "platform/graphics/pictures/CLtBitmap.h"

#include <gtest/gtest.h>

using namespace OrvelGDI;

namespace {

std::unique_ptr<WarpObject> WarpOf(std::unique_ptr<DrawObject> source)
{
    auto warp = std::make_unique<WarpObject>();
    warp->AppendChild(source.release());
    return warp;
}

std::unique_ptr<DrawObject> Rectangle(const CRect& r)
{
    auto shape = std::make_unique<QuickShape>();
    shape->InitialiseInRect(r);
    shape->SetBrushFill(CFillSolid(CRGBColour(MakeRGB(0, 0, 200))));
    return shape;
}

} // namespace

TEST(WarpObject, WithoutASourceItVisitsNothingAndHasNoBox)
{
    RegisterShapeTestClasses();
    WarpObject warp;
    VisitorObject* none = nullptr;
    EXPECT_EQ(warp.Accept(none), 2);
    EXPECT_TRUE(warp.GetBBox().IsRectEmpty());
}

TEST(WarpObject, TheFirstTwoEnvelopeCommandsOnlyInvalidate)
{
    RegisterShapeTestClasses();
    auto warp = WarpOf(Rectangle(CRect(0, 0, 20000, 10000)));
    ASSERT_TRUE(warp->CreateMesh(3, 3));
    const CWarpMesh even = *warp->GetMesh();
    for (int command : {WarpObject::kEnvelopeCommandBase - 1, WarpObject::kEnvelopeCommandBase}) {
        warp->SetEnvelopeStyle(command);
        EXPECT_EQ(*warp->GetMesh(), even) << command;
    }
    warp->SetEnvelopeStyle(WarpObject::kEnvelopeCommandBase + 3);
    EXPECT_NE(*warp->GetMesh(), even);
}

TEST(WarpObject, StoringKeepsTheUsePathBoxFlagAndTheRecordCarriesIt)
{
    RegisterShapeTestClasses();
    auto warp = WarpOf(Rectangle(CRect(0, 0, 20000, 10000)));
    ASSERT_TRUE(warp->CreateMesh(1, 1));
    warp->SetUsePathBBox(true);
    const std::unique_ptr<DrawObject> read = ArchiveRoundTrip(*warp);
    EXPECT_TRUE(warp->GetUsePathBBox()) << "storing left the object as it was";
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(static_cast<WarpObject&>(*read).GetUsePathBBox());
}

TEST(WarpObject, FillsGoOnToTheSourceAndTheBoxFollowsTheMesh)
{
    RegisterShapeTestClasses();
    auto warp = WarpOf(Rectangle(CRect(0, 0, 20000, 10000)));
    ASSERT_TRUE(warp->CreateMesh(1, 1));
    EXPECT_EQ(warp->GetBBox(true), CRect(0, 0, 20000, 10000));
    const CFillSolid red(CRGBColour(MakeRGB(255, 0, 0)));
    warp->SetBrushFill(red);
    EXPECT_TRUE(warp->GetPrimaryObject()->GetBrushFill()->IsEqual(red));
}

TEST(WarpObject, AWarpedPictureMatchesGolden)
{
    RegisterShapeTestClasses();
    // A 16 x 16 checkerboard picture, 80 x 80 points on the page.
    CLtBitmap pixels;
    ASSERT_TRUE(pixels.Create(16, 16, 24, CLtBitmap::kOrderRGB));
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const bool dark = (x / 4 + y / 4) % 2 != 0;
            const uint8_t rgb[3] = {uint8_t(dark ? 32 : 240), uint8_t(dark ? 64 : 192), uint8_t(dark ? 192 : 32)};
            std::copy(rgb, rgb + 3, pixels.GetRow(y) + 3 * x);
        }
    Kernel::CPtr<BitmapResource> resource(new BitmapResource);
    ASSERT_TRUE(resource->CreateFromBitmap(pixels));
    auto picture = std::make_unique<BitmapObject>(resource.get());
    picture->InitialiseInRect(CRect(10000, 10000, 90000, 90000));
    auto warp = WarpOf(std::move(picture));
    ASSERT_TRUE(warp->CreateMesh(1, 1));
    warp->SetEnvelopeStyle(WarpObject::kEnvelopeCommandBase + 3);
    auto rc = vt::test::MakeWhiteRC(100, 100);
    warp->Render(*rc);
    EXPECT_EQ(rc->GetPushDepth(), 0u);
    EXPECT_TRUE(vt::test::MatchesGolden(*rc, "objects", "warped_picture", vt::test::kGoldenTolerance));
}
