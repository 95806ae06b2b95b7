#include "platform/common/props/OCClassProperty.h"
#include "platform/common/props/OCPropertyXml.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// A fork as the earlier writer stored it: character references with two
// digits, '>' left bare in attributes, the type list last.
const char* const kStoredFork =
    "<?xml version=\"1.0\"?><Doc Title=\"a &lt;b> &amp; &quot;c&quot; 'd'&#09;tab&#10;line \xC3\xA9\" "
    "Width=\"-72000\" Fill=\"4286578943\" Angle=\"0.5\" Visible=\"false\" Ctl=\"bell\\u0001\" "
    "vt.t=\"Width:i4 Fill:u4 Angle:d Visible:b Ctl:se\"><vt.a n=\"odd key\" t=\"i2\" v=\"3\"/>x &gt; y &amp; z"
    "<Item vt.et=\"1\"/><vt.node vt.name=\"with space\" Value=\"v\"/></Doc>";

CVariant Attr(IClassProperty& node, const wchar_t* name)
{
    CVariant v;
    EXPECT_TRUE(node.GetAttribute(name, v)) << testing::PrintToString(std::wstring(name));
    return v;
}

} // namespace

TEST(PropertyXmlForm, StoredForkLoadsAndIsWrittenBackUnchanged)
{
    std::wstring error;
    auto root = OCPropertyXml::Read(kStoredFork, nullptr, error);
    ASSERT_NE(root, nullptr) << testing::PrintToString(error);
    EXPECT_EQ(root->GetName(), L"Doc");
    EXPECT_EQ(Attr(*root, L"Title"), CVariant(L"a <b> & \"c\" 'd'\ttab\nline \u00e9"));
    EXPECT_EQ(Attr(*root, L"Width"), CVariant(int32_t(-72000)));
    EXPECT_EQ(Attr(*root, L"Fill"), CVariant(uint32_t(0xFF8000FF)));
    EXPECT_EQ(Attr(*root, L"Angle"), CVariant(0.5));
    EXPECT_EQ(Attr(*root, L"Visible"), CVariant(false));
    EXPECT_EQ(Attr(*root, L"Ctl"), CVariant(L"bell\x01"));
    EXPECT_EQ(Attr(*root, L"odd key"), CVariant(int16_t(3)));
    std::wstring text;
    EXPECT_TRUE(root->GetText(text));
    EXPECT_EQ(text, L"x > y & z");
    ASSERT_EQ(root->Children().size(), 2u);
    EXPECT_TRUE(root->Children()[0]->HasText());
    EXPECT_EQ(root->Children()[1]->GetName(), L"with space");

    std::string xml;
    ASSERT_TRUE(OCPropertyXml::Write(*root, xml, nullptr, error));
    EXPECT_EQ(xml, kStoredFork);
}

// Stored number texts read the same whether or not they are in the plain form.
TEST(PropertyXmlForm, TypedValueTexts)
{
    const struct {
        const char* code;
        const char* text;
        std::optional<CVariant> expected;
    } cases[] = {
        {"i4", "-17", CVariant(int32_t(-17))},
        {"i4", "+5", CVariant(int32_t(5))},
        {"i4", " 7\t", CVariant(int32_t(7))},
        {"i4", "2147483648", std::nullopt},
        {"i4", "", std::nullopt},
        {"i4", "12px", std::nullopt},
        {"u4", "-1", std::nullopt},
        {"u4", "4294967295", CVariant(uint32_t(4294967295u))},
        {"i8", "-9223372036854775808", CVariant(static_cast<long long>(-9223372036854775807LL - 1))},
        {"u8", "18446744073709551615", CVariant(18446744073709551615ULL)},
        {"d", "1e3", CVariant(1000.0)},
        {"d", "-0.25", CVariant(-0.25)},
        {"d", "abc", std::nullopt},
        {"d", "0.1", CVariant(0.1)},
        {"d", "007.50", CVariant(7.5)},
        {"d", "123456.789012345", CVariant(123456.789012345)},
        {"d", "1234567890.1234567", CVariant(1234567890.1234567)},
        {"d", "1.2.3", std::nullopt},
        {"b", "true", CVariant(true)},
        {"b", "0", CVariant(false)},
        {"b", "yes", std::nullopt},
        {"i1", "-128", CVariant(int8_t(-128))},
        {"i1", "128", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " \"" + c.text + "\"");
        const std::string xml = std::string("<a X=\"") + c.text + "\" vt.t=\"X:" + c.code + "\"/>";
        std::wstring error;
        auto root = OCPropertyXml::Read(xml, nullptr, error);
        ASSERT_EQ(root != nullptr, c.expected.has_value());
        if (root) {
            EXPECT_EQ(Attr(*root, L"X"), *c.expected);
        }
    }
}

