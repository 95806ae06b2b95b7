#include "PropTestClasses.h"

#include "platform/common/archive/OCCompressionArchive.h"
#include "platform/common/props/OCBinaryMarshall.h"
#include "platform/common/props/OCClassPropertySession.h"
#include "platform/common/props/OCPropertyRegistry.h"
#include "platform/common/props/OCPropertyXml.h"
#include "platform/common/props/OCXmlForks.h"
#include "platform/common/props/OCXmlProperties.h"
#include "platform/kernel/IObjectSink.h"
#include "platform/system/OCRegistry.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>

namespace {

using Session = std::shared_ptr<OCClassPropertySession>;

class PropsTest : public testing::Test {
protected:
    void SetUp() override
    {
        static bool once = (RegisterPropTestClasses(), true);
        (void)once;
        m_live = PtShape::s_live;
    }
    void TearDown() override { EXPECT_EQ(PtShape::s_live, m_live) << "objects leaked or deleted twice"; }
    int m_live = 0;
};

void PopulateAll(IClassProperty* node)
{
    node->Populate();
    for (IClassProperty* c : node->GetAllChildren())
        PopulateAll(c);
}

std::string SaveToPackage(OCClassPropertySession& session)
{
    OCCompressionArchive archive;
    EXPECT_TRUE(archive.NewArchive());
    EXPECT_GT(XMLSaveAllUsedForksToArchive(&session, archive), 0);
    EXPECT_TRUE(archive.CloseArchive());
    return archive.TakeMemory();
}

Session LoadFromPackage(const std::string& bytes, int* forks = nullptr)
{
    Session session = OCClassPropertySession::Create();
    OCCompressionArchive archive;
    EXPECT_TRUE(archive.OpenArchiveInMemory(bytes));
    int n = XMLLoadAllForksFromArchive(session.get(), archive);
    if (forks)
        *forks = n;
    return session;
}

std::vector<CVariant> EveryValueType()
{
    return {
        CVariant(true),
        CVariant(int8_t(-5)),
        CVariant(uint8_t(200)),
        CVariant(int16_t(-300)),
        CVariant(uint16_t(60000)),
        CVariant(int32_t(-72000)),
        CVariant(uint32_t(0xFF8000FF)),
        CVariant(std::numeric_limits<long>::min()),
        CVariant(std::numeric_limits<unsigned long>::max()),
        CVariant(3.141592653589793),
        CVariant(L""),
        CVariant(L"plain"),
        CVariant(L"<&\"'> quoted \t tab\nline \r return \x01 bell \\ slash \u00e9\U0001F600 ]]>"),
        CVariant(L"  spaced  "),
        CVariant(std::vector<CVariantPoint>{{0, 0}, {-72000, 144000}}),
        CVariant::FromBytes(std::string("\0\xff\x10", 3)),
    };
}

} // namespace

