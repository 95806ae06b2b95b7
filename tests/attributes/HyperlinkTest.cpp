#include "attributes/Hyperlink.h"

#include "AttributeTestSupport.h"
#include "support/TempDir.h"
#include "attributes/NamedPropertyAccess.h"
#include "attributes/WebLightBoxInfo.h"
#include "attributes/WebPopupInfo.h"
#include "platform/classlib/OCFF.h"
#include "platform/graphics/pictures/DocResource.h"

#include <gtest/gtest.h>

using namespace attrtest;

namespace {

// Stands in for the shopping-cart records an e-commerce link owns.
class TestCartRecord : public LinkRecord {
    VT_DECLARE_SERIAL(TestCartRecord)
public:
    explicit TestCartRecord(int32_t v = 0) : value(v) {}
    std::unique_ptr<LinkRecord> Clone() const override { return std::make_unique<TestCartRecord>(value); }
    bool IsEqual(const LinkRecord& other) const override
    {
        auto* o = DynamicDowncast<TestCartRecord>(&other);
        return o && o->value == value;
    }
    void Serialize(CArchive& ar) override { OCFF::Serialize(ar, value); }
    bool GetProperties(IClassProperty* bag) const override
    {
        PropWriteInt(bag, L"Value", value, 0);
        return true;
    }
    bool SetProperties(IClassProperty* bag) override
    {
        ReadPropertyIntOrDefault(bag, L"Value", value, 0);
        return true;
    }
    const char* GetRuntimeClassName() const override { return "TestCartRecord"; }
    int32_t value;
};
VT_IMPLEMENT_SERIAL(TestCartRecord, LinkRecord, VERSIONABLE_SCHEMA | 1)

Kernel::CPtr<OrvelGDI::DocResource> EmbeddedFile(const std::string& bytes)
{
    vt::test::TempDir dir;
    const auto path = dir.Path() / "doc.pdf";
    vt::test::WriteFileBytes(path, bytes);
    Kernel::CPtr<OrvelGDI::DocResource> resource(new OrvelGDI::DocResource);
    EXPECT_TRUE(resource->Create(path, true));
    return resource;
}

void RegisterTestClasses()
{
    RegisterAttributeClasses();
    AfxClassInit(RUNTIME_CLASS(TestCartRecord));
}

// A link with most fields away from their defaults.
Hyperlink RichLink()
{
    Hyperlink link;
    link.SetURL(L"https://example.org/?q=1");
    link.SetTitle(L"Example");
    link.SetRel(L"nofollow");
    link.SetAccessKey(L'e');
    link.SetTarget(HyperlinkTarget(HyperlinkTarget::kNamed, L"side", 2, L"Contents"));
    WebPopupInfo popup;
    popup.width = 400;
    popup.validFlags = WebPopupInfo::kWidthValid;
    link.SetPopup(Hyperlink::kPopupFixed, &popup);
    link.SetNavAction(Hyperlink::kNavHome);
    link.SetUserDataIndex(9);
    link.SetRecordNumber(4);
    link.SetForceAbsolute(true);
    link.SetOvwHash(L"abc");
    link.SetOvwName(L"Widget");
    return link;
}

} // namespace

TEST(Hyperlink, NewLinkHasDefaultsAndWritesNothing)
{
    Hyperlink link;
    EXPECT_EQ(link.GetType(), Hyperlink::kNone);
    EXPECT_EQ(link.GetUserDataIndex(), 21);
    EXPECT_EQ(link.GetRecordNumber(), -1);
    EXPECT_TRUE(link.IsDbFileEmbedded());
    EXPECT_EQ(link.GetMaxFeedItems(), 30);
    EXPECT_EQ(link.GetTarget().GetKind(), HyperlinkTarget::kSelf);
    EXPECT_EQ(link.GetTarget().GetPageIndex(), -1);
    EXPECT_TRUE(link.GetOutputFile().IsEmpty());

    Bag bag;
    link.GetProperties(bag.node);
    EXPECT_TRUE(bag.AttributeNames().empty());
    EXPECT_TRUE(bag.node->GetAllChildren().empty());

    link.SetOutputFolderPath(L"files/");
    link.GetProperties(bag.node);
    EXPECT_NE(bag.node->GetChild(L"WebOutputFile"), nullptr);
}

