#include "ShapeTestSupport.h"

#include "support/golden/GoldenImage.h"
#include "objects/shapes/QuickShape.h"
#include "objects/shapes/ShapedFramePreviewObject.h"
#include "platform/common/config/OCAttributesMgr.h"
#include "platform/common/props/OCClassPropertySession.h"
#include "platform/geometry/O2DQuickShapesLibrary.h"
#include "platform/graphics/CAlphaBitmapRC.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CLineStyleSolid.h"
#include "platform/graphics/CRGBColour.h"

#include "platform/graphics/CVectorRC.h"
#include "platform/geometry/O2DLtScale.h"

#include <gtest/gtest.h>

using namespace OrvelGDI;

TEST(QuickShape, ShapesWithoutLineAlignmentAlwaysCentreTheirLine)
{
    RegisterShapeTestClasses();
    for (int type : O2DQuickShapesLibrary::Instance().GetTypes()) {
        QuickShape shape;
        ASSERT_TRUE(shape.SetShapeType(type));
        CLineStyleSolid inside(2000);
        inside.SetAlignment(1, 0);
        shape.SetLineStyle(inside);
        const bool aligns = type != 35 && type != 38 && type != 39;
        EXPECT_EQ(shape.SupportsLineAlignment(), aligns) << type;
        EXPECT_EQ(shape.CanMakeThreeD(), aligns) << type;
        EXPECT_EQ(shape.GetLineStyle()->GetInnerFraction(), aligns ? 1 : 0.5) << type;
    }
}

TEST(QuickShape, ScalingGoesIntoTheSizeAndTheOutlineFollows)
{
    RegisterShapeTestClasses();
    QuickShape shape;
    shape.SetShapeType(1);
    shape.InitialiseInRect(CRect(1000, 2000, 21000, 12000));
    EXPECT_EQ(shape.GetObjectSize(), CSize(20000, 10000));
    EXPECT_EQ(shape.GetOutline().GetBBox(), CRect(0, 0, 20000, 10000));
    shape.ApplyScale(O2DLtScale(2, 2));
    EXPECT_EQ(shape.GetObjectSize(), CSize(40000, 20000));
    EXPECT_TRUE(shape.GetScale().IsIdentity());
    EXPECT_EQ(shape.GetOutline().GetBBox(), CRect(0, 0, 40000, 20000));
    EXPECT_EQ(shape.GetPathBBox(true), CRect(0, 0, 40000, 20000));
}

TEST(QuickShape, APlainRectangleHasNoRoundedCorners)
{
    RegisterShapeTestClasses();
    QuickShape shape;
    EXPECT_TRUE(shape.IsPlainRectangle());
    O2DQuickShapeParam corner = shape.GetParam(0);
    corner.value = corner.maximum;
    shape.SetShapeParam(0, corner);
    EXPECT_FALSE(shape.IsPlainRectangle());
    shape.SetShapeType(1);
    EXPECT_FALSE(shape.IsPlainRectangle());
    EXPECT_FALSE(shape.SetShapeType(34)) << "a type the library lacks";
    EXPECT_EQ(shape.GetShapeType(), 1);
}

// A shape is drawn where the device shows it: anywhere on a recording
// device, which has no extent, and only inside the clip of a bitmap.
TEST(QuickShape, DrawnWhereTheDeviceShowsIt)
{
    RegisterShapeTestClasses();
    QuickShape shape;
    shape.SetBrushFill(CFillSolid(CRGBColour(MakeRGB(0, 0, 0))));
    shape.InitialiseInRect(CRect(100000, 100000, 140000, 120000));
    OrvelGDI::CVectorRC recording;
    recording.PushWorldTransform(shape.GetLocalTransform());
    shape.Render(recording);
    recording.PopWorldTransform();
    EXPECT_FALSE(recording.GetRecords().empty()) << "far from the origin of a recording device";

    const auto drawn = [&](const CRect& clip) {
        CAlphaBitmapRC rc(200, 200);
        rc.PushClipRect(clip.left, clip.top, clip.right, clip.bottom);
        rc.PushWorldTransform(O2DLtScale(0.001, 0.001)); // 1000 units a pixel
        rc.PushWorldTransform(shape.GetLocalTransform());
        shape.Render(rc);
        rc.PopWorldTransform();
        rc.PopWorldTransform();
        rc.PopClipArea();
        return rc.GetPixel(110, 105);
    };
    EXPECT_NE(drawn(CRect(0, 0, 200, 200)) >> 24, 0u) << "inside the clip";
    EXPECT_EQ(drawn(CRect(0, 0, 50, 50)) >> 24, 0u) << "clipped away";
}

TEST(QuickShape, AnEmptyOutlineDrawsNothingAndABagWithoutTheShapeFails)
{
    RegisterShapeTestClasses();
    QuickShape empty; // no size, so no outline
    CAlphaBitmapRC rc(20, 20);
    empty.SetBrushFill(CFillSolid(CRGBColour(MakeRGB(0, 0, 0))));
    empty.Render(rc);
    EXPECT_EQ(rc.GetPixel(0, 0) >> 24, 0u);
    EXPECT_TRUE(empty.GetBBox().IsRectEmpty());

    QuickShape source;
    source.InitialiseInRect(CRect(0, 0, 5000, 5000));
    auto session = OCClassPropertySession::Create();
    IClassProperty* bag = session->CreateProperty(L"Object");
    source.GetProperties(bag);
    bag->RemoveChild(bag->GetChild(L"Qs"));
    QuickShape read;
    EXPECT_FALSE(read.SetProperties(bag));
}

