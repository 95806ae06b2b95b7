#include "web/export/code/HTMLAnnotationListOwner.h"

#include "document/core/PropertyBagHelpers.h"
#include "platform/classlib/CArchive.h"
#include "platform/classlib/CMemFile.h"
#include "platform/common/props/OCClassPropertySession.h"
#include "web/export/code/HTMLAnnotationSlots.h"
#include "web/export/code/RegisterHtmlCodeClasses.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// An owner that answers its description like a page object with an id.
class NamedOwner : public HTMLAnnotationListOwner {
public:
    explicit NamedOwner(std::wstring name = L"Picture pic_3") : m_name(std::move(name)) {}
    void GetDescription(std::wstring& text) override { text = m_name; }

private:
    std::wstring m_name;
};

// Stands in for the published-site resource pair: any serialisable class of
// that name is kept, stored and copied by the owner.
class ResourceOutputPair : public CObject, public virtual IPropHandler {
    VT_DECLARE_SERIAL(ResourceOutputPair)
public:
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
            ar << file;
        else
            ar >> file;
    }
    bool GetProperties(IClassProperty* node) const override
    {
        PropWriteString(node, L"File", file);
        return true;
    }
    bool SetProperties(IClassProperty* node) override
    {
        PropReadStringOrEmpty(node, L"File", file);
        return true;
    }
    const char* GetRuntimeClassName() const override { return "ResourceOutputPair"; }
    std::wstring file;
};
VT_IMPLEMENT_SERIAL(ResourceOutputPair, CObject, VERSIONABLE_SCHEMA | 10)

void RegisterClasses()
{
    static bool once = (RegisterHtmlCodeClasses(), AfxClassInit(RUNTIME_CLASS(ResourceOutputPair)), true);
    (void)once;
}

std::unique_ptr<CObject> MakePair(const wchar_t* file)
{
    auto pair = std::make_unique<ResourceOutputPair>();
    pair->file = file;
    return pair;
}

std::string Store(HTMLAnnotationListOwner& owner)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        owner.Serialize(ar);
        ar.Close();
    }
    return file.Detach();
}

void Load(HTMLAnnotationListOwner& owner, std::string bytes)
{
    CMemFile file(std::move(bytes));
    CArchive ar(&file, CArchive::load);
    owner.Serialize(ar);
}

// A record written by hand: schema, fragments, then an empty resource list.
std::string Record(int32_t schema, const std::vector<std::pair<int32_t, std::wstring>>& fragments,
                   bool withResources = true)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        ar << schema << static_cast<int32_t>(fragments.size());
        for (const auto& [slot, text] : fragments)
            ar << slot << text;
        if (withResources)
            ar << int32_t(0);
        ar.Close();
    }
    return file.Detach();
}

} // namespace

TEST(HTMLAnnotationListOwner, SetFragmentKeepsOneNonEmptyElementPerSlot)
{
    NamedOwner owner;
    owner.SetFragment(6846, L"");
    EXPECT_EQ(owner.GetFragments().GetCount(), 0u) << "empty text on an empty slot stores nothing";
    EXPECT_FALSE(owner.HasAnyFragment());

    owner.SetFragment(6846, L"<b>a</b>");
    owner.SetFragment(6830, L"<meta>");
    owner.SetFragment(6846, L"<b>b</b>");
    ASSERT_EQ(owner.GetFragments().GetCount(), 2u);
    EXPECT_EQ(owner.GetFragment(6846), L"<b>b</b>");
    EXPECT_EQ(owner.GetFragments()[0].GetSlot(), 6846) << "replacing keeps the element's place";
    EXPECT_EQ(owner.GetFragments()[0].GetOwner(), &owner);
    EXPECT_TRUE(owner.HasFragment(6830));

    owner.SetFragment(6846, L"");
    EXPECT_FALSE(owner.HasFragment(6846));
    EXPECT_EQ(owner.FindFragment(6846), nullptr);
    EXPECT_EQ(owner.GetFragment(6846), L"");
    EXPECT_EQ(owner.GetFragments().GetCount(), 1u);
}

