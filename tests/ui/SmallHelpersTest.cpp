#include "platform/graphics/CRGBColour.h"
#include "ui/ColourPair.h"
#include "ui/OpacityPercentToByte.h"

#include <gtest/gtest.h>

using OrvelGDI::CRGBColour;

TEST(OpacityPercentToByte, RoundsHalvesUpAndTruncatesNegatives)
{
    const std::pair<int, int> cases[] = {{0, 0}, {1, 3}, {2, 5}, {50, 128}, {99, 252}, {100, 255}, {-1, -2}, {200, 510}};
    for (auto [percent, expected] : cases)
        EXPECT_EQ(OpacityPercentToByte(percent), expected) << percent;
}

TEST(ColourPair, OwnsClonesOfItsColours)
{
    CRGBColour red(0x0000FF, L"Red");
    CRGBColour blue(0xFF0000, L"Blue");
    ColourPair pair(&red, &blue);
    ASSERT_NE(pair.GetFirst(), &red);
    EXPECT_TRUE(pair.GetFirst()->IsEqual(red));
    EXPECT_TRUE(pair.GetSecond()->IsEqual(blue));
    red.SetColourName(L"Changed");
    EXPECT_EQ(pair.GetFirst()->GetColourName(), L"Red");

    CRGBColour green(0x00FF00, L"Green");
    OrvelGDI::CColour* second = pair.ReplaceSecond(green);
    EXPECT_EQ(second, pair.GetSecond());
    EXPECT_EQ(second->GetColourName(), L"Green");
    EXPECT_NE(second, &green);
}

TEST(ColourPair, AbsentColours)
{
    CRGBColour green(0x00FF00, L"Green");
    auto* pair = new ColourPair(nullptr, nullptr);
    EXPECT_EQ(pair->GetFirst(), nullptr);
    pair->ReplaceSecond(green); // nothing to delete first
    EXPECT_EQ(pair->GetSecond()->GetColourName(), L"Green");
    ColourPair::Delete(pair);
    ColourPair::Delete(nullptr);
}
