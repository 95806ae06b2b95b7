#include "assets/AssetRef.h"
#include "assets/AssetRefSerialiser.h"

#include "platform/common/props/OCClassPropertySession.h"

#include <gtest/gtest.h>

namespace {

OCGuid Guid(const wchar_t* text)
{
    OCGuid guid;
    EXPECT_TRUE(GuidFromString(text, guid)) << testing::PrintToString(std::wstring(text));
    return guid;
}

const wchar_t kPackText[] = L"{11111111-2222-3333-4444-555555555555}";
const wchar_t kAssetText[] = L"{AAAAAAAA-BBBB-CCCC-DDDD-EEEEEEEEEEEE}";

TEST(AssetRefTest, TextFormAndItsFailures)
{
    const AssetRef ref(Guid(kPackText), Guid(kAssetText));
    const std::wstring text = ref.ToString();
    EXPECT_EQ(text, std::wstring(kPackText) + L"|-1|" + kAssetText);
    AssetRef back;
    EXPECT_TRUE(back.IsNull());
    ASSERT_TRUE(back.FromString(text));
    EXPECT_EQ(back, ref);
    EXPECT_FALSE(back.IsNull());
    EXPECT_TRUE(back.FromString(std::wstring(kPackText) + L"|anything|" + kAssetText));  // middle not read

    const std::wstring bad[] = {
        std::wstring(kPackText) + L"|-1",            // two parts
        std::wstring(L"{nope}|-1|") + kAssetText,    // pack not a GUID
        std::wstring(kPackText) + L"|-1|",           // empty asset
        L"",
    };
    for (const std::wstring& b : bad) {
        AssetRef kept(Guid(kAssetText), Guid(kPackText));
        EXPECT_FALSE(kept.FromString(b)) << testing::PrintToString(b);
        EXPECT_EQ(kept, AssetRef(Guid(kAssetText), Guid(kPackText)));
    }
    EXPECT_TRUE(AssetRef(Guid(kPackText), OCGuid()).IsNull());
}

TEST(AssetRefTest, OrderIsByPackThenAsset)
{
    const OCGuid low = Guid(L"{00000001-0000-0000-0000-000000000000}");
    const OCGuid high = Guid(L"{00000002-0000-0000-0000-000000000000}");
    EXPECT_LT(AssetRef(low, high), AssetRef(high, low));
    EXPECT_LT(AssetRef(low, low), AssetRef(low, high));
    EXPECT_FALSE(AssetRef(low, low) < AssetRef(low, low));
}

TEST(AssetRefTest, SerialiserRoundTripsTablesAndSkipsMalformedValues)
{
    const AssetRef a(Guid(kPackText), Guid(kAssetText));
    const AssetRef b(Guid(kAssetText), Guid(kPackText));
    AssetRefSerialiser out;
    EXPECT_TRUE(out.AddTable(L"kd-pages", 0, {a, b}));
    EXPECT_TRUE(out.AddTable(L"kd-graphics", 2, {b}));
    EXPECT_TRUE(out.AddTable(L"kd-graphics", 3, {a}));  // same name, other kind: another table
    EXPECT_FALSE(out.AddTable(L"kd-pages", 0, {}));
    EXPECT_EQ(out.GetTable(L"kd-pages", 0)->size(), 2u);

    auto session = OCClassPropertySession::Create();
    IClassProperty* node = session->CreateProperty(L"AssetRefs");
    ASSERT_TRUE(out.GetProperties(node));
    // Damage: a value with a two-part reference and one past the tables,
    // before a good one.
    IClassProperty* values = node->GetChild(L"TableValues");
    ASSERT_NE(values, nullptr);
    values->WriteClass(std::wstring(L"0:") + kPackText + L"|-1", IClassProperty::ITEM_TAG);
    values->WriteClass(std::wstring(L"9:") + a.ToString(), IClassProperty::ITEM_TAG);
    values->WriteClass(std::wstring(L"x:") + b.ToString(), IClassProperty::ITEM_TAG);  // reads as position 0

    AssetRefSerialiser in;
    in.AddTable(L"old", 1, {a});
    ASSERT_TRUE(in.SetProperties(node));
    EXPECT_EQ(in.GetTable(L"old", 1), nullptr);
    ASSERT_EQ(in.GetTables().size(), 3u);
    // Tables come back in key order: kd-graphics/2, kd-graphics/3, kd-pages/0.
    // "x:" reads as position 0, the first table in key order.
    EXPECT_EQ(*in.GetTable(L"kd-graphics", 2), (std::vector<AssetRef>{b, b}));
    EXPECT_EQ(*in.GetTable(L"kd-graphics", 3), std::vector<AssetRef>{a});
    EXPECT_EQ(*in.GetTable(L"kd-pages", 0), (std::vector<AssetRef>{a, b}));
    // Missing lists read as empty: no tables.
    auto session2 = OCClassPropertySession::Create();
    IClassProperty* empty = session2->CreateProperty(L"AssetRefs");
    AssetRefSerialiser none;
    none.AddTable(L"t", 0, {a});
    ASSERT_TRUE(none.SetProperties(empty));
    EXPECT_TRUE(none.GetTables().empty());
}

} // namespace
