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

#include <cstdlib>
#include <functional>
#include <utility>
#include <vector>

using namespace OrvelGDI;

namespace {

std::unique_ptr<WarpObject> WarpOf(std::unique_ptr<DrawObject> source)
{
    auto warp = std::make_unique<WarpObject>();
    warp->AppendChild(source.release());
    return warp;
}

// A 16 x 16 checkerboard picture, 80 x 80 points on the page.
std::unique_ptr<BitmapObject> Checkerboard()
{
    CLtBitmap pixels;
    pixels.Create(16, 16, 24, CLtBitmap::kOrderRGB);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const bool dark = (x / 4 + y / 4) % 2 != 0;
            const uint8_t rgb[3] = {uint8_t(dark ? 32 : 240), uint8_t(dark ? 64 : 192), uint8_t(dark ? 192 : 32)};
            std::copy(rgb, rgb + 3, pixels.GetRow(y) + 3 * x);
        }
    Kernel::CPtr<BitmapResource> resource(new BitmapResource);
    resource->CreateFromBitmap(pixels);
    auto picture = std::make_unique<BitmapObject>(resource.get());
    picture->InitialiseInRect(CRect(10000, 10000, 90000, 90000));
    return picture;
}

// The mean difference of the colour channels of two drawings of one size.
double MeanDifference(CAlphaBitmapRC& a, CAlphaBitmapRC& b, int width, int height)
{
    double sum = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const uint32_t p = a.GetPixel(x, y), q = b.GetPixel(x, y);
            for (int shift = 0; shift < 32; shift += 8)
                sum += std::abs(int((p >> shift) & 0xFF) - int((q >> shift) & 0xFF));
        }
    return sum / (4.0 * width * height);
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
    auto warp = WarpOf(Checkerboard());
    ASSERT_TRUE(warp->CreateMesh(1, 1));
    warp->SetEnvelopeStyle(WarpObject::kEnvelopeCommandBase + 3);
    auto rc = vt::test::MakeWhiteRC(100, 100);
    warp->Render(*rc);
    EXPECT_EQ(rc->GetPushDepth(), 0u);
    EXPECT_TRUE(vt::test::MatchesGolden(*rc, "objects", "warped_picture", vt::test::kGoldenTolerance));
}

TEST(WarpObject, APictureIsBentOnceAndKeptUntilSomethingChanges)
{
    RegisterShapeTestClasses();
    auto warp = WarpOf(Checkerboard());
    auto& picture = static_cast<BitmapObject&>(*warp->GetPrimaryObject());
    ASSERT_TRUE(warp->CreateMesh(1, 1));
    warp->SetEnvelopeStyle(WarpObject::kEnvelopeCommandBase + 3);
    EXPECT_TRUE(picture.IsWarped());
    auto rc = vt::test::MakeWhiteRC(100, 100);
    warp->Render(*rc);
    warp->Render(*rc);
    EXPECT_EQ(picture.GetBuildCount(), 1) << "the second draw bends nothing";

    // A coarser view reuses the copy; a finer one needs a new one.
    auto coarse = vt::test::MakeWhiteRC(50, 50, 2000);
    warp->Render(*coarse);
    EXPECT_EQ(picture.GetBuildCount(), 1);
    auto fine = vt::test::MakeWhiteRC(200, 200, 500);
    warp->Render(*fine);
    EXPECT_EQ(picture.GetBuildCount(), 2);

    // Each change drops the copy, and the next draw bends it again.
    const std::vector<std::pair<const char*, std::function<void()>>> changes{
        {"mesh", [&] { warp->SetEnvelopeStyle(WarpObject::kEnvelopeCommandBase + 5); }},
        {"adjustments", [&] { picture.SetAdjustments(nullptr); }},
        {"image", [&] { picture.SetResource(picture.GetBitmapResource()); }},
    };
    int builds = picture.GetBuildCount();
    for (const auto& [name, change] : changes) {
        change();
        EXPECT_FALSE(picture.HasWarpedBitmap()) << name;
        warp->Render(*fine);
        EXPECT_EQ(picture.GetBuildCount(), ++builds) << name;
    }
    EXPECT_EQ(fine->GetPushDepth(), 0u);
}

TEST(WarpObject, TheKeptCopyDrawsAsTheContextWouldBendThePicture)
{
    RegisterShapeTestClasses();
    auto warp = WarpOf(Checkerboard());
    auto& picture = static_cast<BitmapObject&>(*warp->GetPrimaryObject());
    // Turned and stretched under the warp, so that the copy must follow the object's own transform.
    picture.Transform(O2DLtGeneral(1.1, 0.2, -4000, -0.15, 0.9, 9000));
    ASSERT_TRUE(warp->CreateMesh(2, 2));
    warp->SetEnvelopeStyle(WarpObject::kEnvelopeCommandBase + 3);
    auto cached = vt::test::MakeWhiteRC(120, 120);
    warp->Render(*cached);
    ASSERT_TRUE(picture.HasWarpedBitmap());

    // The same picture bent by the context on the spot.
    auto direct = vt::test::MakeWhiteRC(120, 120);
    const CWarpMesh mesh = *warp->GetMesh();
    direct->PushMesh(&mesh);
    direct->PushWorldTransform(picture.GetLocalTransform());
    const CSize size = picture.GetObjectSize();
    CRect r(0, 0, size.cx, size.cy);
    picture.GetScale().ApplyTo(r);
    direct->DrawBitmap(*picture.GetBitmapResource()->GetBitmap(false), r.left, r.top, r.right, r.bottom);
    direct->PopWorldTransform();
    direct->PopMesh();
    EXPECT_LT(MeanDifference(*cached, *direct, 120, 120), 3.0);
}