TEST(HTMLAnnotationListOwner, ArchiveWritesOnlyNonEmptyFragmentsInStoredForm)
{
    RegisterClasses();
    NamedOwner owner;
    owner.SetFragment(6846, L"<a href=\"%home%\">home</a>");
    owner.SetFragment(6830, L"<meta name=\"x\">");
    // An element left empty by an editor with the remove flag off.
    HTMLAnnotationElement empty(&owner, 6811, L"x");
    HTMLAnnotationListOwner::StoreElement(empty, false);
    HTMLAnnotationListOwner::StoreElement(HTMLAnnotationElement(&owner, 6811, L""), false);
    ASSERT_EQ(owner.GetFragments().GetCount(), 3u);

    std::string bytes = Store(owner);
    EXPECT_EQ(Store(owner), bytes) << "storing leaves the texts unchanged";
    EXPECT_EQ(owner.GetFragment(6846), L"<a href=\"%home%\">home</a>");
    EXPECT_EQ(bytes.find("%home%"), std::string::npos);
    EXPECT_NE(bytes.find("HTMLID_HOME_TOKEN"), std::string::npos);

    CMemFile file(bytes);
    CArchive ar(&file, CArchive::load);
    int32_t schema = 0, count = 0;
    ar >> schema >> count;
    EXPECT_EQ(schema, 3);
    EXPECT_EQ(count, 2);

    NamedOwner loaded;
    Load(loaded, bytes);
    EXPECT_FALSE(loaded.IsSameFragments(owner)) << "the stored empty element is not read back";
    owner.SetFragment(6811, L"");
    EXPECT_TRUE(loaded.IsSameFragments(owner));
    EXPECT_EQ(loaded.GetFragment(6846), L"<a href=\"%home%\">home</a>");
    EXPECT_EQ(loaded.GetFragments()[0].GetOwner(), &loaded);
}

TEST(HTMLAnnotationListOwner, OlderSchemasAndDamagedRecords)
{
    const std::wstring stored = L"<a href=\"%\u00A3$HTMLID_HOME_TOKEN%\">";
    struct Case {
        const char* what;
        std::string bytes;
        std::wstring expected; // text of slot 6846 after loading
    };
    const Case cases[] = {
        {"schema 1 keeps stored tokens as they are", Record(1, {{6846, stored}}), stored},
        {"schema 2 converts stored tokens", Record(2, {{6846, stored}}), L"<a href=\"%home%\">"},
        {"an empty text stores nothing", Record(3, {{6846, L""}}), L""},
    };
    for (const Case& c : cases) {
        NamedOwner owner;
        Load(owner, c.bytes);
        EXPECT_EQ(owner.GetFragment(6846), c.expected) << c.what;
    }

    const std::pair<const char*, std::string> bad[] = {
        {"unknown newer schema", Record(4, {})},
        {"schema 0", Record(0, {})},
        {"negative count", Record(3, {{1, L"a"}}).replace(4, 4, std::string("\xff\xff\xff\xff", 4))},
        {"record ends early", Record(3, {{6846, L"abc"}}, false)},
        {"old resource list that cannot be read", Record(2, {}, false) + std::string("\x01\0\0\0", 4)},
    };
    for (const auto& [what, bytes] : bad) {
        NamedOwner owner;
        EXPECT_THROW(Load(owner, bytes), CArchiveException) << what;
    }
}

TEST(HTMLAnnotationListOwner, PropertiesRoundTripAndSkipIncompleteRecords)
{
    RegisterClasses();
    auto session = OCClassPropertySession::Create();
    IClassProperty* node = session->CreateProperty(L"Object");

    NamedOwner owner;
    owner.SetFragment(9791, L"alert('%object%')");
    owner.SetFragment(6830, L"<style></style>");
    ASSERT_TRUE(owner.WriteProperties(node));

    std::vector<IClassProperty*> records = node->GetChildren(L"HTMLAnnotation");
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0]->GetAttributeInt(L"Id"), 9791);
    EXPECT_EQ(records[0]->GetAttributeStr(L"Value"), L"alert('%\u00A3$HTMLID_OBJECT_TOKEN%')");
    EXPECT_EQ(node->GetChild(L"ResourceList"), nullptr) << "no resources, no list";

    // Records missing one of the two keys are skipped.
    node->AddProperty(L"HTMLAnnotation")->AddAttribute(L"Id", CVariant(int32_t(6846)));
    node->AddProperty(L"HTMLAnnotation")->AddAttribute(L"Value", CVariant(L"orphan"));

    NamedOwner loaded;
    ASSERT_TRUE(loaded.ReadProperties(node));
    EXPECT_TRUE(loaded.IsSameFragments(owner));
    EXPECT_EQ(loaded.GetFragment(9791), L"alert('%object%')");
    EXPECT_FALSE(loaded.HasFragment(6846));
}

