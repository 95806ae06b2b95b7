#include "platform/common/props/OCClassProperty.h"
#include "platform/common/props/OCPropTextStore.h"
#include "platform/common/props/OCPropertyXml.h"
#include "platform/common/props/OCXmlDirectReader.h"
#include "platform/common/props/OCXmlValues.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace {

struct Outcome {
    std::unique_ptr<OCClassProperty> tree;
    std::wstring error;
};

Outcome ReadThroughDocument(const std::string& xml)
{
    Outcome out;
    out.tree = OCPropertyXml::ReadThroughDocument(std::make_shared<OCPropTextStore>(xml), nullptr, out.error);
    return out;
}

bool DirectReaderTakes(const std::string& xml)
{
    return OCXmlDirectReader(std::make_shared<OCPropTextStore>(xml), nullptr).Read() != nullptr;
}

std::string Deep(int levels)
{
    std::string xml;
    for (int i = 0; i < levels; ++i)
        xml += "<n>";
    for (int i = 0; i < levels; ++i)
        xml += "</n>";
    return xml;
}

} // namespace

// Whichever way a text is read, the tree (or the reason there is none) is the
// one the parsed document gives; the one-pass reader takes the writer's forms.
TEST(XmlDirectReader, AgreesWithTheParsedDocument)
{
    const struct {
        std::string xml;
        bool direct; // within the one-pass reader's subset
    } cases[] = {
        {"<?xml version=\"1.0\"?><a X=\"1\" S=\"s &lt;&gt;&amp;&quot;&apos;\" vt.t=\"X:i4\"/>", true},
        {"<a T='single \"quoted\"' U=\"caf\xC3\xA9 &#233;&#x20AC;&#x1F600;&#9;\"/>", true},
        {"<a   X = \"1\"\n\tY=\"2\" vt.t=\"X:i4 Y:u4\" ><b/>text &amp; more<c Z=\"z\"></c >tail</a>", true},
        {"<a>\n  <b X=\"1\" vt.t=\"X:b\"/>\n</a>", true},
        {"<a>\n  <b X=\"true\" vt.t=\"X:b\"/>\n  <b X=\"false\" vt.t=\"X:b\"/>\n</a>", true},
        {"<a><vt.a n=\"odd key\" t=\"i2\" v=\"3\"/><vt.node vt.name=\"with space\" V=\"v\"/></a>", true},
        {"<a vt.et=\"1\"><b vt.et=\"se\">x\\u0001</b><f vt.fork=\"part/1\"/></a>", true},
        {"<vt.a n=\"x\"/>", true}, // at the root it is a node like any
        {"<a D=\"first\" D=\"second\" E=\"\"/>", true},
        {"<a K\xff=\"1\" K\xfe=\"2\"><b\xff/></a>", true},
        {Deep(OCPropertyXml::kMaxDepth + 1), true},
        // Siblings whose names differ from the previous element's in place or form.
        {"<a><b X=\"1\" Y=\"2\" vt.t=\"X:i4\"/><b X =\"3\" Y='4' vt.t=\"X:i4\"/><b XY=\"5\" Y=\"6\"/>"
         "<b Y=\"7\" X=\"8\" vt.t=\"X:i4\"/><b X=\"9\" X=\"10\"/><b X=\"&amp;\"/></a>",
         true},
        // Outside the subset: the parsed document decides.
        {"<a><!-- note --><b/></a>", false},
        {"<a><![CDATA[<x>]]></a>", false},
        {"<!DOCTYPE a><a/>", false},
        {"<a><?pi x?></a>", false},
        {"\xEF\xBB\xBF<a/>", false},
        {"<a>line\r\nnext</a>", false},
        {"<a X=\"tab\there\"/>", false},
        {"<a X=\"&nbsp;\"/>", false},
        {"<a X=\"&#0;\"/>", false},
        {"<a X=\"&#xD800;\"/>", false},
        {"<a>&unknown;</a>", false},
        {"<a X=\"a<b\"/>", false},
        {std::string("<a X=\"nul\0here\"/>", 18), false},
        {"<a><vt.a n=\"k\" v=\"1\">x</vt.a></a>", false},
        {"<a><f vt.fork=\"p\"><b/></f></a>", false},
        // Errors, reported by the parsed document.
        {"", false},
        {"   ", false},
        {"<a></b>", false},
        {"<a></ab>", false},
        {"<a>", false},
        {"<a/><b/>", false},
        {"<a/>trailing", false},
        {"<a X=\"1\"Y=\"2\"/>", false},
        {"<a X=1/>", false},
        {"< a/>", false},
        {"<a X=\"x\" vt.t=\"X:i4\"/>", false},
        {"<a vt.t=\"nocolon\"/>", false},
        {"<vt.node vt.name=\"bad\\u00\"/>", false},
        {Deep(OCPropertyXml::kMaxDepth + 2), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.xml);
        EXPECT_EQ(DirectReaderTakes(c.xml), c.direct);
        const Outcome expected = ReadThroughDocument(c.xml);
        // From a string, and from memory filled the way a package entry is
        // (not cleared first).
        for (bool fromBuffer : {false, true}) {
            std::wstring error;
            std::string inPlace = c.xml;
            std::unique_ptr<OCClassProperty> read;
            if (fromBuffer) {
                auto store = std::make_shared<OCPropTextStore>(OCPropTextStore::Uninitialised{}, c.xml.size());
                std::copy(c.xml.begin(), c.xml.end(), store->MutableData());
                read = OCPropertyXml::ReadStore(std::move(store), nullptr, error);
            } else {
                read = OCPropertyXml::ReadInPlace(inPlace, nullptr, error);
            }
            ASSERT_EQ(read != nullptr, expected.tree != nullptr) << testing::PrintToString(error) << fromBuffer;
            if (read)
                EXPECT_TRUE(read->Equals(*expected.tree)) << fromBuffer;
            else
                EXPECT_EQ(error, expected.error) << fromBuffer;
        }
    }
}

