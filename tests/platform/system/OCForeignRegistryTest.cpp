#include "platform/system/OCForeignRegistry.h"

#include <gtest/gtest.h>

TEST(OCForeignRegistry, PreviousVersionNames)
{
    struct Case { const wchar_t* in; const wchar_t* out; };
    const Case cases[] = {{L"1.0", L"0.0"}, {L"15.0", L"14.0"}, {L"0.0", L""}, {L"", L""}, {L"x.0", L""}};
    for (const auto& c : cases)
        EXPECT_EQ(OCForeignRegistry::Decrement(c.in), c.out) << c.in;
}

TEST(OCForeignRegistry, ReadsAnotherVersionsSettings)
{
    // What the previous version left in the user's settings.
    auto old = OCAppRegistry::OpenUserKey(L"Software\\ForeignTest\\Veltora\\0.0", false);
    ASSERT_NE(old, nullptr);
    ASSERT_TRUE(old->Set(L"Directories", L"Templates", L"/old/templates/"));
    old.reset();

    OCForeignRegistry previous;
    EXPECT_EQ(previous.GetRegistry(0), nullptr); // nothing before Init
    ASSERT_TRUE(previous.Init(L"Software\\ForeignTest", L"Software\\ForeignTest\\Common", L"Veltora",
                              OCForeignRegistry::Decrement(L"1.0"), L"Misc"));
    ASSERT_NE(previous.GetRegistry(0), nullptr);
    EXPECT_EQ(previous.GetRegistry(0)->GetString(L"Directories", L"Templates"), L"/old/templates/");
    EXPECT_EQ(previous.GetRegistryName(0), L"Software\\ForeignTest\\Veltora\\0.0");

    EXPECT_EQ(OCAppRegistry::OpenUserKey(L"Software\\..\\x", true), nullptr);
}