TEST(Hyperlink, AnchorReferences)
{
    Hyperlink link;
    link.SetAnchorOnPage(3, L"top");
    EXPECT_EQ(link.GetLinkString(), L"3#top");
    EXPECT_EQ(link.GetPageId(), 3);
    EXPECT_EQ(link.GetAddress(), L"3#top");

    struct Case {
        const wchar_t* reference;
        int32_t page;
        const wchar_t* name;
    };
    for (const Case& c : {Case{L"3#top", 3, L"top"}, Case{L"top", 0, L"top"}, Case{L"12#a#b", 12, L"a#b"},
                          Case{L"99999999999#x", INT32_MAX, L"x"}}) {
        link.SetAnchor(c.reference);
        int32_t page = -5;
        std::wstring name = L"stale";
        ASSERT_TRUE(link.ParseAnchor(page, name)) << c.reference;
        EXPECT_EQ(page, c.page) << c.reference;
        EXPECT_EQ(name, c.name) << c.reference;
    }
    link.SetURL(L"x");
    int32_t page = 7;
    std::wstring name = L"n";
    EXPECT_FALSE(link.ParseAnchor(page, name));
    EXPECT_EQ(page, 0);
    EXPECT_TRUE(name.empty());
    EXPECT_EQ(link.GetPageId(), 0);
}

TEST(Hyperlink, TypeChangesDropOtherTypesRecords)
{
    RegisterTestClasses();
    Hyperlink link;
    TestCartRecord action(5), parameters(6);
    link.SetECommerce(&parameters, &action);
    ASSERT_NE(link.GetECommActionInfo(), nullptr);
    ASSERT_NE(link.GetNameValueList(), nullptr);
    link.SetURL(L"https://example.org");
    EXPECT_EQ(link.GetECommActionInfo(), nullptr);
    EXPECT_EQ(link.GetNameValueList(), nullptr);

    auto resource = EmbeddedFile("pdf");
    link.SetFile(resource.get(), L"docs/");
    EXPECT_EQ(resource->GetRefCount(), 2);
    link.SetEmail(L"a@b.c");
    EXPECT_EQ(link.GetFileResource(), nullptr);
    EXPECT_EQ(resource->GetRefCount(), 1);

    WebPopupInfo popup;
    link.SetPopup(Hyperlink::kPopupImage, &popup);
    link.SetOutputFile([] {
        WebOutputFile file;
        file.SetFileName(L"x.html");
        return file;
    }());
    link.Clear();
    EXPECT_EQ(link.GetPopupType(), Hyperlink::kPopupNoSize);
    EXPECT_EQ(link.GetPopupInfo(), nullptr);
    EXPECT_TRUE(link.GetOutputFile().GetFileName().empty());
    EXPECT_TRUE(link.GetLinkString().empty());

    link.SetPopup(7, nullptr);
    EXPECT_EQ(link.GetPopupType(), Hyperlink::kPopupNoSize);
    link.SetFeedItems(L"feed.xml");
    EXPECT_EQ(link.GetOvwType(), Hyperlink::kOvwChildren);
    EXPECT_TRUE(link.IsOvwNested());
}

TEST(Hyperlink, CopiesAreDeepExceptTheFile)
{
    RegisterTestClasses();
    Hyperlink source = RichLink();
    WebLightBoxInfo box;
    box.SetCaption(L"Sea");
    source.SetLightBox(&box);
    Hyperlink copy(source);
    EXPECT_TRUE(copy.IsEqual(source));
    EXPECT_NE(copy.GetPopupInfo(), source.GetPopupInfo());
    EXPECT_NE(copy.GetLightBoxInfo()->GetUniqueId(), source.GetLightBoxInfo()->GetUniqueId());

    Hyperlink file;
    auto resource = EmbeddedFile("bytes");
    file.SetFile(resource.get(), L"");
    Hyperlink shared;
    shared = file;
    EXPECT_EQ(shared.GetFileResource(), resource.get());

    Hyperlink cart;
    TestCartRecord action(1);
    cart.SetECommerce(nullptr, &action);
    std::unique_ptr<Hyperlink> clone(cart.Clone());
    ASSERT_NE(clone->GetECommActionInfo(), nullptr);
    EXPECT_NE(clone->GetECommActionInfo(), cart.GetECommActionInfo());
    EXPECT_TRUE(clone->GetECommActionInfo()->IsEqual(action));
}

