#include "platform/kernel/CVariant.h"

#include <gtest/gtest.h>

#include <limits>

TEST(CVariant, ConstructorsKeepTheirType)
{
    EXPECT_EQ(CVariant().GetType(), CVariant::Type::Empty);
    EXPECT_EQ(CVariant(true).GetType(), CVariant::Type::Bool);
    EXPECT_EQ(CVariant(int32_t(5)).GetType(), CVariant::Type::Int32);
    EXPECT_EQ(CVariant(uint32_t(5)).GetType(), CVariant::Type::UInt32);
    EXPECT_EQ(CVariant(5L).GetType(), CVariant::Type::Int64);
    EXPECT_EQ(CVariant(uint8_t(5)).GetType(), CVariant::Type::UInt8);
    EXPECT_EQ(CVariant(2.5).GetType(), CVariant::Type::Double);
    EXPECT_EQ(CVariant(L"x").GetType(), CVariant::Type::String);
    EXPECT_EQ(CVariant("\xc3\xa9").ToString(), L"\u00e9"); // narrow text is UTF-8
}

TEST(CVariant, ConversionsBetweenTypes)
{
    struct Case {
        CVariant value;
        int64_t asInt;
        bool asBool;
        std::wstring asText;
    };
    const Case cases[] = {
        {CVariant(), 0, false, L""},
        {CVariant(true), 1, true, L"true"},
        {CVariant(int32_t(-7)), -7, true, L"-7"},
        {CVariant(2.5), 3, true, L"2.5"},
        {CVariant(-2.5), -3, true, L"-2.5"},
        {CVariant(L"42"), 42, true, L"42"},
        {CVariant(L" 12 "), 12, true, L" 12 "},
        {CVariant(L"1.75"), 2, true, L"1.75"},
        {CVariant(L"true"), 1, true, L"true"},
        {CVariant(L"false"), 0, false, L"false"},
        {CVariant(L"abc"), 0, false, L"abc"},
        {CVariant(L"0"), 0, false, L"0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.asText));
        EXPECT_EQ(c.value.ToInt64(), c.asInt);
        EXPECT_EQ(c.value.ToBool(), c.asBool);
        EXPECT_EQ(c.value.ToString(), c.asText);
    }
}

TEST(CVariant, SignedAndUnsignedThirtyTwoBitsShareTheirBits)
{
    // Colours are written as unsigned and read through either reader.
    CVariant colour(uint32_t(0xFF102030));
    EXPECT_EQ(colour.ToUInt(), 0xFF102030u);
    EXPECT_EQ(colour.ToInt(), static_cast<int32_t>(0xFF102030u));
    EXPECT_EQ(CVariant(int32_t(-1)).ToUInt(), 0xFFFFFFFFu);
    EXPECT_EQ(CVariant(std::numeric_limits<uint64_t>::max()).ToUInt64(),
              std::numeric_limits<uint64_t>::max());
}

TEST(CVariant, EqualityNeedsSameTypeAndValue)
{
    EXPECT_EQ(CVariant(int32_t(1)), CVariant(int32_t(1)));
    EXPECT_NE(CVariant(int32_t(1)), CVariant(uint32_t(1)));
    EXPECT_NE(CVariant(int32_t(1)), CVariant(true));
    EXPECT_NE(CVariant(L"1"), CVariant(int32_t(1)));
    EXPECT_EQ(CVariant(std::vector<CVariantPoint>{{1, 2}}), CVariant(std::vector<CVariantPoint>{{1, 2}}));
}

TEST(CVariant, PointArrays)
{
    std::vector<CVariantPoint> out{{9, 9}};
    EXPECT_EQ(CVariant(int32_t(3)).GetArray(out), -1);
    EXPECT_EQ(out.size(), 1u); // untouched
    CVariant pts(std::vector<CVariantPoint>{{1, -2}, {72000, 5}});
    ASSERT_EQ(pts.GetArray(out), 2);
    EXPECT_EQ(out[1], (CVariantPoint{72000, 5}));
    EXPECT_EQ(pts.ToString(), L"1,-2 72000,5");
    CVariantPoint buffer[1];
    EXPECT_EQ(pts.GetArray(buffer, 1), 1); // only what fits
    EXPECT_EQ(buffer[0], (CVariantPoint{1, -2}));
    EXPECT_EQ(CVariant(L"1,2").GetArray(buffer, 1), -1);
}

TEST(CVariant, TextFormRoundTripsEveryType)
{
    const CVariant values[] = {
        CVariant(),
        CVariant(false),
        CVariant(int8_t(-128)),
        CVariant(uint8_t(255)),
        CVariant(int16_t(-32768)),
        CVariant(uint16_t(65535)),
        CVariant(std::numeric_limits<int32_t>::min()),
        CVariant(std::numeric_limits<uint32_t>::max()),
        CVariant(std::numeric_limits<long>::min()),
        CVariant(std::numeric_limits<unsigned long>::max()),
        CVariant(0.1),
        CVariant(-1e300),
        CVariant(L"text with \u00e9 and spaces"),
        CVariant(std::vector<CVariantPoint>{}),
        CVariant(std::vector<CVariantPoint>{{-1, 2}, {3, -4}}),
        CVariant::FromBytes(std::string("\0\x01\xff", 3)),
    };
    for (const CVariant& v : values) {
        auto type = v.GetType();
        ASSERT_EQ(CVariant::TypeFromCode(CVariant::TypeCode(type)).value_or(CVariant::Type::Empty), type);
        auto back = CVariant::FromText(type, v.ToString());
        ASSERT_TRUE(back.has_value()) << CVariant::TypeCode(type);
        EXPECT_EQ(*back, v) << CVariant::TypeCode(type);
    }
}

TEST(CVariant, StrictParseRefusesBadText)
{
    using T = CVariant::Type;
    const std::pair<T, const wchar_t*> bad[] = {
        {T::Int8, L"128"},  {T::UInt8, L"-1"},   {T::Int32, L"12x"},    {T::Int32, L""},
        {T::Bool, L"yes"},  {T::Double, L"1,5"}, {T::PointArray, L"1"}, {T::PointArray, L"1,2,"},
        {T::Bytes, L"abc"}, {T::Bytes, L"zz"},   {T::Int64, L"\u0661"},
    };
    for (auto& [type, text] : bad)
        EXPECT_FALSE(CVariant::FromText(type, text).has_value()) << CVariant::TypeCode(type) << " " << testing::PrintToString(std::wstring(text));
    EXPECT_FALSE(CVariant::TypeFromCode("zz").has_value());
}
