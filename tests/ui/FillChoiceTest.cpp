#include "platform/graphics/CColourIntPair.h"
#include "platform/graphics/CFillBitmap.h"
#include "platform/graphics/CFillConical.h"
#include "platform/graphics/CFillEllipse.h"
#include "platform/graphics/CFillLinear.h"
#include "platform/graphics/CFillNone.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CMonoColour.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/graphics/CTransparencyEllipse.h"
#include "platform/graphics/CTransparencyFlat.h"
#include "platform/graphics/CTransparencyNone.h"
#include "ui/FillChoice.h"

#include <gtest/gtest.h>

using namespace OrvelGDI;

namespace {

CFillLinear ThreeKeyLinear()
{
    CFillLinear blend;
    blend.Add(CColourIntPair(CRGBColour(0x0000FF), 0));
    blend.Add(CColourIntPair(CRGBColour(0x00FF00), 5000));
    blend.Add(CColourIntPair(CRGBColour(0xFF0000), CColourIntPair::kEnd));
    blend.SetControls({100, 200}, {900, 800});
    return blend;
}

} // namespace

TEST(FillChoice, ReadsTheKindAndEndColoursOfEachFill)
{
    CFillEllipse ellipse;
    ellipse.Add(CColourIntPair(CRGBColour(0x112233), 0));
    ellipse.Add(CColourIntPair(CRGBColour(0x445566), CColourIntPair::kEnd));
    const CFillSolid solid(CRGBColour(0x123456));
    const CFillNone none;
    const CFillConical emptyCone;
    const CFillLinear linear = ThreeKeyLinear();
    struct Case {
        const CFill* fill;
        FillChoice::Kind kind;
        uint32_t start, end;
    };
    const Case cases[] = {
        {nullptr, FillChoice::kNone, 0xFFFFFF, 0},
        {&none, FillChoice::kNone, 0xFFFFFF, 0},
        {&solid, FillChoice::kFlat, 0x123456, 0},
        {&linear, FillChoice::kLinear, 0x0000FF, 0xFF0000},
        {&ellipse, FillChoice::kElliptical, 0x112233, 0x445566},
        {&emptyCone, FillChoice::kConical, 0xFFFFFF, 0},
    };
    for (const Case& c : cases) {
        const FillChoice choice = FillChoice::Of(c.fill, false);
        EXPECT_EQ(choice.kind, c.kind) << (c.fill ? c.fill->GetRuntimeClassName() : "none");
        EXPECT_EQ(choice.start, c.start);
        EXPECT_EQ(choice.end, c.end);
        EXPECT_FALSE(choice.CanKeepPicture());
    }
}

TEST(FillChoice, ABlendOfTheSameKindKeepsItsPlacementAndInnerKeys)
{
    const CFillLinear linear = ThreeKeyLinear();
    FillChoice choice = FillChoice::Of(&linear, false);
    choice.start = 0x010203;
    std::unique_ptr<CFill> made = choice.CreateFill();
    const auto* blend = dynamic_cast<const CFillLinear*>(made.get());
    ASSERT_NE(blend, nullptr);
    ASSERT_EQ(blend->GetCount(), 3u);
    EXPECT_EQ(blend->GetAt(0).GetColour().GetRGB(), 0x010203u);
    EXPECT_EQ(blend->GetAt(1).GetColour().GetRGB(), 0x00FF00u);
    EXPECT_EQ(blend->GetAt(2).GetColour().GetRGB(), 0xFF0000u);
    EXPECT_EQ(blend->GetControl(0), O2DDblPoint(100, 200));

    // Another kind starts a new blend of the two colours.
    choice.kind = FillChoice::kConical;
    made = choice.CreateFill();
    const auto* cone = dynamic_cast<const CFillConical*>(made.get());
    ASSERT_NE(cone, nullptr);
    ASSERT_EQ(cone->GetCount(), 2u);
    EXPECT_EQ(cone->GetAt(1).GetColour().GetRGB(), 0xFF0000u);
    EXPECT_FALSE(cone->IsTransparency());

    choice.kind = FillChoice::kFlat;
    made = choice.CreateFill();
    ASSERT_TRUE(made->IsSolid());
    EXPECT_EQ(static_cast<const CFillSolid&>(*made).GetColour().GetRGB(), 0x010203u);
    choice.kind = FillChoice::kPicture;
    EXPECT_EQ(choice.CreateFill(), nullptr) << "no picture to keep";
}

TEST(FillChoice, APictureFillStaysUnlessAnotherKindIsChosen)
{
    CFillBitmap picture;
    const FillChoice choice = FillChoice::Of(&picture, false);
    EXPECT_EQ(choice.kind, FillChoice::kPicture);
    EXPECT_TRUE(choice.CanKeepPicture());
    std::unique_ptr<CFill> made = choice.CreateFill();
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(*made == picture);
}

TEST(FillChoice, TransparenciesAreGreyLevelsShownAsPercentClear)
{
    const std::pair<int, uint32_t> percents[] = {{0, 0xFFFFFF}, {100, 0}, {50, 0x7F7F7F}, {150, 0}, {-5, 0xFFFFFF}};
    for (auto [percent, colour] : percents)
        EXPECT_EQ(FillChoice::ColourOfPercent(percent), colour) << percent;
    for (int percent = 0; percent <= 100; ++percent)
        EXPECT_EQ(FillChoice::PercentOfColour(FillChoice::ColourOfPercent(percent)), percent);

    FillChoice fresh = FillChoice::Of(nullptr, true);
    EXPECT_TRUE(fresh.IsTransparency());
    EXPECT_EQ(FillChoice::PercentOfColour(fresh.start), 100);
    EXPECT_EQ(FillChoice::PercentOfColour(fresh.end), 0);
    EXPECT_TRUE(fresh.CreateFill()->IsTransparency()) << "none is a transparency too";

    const CTransparencyFlat flat(200);
    FillChoice choice = FillChoice::Of(&flat, true);
    EXPECT_EQ(choice.kind, FillChoice::kFlat);
    std::unique_ptr<CFill> made = choice.CreateFill();
    const auto* same = dynamic_cast<const CTransparencyFlat*>(made.get());
    ASSERT_NE(same, nullptr);
    EXPECT_EQ(same->GetLevel(), 200) << "an exact level survives unchanged";

    choice.kind = FillChoice::kElliptical;
    made = choice.CreateFill();
    const auto* blend = dynamic_cast<const CTransparencyEllipse*>(made.get());
    ASSERT_NE(blend, nullptr);
    EXPECT_TRUE(blend->IsTransparency());
    EXPECT_EQ(blend->GetAt(0).GetColour().GetRGB() & 0xFF, 200u);
}