TEST(Hyperlink, Equality)
{
    Hyperlink a, b;
    a.SetFile(nullptr, L"");
    b.SetFile(nullptr, L"");
    EXPECT_FALSE(a.IsEqual(b)); // file links without files
    EXPECT_TRUE(a.IsEqual(a));
    auto one = EmbeddedFile("same"), two = EmbeddedFile("same");
    a.SetFile(one.get(), L"");
    b.SetFile(two.get(), L"");
    EXPECT_TRUE(a.IsEqual(b));

    // Mail and title-only links ignore the pop-up; URL links do not.
    WebPopupInfo small, large;
    small.width = 100;
    large.width = 900;
    small.validFlags = large.validFlags = WebPopupInfo::kWidthValid;
    for (auto [type, equal] : {std::pair{Hyperlink::kEmail, true}, std::pair{Hyperlink::kTitleOnly, true},
                               std::pair{Hyperlink::kURL, false}}) {
        Hyperlink x, y;
        x.SetType(type);
        y.SetType(type);
        x.SetPopup(Hyperlink::kPopupFixed, &small);
        y.SetPopup(Hyperlink::kPopupFixed, &large);
        EXPECT_EQ(x.IsEqual(y), equal) << type;
    }

    // Lightbox links differing only in the lightbox's unique id.
    Hyperlink lx, ly;
    lx.SetURL(L"pic.jpg");
    ly.SetURL(L"pic.jpg");
    lx.GetTarget().SetKind(HyperlinkTarget::kLightBox);
    ly.GetTarget().SetKind(HyperlinkTarget::kLightBox);
    WebLightBoxInfo box;
    lx.SetLightBox(&box);
    ly.SetLightBox(&box);
    EXPECT_TRUE(lx.IsEqual(ly));
    EXPECT_FALSE(lx.IsEqual(ly, 0));
    ly.SetLightBox(nullptr);
    EXPECT_FALSE(lx.IsEqual(ly));

    // Targets: frame names without regard to case; page names only at index 0 or less.
    Hyperlink tx = RichLink(), ty = RichLink();
    ty.GetTarget().SetFrameName(L"SIDE");
    ty.GetTarget().SetPageName(L"other");
    EXPECT_TRUE(tx.IsEqual(ty));
    ty.GetTarget().SetPageIndex(0);
    tx.GetTarget().SetPageIndex(0);
    EXPECT_FALSE(tx.IsEqual(ty));

    Hyperlink empty;
    EXPECT_TRUE(AreHyperlinksEqual(nullptr, &empty));
    EXPECT_FALSE(AreHyperlinksEqual(&tx, nullptr));
    EXPECT_TRUE(AreHyperlinksEqual(&tx, &tx));
    EXPECT_TRUE(IsHyperlinkEmpty(&empty));
}

TEST(Hyperlink, ArchiveRoundTrip)
{
    RegisterTestClasses();
    Hyperlink source = RichLink();
    source.SetMaxFeedItems(12);
    source.SetOvwType(Hyperlink::kOvwReplace);
    source.GetTarget().SetKind(HyperlinkTarget::kLightBox);
    WebLightBoxInfo box;
    box.SetSize(800, 600);
    box.SetCaption(L"Sea");
    source.SetLightBox(&box);
    Hyperlink read;
    LoadRecord(read, StoreRecord(source));
    EXPECT_EQ(read.GetType(), source.GetType());
    EXPECT_EQ(read.GetLinkString(), source.GetLinkString());
    EXPECT_EQ(read.GetPopupType(), source.GetPopupType());
    EXPECT_EQ(read.GetTitle(), source.GetTitle());
    EXPECT_EQ(read.GetRel(), source.GetRel());
    EXPECT_EQ(read.GetOvwName(), source.GetOvwName());
    EXPECT_TRUE(read.GetTarget().IsEqual(source.GetTarget()));
    EXPECT_TRUE(read.IsEqual(source));
    EXPECT_EQ(read.GetLightBoxInfo()->GetWidth(), 800);
    EXPECT_EQ(read.GetPopupInfo()->width, 400);
    EXPECT_EQ(read.GetAccessKey(), L'e');
    EXPECT_EQ(read.GetTarget().GetPageName(), L"Contents");

    // Two links sharing one file keep sharing it.
    auto resource = EmbeddedFile("shared");
    Hyperlink f1, f2, r1, r2;
    f1.SetFile(resource.get(), L"docs/");
    f2.SetFile(resource.get(), L"docs/");
    Load(Store([&](CArchive& ar) {
             f1.Serialize(ar);
             f2.Serialize(ar);
         }),
         [&](CArchive& ar) {
             r1.Serialize(ar);
             r2.Serialize(ar);
         });
    ASSERT_NE(r1.GetFileResource(), nullptr);
    EXPECT_EQ(r1.GetFileResource(), r2.GetFileResource());
    EXPECT_EQ(r1.GetFileResource()->GetResourceData(), "shared");
    EXPECT_TRUE(r1.IsEqual(f1));

    Hyperlink cart, cartRead;
    TestCartRecord action(3), parameters(4);
    cart.SetECommerce(&parameters, &action);
    LoadRecord(cartRead, StoreRecord(cart));
    EXPECT_TRUE(cartRead.IsEqual(cart));
}

