#include "platform/geometry/O2DLtBase.h"
#include "platform/graphics/CAlphaBitmapRC.h"
#include "platform/graphics/CColour.h"
#include "platform/graphics/CColourMapper.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/graphics/OMetaFile.h"
#include "platform/graphics/OMetaFileResource.h"
#include "platform/graphics/RegisterGraphicsClasses.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

using namespace OrvelGDI;

namespace {

constexpr COLORREF kPictureRed = MakeRGB(255, 0, 0), kPictureBlue = MakeRGB(0, 0, 255);

// A red square (0..1000) and a blue line under it, recorded.
OMetaFile Picture()
{
    CVectorRC rc;
    rc.PushBrush(CGDIBrush(CFillSolid(CRGBColour(kPictureRed))));
    rc.Rectangle(0, 0, 1000, 1000);
    rc.PopBrush();
    rc.PushPen(CGDIPen(CRGBColour(kPictureBlue), 100));
    const O2DDblPoint line[2] = {{0, 1500}, {2000, 1500}};
    const size_t count = 2;
    rc.PolyPolyline(line, &count, 1);
    rc.PopPen();
    OMetaFile picture;
    picture.SetFromRecording(rc);
    return picture;
}

} // namespace

class OMetaFileTest : public testing::Test {
protected:
    static void SetUpTestSuite() { RegisterGraphicsClasses(); }
};

TEST_F(OMetaFileTest, RecordsSavesLoadsAndPlaysScaled)
{
    const OMetaFile picture = Picture();
    ASSERT_EQ(picture.GetItems().size(), 2u);
    EXPECT_EQ(picture.GetBBox(), CRect(0, 0, 2000, 1500));

    const std::string bytes = picture.Save();
    ASSERT_TRUE(OMetaFile::IsOMetaFile(bytes));
    OMetaFile back;
    ASSERT_TRUE(back.Load(bytes));
    ASSERT_EQ(back.GetItems().size(), 2u);
    EXPECT_EQ(back.GetBBox(), picture.GetBBox());
    ASSERT_TRUE(back.GetItems()[0].brush);
    EXPECT_FALSE(back.GetItems()[0].pen);
    ASSERT_TRUE(back.GetItems()[1].pen);
    EXPECT_EQ(back.GetItems()[1].pen->GetLineStyle().GetWidth(), 100);

    // Played into 40 x 30 pixels: the square fills the top-left half by width.
    CAlphaBitmapRC rc(40, 30);
    rc.SetViewTransform(O2DLtBase(0.01, 0, 0, 0, 0.01, 0));
    rc.Clear(0xFFFFFFFF);
    ASSERT_TRUE(back.Play(rc, {0, 0, 4000, 3000}));
    EXPECT_EQ(rc.GetPixel(10, 10), 0xFFFF0000u);
    EXPECT_EQ(rc.GetPixel(30, 10), 0xFFFFFFFFu);
    EXPECT_EQ(rc.GetPixel(30, 29), 0xFF0000FFu) << "the line, at the bottom edge";
    EXPECT_EQ(rc.GetPushDepth(), 0u);

    CColourMapper colours;
    back.FillMap(colours);
    ASSERT_EQ(colours.GetCount(), 2u);
    EXPECT_EQ(colours.GetFrom(0).GetRGB(), kPictureRed);
    EXPECT_EQ(colours.GetFrom(1).GetRGB(), kPictureBlue);
}

TEST_F(OMetaFileTest, ForeignOrDamagedBytesAreRefused)
{
    const std::string bytes = Picture().Save();
    OMetaFile picture;
    EXPECT_FALSE(picture.Load("GIF89a"));
    for (size_t cut : {size_t(8), size_t(12), bytes.size() / 2, bytes.size() - 1})
        EXPECT_FALSE(picture.Load(bytes.substr(0, cut))) << cut;
    EXPECT_TRUE(picture.IsEmpty());
    CAlphaBitmapRC rc(4, 4);
    EXPECT_FALSE(picture.Play(rc, {0, 0, 4, 4}));
}

TEST_F(OMetaFileTest, ResourcesHoldThePicture)
{
    OMetaFileResource resource;
    EXPECT_FALSE(resource.CreateFromOMetaFile(OMetaFile()));
    ASSERT_TRUE(resource.CreateFromOMetaFile(Picture()));
    EXPECT_TRUE(resource.IsEmbedded());
    EXPECT_EQ(resource.GetBBox(), CRect(0, 0, 2000, 1500));
    EXPECT_EQ(resource.GetType(), DocResource::kTypeOMetafile);

    vt::test::TempDir dir;
    vt::test::WriteFileBytes(dir / "picture.ovm", Picture().Save());
    vt::test::WriteFileBytes(dir / "other.ovm", "not a picture");
    OMetaFileResource linked;
    EXPECT_FALSE(linked.Create(dir / "other.ovm", false));
    ASSERT_TRUE(linked.Create(dir / "picture.ovm", false));
    ASSERT_NE(linked.GetOMetaFile(), nullptr);
    EXPECT_EQ(linked.GetOMetaFile()->GetItems().size(), 2u);
}
