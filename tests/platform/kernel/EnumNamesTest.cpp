#include "platform/kernel/EnumNames.h"

#include <gtest/gtest.h>

namespace {
enum class Binding { LeftToRight, RightToLeft };
}
template <>
const wchar_t* const Kernel::EnumTraits<Binding>::c_names[] = {L"LeftToRight", L"RightToLeft", L""};

TEST(EnumNames, NamesAndValuesBothWays)
{
    EXPECT_EQ(Kernel::GetEnumName(Binding::RightToLeft), L"RightToLeft");
    Binding b = Binding::LeftToRight;
    EXPECT_TRUE(Kernel::GetEnumFromName(L"RightToLeft", b));
    EXPECT_EQ(b, Binding::RightToLeft);
    EXPECT_EQ(Kernel::GetEnumCount(Kernel::EnumTraits<Binding>::c_names), 2);
}

TEST(EnumNames, UnknownNamesAndValuesAreNotFound)
{
    const wchar_t* const* names = Kernel::EnumTraits<Binding>::c_names;
    int value = 7;
    for (const wchar_t* name : {L"", L"leftToRight", L"Top", L"LeftToRight "})
        EXPECT_FALSE(Kernel::GetEnumFromName(name, value, names)) << testing::PrintToString(std::wstring(name));
    EXPECT_FALSE(Kernel::GetEnumFromName(nullptr, value, names));
    EXPECT_EQ(value, 7);
    // Values past the closing entry are never read.
    for (int v : {-1, 2, 1000})
        EXPECT_EQ(Kernel::GetEnumName(v, names), L"");
}
