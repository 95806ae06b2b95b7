#include "platform/common/OCUnit.h"

#include <gtest/gtest.h>

namespace {

class OCUnitTest : public testing::Test {
protected:
    void SetUp() override
    {
        OCUnit::SetupTable(72000);
        // The start-up precisions of the application.
        OCUnit::SetPrecision(6, false, 2, 1);
        OCUnit::SetPrecision(1, true, 3, 0.005);
        OCUnit::SetPrecision(10, true, 3, 0.005);
        OCUnit::SetPrecision(4, false, 1, 1);
        OCUnit::SetPrecision(20, false, 2, 0.1);
        OCUnit::SetUserDecimalPoint(L'.');
    }
    void TearDown() override { OCUnit::SetUserDecimalPoint(L'.'); }
};

} // namespace

TEST_F(OCUnitTest, ConvertsLengthsThroughUnitsPerInch)
{
    struct Case { double value; int from; int to; double expected; };
    const Case cases[] = {
        {96, 4, 5, 72000},   // 96 pixels are an inch
        {10, 4, 5, 7500},
        {7500, 5, 4, 10},
        {1, 1, 3, 72},
        {2.54, 0, 1, 1},
        {25.4, 2, 5, 72000},
        {1, 10, 3, 12},      // a pica is 12 points
        {1000, 5, 3, 1},     // a point is 1000 document units
        {45, 6, 5, 45},      // an angle is no length: left as it is
    };
    for (const auto& c : cases)
        EXPECT_NEAR(OCUnit(c.value, c.from).GetValue(c.to), c.expected, 1e-9) << c.from << "->" << c.to;
    EXPECT_NEAR(OCUnit(1, OCUnit::UnitId(1, 2.0)).GetValue(1), 2, 1e-12);
    EXPECT_DOUBLE_EQ(OCUnit::UnitId(5).GetUpi(), 72000);
    EXPECT_DOUBLE_EQ(OCUnit::UnitId(12).GetUpi(), 0);

    OCUnit::SetupTable(1440);
    EXPECT_NEAR(OCUnit(1, 1).GetValue(5), 1440, 1e-9);
    EXPECT_DOUBLE_EQ(OCUnit::GetAppUpi(), 1440);
}

TEST_F(OCUnitTest, FormatsWithTheUnitPrecision)
{
    struct Case { double docUnits; int unit; const wchar_t* text; };
    const Case cases[] = {
        {108000, 1, L"1.500 in"},     // inches keep their three places
        {72000 / 3.0, 1, L"0.333 in"},
        {7500, 4, L"10 px"},          // trailing zeros dropped
        {7875, 4, L"10.5 px"},
        {-100, 4, L"-0.1 px"},
        {-10, 4, L"0 px"},            // no "-0"
        {72000 / 25.4 * 12.5, 2, L"12.5 mm"},
        {0, 5, L"0 du"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OCUnit(c.docUnits, 5).Format(c.unit, OCUnit::Locale::C), c.text) << c.docUnits;
    EXPECT_EQ(OCUnit(45.5, 6).Format(6, OCUnit::Locale::C), L"45.5\u00b0");
    EXPECT_EQ(OCUnit(100, 9).Format(9, OCUnit::Locale::C), L"100%");
    EXPECT_EQ(OCUnit(108000, 5).FormatNum(1, OCUnit::Locale::C), L"1.500");
    EXPECT_EQ(OCUnit(108000, 5).FormatNum(1, OCUnit::Locale::C, 1), L"1.5");
}

TEST_F(OCUnitTest, UserTextUsesTheUserDecimalSeparator)
{
    OCUnit::SetUserDecimalPoint(L',');
    EXPECT_EQ(OCUnit(108000, 5).Format(1), L"1,500 in");
    EXPECT_EQ(OCUnit(108000, 5).Format(1, OCUnit::Locale::C), L"1.500 in");
    OCUnit parsed;
    ASSERT_TRUE(OCUnit::ParseUnits(L"2,5 cm", OCUnit::UnitId(1), parsed));
    EXPECT_NEAR(parsed.GetValue(0), 2.5, 1e-12);
    EXPECT_FALSE(OCUnit::ParseUnits(L"2,5", OCUnit::UnitId(1), parsed, OCUnit::Locale::C));
}

TEST_F(OCUnitTest, ParsesNumbersWithAndWithoutUnits)
{
    struct Case { const wchar_t* text; int unit; double docUnits; };
    const Case cases[] = {
        {L"12", 3, 12000},
        {L" 1in", 3, 72000},
        {L"1 \"", 3, 72000},
        {L"-2.5 PT", 3, -2500},
        {L"10px", 1, 7500},
        {L".5 in", 0, 36000},
    };
    for (const auto& c : cases) {
        OCUnit u;
        ASSERT_TRUE(OCUnit::ParseUnits(c.text, OCUnit::UnitId(c.unit), u, OCUnit::Locale::C)) << c.text;
        EXPECT_NEAR(u.GetValue(5), c.docUnits, 1e-6) << c.text;
    }
    OCUnit untouched(7, 5);
    for (const wchar_t* bad : {L"", L"abc", L"12 furlongs", L"5%", L"1.2.3", L"-", L"1e5000"}) {
        EXPECT_FALSE(OCUnit::ParseUnits(bad, OCUnit::UnitId(3), untouched, OCUnit::Locale::C)) << bad;
        EXPECT_EQ(untouched.GetValue(), 7) << bad;
    }
}

TEST_F(OCUnitTest, IncrementsByAmountsAndSteps)
{
    // The nudge: a distance in document units added in the value's own unit.
    OCUnit value(10, 4);
    value.Increment(OCUnit(750, 5), 3);
    EXPECT_NEAR(value.GetValue(), 13, 1e-12);
    OCUnit inches(1, 1);
    inches.Increment(2);
    EXPECT_NEAR(inches.GetValue(), 1.01, 1e-12);
    EXPECT_EQ(OCUnit::GetDecimals(20), 2);
    EXPECT_DOUBLE_EQ(OCUnit::GetStep(20), 0.1);
    EXPECT_TRUE(OCUnit::GetKeepZeros(10));
    EXPECT_EQ(OCUnit::GetLongName(1), L"Inches");
}