TEST_F(PropsTest, NestedTreeWithForksSavesAndReloadsIdentically)
{
    Session out = OCClassPropertySession::Create();
    IClassProperty* doc = out->GetFork(L"document", true);
    const std::vector<CVariant> values = EveryValueType();
    for (size_t i = 0; i < values.size(); ++i)
        doc->AddAttribute(L"V" + std::to_wstring(i), values[i]);
    // Keys that are not plain XML names survive too.
    for (const wchar_t* key : {L"with space", L"vt.t", L"a:b", L"1st", L""})
        doc->AddAttribute(key, CVariant(int32_t(7)));
    doc->AddText(L"text <of> the & root");
    IClassProperty* list = doc->AddProperty(L"List");
    for (int i = 0; i < 3; ++i)
        list->AddProperty(IClassProperty::ITEM_TAG)->AddAttribute(IClassProperty::VALUE_TAG, CVariant(int32_t(i)));
    list->AddProperty(IClassProperty::ITEM_TAG); // an empty item keeps its place
    doc->AddProperty(L"odd name/\u00e9")->AddText(L"");
    IClassProperty* page = doc->AddProperty(L"Page");
    page->SetForkedFileName(L"pages/page1");
    page->AddAttribute(L"Title", CVariant(L"Home"));
    page->AddProperty(L"Deep")->AddProperty(L"Deeper")->AddAttribute(L"X", CVariant(1.5));
    IClassProperty* split = doc->AddProperty(L"Resources");
    split->SetShouldSplitChildren(true);
    for (int i = 0; i < 3; ++i)
        split->AddProperty(L"Resource")->AddAttribute(L"Index", CVariant(int32_t(i)));
    PtShape shape;
    shape.width = 40;
    shape.label = L"box";
    doc->AddProperty(L"Shape")->WriteObject("PtShape", &shape);
    out->GetFork(L"settings", true)->AddAttribute(L"Zoom", CVariant(int32_t(100)));
    out->SetVersion(1650);

    int forks = 0;
    const std::string package = SaveToPackage(*out);
    Session in = LoadFromPackage(package, &forks);
    EXPECT_EQ(forks, 2 + 1 + 3); // two forks, the page, three split children
    EXPECT_EQ(in->GetVersion(), 1650);
    {
        // Split children lie in a folder named after their fork.
        OCCompressionArchive archive;
        ASSERT_TRUE(archive.OpenArchiveInMemory(package));
        for (const char* entry : {"document.xml", "settings.xml", "pages/page1.xml", "document/1.xml", "document/3.xml"})
            EXPECT_TRUE(archive.FileExists(entry)) << entry;
    }

    for (const wchar_t* name : {L"document", L"settings"}) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(name)));
        auto* original = static_cast<OCClassProperty*>(out->GetFork(name, false));
        auto* loaded = static_cast<OCClassProperty*>(in->GetFork(name, false));
        ASSERT_NE(loaded, nullptr);
        PopulateAll(loaded);
        EXPECT_TRUE(loaded->Equals(*original));
    }
    IClassProperty* loadedPage = in->GetFork(L"document", false)->GetChild(L"Page");
    EXPECT_EQ(loadedPage->GetForkedFileName(), L"pages/page1");
    // The typed values come back with their types, and the comparison sees a change.
    IClassProperty* loadedDoc = in->GetFork(L"document", false);
    CVariant v;
    ASSERT_TRUE(loadedDoc->GetAttribute(L"V6", v));
    EXPECT_EQ(v, CVariant(uint32_t(0xFF8000FF)));
    loadedDoc->AddAttribute(L"V6", CVariant(int32_t(0xFF8000FF)));
    EXPECT_FALSE(static_cast<OCClassProperty*>(loadedDoc)->Equals(*static_cast<OCClassProperty*>(doc)));
}

TEST_F(PropsTest, ObjectsWrittenTwiceAreStoredOnceAndReadBackShared)
{
    auto* a = new PtShape;
    a->width = 1;
    a->child = new PtShape;
    a->child->width = 2;
    a->child->link = a;    // back to the parent
    a->link = a->child;    // second write of the child: a reference
    auto* forked = new PtShape;
    forked->fork = L"shared";
    forked->width = 3;

    Session out = OCClassPropertySession::Create();
    out->SetStoreClassList(true);
    IClassProperty* doc = out->GetFork(L"document", true);
    EXPECT_TRUE(doc->AddProperty(L"A")->WriteObject("PtShape", a));
    EXPECT_TRUE(doc->AddProperty(L"F1")->WriteObject("PtShape", forked));
    EXPECT_TRUE(doc->AddProperty(L"F2")->WriteObject("PtShape", forked));
    // The forked object lives in its fork; both places hold a reference only.
    IClassProperty* stored = out->GetFork(L"shared", false)->GetChild(OCClassPropertySession::OBJECT_TAG);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->GetClassName(), "PtShape");
    EXPECT_FALSE(doc->GetChild(L"F1")->HasAttribute(OCClassPropertySession::CLASS_TAG));
    EXPECT_EQ(doc->GetChild(L"F1")->GetAttributeInt(OCClassPropertySession::REF_TAG),
              stored->GetAttributeInt(OCClassPropertySession::ID_TAG));
    EXPECT_EQ(out->GetClassList(), std::set<std::string>{"PtShape"});
    delete a;
    forked->fork.clear();
    std::string bytes = SaveToPackage(*out);
    delete forked;

    Session in = LoadFromPackage(bytes);
    EXPECT_TRUE(in->ValidateClassList());
    IClassProperty* loadedDoc = in->GetFork(L"document", false);
    in->GetFork(L"shared", false);
    in->GenerateObjectMap();
    IPropHandler* h = nullptr;
    int error = -1;
    ASSERT_TRUE(loadedDoc->GetChild(L"A")->ReadObject(h, nullptr, error)) << error;
    std::unique_ptr<PtShape> ra(dynamic_cast<PtShape*>(h));
    ASSERT_NE(ra, nullptr);
    ASSERT_NE(ra->child, nullptr);
    EXPECT_EQ(ra->child->width, 2);
    EXPECT_EQ(ra->child->link, ra.get());
    EXPECT_EQ(ra->link, ra->child);
    IPropHandler* f1 = nullptr;
    IPropHandler* f2 = nullptr;
    ASSERT_TRUE(loadedDoc->GetChild(L"F1")->ReadObject(f1, nullptr, error));
    ASSERT_TRUE(loadedDoc->GetChild(L"F2")->ReadObject(f2, nullptr, error));
    EXPECT_EQ(f1, f2);
    EXPECT_EQ(dynamic_cast<PtShape*>(f1)->width, 3);
    delete f1;
}