// Nodes of a loaded tree live in its store: moved into another tree they stay
// usable, editable and readable after the tree they came from is gone.
TEST(XmlDirectReader, LoadedNodesOutliveTheirTree)
{
    std::string xml = "<a><b S=\"one\" N=\"1\" vt.t=\"N:i4\"><c S=\"deep &amp; decoded\"/></b><d/></a>";
    std::wstring error;
    auto loaded = OCPropertyXml::ReadInPlace(xml, nullptr, error);
    ASSERT_NE(loaded, nullptr) << testing::PrintToString(error);
    xml.assign(100, 'x');

    auto holder = std::make_unique<OCClassProperty>(L"holder");
    holder->TakeContent(*loaded);
    loaded.reset();
    ASSERT_EQ(holder->Children().size(), 2u);
    OCClassProperty& b = *holder->Children()[0];
    for (int i = 0; i < 40; ++i) // grows the loaded attribute array well past its size
        b.AddAttribute(L"K" + std::to_wstring(i), CVariant(int32_t(i)));
    b.AddProperty(L"added")->AddAttribute(L"S", CVariant(L"new"));
    EXPECT_TRUE(holder->RemoveChild(holder->Children()[1].get()));

    EXPECT_EQ(b.GetAttributeStr(L"S"), L"one");
    EXPECT_EQ(b.GetAttributeInt(L"N"), 1);
    EXPECT_EQ(b.GetAttributeInt(L"K39"), 39);
    EXPECT_EQ(b.Children()[0]->GetAttributeStr(L"S"), L"deep & decoded");
    EXPECT_EQ(b.Children()[1]->GetAttributeStr(L"S"), L"new");
    std::string written;
    ASSERT_TRUE(OCPropertyXml::Write(*holder, written, nullptr, error));
    auto back = OCPropertyXml::Read(written, nullptr, error);
    ASSERT_NE(back, nullptr) << testing::PrintToString(error);
    EXPECT_TRUE(back->Equals(*holder));
}

// The first reads of a loaded tree's strings convert them; threads reading
// the same fresh tree all see the values.
TEST(XmlDirectReader, FirstReadsFromSeveralThreads)
{
    constexpr int kAttributes = 2000;
    std::string xml = "<a";
    for (int i = 0; i < kAttributes; ++i)
        xml += " S" + std::to_string(i) + "=\"value " + std::to_string(i) + "\"";
    xml += "/>";
    std::wstring error;
    auto loaded = OCPropertyXml::ReadInPlace(xml, nullptr, error);
    ASSERT_NE(loaded, nullptr) << testing::PrintToString(error);

    std::vector<int> wrong(4, 0);
    std::vector<std::thread> readers;
    for (int t = 0; t < 4; ++t)
        readers.emplace_back([&, t] {
            for (const auto& attribute : loaded->Attributes()) {
                const std::wstring& name = attribute.key.Get();
                if (attribute.Value() != CVariant(L"value " + name.substr(1)))
                    ++wrong[t];
            }
        });
    for (auto& r : readers)
        r.join();
    EXPECT_EQ(wrong, std::vector<int>(4, 0));
}

// Short decimals take the quick path; longer ones, however many digits, go to
// the full parse and give its answer.
TEST(XmlValues, ShortDecimalsOnlyTakeTheQuickPath)
{
    double v = 0;
    EXPECT_TRUE(OCXmlValues::ParseShortDecimal("-12.5", v));
    EXPECT_EQ(v, -12.5);
    EXPECT_TRUE(OCXmlValues::ParseShortDecimal("123456789012345", v));
    EXPECT_EQ(v, 123456789012345.0);
    for (const char* text : {"1234567890123456", "75055555555555555555555555555", "1.00000000000000000000000001"})
        EXPECT_FALSE(OCXmlValues::ParseShortDecimal(text, v)) << text;
}

