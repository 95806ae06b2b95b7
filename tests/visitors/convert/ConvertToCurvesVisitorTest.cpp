#include "../ModelSite.h"
#include "ConvertSupport.h"
#include "objects/shapes/PolyCurveObject.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CLineStyle.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/raster/effects/CLayerEffects.h"
#include "platform/raster/effects/LayerEffectKind.h"
#include "visitors/convert/ConvertToCurvesVisitor.h"

#include <gtest/gtest.h>

using namespace vt::test;

namespace {

// Draws two shapes of its own, each with its fill.
class TwoShapes : public DrawObject {
public:
    TwoShapes()
    {
        first.InitialiseInRect(CRect(0, 0, 1000, 1000));
        first.SetBrushFill(Solid(0x0000FF));
        second.InitialiseInRect(CRect(0, 0, 3000, 500));
        second.SetBrushFill(Solid(0x00FF00));
    }
    std::unique_ptr<DrawObject> Duplicate() const override { return std::make_unique<TwoShapes>(); }
    void DrawShape(OrvelGDI::CRenderContext& rc) override
    {
        first.DrawShape(rc);
        second.DrawShape(rc);
    }
    QuickShape first, second;
};

} // namespace

// A turned and mirrored rectangle: the turn and the mirror go into the
// curve's points, the transform keeps a positive scale and the move, and
// the curve shows where the rectangle did, with its look and effects.
TEST(ConvertToCurvesVisitor, ATurnedMirroredShapeBecomesOneCurveInItsPlace)
{
    ModelSite site;
    QuickShape* shape = Shape(site.p1->GetTopLayer(), L"rect", CRect(1000, 2000, 5000, 4000));
    shape->SetBrushFill(Solid(0x0000FF));
    shape->Transform(O2DLtGeneral(0, -1, 0, -1, 0, 0)); // a quarter turn and a mirror
    shape->EditLayerEffects(true)->EditEffect(LayerEffect::kDropShadow);

    ConvertToCurvesVisitor visitor(&site.doc);
    EXPECT_EQ(shape->Accept(&visitor), WALK_CONTINUE);
    ASSERT_EQ(visitor.GetResult().GetCount(), 1);
    std::unique_ptr<DrawObject> made = visitor.TakeResult();
    auto* curve = dynamic_cast<PolyCurveObject*>(made.get());
    ASSERT_NE(curve, nullptr) << "one curve, no group";
    const O2DLtGeneral place = curve->GetLocalTransform();
    EXPECT_EQ(place.GetM12(), 0);
    EXPECT_EQ(place.GetM21(), 0);
    EXPECT_GT(place.GetM11(), 0);
    EXPECT_GT(place.GetM22(), 0);
    EXPECT_EQ(OnSpread(*curve), OnSpread(*shape));
    EXPECT_EQ(ColourOf(*curve), 0x0000FFu);
    ASSERT_TRUE(curve->GetLineStyle() && shape->GetLineStyle());
    EXPECT_EQ(curve->GetLineStyle()->GetWidth(), shape->GetLineStyle()->GetWidth());
    ASSERT_NE(curve->GetLayerEffects(false), nullptr);
    EXPECT_TRUE(curve->GetLayerEffects(false)->IsEqual(*shape->GetLayerEffects(false)));
    EXPECT_EQ(visitor.GetResult().GetCount(), 0) << "handed over";
}

TEST(ConvertToCurvesVisitor, SeveralCurvesMakeAGroupAndAGroupMakesNothing)
{
    ModelSite site;
    auto* pair = new TwoShapes;
    pair->SetTransform(O2DLtTranslate(20000, 10000));
    site.p1->GetTopLayer()->AppendChild(pair);
    ConvertToCurvesVisitor visitor(&site.doc);
    pair->Accept(&visitor);
    std::unique_ptr<DrawObject> made = visitor.TakeResult();
    ASSERT_TRUE(made && made->IsGroup());
    std::vector<DrawObject*> members;
    for (Tree* t = made->GetFirstChild(); t; t = t->GetNextSibling())
        members.push_back(DrawObject::AsDrawObject(t));
    ASSERT_EQ(members.size(), 2u);
    EXPECT_EQ(ColourOf(*members[0]), 0x0000FFu);
    EXPECT_EQ(ColourOf(*members[1]), 0x00FF00u);
    EXPECT_EQ(OnSpread(*members[1]), CRect(20000, 10000, 23000, 10500)) << "where the second shape showed";

    ConvertToCurvesVisitor forGroup(&site.doc);
    EXPECT_EQ(site.group->Accept(&forGroup), WALK_CONTINUE);
    EXPECT_EQ(forGroup.TakeResult(), nullptr);
}