TEST_F(PropsTest, ObjectReadFailuresAreCleanedUp)
{
    Session s = OCClassPropertySession::Create();
    IClassProperty* root = s->GetFork(L"document", true);
    IClassProperty* unknown = root->AddProperty(L"U");
    unknown->AddAttribute(OCClassPropertySession::CLASS_TAG, CVariant(L"NoSuchClass"));
    IClassProperty* noClass = root->AddProperty(L"N");
    IClassProperty* badRef = root->AddProperty(L"R");
    badRef->AddAttribute(OCClassPropertySession::REF_TAG, CVariant(int32_t(99)));
    IClassProperty* refuses = root->AddProperty(L"F");
    refuses->AddAttribute(OCClassPropertySession::CLASS_TAG, CVariant(L"PtShape"));
    refuses->AddAttribute(L"Fail", CVariant(L"yes"));
    IClassProperty* childFails = root->AddProperty(L"C");
    childFails->AddAttribute(OCClassPropertySession::CLASS_TAG, CVariant(L"PtShape"));
    childFails->AddProperty(L"Child")->AddAttribute(OCClassPropertySession::CLASS_TAG, CVariant(L"Nope"));

    const std::pair<IClassProperty*, int> cases[] = {
        {unknown, IClassProperty::READ_UNKNOWN_CLASS},
        {noClass, IClassProperty::READ_UNKNOWN_CLASS},
        {badRef, IClassProperty::READ_BAD_REFERENCE},
        {refuses, IClassProperty::READ_FAILED},
        {childFails, IClassProperty::READ_FAILED},
    };
    for (auto& [node, expected] : cases) {
        SCOPED_TRACE(testing::PrintToString(node->GetName()));
        IPropHandler* h = nullptr;
        int error = 0;
        EXPECT_FALSE(node->ReadObject(h, nullptr, error));
        EXPECT_EQ(error, expected);
        node->OnReadFailed(error, h); // deletes a half-read object (checked in TearDown)
        EXPECT_EQ(h, nullptr);
    }
    EXPECT_GE(s->GetWarnings().size(), 5u);
}

TEST_F(PropsTest, ReplaceSinkTakesStoredObjectsOfItsClass)
{
    struct Sink : IObjectSink {
        IPropHandler* Replace(IClassProperty* node) override
        {
            auto* s = new PtShape;
            s->label = L"placeholder for " + node->GetAttributeStr(L"Name");
            return s;
        }
        const char* GetClassName() const override { return "ChartObject"; }
    } sink;
    Session s = OCClassPropertySession::Create();
    IClassProperty* node = s->CreateProperty(L"Item");
    node->AddAttribute(OCClassPropertySession::CLASS_TAG, CVariant(L"ChartObject"));
    node->AddAttribute(L"Name", CVariant(L"sales"));
    s->RegisterReplaceObjectSink(&sink);
    IPropHandler* h = nullptr;
    int error = 0;
    ASSERT_TRUE(node->ReadObject(h, nullptr, error));
    std::unique_ptr<PtShape> shape(dynamic_cast<PtShape*>(h));
    EXPECT_EQ(shape->label, L"placeholder for sales");
    s->UnregisterReplaceObjectSink(&sink);
    EXPECT_FALSE(node->ReadObject(h, nullptr, error));
    EXPECT_EQ(error, IClassProperty::READ_UNKNOWN_CLASS);
}