// Elements with many attributes (found by index, not by search): a repeated
// name keeps its last value, an attribute takes the last type the list gives
// it wherever it stands there, and both readers agree.
TEST(XmlDirectReader, ManyAttributesKeepTheirLastValueAndType)
{
    constexpr int kNames = 40;
    std::string xml = "<a";
    for (int i = 0; i < 60; ++i)
        xml += " K" + std::to_string(i % kNames) + "=\"" + std::to_string(i) + "\"";
    xml += " vt.t=\"";
    for (int i = kNames - 1; i >= 0; --i)
        xml += "K" + std::to_string(i) + (i % 3 == 0 ? ":i8" : ":i4") + " ";
    xml += "K5:d\"/>";
    for (bool direct : {true, false}) {
        SCOPED_TRACE(direct);
        std::wstring error;
        std::string text = xml;
        auto read = direct ? OCPropertyXml::ReadInPlace(text, nullptr, error)
                           : OCPropertyXml::ReadThroughDocument(std::make_shared<OCPropTextStore>(xml), nullptr, error);
        ASSERT_NE(read, nullptr) << testing::PrintToString(error);
        EXPECT_EQ(read->Attributes().size(), size_t(kNames));
        for (int i = 0; i < kNames; ++i) {
            const int last = i < 20 ? i + kNames : i;
            const CVariant expected = i == 5        ? CVariant(double(last))
                                      : i % 3 == 0 ? CVariant(int64_t(last))
                                                   : CVariant(int32_t(last));
            CVariant value;
            ASSERT_TRUE(read->GetAttribute(L"K" + std::to_wstring(i), value)) << i;
            EXPECT_EQ(value, expected) << i;
        }
        EXPECT_FALSE(read->HasAttribute(L"K40"));
    }
}

// A node's attributes found by name stay right through every kind of change,
// below and above the size where lookups go through an index, and when
// several threads make the first lookups of a loaded tree at once.
TEST(ClassProperty, AttributesAreFoundByNameThroughEveryChange)
{
    for (int count : {5, 100}) {
        SCOPED_TRACE(count);
        OCClassProperty node(L"n");
        std::map<std::wstring, int> model;
        const auto check = [&] {
            for (int i = 0; i < count + 10; ++i) {
                const std::wstring name = L"A" + std::to_wstring(i);
                auto it = model.find(name);
                EXPECT_EQ(node.HasAttribute(name), it != model.end()) << i;
                if (it != model.end()) {
                    EXPECT_EQ(node.GetAttributeInt(name), it->second) << i;
                }
            }
        };
        for (int i = 0; i < count; ++i) {
            node.AddAttribute(L"A" + std::to_wstring(i), CVariant(int32_t(i)));
            model[L"A" + std::to_wstring(i)] = i;
        }
        check();
        for (int i = 0; i < count; i += 3) { // replaced in place
            node.AddAttribute(L"A" + std::to_wstring(i), CVariant(int32_t(-i)));
            model[L"A" + std::to_wstring(i)] = -i;
        }
        node.SetAttribute(OCPropName(L"A1"), CVariant(int32_t(77)));
        model[L"A1"] = 77;
        check();
        for (int i = 0; i < count; i += 4) { // removed, which moves the rest
            EXPECT_TRUE(node.RemoveAttribute(L"A" + std::to_wstring(i)));
            model.erase(L"A" + std::to_wstring(i));
        }
        for (int i = count; i < count + 10; ++i) { // added after removals
            node.AddAttribute(L"A" + std::to_wstring(i), CVariant(int32_t(i)));
            model[L"A" + std::to_wstring(i)] = i;
        }
        check();
        OCClassProperty moved(L"m");
        moved.TakeContent(node);
        EXPECT_FALSE(node.HasAttribute(L"A1"));
        EXPECT_EQ(moved.GetAttributeInt(L"A1"), 77);
        node.Clear();
        EXPECT_FALSE(node.HasAttribute(L"A2"));
    }

    std::string xml = "<a";
    for (int i = 0; i < 500; ++i)
        xml += " N" + std::to_string(i) + "=\"" + std::to_string(i) + "\"";
    xml += "/>";
    for (int round = 0; round < 20; ++round) {
        std::wstring error;
        std::string text = xml;
        auto loaded = OCPropertyXml::ReadInPlace(text, nullptr, error);
        ASSERT_NE(loaded, nullptr);
        std::vector<int> wrong(4, 0);
        std::vector<std::thread> readers;
        for (int t = 0; t < 4; ++t)
            readers.emplace_back([&, t] {
                for (int i = 499; i >= 0; --i)
                    if (loaded->GetAttributeStr(L"N" + std::to_wstring(i)) != std::to_wstring(i))
                        ++wrong[t];
            });
        for (auto& r : readers)
            r.join();
        ASSERT_EQ(wrong, std::vector<int>(4, 0));
    }
}
