#include "support/golden/GoldenImage.h"

#include "platform/classlib/CArchive.h"
#include "platform/classlib/CMemFile.h"
#include "platform/common/props/OCClassProperty.h"
#include "platform/geometry/O2DLtBase.h"
#include "platform/graphics/CFillBitmap.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/graphics/CTransparencyBitmap.h"
#include "platform/graphics/RegisterGraphicsClasses.h"
#include "platform/graphics/pictures/CLtBitmap.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace OrvelGDI;

namespace {

// 8 x 8 opaque picture in quadrants: red, white / blue, black (large enough
// that smoothing leaves the middle of each quadrant pure).
std::shared_ptr<CLtBitmap> Checker()
{
    auto b = std::make_shared<CLtBitmap>();
    EXPECT_TRUE(b->Create(8, 8, 24, CLtBitmap::kOrderBGR));
    const uint8_t colours[4][3] = {{0, 0, 255}, {255, 255, 255}, {255, 0, 0}, {0, 0, 0}}; // B, G, R
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            std::memcpy(b->GetRow(y) + x * 3, colours[(y / 4) * 2 + x / 4], 3);
    return b;
}

std::unique_ptr<CAlphaBitmapRC> WhiteRC(int w, int h)
{
    auto rc = std::make_unique<CAlphaBitmapRC>(w, h);
    rc->SetViewTransform(O2DLtBase(0.001, 0, 0, 0, 0.001, 0));
    rc->Clear(0xFFFFFFFF);
    return rc;
}

} // namespace

TEST(FillBitmap, TilesThePictureOverItsControlPoints)
{
    CFillBitmap fill;
    EXPECT_FALSE(fill.IsValid());
    fill.SetBitmap(Checker());
    EXPECT_TRUE(fill.IsValid());
    // One tile of 20 x 20 pixels whose top-left corner is at (0, 0).
    fill.SetControlsForTiling({10000, 10000}, {20000, 10000}, {10000, 0});

    auto rc = WhiteRC(100, 60);
    rc->PushBrush(CGDIBrush(fill));
    rc->Rectangle(0, 0, 40000, 40000);
    rc->PopBrush();
    EXPECT_EQ(rc->GetPixel(5, 5), 0xFFFF0000u);   // red, top left of the tile
    EXPECT_EQ(rc->GetPixel(15, 15), 0xFF000000u); // black, bottom right
    EXPECT_EQ(rc->GetPixel(25, 5), 0xFFFF0000u);  // the next tile along

    CFillBitmap once = fill;
    once.SetTiled(false);
    once.Transform(O2DLtBase(1, 0, 50000, 0, 1, 0));
    rc->PushBrush(CGDIBrush(once));
    rc->Rectangle(50000, 0, 90000, 40000);
    rc->PopBrush();
    EXPECT_EQ(rc->GetPixel(55, 15), 0xFF0000FFu);
    EXPECT_EQ(rc->GetPixel(75, 5), 0xFFFFFFFFu); // no second tile

    // The picture as an opacity map over a solid red brush: black transparent.
    CTransparencyBitmap mask;
    mask.SetBitmap(Checker());
    mask.SetControlsForTiling({10000, 50000}, {20000, 50000}, {10000, 40000});
    rc->PushBrush(CGDIBrush(CFillSolid(CRGBColour(0x0000FF)), &mask));
    rc->Rectangle(0, 40000, 20000, 60000);
    rc->PopBrush();
    EXPECT_EQ(rc->GetPixel(15, 55), 0xFFFFFFFFu); // black pixel: transparent
    EXPECT_EQ(rc->GetPixel(15, 45), 0xFFFF0000u); // white pixel: opaque
    EXPECT_TRUE(vt::test::MatchesGolden(*rc, "bitmapfill"));
}

TEST(FillBitmap, EqualityCopiesAndRecords)
{
    RegisterGraphicsClasses();
    CTransparencyBitmap fill;
    fill.SetBitmap(Checker());
    fill.SetWhiteTransparent(true);
    fill.SetShade(10);
    CTransparencyBitmap samePixels = fill;
    samePixels.SetBitmap(Checker()); // another picture of the same pixels
    EXPECT_TRUE(samePixels == fill);
    auto other = Checker();
    other->GetRow(0)[0] = 1;
    samePixels.SetBitmap(other);
    EXPECT_FALSE(samePixels == fill);

    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        ar << static_cast<const CObject*>(&fill);
        ar.Close();
    }
    CMemFile in(file.GetData());
    CArchive ar(&in, CArchive::load);
    std::unique_ptr<CObject> back(ar.ReadObject());
    ASSERT_TRUE(back && back->IsKindOf(RUNTIME_CLASS(CTransparencyBitmap)));
    auto& read = static_cast<CTransparencyBitmap&>(*back);
    EXPECT_TRUE(read.IsWhiteTransparent());
    ASSERT_TRUE(read.IsValid());
    EXPECT_EQ(read.GetBitmap()->GetWidth(), 8);

    OCClassProperty node(L"fill");
    ASSERT_TRUE(node.WriteObject("CTransparencyBitmap", &fill));
    IPropHandler* handler = nullptr;
    int error = 0;
    ASSERT_TRUE(node.ReadObject(handler, nullptr, error));
    std::unique_ptr<CObject> fromBag(dynamic_cast<CObject*>(handler));
    ASSERT_TRUE(fromBag);
    // Stored as premultiplied 32-bit rows: the same picture, another depth.
    auto* bag = static_cast<CTransparencyBitmap*>(fromBag.get());
    EXPECT_EQ(bag->GetBitmap()->GetBitsPerPixel(), 32);
    EXPECT_TRUE(bag->IsWhiteTransparent());

    // Pixels that do not match the stated size are refused.
    node.AddAttribute(L"width", CVariant(int32_t(9)));
    handler = nullptr;
    EXPECT_FALSE(node.ReadObject(handler, nullptr, error));
    node.OnReadFailed(error, handler);
}

TEST(AlphaBitmapRC, DrawsIntoABitmapAndDrawsBitmaps)
{
    CLtBitmap target;
    ASSERT_TRUE(target.Create(8, 4, 32, CLtBitmap::kOrderBGR));
    {
        CAlphaBitmapRC rc(target);
        rc.PushBrush(CGDIBrush(CRGBColour(0x00FF00)));
        rc.Rectangle(0, 0, 4, 4);
        rc.PopBrush();
        rc.DrawBitmap(*Checker(), 4, 0, 8, 4); // 24-bit picture, converted on the way
    }
    const auto pixel = [&](int x, int y) {
        const uint8_t* p = target.GetRow(y) + x * 4;
        return uint32_t(p[3]) << 24 | uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0];
    };
    EXPECT_EQ(pixel(1, 1), 0xFF00FF00u);
    EXPECT_EQ(pixel(4, 0), 0xFFFF0000u);
    EXPECT_EQ(pixel(7, 3), 0xFF000000u);

    CLtBitmap grey;
    ASSERT_TRUE(grey.Create(4, 4, 8, CLtBitmap::kOrderGrey));
    EXPECT_THROW(CAlphaBitmapRC{grey}, std::invalid_argument);
}