TEST_F(PropsTest, HostileXmlIsRefusedCleanly)
{
    std::string deep;
    for (int i = 0; i < 100000; ++i)
        deep += "<a>";
    for (int i = 0; i < 100000; ++i)
        deep += "</a>";
    const std::pair<const char*, std::string> cases[] = {
        {"not well formed", "<a><b></a>"},
        {"empty", ""},
        {"no root", "<?xml version=\"1.0\"?>"},
        {"deep nesting", deep},
        {"value not of its type", "<a X=\"abc\" vt.t=\"X:i4\"/>"},
        {"unknown type", "<a X=\"1\" vt.t=\"X:zz\"/>"},
        {"bad type list", "<a X=\"1\" vt.t=\"X\"/>"},
        {"bad escape", "<a X=\"\\q\" vt.t=\"X:se\"/>"},
    };
    for (auto& [what, xml] : cases) {
        SCOPED_TRACE(what);
        Session s = OCClassPropertySession::Create();
        std::wstring error;
        EXPECT_FALSE(XMLLoadFork(*s, L"document", xml, error));
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(s->GetFork(L"document", false), nullptr);
    }
}

TEST_F(PropsTest, DamagedForkInPackageLoadsNothing)
{
    OCCompressionArchive writer;
    ASSERT_TRUE(writer.NewArchive());
    writer.AddFile("document.xml", std::string_view("<document A=\"1\"/>"));
    writer.AddFile("broken.xml", std::string_view("<broken><x></broken>"));
    ASSERT_TRUE(writer.CloseArchive());
    Session s = OCClassPropertySession::Create();
    OCCompressionArchive archive;
    ASSERT_TRUE(archive.OpenArchiveInMemory(writer.TakeMemory()));
    EXPECT_LT(XMLLoadAllForksFromArchive(s.get(), archive), 0);
    EXPECT_EQ(s->GetFork(L"document", false), nullptr);
    EXPECT_FALSE(s->GetWarnings().empty());
}

TEST_F(PropsTest, SingleForkFunctionsOnAPackage)
{
    Session out = OCClassPropertySession::Create();
    IClassProperty* doc = out->GetFork(L"document", true);
    for (int i = 0; i < 4; ++i)
        doc->AddProperty(IClassProperty::ITEM_TAG);
    IClassProperty* sub = doc->AddProperty(L"Sub");
    sub->SetForkedFileName(L"sub");
    sub->AddAttribute(L"K", CVariant(L"v"));
    OCCompressionArchive archive;
    ASSERT_TRUE(archive.OpenArchiveInMemory(SaveToPackage(*out)));

    EXPECT_TRUE(XmlForkExists(L"document", archive));
    EXPECT_FALSE(XmlForkExists(L"nothing", archive));
    EXPECT_FALSE(XmlForkExists(L"../document", archive));
    EXPECT_EQ(GetXMLChildCountInArchive(L"document", archive), 5);
    EXPECT_EQ(GetXMLChildCountInArchive(L"nothing", archive), 0);

    Session in = OCClassPropertySession::Create();
    int result = -1;
    EXPECT_EQ(GetFromXMLInArchive(in.get(), L"nothing", archive, false, false, &result), nullptr);
    EXPECT_EQ(result, 1);
    IClassProperty* made = GetFromXMLInArchive(in.get(), L"made", archive, false, true, &result);
    ASSERT_NE(made, nullptr);
    IClassProperty* loaded = GetFromXMLInArchive(in.get(), L"document", archive, false, false, &result);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(result, 0);
    // The sub-fork came along and fills its node on demand.
    IClassProperty* loadedSub = loaded->GetChild(L"Sub");
    EXPECT_FALSE(loadedSub->HasAttribute(L"K"));
    EXPECT_TRUE(loadedSub->Populate());
    EXPECT_EQ(loadedSub->GetAttributeStr(L"K"), L"v");
}

TEST_F(PropsTest, TwoSubtreesClaimingOneForkFailTheSave)
{
    Session out = OCClassPropertySession::Create();
    IClassProperty* doc = out->GetFork(L"document", true);
    doc->AddProperty(L"A")->SetForkedFileName(L"same");
    doc->AddProperty(L"B")->SetForkedFileName(L"same");
    std::wstring error;
    int n = XMLSaveAllUsedForks(*out, [](const std::wstring&, const std::string&) { return true; }, error);
    EXPECT_LT(n, 0);
    EXPECT_FALSE(error.empty());
    for (const wchar_t* bad : {L"", L"/abs", L"a/../b", L"..", L"a//b"})
        EXPECT_EQ(XmlForkEntryName(bad), "") << testing::PrintToString(std::wstring(bad));
}