TEST(Hyperlink, OldArchiveRecords)
{
    auto record = [](int schema, auto target) {
        return Store([&](CArchive& ar) {
            ar << int32_t(schema) << uint32_t(Hyperlink::kURL) << std::wstring(L"u") << uint32_t(0);
            ar << uint16_t(0); // no file
            target(ar);
            ar << true;                                                      // picture pop-up
            ar << int32_t(0) << std::wstring(L"out") << std::wstring(L"f.htm"); // output file
        });
    };
    Hyperlink inline5;
    LoadRecord(inline5, record(5, [](CArchive& ar) { ar << std::wstring(L"-frame1"); }));
    EXPECT_EQ(inline5.GetTarget().GetKind(), HyperlinkTarget::kIFrame);
    EXPECT_EQ(inline5.GetTarget().GetFrameName(), L"frame1");
    EXPECT_EQ(inline5.GetPopupType(), Hyperlink::kPopupImage);
    EXPECT_EQ(inline5.GetOutputFile().GetStoredPath(), L"out/f.htm");

    Hyperlink blank;
    LoadRecord(blank, record(6, [](CArchive& ar) { ar << std::wstring(L"_blank"); }));
    EXPECT_EQ(blank.GetTarget().GetKind(), HyperlinkTarget::kNew);

    Hyperlink outOfRange;
    outOfRange.GetTarget().SetKind(HyperlinkTarget::kTop);
    LoadRecord(outOfRange, record(7, [](CArchive& ar) { ar << uint16_t(9) << std::wstring(L"x"); }));
    EXPECT_EQ(outOfRange.GetTarget().GetKind(), HyperlinkTarget::kSelf);

    Hyperlink future;
    EXPECT_THROW(LoadRecord(future, Store([](CArchive& ar) { ar << int32_t(22); })), CArchiveException);
}

TEST(Hyperlink, OldRecordsWithInlineCartRecords)
{
    RegisterTestClasses();
    // Versions 8 to 17 hold both cart records inline for every kind of link.
    auto record = [](int schema, uint32_t type, int32_t action, int32_t parameters) {
        return Store([&](CArchive& ar) {
            ar << int32_t(schema) << type << std::wstring(L"x") << uint32_t(0);
            ar << uint16_t(0);                            // no file
            ar << uint16_t(HyperlinkTarget::kNew) << std::wstring(); // target
            if (schema == 8)
                ar << false;                             // picture pop-up
            ar << int32_t(0) << std::wstring(L"") << std::wstring(L"");   // output file
            ar << action << parameters;                  // the two records
            if (schema >= 9)
                ar << std::wstring(L"Title") << uint32_t(0); // title, pop-up type
            if (schema == 9)
                ar << uint32_t(7) << uint32_t(7);
            if (schema == 10 || schema >= 12)
                ar << uint16_t(0);                       // no pop-up settings
            if (schema >= 11)
                ar << uint32_t(0);
            if (schema >= 12)
                ar << uint32_t(L'k');
            if (schema >= 13)
                ar << uint32_t(0);
            if (schema >= 15)
                ar << uint32_t(0);
            if (schema >= 16)
                ar << false;
        });
    };
    // Without the cart classes such records cannot be read.
    Hyperlink::SetRecordClasses(nullptr, nullptr);
    Hyperlink refused;
    EXPECT_THROW(LoadRecord(refused, record(12, Hyperlink::kECommerce, 1, 2)), CArchiveException);

    Hyperlink::SetRecordClasses(RUNTIME_CLASS(TestCartRecord), RUNTIME_CLASS(TestCartRecord));
    for (int schema : {8, 9, 10, 11, 12, 13, 14, 15, 16}) {
        Hyperlink cart;
        LoadRecord(cart, record(schema, Hyperlink::kECommerce, 5, 6));
        ASSERT_NE(cart.GetECommActionInfo(), nullptr) << schema;
        ASSERT_NE(cart.GetNameValueList(), nullptr) << schema;
        EXPECT_TRUE(cart.GetECommActionInfo()->IsEqual(TestCartRecord(5))) << schema;
        EXPECT_TRUE(cart.GetNameValueList()->IsEqual(TestCartRecord(6))) << schema;
        EXPECT_EQ(cart.GetTarget().GetKind(), HyperlinkTarget::kNew) << schema;
        if (schema >= 9) {
            EXPECT_EQ(cart.GetTitle(), L"Title") << schema;
        }
        if (schema >= 12) {
            EXPECT_EQ(cart.GetAccessKey(), L'k') << schema;
        }
        // Another kind of link reads past the records and drops them.
        Hyperlink url;
        LoadRecord(url, record(schema, Hyperlink::kURL, 5, 6));
        EXPECT_EQ(url.GetType(), Hyperlink::kURL) << schema;
        EXPECT_EQ(url.GetECommActionInfo(), nullptr) << schema;
        EXPECT_EQ(url.GetNameValueList(), nullptr) << schema;
    }
    Hyperlink::SetRecordClasses(nullptr, nullptr);
}

