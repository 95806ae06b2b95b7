#include "platform/geometry/O2DEnvelopeStyle.h"
#include "platform/geometry/O2DLtTranslate.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CGDIFont.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/graphics/CVectorRC.h"
#include "platform/graphics/CWarpMesh.h"
#include "platform/graphics/pictures/CLtBitmap.h"

#include <gtest/gtest.h>

using namespace OrvelGDI;

TEST(VectorRC, RecordsShapesWithTheirPaintUnderTheTransforms)
{
    CVectorRC rc;
    EXPECT_FALSE(rc.HasRasterDpi()) << "a vector device";
    rc.Rectangle(0, 0, 100, 100); // neither brush nor pen: nothing drawn, nothing recorded
    EXPECT_TRUE(rc.GetRecords().empty());

    rc.PushBrush(CGDIBrush(CFillSolid(CRGBColour(MakeRGB(1, 2, 3)))));
    rc.PushWorldTransform(O2DLtTranslate(1000, 2000));
    rc.Rectangle(0, 0, 300, 50);
    rc.PopWorldTransform();
    rc.PopBrush();
    rc.PushPen(CGDIPen(CRGBColour(0), 100));
    const O2DDblPoint line[3] = {{0, 0}, {500, 0}, {500, 500}};
    const size_t count = 3;
    rc.PolyPolyline(line, &count, 1);
    rc.PopPen();

    ASSERT_EQ(rc.GetRecords().size(), 2u);
    const CVectorRC::Record& box = rc.GetRecords()[0];
    ASSERT_TRUE(box.brush);
    EXPECT_FALSE(box.pen);
    ASSERT_EQ(box.curve.GetSize(), 1u);
    EXPECT_TRUE(box.curve.GetAt(0).IsClosed());
    EXPECT_EQ(box.curve.GetBBox(), CRect(1000, 2000, 1300, 2050));
    const CVectorRC::Record& stroke = rc.GetRecords()[1];
    EXPECT_FALSE(stroke.brush);
    ASSERT_TRUE(stroke.pen);
    EXPECT_FALSE(stroke.curve.GetAt(0).IsClosed());
    EXPECT_EQ(stroke.curve.GetAt(0).GetPoints().size(), 3u);
    EXPECT_EQ(rc.GetCurves().GetSize(), 2u);
    rc.Clear();
    EXPECT_TRUE(rc.GetRecords().empty());
}

TEST(VectorRC, RecordsTextOutlinesPicturesAndWarps)
{
    CVectorRC rc;
    rc.PushBrush(CGDIBrush(CFillSolid(CRGBColour(0))));
    rc.DrawString(CGDIFont(L"DejaVu Sans", 10000), {0, 10000}, L"Ok");
    ASSERT_EQ(rc.GetRecords().size(), 1u);
    const CRect text = rc.GetRecords()[0].curve.GetBBox();
    EXPECT_GE(rc.GetRecords()[0].curve.GetSize(), 3u) << "O has two contours, k one";
    EXPECT_GT(text.Width(), 8000);
    EXPECT_LE(text.bottom, 10300) << "only the round letter dips below the baseline";
    EXPECT_GT(text.top, 1000);

    CLtBitmap picture;
    ASSERT_TRUE(picture.Create(4, 4, 32));
    rc.DrawBitmap(picture, 0, 0, 4000, 2000);
    ASSERT_EQ(rc.GetRecords().size(), 2u);
    EXPECT_EQ(rc.GetRecords()[1].curve.GetBBox(), CRect(0, 0, 4000, 2000));
    EXPECT_FALSE(rc.GetRecords()[1].brush);

    CWarpMesh arch;
    ASSERT_TRUE(arch.Create(1, 1, CRect(0, 0, 10000, 10000)));
    ASSERT_TRUE(arch.SetFromO2DEnvelopeStyle(O2DEnvelopeStyle::kArchUp));
    rc.PushMesh(&arch);
    rc.Rectangle(0, 0, 10000, 10000);
    rc.PopMesh();
    ASSERT_EQ(rc.GetRecords().size(), 3u);
    EXPECT_LT(rc.GetRecords()[2].curve.GetBBox().top, -1000) << "the top edge bowed up";
}