TEST(WarpObject, APictureDrawnOutsideItsWarpOrHeldByTheExportCacheKeepsNoCopy)
{
    RegisterShapeTestClasses();
    auto warp = WarpOf(Checkerboard());
    auto& picture = static_cast<BitmapObject&>(*warp->GetPrimaryObject());
    ASSERT_TRUE(warp->CreateMesh(1, 1));
    warp->SetEnvelopeStyle(WarpObject::kEnvelopeCommandBase + 3);
    auto rc = vt::test::MakeWhiteRC(100, 100);
    picture.Render(*rc);
    EXPECT_FALSE(picture.HasWarpedBitmap());
    EXPECT_EQ(picture.GetBuildCount(), 0);

    // Nor while the export cache's worker holds it: the worker draws it too.
    picture.SetExportCacheBusy(true);
    warp->Render(*rc);
    EXPECT_EQ(picture.GetBuildCount(), 0);
    picture.SetExportCacheBusy(false);
    warp->Render(*rc);
    EXPECT_EQ(picture.GetBuildCount(), 1);
}

TEST(WarpObject, ARedrawOfOnlyTheBulgeStillDrawsTheSourceThere)
{
    RegisterShapeTestClasses();
    const CRect sourceBox(30000, 30000, 70000, 70000);
    auto warp = WarpOf(Rectangle(sourceBox));
    ASSERT_TRUE(warp->CreateMesh(1, 1));
    // The first envelope that carries the outline past the source's box.
    int style = 0;
    for (int s = 1; s <= 24 && !style; ++s) {
        warp->SetEnvelopeStyle(WarpObject::kEnvelopeCommandBase + s);
        const CRect box = warp->GetBBox(true);
        if (box.left < sourceBox.left - 4000 || box.right > sourceBox.right + 4000 ||
            box.top < sourceBox.top - 4000 || box.bottom > sourceBox.bottom + 4000)
            style = s;
    }
    ASSERT_NE(style, 0);
    auto whole = vt::test::MakeWhiteRC(100, 100);
    warp->Render(*whole);
    // A pixel that the warp paints outside the source's own box.
    const CRect box = warp->GetBBox(true);
    CPoint bulge(-1, -1);
    for (int y = box.top / 1000; y < box.bottom / 1000 && bulge.x < 0; ++y)
        for (int x = box.left / 1000; x < box.right / 1000; ++x) {
            const bool outside = x < sourceBox.left / 1000 - 1 || x > sourceBox.right / 1000 ||
                                 y < sourceBox.top / 1000 - 1 || y > sourceBox.bottom / 1000;
            if (outside && whole->GetPixel(x, y) != 0xFFFFFFFFu) {
                bulge = CPoint(x, y);
                break;
            }
        }
    ASSERT_GE(bulge.x, 0) << "style " << style << " paints outside the source box";
    // Only a small square around that pixel is redrawn, as after a partial invalidation.
    auto part = vt::test::MakeWhiteRC(100, 100);
    part->PushClipRect((bulge.x - 1) * 1000.0, (bulge.y - 1) * 1000.0, (bulge.x + 2) * 1000.0, (bulge.y + 2) * 1000.0);
    warp->Render(*part);
    part->PopClipArea();
    EXPECT_EQ(part->GetPixel(bulge.x, bulge.y), whole->GetPixel(bulge.x, bulge.y));
}

TEST(WarpObject, ItsHitPictureComesFromTheKeptCopy)
{
    RegisterShapeTestClasses();
    auto warp = WarpOf(Checkerboard());
    auto& picture = static_cast<BitmapObject&>(*warp->GetPrimaryObject());
    ASSERT_TRUE(warp->CreateMesh(1, 1));
    warp->SetEnvelopeStyle(WarpObject::kEnvelopeCommandBase + 3);
    auto rc = vt::test::MakeWhiteRC(100, 100);
    warp->Render(*rc);
    ASSERT_EQ(picture.GetBuildCount(), 1);
    ASSERT_NE(warp->GetHitBitmap(), nullptr);
    EXPECT_EQ(picture.GetBuildCount(), 1) << "hit testing bends nothing again";
    // The middle of the warped picture is opaque in it.
    const CRect box = warp->GetBBox(true);
    EXPECT_TRUE(warp->HitTestAlpha((box.left + box.right) / 2, (box.top + box.bottom) / 2, 0, true));
    DrawObject::ReleaseHitCache();
}

TEST(WarpObject, ABentPicturesBoxIsWhereItsBentCopyLies)
{
    RegisterShapeTestClasses();
    auto warp = WarpOf(Checkerboard());
    auto& picture = static_cast<BitmapObject&>(*warp->GetPrimaryObject());
    ASSERT_TRUE(warp->CreateMesh(1, 1));
    const CRect plain = picture.GetBBox(true);
    warp->SetEnvelopeStyle(WarpObject::kEnvelopeCommandBase + 3);
    auto rc = vt::test::MakeWhiteRC(100, 100);
    warp->Render(*rc);
    ASSERT_TRUE(picture.HasWarpedBitmap());
    CRect bent;
    ASSERT_TRUE(picture.GetWarpedBounds(bent));
    EXPECT_NE(bent, plain) << "this envelope changes the picture's outline";
    EXPECT_EQ(picture.GetBBox(true), bent.Normalized());
    EXPECT_EQ(picture.GetVisibleBBox(true), bent.Normalized());
    EXPECT_EQ(picture.GetBaseBBox(true), plain) << "the rectangle the warp is laid over stays";

    // A new mesh drops the copy: the box is the picture's own until it is bent again.
    warp->SetEnvelopeStyle(WarpObject::kEnvelopeCommandBase + 5);
    EXPECT_FALSE(picture.HasWarpedBitmap());
    EXPECT_EQ(picture.GetBBox(true), plain);
}