TEST(PropertyXmlForm, AttributeListFollowsChanges)
{
    std::wstring error;
    auto root = OCPropertyXml::Read("<a X=\"1\" Y=\"2\" vt.t=\"X:i4\"/>", nullptr, error);
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(root->GetAttributes().size(), 2u);
    EXPECT_EQ(root->GetAttributes()[0].first, L"X");
    root->AddAttribute(L"Y", CVariant(L"changed"));
    root->AddAttribute(L"Z", CVariant(true));
    root->RemoveAttribute(L"X");
    const auto& list = root->GetAttributes();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0], (std::pair<std::wstring, CVariant>(L"Y", CVariant(L"changed"))));
    EXPECT_EQ(list[1].first, L"Z");
}

// Names too long to share are kept by their nodes, and behave the same.
TEST(PropertyXmlForm, LongNamesRoundTrip)
{
    const std::wstring longName(300, L'n');
    OCClassProperty root(longName);
    root.AddAttribute(longName, CVariant(int32_t(1)));
    root.AddProperty(longName + L"2")->AddAttribute(L"k", CVariant(L"v"));
    std::string xml;
    std::wstring error;
    ASSERT_TRUE(OCPropertyXml::Write(root, xml, nullptr, error));
    auto back = OCPropertyXml::Read(xml, nullptr, error);
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->Equals(root));
    EXPECT_EQ(back->Children()[0]->GetName(), longName + L"2");
    back->AddAttribute(longName, CVariant(int32_t(2)));
    EXPECT_EQ(back->GetAttributes().size(), 1u);
    EXPECT_EQ(back->GetAttributeInt(longName), 2);
}

// Damaged UTF-8 in names reads as the replacement character, whatever the
// bytes, and is written back as valid UTF-8.
TEST(PropertyXmlForm, DamagedNamesReadAsOneName)
{
    std::wstring error;
    auto root = OCPropertyXml::Read("<a K\xff=\"1\" K\xfe=\"2\"><b\xff/></a>", nullptr, error);
    ASSERT_NE(root, nullptr) << testing::PrintToString(error);
    ASSERT_EQ(root->GetAttributes().size(), 1u);
    EXPECT_EQ(root->GetAttributeStr(L"K\uFFFD"), L"2");
    EXPECT_EQ(root->Children()[0]->GetName(), L"b\uFFFD");
    std::string xml;
    ASSERT_TRUE(OCPropertyXml::Write(*root, xml, nullptr, error));
    EXPECT_EQ(xml, "<?xml version=\"1.0\"?><a K\xEF\xBF\xBD=\"2\"><b\xEF\xBF\xBD/></a>");
}

// Loaded strings are converted when first read: they must stay readable once
// the caller's text is reused and after another node takes the content.
TEST(PropertyXmlForm, LoadedStringsOutliveTheirText)
{
    std::string xml = "<a S=\"plain\" U=\"caf\xC3\xA9\" N=\"5\" D=\"first\" D=\"second\" vt.t=\"N:i4\"><b S=\"child\"/></a>";
    std::wstring error;
    auto loaded = OCPropertyXml::ReadInPlace(xml, nullptr, error);
    ASSERT_NE(loaded, nullptr) << testing::PrintToString(error);
    xml.assign(200, 'x');

    OCClassProperty holder(L"holder");
    holder.TakeContent(*loaded);
    loaded.reset();
    EXPECT_EQ(Attr(holder, L"S"), CVariant(L"plain"));
    EXPECT_EQ(Attr(holder, L"U"), CVariant(L"caf\u00e9"));
    EXPECT_EQ(Attr(holder, L"N"), CVariant(int32_t(5)));
    EXPECT_EQ(Attr(holder, L"D"), CVariant(L"second"));
    EXPECT_EQ(holder.GetAttributes().size(), 4u);
    ASSERT_EQ(holder.Children().size(), 1u);
    EXPECT_EQ(Attr(*holder.Children()[0], L"S"), CVariant(L"child"));
}
