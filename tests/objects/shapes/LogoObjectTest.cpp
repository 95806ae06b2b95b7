#include "ShapeTestSupport.h"

#include "objects/ObjectPosition.h"
#include "objects/shapes/LogoObject.h"
#include "objects/shapes/QuickShape.h"
#include "platform/graphics/CAlphaBitmapRC.h"
#include "platform/graphics/CRGBColour.h"

#include <gtest/gtest.h>

using namespace OrvelGDI;

TEST(LogoObject, AnEmptyLogoDrawsACrossedBoxOverItsCanvasUntilItHasParts)
{
    RegisterShapeTestClasses();
    LogoObject logo;
    logo.SetCanvasRect(CRect(0, 0, 20000, 10000));
    EXPECT_FALSE(logo.IsEmpty());
    EXPECT_EQ(logo.GetBBox(true), CRect(0, 0, 20000, 10000));
    CAlphaBitmapRC rc(40, 20);
    rc.SetViewTransform(O2DLtBase(0.002, 0, 0, 0, 0.002, 0)); // 500 units a pixel
    logo.Render(rc);
    EXPECT_GE(rc.GetPixel(20, 10) >> 24, 0x80u) << "the diagonals cross in the middle";
    EXPECT_EQ(rc.GetPixel(20, 3) >> 24, 0u);

    auto part = std::make_unique<QuickShape>();
    part->InitialiseInRect(CRect(5000, 6000, 9000, 8000));
    logo.AddObjectToContainer(part.release());
    EXPECT_EQ(logo.GetCanvasRect(), logo.GetBBox()) << "the canvas follows the parts";
    EXPECT_FALSE(logo.HitTestRect(CRect(0, 0, 100000, 100000), nullptr));
    EXPECT_TRUE(logo.HitTest(5500, 6500, 0, true));
    EXPECT_EQ(logo.GetTypeName(), L"Logo - 1 objects");
}

TEST(LogoObject, ACopyLosesTheIdentifierAndOnlyStudioDataAsksBeforeUngrouping)
{
    RegisterShapeTestClasses();
    LogoObject logo;
    EXPECT_FALSE(logo.HasGuideData());
    logo.SetIdentifier(L"{logo-1}");
    std::unique_ptr<DrawObject> copy(logo.Duplicate());
    EXPECT_TRUE(copy->IsSameAs(logo, 0));
    EXPECT_FALSE(copy->IsSameAs(logo, 2)) << "identifiers count under flag 2";
    const CRGBColour cream(MakeRGB(250, 240, 200));
    logo.SetCanvasColour(&cream);
    EXPECT_TRUE(logo.HasGuideData());
}

TEST(LogoObject, APositionPutsTheStudioStateBack)
{
    RegisterShapeTestClasses();
    LogoObject logo;
    logo.SetCanvasRect(CRect(0, 0, 1000, 1000));
    const std::unique_ptr<ObjectPosition> position = logo.CreatePosition(false);
    Layout changed;
    changed.SetRows(4);
    logo.SetLayout(changed);
    const CRGBColour cream(MakeRGB(250, 240, 200));
    logo.SetCanvasColour(&cream);
    logo.SetCanvasRect(CRect(0, 0, 5000, 5000));
    position->Apply(true);
    EXPECT_FALSE(logo.HasGuideData());
    EXPECT_EQ(logo.GetCanvasRect(), CRect(0, 0, 1000, 1000));
}
