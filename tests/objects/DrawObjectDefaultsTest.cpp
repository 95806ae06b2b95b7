#include "DrawTestObjects.h"

#include "platform/geometry/O2DPolyDblCurve.h"

#include <gtest/gtest.h>

namespace {

class TestLayer : public Group {
public:
    std::unique_ptr<DrawObject> Duplicate() const override { return std::make_unique<TestLayer>(*this); }
    DrawObject* GetLayer() override { return this; }
};

class InnerSpread : public Group {
public:
    std::unique_ptr<DrawObject> Duplicate() const override { return std::make_unique<InnerSpread>(*this); }
    bool IsInnerSpread() const override { return true; }
};

} // namespace

TEST(DrawObjectDefaults, TheTopLayerIsTheLayerOutsideEveryInnerSpread)
{
    TestLayer outer;
    auto* inner = new InnerSpread;
    auto* innerLayer = new TestLayer;
    auto* shape = new Box(10, 10);
    auto* beside = new Box(10, 10);
    outer.AppendChild(inner);
    outer.AppendChild(beside);
    inner->AppendChild(innerLayer);
    innerLayer->AppendChild(shape);

    EXPECT_EQ(shape->GetParentInnerSpread(), inner);
    EXPECT_EQ(inner->GetParentInnerSpread(), inner);
    EXPECT_EQ(beside->GetParentInnerSpread(), nullptr);
    for (DrawObject* o : {static_cast<DrawObject*>(shape), static_cast<DrawObject*>(innerLayer),
                          static_cast<DrawObject*>(inner), static_cast<DrawObject*>(beside)})
        EXPECT_EQ(o->GetOutermostLayer(), &outer);
    Box alone(1, 1);
    EXPECT_EQ(alone.GetOutermostLayer(), nullptr);
}

TEST(DrawObjectDefaults, ADoubleClipCurveGoesThroughTheObjectsScale)
{
    Box box(100, 100);
    box.SetScale(O2DLtScale(2, 3));
    O2DDblCurve square;
    square.StartCurve({0, 0});
    square.AddLine({10, 0});
    square.AddLine({10, 10});
    square.AddLine({0, 10});
    square.AddClose();
    O2DPolyDblCurve curve;
    curve.Add(square);
    box.SetClipAreaFromDouble(curve, true);
    EXPECT_EQ(box.GetClipArea().GetBBox(), CRect(0, 0, 20, 30));
    EXPECT_TRUE(box.IsClipAreaMarked());
}
