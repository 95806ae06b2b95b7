#include "assets/AssetPropertyHelpers.h"

#include "platform/classlib/CObject.h"
#include "platform/common/props/OCClassPropertySession.h"

#include <gtest/gtest.h>

#include <cwchar>

namespace {

struct Bag {
    std::shared_ptr<OCClassPropertySession> session = OCClassPropertySession::Create();
    IClassProperty* node = session->CreateProperty(L"Asset");
    explicit Bag(bool saveDefaults = false, bool loadDefaults = false)
    {
        session->SetSaveDefaults(saveDefaults);
        session->SetLoadDefaults(loadDefaults);
    }
};

class AsTag : public CObject, public virtual IPropHandler {
    VT_DECLARE_SERIAL(AsTag)
public:
    bool GetProperties(IClassProperty* node) const override
    {
        WriteTextAttribute(node, L"Name", name);
        return true;
    }
    bool SetProperties(IClassProperty* node) override { return PropReadString(node, L"Name", name); }
    const char* GetRuntimeClassName() const override { return "AsTag"; }
    std::wstring name;
};
VT_IMPLEMENT_SERIAL(AsTag, CObject, VERSIONABLE_SCHEMA | 10)

} // namespace

TEST(AssetPropertyHelpers, AttributesRoundTrip)
{
    Bag bag;
    WriteLongAttribute(bag.node, L"L", -5);
    WriteDoubleAttribute(bag.node, L"D", 0.125);
    WriteTextAttribute(bag.node, L"T", L"");
    WriteTimeAttribute(bag.node, L"Time", CTime(1700000000));
    PropWriteSize(bag.node, L"Size", CSize(640, 480));
    EXPECT_TRUE(bag.node->HasAttribute(L"T")); // these writers always write
    int32_t l = 0;
    double d = 0;
    CTime t;
    CSize size;
    std::wstring file = L"kept";
    EXPECT_TRUE(ReadLongAttribute(bag.node, L"L", l));
    EXPECT_TRUE(ReadDoubleAttribute(bag.node, L"D", d));
    EXPECT_TRUE(ReadTimeAttribute(bag.node, L"Time", t));
    EXPECT_TRUE(PropReadSize(bag.node, L"Size", size));
    EXPECT_TRUE(ReadFileNameAttribute(bag.node, L"T", file));
    EXPECT_EQ(l, -5);
    EXPECT_EQ(d, 0.125);
    EXPECT_EQ(t.GetTime(), 1700000000);
    EXPECT_EQ(size, CSize(640, 480));
    EXPECT_EQ(file, L"");
    // A size that is not one pair of numbers is not read.
    bag.node->AddAttribute(L"BadSize", CVariant(int32_t(3)));
    EXPECT_FALSE(PropReadSize(bag.node, L"BadSize", size));
    EXPECT_EQ(size, CSize(640, 480));
}

TEST(AssetPropertyHelpers, MissingValuesAndLoadDefaults)
{
    for (bool load : {false, true}) {
        SCOPED_TRACE(load ? "load defaults" : "keep values");
        Bag bag(false, load);
        bool b = true;
        double d = 2;
        CTime t(5);
        CSize size(1, 1);
        std::wstring file = L"kept";
        int i = 7;
        int32_t l = 7;
        EXPECT_FALSE(PropReadBoolOrFalse(bag.node, L"K", b));
        EXPECT_FALSE(ReadDoubleAttribute(bag.node, L"K", d));
        EXPECT_FALSE(ReadTimeAttributeOrZero(bag.node, L"K", t));
        EXPECT_FALSE(PropReadSizeOrZero(bag.node, L"K", size));
        EXPECT_FALSE(ReadFileNameAttributeOrEmpty(bag.node, L"K", file));
        EXPECT_FALSE(PropReadIntAttribute(bag.node, L"K", i));
        EXPECT_FALSE(ReadLongAttribute(bag.node, L"K", l));
        EXPECT_EQ(b, !load);
        EXPECT_EQ(d, load ? 0.0 : 2.0);
        EXPECT_EQ(t.GetTime(), load ? 0 : 5);
        EXPECT_EQ(size, load ? CSize(0, 0) : CSize(1, 1));
        EXPECT_EQ(file, load ? L"" : L"kept");
        EXPECT_EQ(i, 7); // these readers never store a default
        EXPECT_EQ(l, 7);
    }
}

TEST(AssetPropertyHelpers, IntAndStringLists)
{
    for (bool save : {false, true}) {
        Bag bag(save, false);
        PropWriteIntList(bag.node, L"Ints", {});
        PropWriteStringList(bag.node, L"Strings", {});
        EXPECT_EQ(bag.node->GetChild(L"Ints") != nullptr, save);
        EXPECT_EQ(bag.node->GetChild(L"Strings") != nullptr, save);
    }
    Bag bag;
    PropWriteIntList(bag.node, L"Ints", {4, 5, 6});
    PropWriteStringList(bag.node, L"Strings", {L"a", L"", L"c"});
    std::vector<int> ints{9};
    std::vector<std::wstring> strings{L"old"};
    EXPECT_TRUE(PropReadIntList(bag.node, L"Ints", ints));
    EXPECT_TRUE(PropReadStringList(bag.node, L"Strings", strings));
    EXPECT_EQ(ints, (std::vector<int>{4, 5, 6}));
    EXPECT_EQ(strings, (std::vector<std::wstring>{L"a", L"", L"c"}));

    // An item without its value reads as 0 and makes the answer false.
    bag.node->GetChild(L"Ints")->GetChildren(IClassProperty::ITEM_TAG)[1]->RemoveAttribute(IClassProperty::VALUE_TAG);
    EXPECT_FALSE(PropReadIntList(bag.node, L"Ints", ints));
    EXPECT_EQ(ints, (std::vector<int>{4, 0, 6}));

    // A missing list: untouched without load defaults, emptied with.
    EXPECT_FALSE(PropReadStringList(bag.node, L"None", strings));
    EXPECT_EQ(strings.size(), 3u);
    bag.session->SetLoadDefaults(true);
    EXPECT_FALSE(PropReadStringList(bag.node, L"None", strings));
    EXPECT_TRUE(strings.empty());
}