TEST(HTMLAnnotationListOwner, ResourcePairsSurviveArchivePropertiesAndCopies)
{
    RegisterClasses();
    NamedOwner owner;
    owner.SetFragment(6846, L"<embed src=\"a.mp3\">");
    owner.AddResourcePair(MakePair(L"a.mp3"));
    owner.AddResourcePair(MakePair(L"b.js"));
    auto fileOf = [](const HTMLAnnotationListOwner& o, int i) {
        return static_cast<ResourceOutputPair*>(o.GetResourcePair(i))->file;
    };

    NamedOwner fromArchive;
    Load(fromArchive, Store(owner));
    ASSERT_EQ(fromArchive.GetResourceCount(), 2);
    EXPECT_EQ(fileOf(fromArchive, 1), L"b.js");

    auto session = OCClassPropertySession::Create();
    IClassProperty* node = session->CreateProperty(L"Object");
    owner.WriteProperties(node);
    NamedOwner fromBag;
    fromBag.AddResourcePair(MakePair(L"stale.gif"));
    fromBag.ReadProperties(node);
    ASSERT_EQ(fromBag.GetResourceCount(), 2);
    EXPECT_EQ(fileOf(fromBag, 0), L"a.mp3");

    NamedOwner fragmentsOnly;
    fragmentsOnly.AddResourcePair(MakePair(L"kept.png"));
    fragmentsOnly.CopyFrom(owner);
    EXPECT_TRUE(fragmentsOnly.IsSameFragments(owner));
    EXPECT_EQ(fragmentsOnly.GetFragments()[0].GetOwner(), &fragmentsOnly);
    ASSERT_EQ(fragmentsOnly.GetResourceCount(), 1);
    EXPECT_EQ(fileOf(fragmentsOnly, 0), L"kept.png");

    NamedOwner all(owner);
    ASSERT_EQ(all.GetResourceCount(), 2);
    EXPECT_NE(all.GetResourcePair(0), owner.GetResourcePair(0)) << "pairs are copied, not shared";
    EXPECT_EQ(fileOf(all, 0), L"a.mp3");
    EXPECT_EQ(all.GetFragments()[0].GetOwner(), &all);
}

TEST(HTMLAnnotationListOwner, IsSameFragmentsComparesSlotsAndTexts)
{
    struct Case {
        const char* what;
        std::function<void(HTMLAnnotationListOwner&)> changeOther;
        bool same;
    };
    const Case cases[] = {
        {"same fragments in another order",
         [](HTMLAnnotationListOwner& o) {
             o.SetFragment(6830, L"");
             o.SetFragment(6830, L"head");
         },
         true},
        {"text differs in case", [](HTMLAnnotationListOwner& o) { o.SetFragment(6846, L"BODY"); }, false},
        {"one fragment more", [](HTMLAnnotationListOwner& o) { o.SetFragment(6811, L"x"); }, false},
        {"same count, other slot",
         [](HTMLAnnotationListOwner& o) {
             o.SetFragment(6830, L"");
             o.SetFragment(6831, L"head");
         },
         false},
    };
    for (const Case& c : cases) {
        NamedOwner a, b;
        for (HTMLAnnotationListOwner* o : {static_cast<HTMLAnnotationListOwner*>(&a), static_cast<HTMLAnnotationListOwner*>(&b)}) {
            o->SetFragment(6830, L"head");
            o->SetFragment(6846, L"body");
        }
        c.changeOther(b);
        EXPECT_EQ(a.IsSameFragments(b), c.same) << c.what;
    }
}