TEST_F(PropsTest, MarshallCarriesBinaryParts)
{
    OCCompressionArchive archive;
    ASSERT_TRUE(archive.NewArchive());
    OCBinaryMarshall marshall(&archive);
    long id = marshall.StoreBinary(std::string("\x89PNG", 4));
    EXPECT_GT(id, 0);
    EXPECT_NE(marshall.StoreBinary("other"), id);
    EXPECT_TRUE(marshall.StoreRootBinary("preview", "pic"));
    EXPECT_FALSE(marshall.StoreRootBinary("../x", "pic"));
    ASSERT_TRUE(archive.CloseArchive());
    OCCompressionArchive in;
    ASSERT_TRUE(in.OpenArchiveInMemory(archive.TakeMemory()));
    OCBinaryMarshall reader(&in);
    std::string bytes;
    ASSERT_TRUE(reader.LoadBinary(id, bytes));
    EXPECT_EQ(bytes, std::string("\x89PNG", 4));
    EXPECT_TRUE(reader.LoadRootBinary("preview", bytes));
    EXPECT_EQ(bytes, "pic");
    EXPECT_FALSE(reader.LoadBinary(999, bytes));
}

TEST_F(PropsTest, SessionValuesAndStringItems)
{
    Session s = OCClassPropertySession::Create();
    long v = 5;
    EXPECT_FALSE(s->GetEnum(L"AutoSaveStatus", v));
    EXPECT_EQ(v, 5);
    s->SetEnum(L"AutoSaveStatus", 2);
    EXPECT_TRUE(s->GetEnum(L"AutoSaveStatus", v));
    EXPECT_EQ(v, 2);
    IClassProperty* node = s->CreateProperty(L"Names");
    node->WriteClass(L"first", IClassProperty::ITEM_TAG);
    node->WriteClass(L"second", IClassProperty::ITEM_TAG);
    std::vector<std::wstring> read;
    for (IClassProperty* item : node->GetChildren(IClassProperty::ITEM_TAG)) {
        std::wstring text;
        EXPECT_TRUE(item->ReadClass(text));
        read.push_back(text);
    }
    EXPECT_EQ(read, (std::vector<std::wstring>{L"first", L"second"}));
    std::wstring text;
    EXPECT_FALSE(node->ReadClass(text, L"Missing"));
    s->SetClassList({"PtShape", "NotRegistered"});
    EXPECT_FALSE(s->ValidateClassList());
}

TEST_F(PropsTest, TreesKeptInTheSettingsStore)
{
    vt::test::TempDir dir;
    OCRegistry registry(L"Test", {dir / "settings.conf"}, false);
    Session out = OCClassPropertySession::Create();
    IClassProperty* tree = out->CreateProperty(L"Toolbars");
    tree->AddAttribute(L"Count", CVariant(int32_t(2)));
    IClassProperty* bar = tree->AddProperty(IClassProperty::ITEM_TAG);
    bar->AddAttribute(L"Name", CVariant(L"Standard \"main\"\n"));
    bar->SetForkedFileName(L"kept-in-place");
    bar->AddProperty(L"Button")->AddAttribute(L"Id", CVariant(uint32_t(33037)));
    ASSERT_TRUE(SavePropertiesToRegistry(tree, registry, L"Layout\\Bars", L"Tree"));

    OCRegistry reread(L"Test", {dir / "settings.conf"}, true);
    Session in = OCClassPropertySession::Create();
    IClassProperty* loaded = in->CreateProperty(L"Toolbars");
    loaded->AddAttribute(L"Stale", CVariant(true));
    ASSERT_TRUE(LoadPropertiesFromRegistry(loaded, reread, L"Layout\\Bars", L"Tree"));
    EXPECT_FALSE(loaded->HasAttribute(L"Stale"));
    EXPECT_EQ(loaded->GetAttributeInt(L"Count"), 2);
    IClassProperty* item = loaded->GetChild(IClassProperty::ITEM_TAG);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetAttributeStr(L"Name"), L"Standard \"main\"\n");
    CVariant id;
    ASSERT_TRUE(item->GetChild(L"Button")->GetAttribute(L"Id", id));
    EXPECT_EQ(id, CVariant(uint32_t(33037)));

    EXPECT_FALSE(LoadPropertiesFromRegistry(loaded, reread, L"Layout\\Bars", L"Missing"));
    ASSERT_TRUE(registry.Set(L"Layout\\Bars", L"Broken", L"<Toolbars><x></Toolbars>"));
    OCRegistry damaged(L"Test", {dir / "settings.conf"}, true);
    EXPECT_FALSE(LoadPropertiesFromRegistry(loaded, damaged, L"Layout\\Bars", L"Broken"));
    EXPECT_EQ(loaded->GetAttributeInt(L"Count"), 2); // untouched
}

