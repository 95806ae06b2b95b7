#include "../ModelSite.h"
#include "ConvertSupport.h"
#include "objects/PictureObject.h"
#include "objects/shapes/PolyCurveObject.h"
#include "platform/geometry/O2DCurve.h"
#include "platform/graphics/CFillNone.h"
#include "platform/graphics/CLineStyle.h"
#include "platform/raster/effects/CLayerEffects.h"
#include "platform/raster/effects/LayerEffectKind.h"
#include "visitors/convert/ConvertToPictureFrameVisitor.h"

#include <gtest/gtest.h>

using namespace vt::test;

namespace {

// Draws four filled rectangles: two large ones that overlap, two small ones
// that overlap, far from the first pair.
class FourBoxes : public DrawObject {
public:
    FourBoxes()
    {
        const CRect boxes[4] = {CRect(0, 0, 10000, 10000), CRect(5000, 5000, 20000, 15000),
                                CRect(30000, 0, 32000, 2000), CRect(31000, 1000, 33000, 3000)};
        for (int i = 0; i < 4; ++i) {
            O2DPolyCurve box;
            box.AddRect(boxes[i]);
            parts[i].SetCurve(box);
            parts[i].SetBrushFill(Solid(0x0000FF));
        }
    }
    std::unique_ptr<DrawObject> Duplicate() const override { return std::make_unique<FourBoxes>(); }
    void DrawShape(OrvelGDI::CRenderContext& rc) override
    {
        for (PolyCurveObject& part : parts)
            part.DrawShape(rc);
    }
    PolyCurveObject parts[4];
};

bool AllNodes(const O2DCurve& curve)
{
    for (size_t i = 0; i < curve.GetPointCount(); ++i)
        if (!curve.IsNode(i))
            return false;
    return true;
}

} // namespace

// A rectangle with a line, a fill and a shadow: an empty frame of its
// outline in its place, lined and shadowed like it, never filled.
TEST(ConvertToPictureFrameVisitor, AShapeBecomesAnEmptyFrameOfItsOutline)
{
    ModelSite site;
    QuickShape* shape = Shape(site.p1->GetTopLayer(), L"rect", CRect(1000, 2000, 5000, 4000));
    shape->SetBrushFill(Solid(0x00FF00));
    shape->EditLayerEffects(true)->EditEffect(LayerEffect::kDropShadow);
    ConvertToPictureFrameVisitor visitor(&site.doc);
    EXPECT_EQ(shape->Accept(&visitor), WALK_CONTINUE);
    ASSERT_EQ(visitor.BuildPictureFrame().GetCount(), 1);
    std::unique_ptr<DrawObject> made = visitor.TakeResult();
    auto* frame = dynamic_cast<PictureObject*>(made.get());
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->IsFrameObject());
    EXPECT_EQ(frame->GetResource(), nullptr);
    EXPECT_NE(dynamic_cast<const OrvelGDI::CFillNone*>(frame->GetBrushFill()), nullptr) << "no fill";
    EXPECT_EQ(frame->GetTotalTransform().Applied(frame->GetClipArea().GetBBox()).Normalized(),
              CRect(1000, 2000, 5000, 4000));
    ASSERT_TRUE(frame->GetLineStyle() && shape->GetLineStyle());
    EXPECT_EQ(frame->GetLineStyle()->GetWidth(), shape->GetLineStyle()->GetWidth());
    ASSERT_NE(frame->GetLayerEffects(false), nullptr);
    EXPECT_TRUE(frame->GetLayerEffects(false)->IsEqual(*shape->GetLayerEffects(false)));
}

// Overlapping parts unite, separate ones stay apart; a large united contour
// is fitted with curves, a small one stays a polyline.
TEST(ConvertToPictureFrameVisitor, OverlappingPartsUniteAndSmallContoursStayStraight)
{
    ModelSite site;
    auto* boxes = new FourBoxes;
    boxes->SetTransform(O2DLtTranslate(20000, 10000));
    site.p1->GetTopLayer()->AppendChild(boxes);
    ConvertToPictureFrameVisitor visitor(&site.doc);
    boxes->Accept(&visitor);
    const O2DPolyCurve& merged = visitor.GetMergedOutline();
    ASSERT_EQ(merged.GetSize(), 2u);
    auto box = [](const O2DCurve& c) {
        O2DPolyCurve one;
        one.Add(c);
        return one.GetBBox().Normalized();
    };
    const bool largeFirst = box(merged.GetAt(0)).left < box(merged.GetAt(1)).left;
    const O2DCurve* large = &merged.GetAt(largeFirst ? 0 : 1);
    const O2DCurve* small = &merged.GetAt(largeFirst ? 1 : 0);
    const CRect united = box(*large);
    EXPECT_NEAR(united.left, 20000, 50);
    EXPECT_NEAR(united.top, 10000, 50);
    EXPECT_NEAR(united.right, 40000, 50);
    EXPECT_NEAR(united.bottom, 25000, 50);
    EXPECT_EQ(box(*small), CRect(50000, 10000, 53000, 13000));
    EXPECT_FALSE(AllNodes(*large)) << "fitted";
    EXPECT_TRUE(AllNodes(*small)) << "a polyline";
    EXPECT_EQ(small->GetSegmentCount(), 8u) << "the union of two squares has eight sides";

    ASSERT_EQ(visitor.BuildPictureFrame().GetCount(), 1);
    std::unique_ptr<DrawObject> made = visitor.TakeResult();
    EXPECT_EQ(made->GetTotalTransform().Applied(made->GetClipArea().GetBBox()).Normalized(),
              CRect(20000, 10000, 53000, 25000));
}

TEST(ConvertToPictureFrameVisitor, AnObjectThatDrawsNothingMakesNoFrame)
{
    ModelSite site;
    ConvertToPictureFrameVisitor visitor(&site.doc);
    EXPECT_EQ(site.group->Accept(&visitor), WALK_CONTINUE);
    EXPECT_EQ(visitor.BuildPictureFrame().GetCount(), 0);
    EXPECT_EQ(visitor.TakeResult(), nullptr);
}