TEST(Hyperlink, PropertiesRoundTrip)
{
    RegisterTestClasses();
    Hyperlink source = RichLink();
    WebLightBoxInfo box;
    box.SetGallery(L"g1");
    source.SetLightBox(&box);
    Bag bag;
    source.GetProperties(bag.node);
    Hyperlink read;
    ASSERT_TRUE(read.SetProperties(bag.node));
    EXPECT_TRUE(read.IsEqual(source, 0));
    EXPECT_EQ(read.GetLightBoxInfo()->GetGallery(), L"g1");

    // The type-dependent keys come back for their types.
    Hyperlink db;
    db.SetDatabaseField(L"Photo", false, L"db/");
    Bag dbBag;
    db.GetProperties(dbBag.node);
    Hyperlink dbRead;
    dbRead.SetProperties(dbBag.node);
    EXPECT_TRUE(dbRead.IsEqual(db));
    EXPECT_FALSE(dbRead.IsDbFileEmbedded());

    Hyperlink cart;
    TestCartRecord parameters(8);
    cart.SetECommerce(&parameters, nullptr);
    Bag cartBag;
    cart.GetProperties(cartBag.node);
    Hyperlink cartRead;
    cartRead.SetProperties(cartBag.node);
    ASSERT_NE(cartRead.GetNameValueList(), nullptr);
    EXPECT_TRUE(cartRead.GetNameValueList()->IsEqual(parameters));

    // A stored record of a non-e-commerce link is dropped on reading.
    cartBag.node->AddAttribute(L"Type", CVariant(L"URL"));
    cartRead.SetProperties(cartBag.node);
    EXPECT_EQ(cartRead.GetNameValueList(), nullptr);
}

TEST(Hyperlink, MergePlaceholdersAreStoredInTheirFixedForm)
{
    Hyperlink link;
    link.SetURL(L"page.php?id=%object%");
    link.SetTitle(L"Go to %home%");
    Bag bag;
    link.GetProperties(bag.node);
    const std::wstring storedUrl = bag.node->GetAttributeStr(L"LinkText");
    EXPECT_EQ(storedUrl.find(L"%object%"), std::wstring::npos);
    EXPECT_EQ(bag.node->GetAttributeStr(L"Title").find(L"%home%"), std::wstring::npos);
    Hyperlink read;
    read.SetProperties(bag.node);
    EXPECT_EQ(read.GetLinkString(), L"page.php?id=%object%");
    EXPECT_EQ(read.GetTitle(), L"Go to %home%");

    const std::string bytes = StoreRecord(link);
    Hyperlink fromArchive;
    LoadRecord(fromArchive, bytes);
    EXPECT_EQ(fromArchive.GetLinkString(), L"page.php?id=%object%");
    EXPECT_EQ(fromArchive.GetTitle(), L"Go to %home%");
    // The archive holds the fixed form (strings are UTF-8), not the shown one.
    EXPECT_EQ(bytes.find("%object%"), std::string::npos);
    EXPECT_NE(bytes.find("OBJECT"), std::string::npos);

    // A mail address is kept as typed.
    Hyperlink mail;
    mail.SetEmail(L"%object%@example.org");
    Bag mailBag;
    mail.GetProperties(mailBag.node);
    EXPECT_EQ(mailBag.node->GetAttributeStr(L"LinkText"), L"%object%@example.org");
}

TEST(HyperlinkTarget, TargetStrings)
{
    struct Case {
        int32_t kind;
        const wchar_t* text;
    };
    for (const Case& c : {Case{0, L"_self"}, Case{1, L"_parent"}, Case{2, L"_top"}, Case{3, L"_blank"},
                          Case{4, L"win"}, Case{5, L"win"}, Case{6, L""}, Case{7, L"_self"}, Case{42, L"_self"}}) {
        EXPECT_EQ(HyperlinkTarget(c.kind, L"win").GetTargetString(), c.text) << c.kind;
    }
}