TEST_F(PropsTest, DamagedForkXmlNeverCrashes)
{
    Session out = OCClassPropertySession::Create();
    IClassProperty* doc = out->GetFork(L"document", true);
    const std::vector<CVariant> values = EveryValueType();
    for (size_t i = 0; i < values.size(); ++i)
        doc->AddAttribute(L"V" + std::to_wstring(i), values[i]);
    doc->AddAttribute(L"odd key", CVariant(int32_t(1)));
    PtShape shape;
    shape.width = 3;
    doc->AddProperty(L"S")->WriteObject("PtShape", &shape);
    doc->AddProperty(L"R")->WriteObject("PtShape", &shape); // a reference
    std::string good;
    std::wstring error;
    XMLSaveAllUsedForks(*out, [&](const std::wstring&, const std::string& xml) { good = xml; return true; }, error);
    ASSERT_FALSE(good.empty());

    std::mt19937 rng(11);
    int loaded = 0;
    for (int i = 0; i < 3000; ++i) {
        std::string bad = good;
        for (int k = 0; k < 2; ++k)
            bad[rng() % bad.size()] = "<>\"&;:= x0_\x01\xff"[rng() % 14];
        Session in = OCClassPropertySession::Create();
        if (!XMLLoadFork(*in, L"document", bad, error))
            continue;
        ++loaded;
        IClassProperty* root = in->GetFork(L"document", false);
        in->GenerateObjectMap();
        for (IClassProperty* node : root->GetAllChildren()) {
            IPropHandler* h = nullptr;
            int err = 0;
            if (node->ReadObject(h, nullptr, err)) {
                if (node->HasAttribute(OCClassPropertySession::CLASS_TAG))
                    delete h; // references share the object read for the stored node
            } else {
                node->OnReadFailed(err, h);
            }
        }
    }
    EXPECT_GT(loaded, 0); // some damage leaves a readable file
}

TEST_F(PropsTest, TreesAsXmlFiles)
{
    vt::test::TempDir dir;
    Session s = OCClassPropertySession::Create();
    IClassProperty* tree = s->CreateProperty(L"Palette");
    tree->AddProperty(IClassProperty::ITEM_TAG)->AddAttribute(L"Colour", CVariant(uint32_t(0xFF0000)));
    OCXmlErrorInfo info;
    ASSERT_TRUE(SaveAsXMLFile(tree, dir / "palette.xml", &info)) << info.message;
    IClassProperty* loaded = s->CreateProperty(L"Palette");
    ASSERT_TRUE(LoadFromXMLFile(loaded, dir / "palette.xml", &info)) << info.message;
    EXPECT_TRUE(static_cast<OCClassProperty*>(loaded)->Equals(*static_cast<OCClassProperty*>(tree)));

    vt::test::WriteFileBytes(dir / "bad.xml", "<Palette><Item></Palette>");
    EXPECT_FALSE(LoadFromXMLFile(loaded, dir / "bad.xml", &info));
    EXPECT_FALSE(info.message.empty());
    EXPECT_GT(info.offset, 0u);
    EXPECT_FALSE(LoadFromXMLFile(loaded, dir / "missing.xml", &info));
    EXPECT_NE(loaded->GetChild(IClassProperty::ITEM_TAG), nullptr); // untouched
}

