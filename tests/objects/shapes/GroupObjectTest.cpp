#include "ShapeTestSupport.h"

#include "attributes/WebExportInfo.h"
#include "objects/shapes/GroupObject.h"
#include "objects/shapes/HotSpot.h"
#include "objects/shapes/PolyCurveObject.h"
#include "objects/shapes/QuickShape.h"
#include "platform/graphics/CFillLinear.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CRGBColour.h"

#include <gtest/gtest.h>

using namespace OrvelGDI;

namespace {

QuickShape* AddShape(GroupObject& group, const CRect& rect)
{
    auto shape = std::make_unique<QuickShape>();
    shape->InitialiseInRect(rect);
    QuickShape* raw = shape.get();
    group.AppendChild(shape.release());
    return raw;
}

} // namespace

TEST(GroupObject, AGroupWithoutMembersAnswersForNobody)
{
    RegisterShapeTestClasses();
    GroupObject empty;
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_FALSE(empty.IsHtmlText());
    EXPECT_FALSE(empty.HasText());
    EXPECT_STREQ(empty.GetEditToolName(), "SelectTool");
    EXPECT_TRUE(empty.SupportsIrregularCrop());
    EXPECT_TRUE(empty.CanHaveEffects());
    EXPECT_TRUE(empty.CanAnchorToText(0));
    EXPECT_EQ(empty.GetMembersPolyFillMode(), 0);
    EXPECT_EQ(empty.GetTypeName(), L"Group - 0 objects");
}

TEST(GroupObject, AllMemberAnswersNeedEveryMemberAndFillRulesMustAgree)
{
    RegisterShapeTestClasses();
    GroupObject group;
    QuickShape* a = AddShape(group, CRect(0, 0, 1000, 1000));
    QuickShape* b = AddShape(group, CRect(2000, 0, 3000, 1000));
    EXPECT_TRUE(group.SupportsIrregularCrop());
    EXPECT_EQ(group.GetTypeName(), L"Group - 2 objects");
    a->SetPolyFillMode(2);
    b->SetPolyFillMode(2);
    EXPECT_EQ(group.GetMembersPolyFillMode(), 2);
    b->SetPolyFillMode(1);
    EXPECT_EQ(group.GetMembersPolyFillMode(), 0) << "two rules differ";
    group.SetMembersPolyFillMode(1);
    EXPECT_EQ(group.GetMembersPolyFillMode(), 1);

    auto hotspot = std::make_unique<HotSpot>();
    group.AppendChild(hotspot.release());
    EXPECT_FALSE(group.SupportsIrregularCrop()) << "a hotspot cannot be cropped to a shape";
    EXPECT_FALSE(group.CanHaveEffects());
}

TEST(GroupObject, NormalisingTheOriginKeepsEveryMemberInPlace)
{
    RegisterShapeTestClasses();
    GroupObject group;
    QuickShape* a = AddShape(group, CRect(15000, 22000, 30000, 40000));
    QuickShape* b = AddShape(group, CRect(50000, 30000, 60000, 35000));
    const CRect aBefore = a->GetSpreadBounds(), bBefore = b->GetSpreadBounds();
    const CPoint corner = group.GetBBox().TopLeft();
    ASSERT_NE(corner, CPoint(0, 0));
    group.NormaliseOrigin();
    EXPECT_EQ(a->GetSpreadBounds(), aBefore);
    EXPECT_EQ(b->GetSpreadBounds(), bBefore);
    EXPECT_EQ(group.GetTransform(), O2DLtGeneral(1, 0, corner.x, 0, 1, corner.y))
        << "a translation to the members' corner";
    EXPECT_EQ(group.GetBBox().TopLeft(), CPoint(0, 0));
}

TEST(GroupObject, AFillSetOnTheGroupReachesEachMemberAsItsOwnCopyKeptInPlace)
{
    RegisterShapeTestClasses();
    GroupObject group;
    QuickShape* a = AddShape(group, CRect(0, 0, 10000, 10000));
    QuickShape* b = AddShape(group, CRect(20000, 5000, 30000, 15000));
    CFillLinear gradient;
    gradient.Add(CColourIntPair(CRGBColour(MakeRGB(255, 0, 0)), 0));
    gradient.Add(CColourIntPair(CRGBColour(MakeRGB(0, 0, 255)), CColourIntPair::kEnd));
    gradient.SetControls(O2DDblPoint(0, 0), O2DDblPoint(30000, 0));
    group.SetBrushFill(gradient);
    const auto* fa = dynamic_cast<const CFillLinear*>(a->GetBrushFill());
    const auto* fb = dynamic_cast<const CFillLinear*>(b->GetBrushFill());
    ASSERT_NE(fa, nullptr);
    ASSERT_NE(fb, nullptr);
    EXPECT_NE(static_cast<const CFill*>(fa), static_cast<const CFill*>(fb));
    // Each member's fill is moved by the member's offset from the group's
    // corner, so the gradient runs across the group as one.
    EXPECT_EQ(fa->GetControl(0), O2DDblPoint(0, 0));
    EXPECT_EQ(fb->GetControl(0), O2DDblPoint(-20000, -5000));
}

TEST(GroupObject, WebCommandsNeedTheGroupPublishedAsOnePicture)
{
    RegisterShapeTestClasses();
    GroupObject group;
    EXPECT_FALSE(group.CanHavePopupMenu());
    for (int type : {WebExportInfo::kObjects, WebExportInfo::kOptimise, WebExportInfo::kSingleGraphic}) {
        group.GetWebExportInfo(true)->treeOutputType = type;
        const bool single = type == WebExportInfo::kSingleGraphic;
        EXPECT_EQ(group.CanHavePopupMenu(), single) << type;
        EXPECT_EQ(group.CanHaveActions(), single) << type;
        EXPECT_EQ(group.CanSubmitForm(), single) << type;
    }
}

TEST(GroupObject, OnlyTheTypedCopyCarriesTheCombinedFlag)
{
    RegisterShapeTestClasses();
    GroupObject source;
    source.SetCombined(true);
    GroupObject generic, typed;
    generic.CopyFrom(static_cast<const DrawObject&>(source));
    typed.CopyGroupFrom(source);
    EXPECT_FALSE(generic.IsCombined());
    EXPECT_TRUE(typed.IsCombined());
    std::unique_ptr<DrawObject> duplicate(source.Duplicate());
    EXPECT_TRUE(static_cast<GroupObject&>(*duplicate).IsCombined());
}

TEST(GroupObject, MembersPortsBecomeTheGroupsInItsCoordinates)
{
    RegisterShapeTestClasses();
    GroupObject group;
    AddShape(group, CRect(10000, 20000, 30000, 40000));
    group.UpdateFixedPorts();
    ASSERT_EQ(group.GetPortCount(), 4);
    EXPECT_EQ(group.GetPort(0)->GetPosition(), CPoint(20000, 20000)) << "the top of the rectangle";
    EXPECT_EQ(group.GetPort(0)->GetObject(), &group);
}
