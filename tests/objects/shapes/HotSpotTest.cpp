#include "ShapeTestSupport.h"

#include "objects/ObjectPosition.h"
#include "objects/shapes/HotSpot.h"
#include "platform/graphics/CAlphaBitmapRC.h"

#include <gtest/gtest.h>

using namespace OrvelGDI;

TEST(HotSpot, ARectangleMakesFourCornersPlacedAtItsCorner)
{
    RegisterShapeTestClasses();
    HotSpot spot;
    spot.InitialiseInRect(CRect(5000, 7000, 25000, 17000));
    EXPECT_EQ(spot.GetPoints().Points(),
              (std::vector<CPoint>{{0, 0}, {20000, 0}, {20000, 10000}, {0, 10000}}));
    EXPECT_EQ(spot.GetObjectSize(), CSize(20000, 10000));
    EXPECT_EQ(spot.GetSpreadBounds(), CRect(5000, 7000, 25000, 17000));
    EXPECT_EQ(spot.GetTypeName(), L"Hotspot to ");
}

TEST(HotSpot, OnScreenOnlyAThinGreenOutlineShowsAndNothingWithoutPoints)
{
    RegisterShapeTestClasses();
    CAlphaBitmapRC rc(30, 30);
    const O2DLtBase pixels(0.001, 0, 0, 0, 0.001, 0); // 1000 units a pixel
    rc.SetViewTransform(pixels);
    HotSpot empty;
    empty.Render(rc);
    HotSpot spot;
    spot.InitialiseInRect(CRect(0, 0, 20000, 20000));
    rc.PushWorldTransform(O2DLtGeneral(1, 0, 5000, 0, 1, 5000));
    spot.Render(rc);
    rc.PopWorldTransform();
    EXPECT_EQ(rc.GetPixel(15, 15) >> 24, 0u) << "the inside is not filled";
    EXPECT_EQ(rc.GetPixel(2, 2) >> 24, 0u);
    const uint32_t edge = rc.GetPixel(15, 5);
    EXPECT_EQ(edge >> 24, 0xFFu);
    EXPECT_EQ((edge >> 8) & 0xFF, 0xC0u) << "green";

    CAlphaBitmapRC printed(30, 30);
    printed.SetViewTransform(pixels);
    printed.SetDrawMode(1);
    printed.PushWorldTransform(O2DLtGeneral(1, 0, 5000, 0, 1, 5000));
    spot.Render(printed);
    printed.PopWorldTransform();
    EXPECT_EQ(printed.GetPixel(15, 5) >> 24, 0u) << "drawn on screen only";
}

TEST(HotSpot, SchemaZeroRecordsHaveNoPointsAndAPositionPutsThePointsBack)
{
    RegisterShapeTestClasses();
    HotSpot writer;
    const std::string bytes =
        OldRecord(0, [&](CArchive& ar) { writer.DrawObject::Serialize(ar); }, [](CArchive&) {});
    HotSpot old;
    old.InitialiseInRect(CRect(0, 0, 100, 100));
    ReadRecord(old, bytes);
    EXPECT_TRUE(old.GetPoints().IsEmpty());

    HotSpot spot;
    spot.InitialiseInRect(CRect(0, 0, 9000, 9000));
    const O2DArrayPoint before = spot.GetPoints();
    const std::unique_ptr<ObjectPosition> position = spot.CreatePosition(true);
    O2DArrayPoint edited = before;
    edited.SetAt(2, CPoint(12000, 15000));
    spot.SetPoints(edited);
    position->Apply(true);
    EXPECT_EQ(spot.GetPoints(), before);
    EXPECT_EQ(spot.GetPathBBox(true), CRect(0, 0, 9000, 9000));
}