TEST_F(PropsTest, CountedObjectsLiveAsLongAsTheirReferences)
{
    const int live = PtResource::s_live;
    std::string bytes;
    {
        Kernel::CPtr<PtResource> picture(new PtResource);
        picture->data = L"pixels";
        Kernel::CPtr<PtResource> broken(new PtResource);
        broken->data = L"broken";
        Session out = OCClassPropertySession::Create();
        IClassProperty* doc = out->GetFork(L"document", true);
        for (const wchar_t* key : {L"A", L"B"})
            doc->AddProperty(key)->WriteObject("PtResource", picture.get());
        doc->AddProperty(L"C")->WriteObject("PtResource", broken.get());
        bytes = SaveToPackage(*out);
    }
    EXPECT_EQ(PtResource::s_live, live); // the session let go of them

    {
        Session in = LoadFromPackage(bytes);
        IClassProperty* doc = in->GetFork(L"document", false);
        in->GetFork(L"resources", false);
        in->GenerateObjectMap();
        IPropHandler* a = nullptr;
        IPropHandler* b = nullptr;
        IPropHandler* c = nullptr;
        int error = 0;
        ASSERT_TRUE(doc->GetChild(L"A")->ReadObject(a, nullptr, error));
        ASSERT_TRUE(doc->GetChild(L"B")->ReadObject(b, nullptr, error));
        EXPECT_EQ(a, b);
        Kernel::CPtr<PtResource> kept(dynamic_cast<PtResource*>(a));
        EXPECT_EQ(kept->data, L"pixels");
        // A counted object that fails to read goes with the session's reference.
        EXPECT_FALSE(doc->GetChild(L"C")->ReadObject(c, nullptr, error));
        doc->GetChild(L"C")->OnReadFailed(error, c);
        in.reset();
        EXPECT_EQ(PtResource::s_live, live + 1); // only the one still referenced
        EXPECT_EQ(kept->GetRefCount(), 1);
    }
    EXPECT_EQ(PtResource::s_live, live);
}

TEST_F(PropsTest, ObjectsInSplitForksResolveBeforeAndAfterTheirForkLoads)
{
    Session out = OCClassPropertySession::Create();
    IClassProperty* doc = out->GetFork(L"document", true);
    IClassProperty* spreads = doc->AddProperty(L"Spreads");
    PtShape shape;
    shape.width = 12;
    spreads->AddProperty(IClassProperty::ITEM_TAG)->WriteObject("PtShape", &shape);
    spreads->SetShouldSplitChildren(true);
    doc->AddProperty(L"Ref")->WriteObject("PtShape", &shape); // a reference into the split fork
    Session in = LoadFromPackage(SaveToPackage(*out));

    IClassProperty* loadedDoc = in->GetFork(L"document", false);
    in->GenerateObjectMap();
    // The item's fork fills its placeholder; the table follows the content.
    IClassProperty* item = loadedDoc->GetChild(L"Spreads")->GetChild(IClassProperty::ITEM_TAG);
    ASSERT_TRUE(item->Populate());
    IPropHandler* h = nullptr;
    int error = 0;
    ASSERT_TRUE(loadedDoc->GetChild(L"Ref")->ReadObject(h, nullptr, error)) << error;
    std::unique_ptr<PtShape> read(dynamic_cast<PtShape*>(h));
    EXPECT_EQ(read->width, 12);
}

TEST_F(PropsTest, AMissingSubForkDoesNotStopTheNextSave)
{
    Session out = OCClassPropertySession::Create();
    IClassProperty* doc = out->GetFork(L"document", true);
    IClassProperty* page = doc->AddProperty(L"Page");
    page->SetForkedFileName(L"page1");
    page->AddAttribute(L"Title", CVariant(L"Home"));
    doc->AddAttribute(L"Kept", CVariant(true));
    OCCompressionArchive writer;
    ASSERT_TRUE(writer.NewArchive());
    ASSERT_GT(XMLSaveAllUsedForksToArchive(out.get(), writer), 0);
    ASSERT_TRUE(writer.DeleteFile("page1.xml"));
    ASSERT_TRUE(writer.CloseArchive());

    Session in = LoadFromPackage(writer.TakeMemory());
    IClassProperty* loaded = in->GetFork(L"document", false);
    ASSERT_NE(loaded, nullptr);
    EXPECT_FALSE(loaded->GetChild(L"Page")->Populate());
    in->ClearWarnings();
    Session again = LoadFromPackage(SaveToPackage(*in));
    EXPECT_FALSE(in->GetWarnings().empty());
    ASSERT_NE(again->GetFork(L"document", false), nullptr);
    EXPECT_TRUE(again->GetFork(L"document", false)->HasAttribute(L"Kept"));
}

