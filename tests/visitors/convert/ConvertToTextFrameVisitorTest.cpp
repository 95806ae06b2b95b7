#include "../TextModelSite.h"
#include "ConvertSupport.h"
#include "document/Selection.h"
#include "objects/RegisterObjectClasses.h"
#include "objects/shapes/PolyCurveObject.h"
#include "objects/text/CurveFrame.h"
#include "objects/text/ShapedFrame.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CLineStyle.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/raster/effects/CLayerEffects.h"
#include "platform/raster/effects/LayerEffectKind.h"
#include "visitors/convert/ConvertToTextFrameVisitor.h"

#include <gtest/gtest.h>

#include <memory>

using namespace vt::test;

namespace {

using TextSite = TextModelSite;

// The made objects, owned by the test.
std::vector<std::unique_ptr<DrawObject>> Convert(KendrelDoc& doc, DrawObject& object)
{
    ConvertToTextFrameVisitor visitor(&doc);
    object.Accept(&visitor);
    EXPECT_EQ(visitor.GetResult().GetCount(), static_cast<int>(visitor.GetResult().GetEntries().size()));
    std::vector<std::unique_ptr<DrawObject>> made;
    for (DrawObject* o : visitor.TakeResult())
        made.emplace_back(o);
    return made;
}

} // namespace

// A turned rectangle with a shadow becomes a shaped frame of the same shape,
// look, place and shadow.
TEST(ConvertToTextFrameVisitor, AQuickShapeBecomesAShapedFrameInItsPlace)
{
    TextSite site;
    QuickShape* shape = Shape(site.p1->GetTopLayer(), L"rect", CRect(1000, 2000, 5000, 4000));
    shape->SetBrushFill(Solid(0x0000FF));
    shape->Transform(O2DLtGeneral(0, 1, 0, -1, 0, 0));
    shape->EditLayerEffects(true)->EditEffect(LayerEffect::kDropShadow);

    auto made = Convert(site.doc, *shape);
    ASSERT_EQ(made.size(), 1u);
    auto* frame = dynamic_cast<ShapedFrame*>(made[0].get());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->GetShapeType(), shape->GetShapeType());
    EXPECT_EQ(ColourOf(*frame), 0x0000FFu);
    ASSERT_TRUE(frame->GetLineStyle() && shape->GetLineStyle());
    EXPECT_EQ(frame->GetLineStyle()->GetWidth(), shape->GetLineStyle()->GetWidth());
    EXPECT_EQ(OnSpread(*frame), OnSpread(*shape));
    ASSERT_NE(frame->GetLayerEffects(false), nullptr);
    EXPECT_TRUE(frame->GetLayerEffects(false)->IsEqual(*shape->GetLayerEffects(false)));
    EXPECT_NE(frame->GetStory(0), nullptr) << "a frame with a new story of its own";
}

TEST(ConvertToTextFrameVisitor, OnlyAClosedCurveBecomesACurveFrame)
{
    TextSite site;
    Tree* layer = site.p1->GetTopLayer();
    for (bool closed : {true, false}) {
        O2DPolyCurve curve;
        O2DCurve& c = curve.AddNew();
        c.StartCurve(CPoint(500, 500));
        c.AddLine(CPoint(3500, 500));
        c.AddLine(CPoint(3500, 2500));
        if (closed)
            c.AddClose();
        auto* object = new PolyCurveObject;
        object->SetCurve(curve);
        object->SetTransform(O2DLtTranslate(10000, 0));
        layer->AppendChild(object);
        auto made = Convert(site.doc, *object);
        if (!closed) {
            EXPECT_TRUE(made.empty()) << "an open line holds no text";
            continue;
        }
        ASSERT_EQ(made.size(), 1u);
        auto* frame = dynamic_cast<CurveFrame*>(made[0].get());
        ASSERT_NE(frame, nullptr);
        EXPECT_TRUE(frame->GetCurve().IsClosed());
        EXPECT_EQ(OnSpread(*frame), OnSpread(*object));
    }
}

// What a group draws: one curve frame per member's outline, each with that
// member's fill, all flowing as one text.
TEST(ConvertToTextFrameVisitor, EachDrawnCurveBecomesAFrameOfOneFlow)
{
    TextSite site;
    GroupObject* group = Group(site.p1->GetTopLayer(), L"pair");
    QuickShape* red = Shape(group, L"red", CRect(0, 0, 2000, 2000));
    red->SetBrushFill(Solid(0x0000FF));
    QuickShape* blue = Shape(group, L"blue", CRect(3000, 0, 5000, 2000));
    blue->SetBrushFill(Solid(0xFF0000));

    auto made = Convert(site.doc, *group);
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(ColourOf(*made[0]), 0x0000FFu);
    EXPECT_EQ(ColourOf(*made[1]), 0xFF0000u);
    auto* first = dynamic_cast<CurveFrame*>(made[0].get());
    auto* second = dynamic_cast<CurveFrame*>(made[1].get());
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->GetNextFrame(), second);
    EXPECT_EQ(first->GetStory(0), second->GetStory(0));
    EXPECT_EQ(OnSpread(*second), OnSpread(*blue));
}