TEST(QuickShape, ItsPortsAreTheShapesConnectionPoints)
{
    RegisterShapeTestClasses();
    QuickShape diamond;
    diamond.SetShapeType(4);
    O2DQuickShapeParam sides = diamond.GetParam(0);
    sides.value = 4;
    diamond.SetShapeParam(0, sides);
    diamond.InitialiseInRect(CRect(0, 0, 10000, 10000));
    // No bounds query has run: the ports come with the geometry.
    std::vector<CPoint> expected;
    diamond.GetQuickShape().GetConnectionPoints(CRect(0, 0, 10000, 10000), expected);
    ASSERT_EQ(expected.size(), 4u);
    ASSERT_EQ(diamond.GetPortCount(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(diamond.GetPort(i)->GetPosition(), expected[size_t(i)]);
    EXPECT_GE(diamond.FindPortAt(expected[1]), 0);

    // A resize moves them at once, and a connector end finds the new point.
    diamond.SetShapeSize(CSize(20000, 6000));
    expected.clear();
    diamond.GetQuickShape().GetConnectionPoints(CRect(0, 0, 20000, 6000), expected);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(diamond.GetPort(i)->GetPosition(), expected[size_t(i)]);

    // A copy has them too.
    const auto copy = diamond.Duplicate();
    EXPECT_EQ(copy->GetPortCount(), 4);
}

namespace {

// Every shape of the library in a grid of cells of the given size (pixels),
// filled and outlined.
void DrawLibrary(CAlphaBitmapRC& rc, int cellWidth, int cellHeight, int columns)
{
    const std::vector<int> types = O2DQuickShapesLibrary::Instance().GetTypes();
    const int32_t unit = 1000; // per pixel
    for (size_t i = 0; i < types.size(); ++i) {
        const int col = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
        const CRect cell(col * cellWidth * unit, row * cellHeight * unit, (col + 1) * cellWidth * unit,
                         (row + 1) * cellHeight * unit);
        QuickShape shape;
        shape.SetShapeType(types[i]);
        shape.SetBrushFill(CFillSolid(CRGBColour(MakeRGB(90, 160, 230))));
        shape.SetPenFill(CFillSolid(CRGBColour(MakeRGB(20, 40, 90))));
        shape.SetLineStyle(CLineStyleSolid(1000));
        CRect inner = cell;
        inner.DeflateRect(3 * unit, 3 * unit);
        shape.InitialiseInRect(inner);
        rc.PushWorldTransform(shape.GetLocalTransform());
        shape.Render(rc);
        rc.PopWorldTransform();
    }
}

} // namespace

TEST(QuickShape, EveryShapeOfTheLibraryDrawsAtTwoSizes)
{
    RegisterShapeTestClasses();
    const size_t count = O2DQuickShapesLibrary::Instance().GetTypes().size();
    const int columns = 8, rows = static_cast<int>((count + columns - 1) / columns);
    struct Size {
        const char* name;
        int width, height;
    };
    for (const Size& s : {Size{"quickshapes_wide", 48, 32}, Size{"quickshapes_tall", 24, 40}}) {
        auto rc = vt::test::MakeWhiteRC(columns * s.width, rows * s.height);
        DrawLibrary(*rc, s.width, s.height, columns);
        EXPECT_EQ(rc->GetPushDepth(), 0u);
        EXPECT_TRUE(vt::test::MatchesGolden(*rc, "objects", s.name, vt::test::kGoldenTolerance)) << s.name;
    }
}

TEST(QuickShape, TheShapedFramePreviewTakesTheFramesColoursAndRoundCorners)
{
    RegisterShapeTestClasses();
    OCAttributesMgr settings;
    settings.Set(L"DefaultBrushFill", CFillSolid(CRGBColour(MakeRGB(255, 255, 255))));
    settings.Set(L"DefaultFrameBrushFill", CFillSolid(CRGBColour(MakeRGB(10, 20, 30))));
    settings.Set(L"DefaultShapedFrameLineStyle", CLineStyleSolid(2500));
    ShapedFramePreviewObject preview;
    preview.ApplyDefaultAttributes(settings);
    EXPECT_TRUE(preview.GetBrushFill()->IsEqual(CFillSolid(CRGBColour(MakeRGB(10, 20, 30))))) << "the frame's key wins";
    EXPECT_EQ(preview.GetLineStyle()->GetWidth(), 2500);
    preview.SetPreviewShapeType(0);
    EXPECT_EQ(preview.GetParam(0).value, 50);
    EXPECT_FALSE(preview.IsPlainRectangle());

    OCAttributesMgr stored;
    preview.StoreDefaultAttributes(stored);
    EXPECT_TRUE(stored.HasKey(L"DefaultShapedFrameLineStyle"));
    EXPECT_TRUE(stored.HasKey(L"DefaultBrushFill"));
}