TEST_F(PropsTest, ReferencesToRemovedNodesFailCleanly)
{
    Session out = OCClassPropertySession::Create();
    IClassProperty* doc = out->GetFork(L"document", true);
    PtShape shape;
    doc->AddProperty(L"A")->WriteObject("PtShape", &shape);
    doc->AddProperty(L"B")->WriteObject("PtShape", &shape);
    Session in = LoadFromPackage(SaveToPackage(*out));
    IClassProperty* loaded = in->GetFork(L"document", false);
    in->GenerateObjectMap();
    loaded->RemoveChild(loaded->GetChild(L"A")); // where the object was stored
    IPropHandler* h = nullptr;
    int error = 0;
    EXPECT_FALSE(loaded->GetChild(L"B")->ReadObject(h, nullptr, error));
    EXPECT_EQ(error, IClassProperty::READ_BAD_REFERENCE);
}

// Ids are written as 32-bit values; a file's id beyond that range (or below
// zero) names no object: the object itself still reads, references to it fail.
TEST_F(PropsTest, ObjectIdsOutsideTheWrittenRangeNameNoObject)
{
    for (long id : {std::numeric_limits<long>::max(), long(std::numeric_limits<int32_t>::max()) + 1, -1L}) {
        SCOPED_TRACE(id);
        Session s = OCClassPropertySession::Create();
        IClassProperty* doc = s->GetFork(L"document", true);
        IClassProperty* stored = doc->AddProperty(L"Stored");
        stored->AddAttribute(OCClassPropertySession::CLASS_TAG, CVariant("PtShape"));
        stored->AddAttribute(OCClassPropertySession::ID_TAG, CVariant(id));
        doc->AddProperty(L"Ref")->AddAttribute(OCClassPropertySession::REF_TAG, CVariant(id));
        s->GenerateObjectMap();

        IPropHandler* h = nullptr;
        int error = 0;
        EXPECT_FALSE(doc->GetChild(L"Ref")->ReadObject(h, nullptr, error));
        EXPECT_EQ(error, IClassProperty::READ_BAD_REFERENCE);
        ASSERT_TRUE(doc->GetChild(L"Stored")->ReadObject(h, nullptr, error));
        std::unique_ptr<IPropHandler> object(h);
        EXPECT_EQ(s->FindObjectAt(id), nullptr);
        EXPECT_FALSE(doc->GetChild(L"Ref")->ReadObject(h, nullptr, error));
    }
}

TEST(OCClassPropertySessionTest, ATakenTreeOutlivesItsSession)
{
    Session out = OCClassPropertySession::Create();
    IClassProperty* doc = out->GetFork(L"document", true);
    doc->AddAttribute(L"Title", CVariant(std::wstring(L"Home")));
    doc->AddProperty(L"Page")->AddAttribute(L"Width", CVariant(int32_t(800)));
    std::string bytes = SaveToPackage(*out);

    Session in = LoadFromPackage(bytes);
    std::unique_ptr<OCClassProperty> tree = in->TakeLoadedFork(L"document");
    ASSERT_NE(tree, nullptr);
    in.reset();
    // The tree no longer names the dead session: reads, edits and teardown work alone.
    EXPECT_EQ(tree->GetOwnerSession(), nullptr);
    EXPECT_EQ(tree->GetAttributeStr(L"Title"), L"Home");
    EXPECT_EQ(tree->GetChild(L"Page")->GetAttributeInt(L"Width"), 800);
    tree->AddProperty(L"Extra");
    tree.reset();
}

TEST(OCClassPropertySessionTest, ATakenTreeMovedElsewhereIsNotReleasedTwice)
{
    Session out = OCClassPropertySession::Create();
    out->GetFork(L"document", true)->AddAttribute(L"Zoom", CVariant(int32_t(100)));
    std::string bytes = SaveToPackage(*out);

    Session in = LoadFromPackage(bytes);
    std::unique_ptr<OCClassProperty> tree = in->TakeLoadedFork(L"document");
    ASSERT_NE(tree, nullptr);
    OCClassProperty holder(L"holder", nullptr);
    OCClassProperty* moved = holder.AppendChild(std::move(tree));
    EXPECT_EQ(moved->GetOwnerSession(), nullptr);
    EXPECT_TRUE(holder.RemoveChild(moved));
    in.reset(); // must not touch the freed tree
}