TEST(HTMLAnnotationListOwner, PlaceholdersNameTheOwnerAndApplyAsEmptySlots)
{
    NamedOwner owner(L"Picture pic_3");
    HTMLAnnotationElement header(&owner, HTMLAnnotationSlots::kObjectHeader, L"");
    EXPECT_EQ(HTMLAnnotationListOwner::GetPlaceholderText(header), L"<!--Header code for Picture pic_3 -->");
    EXPECT_EQ(HTMLAnnotationListOwner::GetPlaceholderText(HTMLAnnotationElement(&owner, 6815, L"")),
              L"__AddCode=\"PageInBodyTag\"");
    EXPECT_EQ(HTMLAnnotationListOwner::GetPlaceholderText(HTMLAnnotationElement(&owner, 6856, L"")), L"");
    EXPECT_EQ(HTMLAnnotationListOwner::GetPlaceholderText(HTMLAnnotationElement(&owner, 12345, L"")), L"");

    owner.SetFragment(6846, L"old body");
    HTMLAnnotationList edits;
    edits.AddTail(HTMLAnnotationElement(&owner, 6830, L"<!--Header code for Picture pic_3 -->"));
    edits.AddTail(HTMLAnnotationElement(&owner, 6846, L"<!--Body-->"));
    edits.AddTail(HTMLAnnotationElement(&owner, 6842, L"<script></script>"));
    HTMLAnnotationListOwner::ApplyFragmentList(edits, true);

    EXPECT_EQ(edits[0].GetText(), L"") << "a placeholder text is emptied in the list itself";
    EXPECT_FALSE(owner.HasFragment(6830)) << "the placeholder is not stored as code";
    EXPECT_EQ(owner.FindFragment(6846), nullptr) << "emptying with the remove flag removes the fragment";
    EXPECT_EQ(owner.GetFragment(6842), L"<script></script>");
}

TEST(HTMLAnnotationListOwner, CopyModifiedElementsTakesEditedOnes)
{
    NamedOwner owner;
    HTMLAnnotationList list;
    list.AddTail(HTMLAnnotationElement(&owner, 6830, L"a"));
    list.AddTail(HTMLAnnotationElement(&owner, 6846, L"b"));
    list[1].SetModified(true);

    HTMLAnnotationList modified = HTMLAnnotationListOwner::CopyModifiedElements(list);
    ASSERT_EQ(modified.GetCount(), 1u);
    EXPECT_EQ(modified[0].GetSlot(), 6846);
    EXPECT_EQ(modified[0].GetOwner(), &owner);
    EXPECT_FALSE(modified[0].IsModified()) << "a copy starts unmodified";
}

TEST(HTMLAnnotationListOwner, ExchangeUndoesAndRedoesAnEdit)
{
    NamedOwner owner;
    owner.SetFragment(6846, L"old body");
    owner.SetFragment(6811, L"head");
    HTMLAnnotationList edit;
    edit.AddTail(HTMLAnnotationElement(&owner, 6830, L"<meta>")); // into an empty slot
    edit.AddTail(HTMLAnnotationElement(&owner, 6846, L"new body"));
    edit.AddTail(HTMLAnnotationElement(&owner, 6811, L""));         // removes

    HTMLAnnotationListOwner::ExchangeFragmentList(edit); // Do
    EXPECT_EQ(owner.GetFragment(6830), L"<meta>");
    EXPECT_EQ(owner.GetFragment(6846), L"new body");
    EXPECT_EQ(owner.FindFragment(6811), nullptr);

    HTMLAnnotationListOwner::ExchangeFragmentList(edit); // Undo
    EXPECT_EQ(owner.FindFragment(6830), nullptr) << "the fragment added to an empty slot goes again";
    EXPECT_EQ(owner.GetFragment(6846), L"old body");
    EXPECT_EQ(owner.GetFragment(6811), L"head");

    HTMLAnnotationListOwner::ExchangeFragmentList(edit); // Redo
    EXPECT_EQ(owner.GetFragment(6830), L"<meta>");
    EXPECT_EQ(owner.GetFragment(6846), L"new body");
    EXPECT_FALSE(owner.HasFragment(6811));
}