TEST(AssetPropertyHelpers, PairMap)
{
    Bag bag;
    std::map<int, std::wstring> map{{1, L"stale"}};
    EXPECT_FALSE(PropReadPairMap(bag.node, L"Map", map));
    EXPECT_TRUE(map.empty());

    IClassProperty* list = bag.node->AddProperty(L"Map");
    IClassProperty* a = list->AddProperty(IClassProperty::ITEM_TAG);
    PropWriteIntItem(a, 3, IClassProperty::FIRST_TAG);
    a->AddProperty(IClassProperty::SECOND_TAG)->AddText(L"three");
    IClassProperty* b = list->AddProperty(IClassProperty::ITEM_TAG);
    PropWriteIntItem(b, 8, IClassProperty::FIRST_TAG);
    b->WriteClass(L"eight", IClassProperty::SECOND_TAG);
    list->AddProperty(IClassProperty::ITEM_TAG)->AddProperty(IClassProperty::SECOND_TAG)->AddText(L"no key");
    EXPECT_TRUE(PropReadPairMap(bag.node, L"Map", map));
    EXPECT_EQ(map, (std::map<int, std::wstring>{{3, L"three"}, {8, L"eight"}}));
}

TEST(AssetPropertyHelpers, ObjectListsAndHandlers)
{
    CRuntimeClass::Register(RUNTIME_CLASS(AsTag));
    std::vector<AsTag*> tags{new AsTag, new AsTag};
    tags[0]->name = L"sale";
    tags[1]->name = L"new";
    Bag bag;
    PropWriteObjectList(bag.node, L"Tags", tags.begin(), tags.end());
    PropWriteHandler(bag.node, *tags[0], L"First");
    for (AsTag* t : tags)
        delete t;
    tags.clear();

    std::vector<AsTag*> read{new AsTag};
    EXPECT_TRUE(ReadObjectList(bag.node, L"Tags", read));
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[1]->name, L"new");
    AsTag first;
    EXPECT_TRUE(PropReadHandler(bag.node, first, L"First"));
    EXPECT_EQ(first.name, L"sale");
    EXPECT_FALSE(PropReadHandler(bag.node, first, L"Missing"));
    EXPECT_FALSE(ReadObjectList(bag.node, L"Missing", read));
    EXPECT_TRUE(read.empty()); // the objects were deleted
}

TEST(AssetPropertyHelpers, BitmapsWriteAndReadBack)
{
    OrvelGDI::CLtBitmap::RegisterClass();
    CRuntimeClass::Register(RUNTIME_CLASS(AsTag));
    Kernel::CPtr<OrvelGDI::CLtBitmap> preview(new OrvelGDI::CLtBitmap);
    ASSERT_TRUE(preview->Create(6, 4, 32));
    preview->Clear(0x336699, 255);
    Bag bag;
    PropWriteObject(bag.node, L"Preview", preview);
    PropWriteObject(bag.node, L"NoPreview", Kernel::CPtr<OrvelGDI::CLtBitmap>());
    PropWriteObject(bag.node, L"EmptyPreview", Kernel::CPtr<OrvelGDI::CLtBitmap>(), PROP_WRITE_EMPTY);
    EXPECT_EQ(bag.node->GetChild(L"NoPreview"), nullptr);
    ASSERT_NE(bag.node->GetChild(L"EmptyPreview"), nullptr);
    AsTag tag;
    tag.name = L"not a picture";
    PropWriteObject(bag.node, L"Tag", &tag);
    // Another bitmap: the session writes a second mention of one counted object as a reference.
    PropWriteObject(bag.node, L"Damaged", Kernel::CPtr<OrvelGDI::CLtBitmap>(new OrvelGDI::CLtBitmap(*preview)));
    bag.node->GetChild(L"Damaged")->RemoveAttribute(L"Data");

    Kernel::CPtr<OrvelGDI::CLtBitmap> read;
    int error = -1;
    ASSERT_TRUE(PropReadBitmap(bag.node, L"Preview", read, nullptr, &error));
    EXPECT_EQ(error, 0);
    ASSERT_TRUE(read);
    EXPECT_NE(read.get(), preview.get());
    EXPECT_EQ(read->Size(), preview->Size());
    EXPECT_EQ(read->GetRow(3)[4 * 5 + 1], 0x66);

    struct Case {
        const wchar_t* key;
        int error;
    } failures[] = {
        {L"Missing", IClassProperty::READ_MISSING},
        {L"EmptyPreview", IClassProperty::READ_UNKNOWN_CLASS},
        {L"Tag", IClassProperty::READ_UNKNOWN_CLASS},
        {L"Damaged", IClassProperty::READ_FAILED},
    };
    for (const Case& c : failures) {
        SCOPED_TRACE(testing::Message() << std::string(c.key, c.key + wcslen(c.key)));
        Kernel::CPtr<OrvelGDI::CLtBitmap> held = preview;
        error = -1;
        EXPECT_FALSE(PropReadBitmap(bag.node, c.key, held, nullptr, &error));
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(held.get(), preview.get()); // a failed read leaves what was held
    }
}
