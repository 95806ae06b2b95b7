// The Fill and Transparency pages' values: the type a common value opens
// with, what OK gives for each type, and when Edit is offered.
#include "app/tables/CellFillValue.h"
#include "platform/graphics/CFillBitmap.h"
#include "platform/graphics/CFillLinear.h"
#include "platform/graphics/CFillNone.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CRGBColour.h"

#include <gtest/gtest.h>

TEST(CellFillValue, TheCommonValuePicksTheType)
{
    const OrvelGDI::CFillSolid solid{OrvelGDI::CRGBColour(OrvelGDI::MakeRGB(10, 20, 30))};
    const OrvelGDI::CFillNone none;
    const OrvelGDI::CFillLinear linear;
    const OrvelGDI::CFillBitmap bitmap;
    struct Case {
        const OrvelGDI::CFill* value;
        int fillType, transparencyType;
    };
    const Case cases[] = {
        {&solid, CellFillValue::kSolid, CellFillValue::kSolid},
        {&none, CellFillValue::kSolid, CellFillValue::kNone},
        {&linear, CellFillValue::kGradient, CellFillValue::kGradient},
        {&bitmap, CellFillValue::kBitmap, CellFillValue::kBitmap},
        {nullptr, CellFillValue::kMixed, CellFillValue::kNone},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CellFillValue::TypeOf(c.value, false), c.fillType);
        EXPECT_EQ(CellFillValue::TypeOf(c.value, true), c.transparencyType);
    }
}

TEST(CellFillValue, MixedCellsKeepTheirFillsAndNoColourGivesNoFill)
{
    CellFillValue mixed(false);
    EXPECT_EQ(mixed.GetType(), CellFillValue::kMixed);
    EXPECT_EQ(mixed.GetResult(), nullptr) << "OK leaves every cell's fill alone";
    EXPECT_FALSE(mixed.CanEdit());

    const OrvelGDI::CFillSolid red{OrvelGDI::CRGBColour(OrvelGDI::MakeRGB(255, 0, 0))};
    CellFillValue fill(false);
    fill.SetValue(&red);
    ASSERT_EQ(fill.GetType(), CellFillValue::kSolid);
    EXPECT_TRUE(fill.CanEdit());
    EXPECT_TRUE(fill.GetResult()->IsEqual(red));
    fill.SetSolidColour(std::nullopt);
    EXPECT_TRUE(fill.GetResult()->IsNone());
    fill.SetSolidColour(OrvelGDI::MakeRGB(0, 0, 255));
    EXPECT_TRUE(fill.GetResult()->IsEqual(OrvelGDI::CFillSolid{OrvelGDI::CRGBColour(OrvelGDI::MakeRGB(0, 0, 255))}));

    fill.SetType(CellFillValue::kGradient);
    EXPECT_TRUE(fill.CanEdit());
    EXPECT_NE(dynamic_cast<OrvelGDI::CFillGradient*>(fill.GetResult().get()), nullptr);
    fill.SetType(CellFillValue::kBitmap);
    EXPECT_FALSE(fill.CanEdit());
    EXPECT_EQ(fill.GetResult(), nullptr) << "no picture to give";
    fill.SetType(CellFillValue::kNone);
    EXPECT_EQ(fill.GetType(), CellFillValue::kBitmap) << "a fill has no None type";
}

TEST(CellFillValue, NoneOnTheTransparencyPageMakesTheCellsOpaque)
{
    const OrvelGDI::CFillLinear blend;
    CellFillValue page(true);
    page.SetValue(&blend);
    ASSERT_EQ(page.GetType(), CellFillValue::kGradient);
    EXPECT_TRUE(page.CanEdit());
    page.SetType(CellFillValue::kBitmap);
    EXPECT_FALSE(page.CanEdit());
    page.SetPanelValue(OrvelGDI::CFillNone());
    EXPECT_FALSE(page.CanEdit()) << "a bitmap panel holding none";
    page.SetType(CellFillValue::kGradient);
    page.SetPanelValue(OrvelGDI::CFillNone());
    EXPECT_FALSE(page.CanEdit()) << "a transparency of none has nothing to edit";
    page.SetType(CellFillValue::kNone);
    auto result = page.GetResult();
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->IsNone());
}
