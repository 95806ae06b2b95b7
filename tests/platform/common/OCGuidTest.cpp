#include "platform/common/OCGuid.h"
#include "platform/common/OCOSGuid.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <unordered_set>

TEST(OCGuid, TextFormRoundTrips)
{
    OCGuid g;
    ASSERT_TRUE(GuidFromString(L"{61D95541-7D51-4F16-9192-1561A10667E1}", g));
    EXPECT_EQ(g.Data1, 0x61D95541u);
    EXPECT_EQ(g.Data2, 0x7D51u);
    EXPECT_EQ(g.Data3, 0x4F16u);
    EXPECT_EQ(g.Data4[0], 0x91u);
    EXPECT_EQ(g.Data4[7], 0xE1u);
    std::wstring text;
    ASSERT_TRUE(StringFromGuid(g, text, true));
    EXPECT_EQ(text, L"{61D95541-7D51-4F16-9192-1561A10667E1}");
    ASSERT_TRUE(StringFromGuid(g, text, false));
    EXPECT_EQ(text, L"61D95541-7D51-4F16-9192-1561A10667E1");

    OCGuid lower;
    ASSERT_TRUE(GuidFromString(L"79ad7692-845f-4e20-97b7-15d1f422ec9f", lower));
    EXPECT_EQ(lower.ToString(), L"{79AD7692-845F-4E20-97B7-15D1F422EC9F}");
}

TEST(OCGuid, RejectsMalformedText)
{
    const OCGuid before = OCGuid::Create();
    for (const wchar_t* bad : {L"", L"{61D95541-7D51-4F16-9192-1561A10667E1", L"61D95541-7D51-4F16-9192-1561A10667E1}",
                               L"{61D95541-7D51-4F16-9192-1561A10667EZ}", L"{61D955417D51-4F16-9192-1561A10667E1-}",
                               L"61D95541-7D51-4F16-9192-1561A10667E", L"[61D95541-7D51-4F16-9192-1561A10667E1]"}) {
        OCGuid g = before;
        EXPECT_FALSE(GuidFromString(bad, g)) << bad;
        EXPECT_EQ(g, before) << bad;
    }
}

TEST(OCGuid, NewIdentifiersAreRandomVersion4)
{
    std::unordered_set<OCGuid> seen;
    for (int i = 0; i < 1000; ++i) {
        const OCGuid g = OCGuid::Create();
        EXPECT_FALSE(g.IsNull());
        EXPECT_EQ(g.Data3 >> 12, 4);
        EXPECT_EQ(g.Data4[0] & 0xC0, 0x80);
        EXPECT_TRUE(seen.insert(g).second);
    }
    EXPECT_TRUE(OCGuid{}.IsNull());
}

TEST(OCOSGuid, ReadsTheMachineId)
{
    vt::test::TempDir tmp;
    vt::test::WriteFileBytes(tmp / "good", "0123456789abcdef0123456789ABCDEF\n");
    vt::test::WriteFileBytes(tmp / "bad", "not-a-machine-id-at-all-not-hex!\n");
    vt::test::WriteFileBytes(tmp / "short", "0123\n");
    EXPECT_EQ(OCOSGuid::FromMachineIdFile((tmp / "good").c_str()).ToString(), L"{01234567-89AB-CDEF-0123-456789ABCDEF}");
    EXPECT_TRUE(OCOSGuid::FromMachineIdFile((tmp / "bad").c_str()).IsNull());
    EXPECT_TRUE(OCOSGuid::FromMachineIdFile((tmp / "short").c_str()).IsNull());
    EXPECT_TRUE(OCOSGuid::FromMachineIdFile((tmp / "missing").c_str()).IsNull());
    EXPECT_EQ(OCOSGuid::GetOsGuid(), OCOSGuid::GetOsGuid()); // stable
}
