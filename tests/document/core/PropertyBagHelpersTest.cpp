#include "document/core/PropertyBagHelpers.h"

#include "platform/classlib/CObject.h"
#include "platform/common/props/OCClassPropertySession.h"
#include "platform/kernel/CRefCount.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string_view>

namespace {

enum class Binding { LeftToRight, RightToLeft };

class HbItem : public CObject, public virtual IPropHandler {
    VT_DECLARE_SERIAL(HbItem)
public:
    bool GetProperties(IClassProperty* node) const override
    {
        PropWriteInt(node, L"N", n, 0);
        return true;
    }
    bool SetProperties(IClassProperty* node) override
    {
        PropReadInt(node, L"N", n, 0);
        return true;
    }
    const char* GetRuntimeClassName() const override { return "HbItem"; }
    int32_t n = 0;
};
VT_IMPLEMENT_SERIAL(HbItem, CObject, VERSIONABLE_SCHEMA | 10)

// A handler whose output class name is null: stored as an empty entry.
class HbUnnamed : public HbItem {
public:
    const char* GetOutputRuntimeClassName() const override { return nullptr; }
};

struct Bag {
    std::shared_ptr<OCClassPropertySession> session = OCClassPropertySession::Create();
    IClassProperty* node = session->CreateProperty(L"Bag");
    Bag(bool saveDefaults, bool loadDefaults)
    {
        session->SetSaveDefaults(saveDefaults);
        session->SetLoadDefaults(loadDefaults);
    }
};

} // namespace

template <>
const wchar_t* const Kernel::EnumTraits<Binding>::c_names[] = {L"LeftToRight", L"RightToLeft", L""};

TEST(PropertyBagHelpers, SaveDefaultsDecidesWhatIsWritten)
{
    struct Case {
        const char* what;
        std::function<void(IClassProperty*)> writeDefault; // writes a value equal to its default
        std::function<void(IClassProperty*)> writeOther;
    };
    const Case cases[] = {
        {"bool", [](auto* b) { PropWriteBool(b, L"K", true, true); }, [](auto* b) { PropWriteBool(b, L"K", false, true); }},
        {"int", [](auto* b) { PropWriteInt(b, L"K", -4, -4); }, [](auto* b) { PropWriteInt(b, L"K", 3, -4); }},
        {"dword", [](auto* b) { PropWriteDword(b, L"K", 0xFFu, 0xFFu); }, [](auto* b) { PropWriteDword(b, L"K", 0u, 0xFFu); }},
        {"string", [](auto* b) { PropWriteString(b, L"K", L""); }, [](auto* b) { PropWriteString(b, L"K", L"x"); }},
        {"enum", [](auto* b) { WriteEnumProperty(b, L"K", Binding::LeftToRight, Binding::LeftToRight); },
         [](auto* b) { WriteEnumProperty(b, L"K", Binding::RightToLeft, Binding::LeftToRight); }},
        {"enum outside its table", [](auto* b) { PropWriteEnum(b, L"K", 7, 7, Kernel::EnumTraits<Binding>::c_names); },
         [](auto* b) { PropWriteEnum(b, L"K", 1, 7, Kernel::EnumTraits<Binding>::c_names); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (bool save : {false, true}) {
            Bag a(save, false), b(save, false);
            c.writeDefault(a.node);
            c.writeOther(b.node);
            EXPECT_EQ(a.node->HasAttribute(L"K"), save) << "save defaults " << save;
            EXPECT_TRUE(b.node->HasAttribute(L"K"));
        }
    }
    Bag always(false, false);
    PropWriteBoolAlways(always.node, L"K", false);
    EXPECT_TRUE(always.node->HasAttribute(L"K"));
}

TEST(PropertyBagHelpers, LoadDefaultsDecidesWhatAMissingKeyGives)
{
    for (bool load : {false, true}) {
        SCOPED_TRACE(load ? "load defaults" : "keep values");
        Bag bag(false, load);
        bool b = false;
        int32_t i = 9;
        uint32_t u = 9;
        std::wstring s = L"kept", sd = L"kept", se = L"kept";
        Binding e = Binding::RightToLeft;
        EXPECT_FALSE(PropReadBool(bag.node, L"K", b, true));
        EXPECT_FALSE(PropReadInt(bag.node, L"K", i, 1));
        EXPECT_FALSE(PropReadInt(bag.node, L"K", u, 2u));
        EXPECT_FALSE(PropReadStringOrEmpty(bag.node, L"K", s));
        EXPECT_FALSE(PropReadStringDefault(bag.node, L"K", sd, L"def"));
        EXPECT_FALSE(PropReadString(bag.node, L"K", se));
        EXPECT_FALSE(ReadEnumProperty(bag.node, L"K", e, Binding::LeftToRight));
        EXPECT_EQ(b, load);
        EXPECT_EQ(i, load ? 1 : 9);
        EXPECT_EQ(u, load ? 2u : 9u);
        EXPECT_EQ(s, load ? L"" : L"kept");
        EXPECT_EQ(sd, load ? L"def" : L"kept");
        EXPECT_EQ(se, L"kept");
        EXPECT_EQ(e, load ? Binding::LeftToRight : Binding::RightToLeft);

        // A name that is not in the table counts as missing.
        bag.node->AddAttribute(L"Foreign", CVariant(L"Top"));
        e = Binding::RightToLeft;
        EXPECT_FALSE(ReadEnumProperty(bag.node, L"Foreign", e, Binding::LeftToRight));
        EXPECT_EQ(e, load ? Binding::LeftToRight : Binding::RightToLeft);
    }
}

TEST(PropertyBagHelpers, ValuesRoundTripWhateverTheFlags)
{
    Bag bag(false, true);
    PropWriteBool(bag.node, L"B", false, true);
    PropWriteInt(bag.node, L"I", -70000, 0);
    PropWriteDword(bag.node, L"D", 0xFF8040C0u, 0);
    PropWriteString(bag.node, L"S", L"Caf\u00e9");
    WriteEnumProperty(bag.node, L"E", Binding::RightToLeft, Binding::LeftToRight);
    bool b = true;
    int32_t i = 0, asSigned = 0;
    uint32_t d = 0;
    std::wstring s;
    Binding e = Binding::LeftToRight;
    EXPECT_TRUE(PropReadBool(bag.node, L"B", b, true));
    EXPECT_TRUE(PropReadInt(bag.node, L"I", i, 0));
    EXPECT_TRUE(PropReadInt(bag.node, L"D", d, 0u));
    EXPECT_TRUE(ReadPropertyInt(bag.node, L"D", asSigned)); // unsigned values serve the signed reader
    EXPECT_TRUE(PropReadString(bag.node, L"S", s));
    EXPECT_TRUE(ReadEnumProperty(bag.node, L"E", e, Binding::LeftToRight));
    EXPECT_FALSE(b);
    EXPECT_EQ(i, -70000);
    EXPECT_EQ(d, 0xFF8040C0u);
    EXPECT_EQ(static_cast<uint32_t>(asSigned), 0xFF8040C0u);
    EXPECT_EQ(s, L"Caf\u00e9");
    EXPECT_EQ(e, Binding::RightToLeft);
}

TEST(PropertyBagHelpers, ObjectWriterEntries)
{
    static bool once = (CRuntimeClass::Register(RUNTIME_CLASS(HbItem)), true);
    (void)once;
    HbItem item;
    HbUnnamed unnamed;
    struct Case {
        const char* what;
        const IPropHandler* object;
        unsigned flags;
        bool saveDefaults;
        bool child;      // an entry is written
        bool holdsObject;
    };
    const Case cases[] = {
        {"null, flags 0", nullptr, 0, false, false, false},
        {"null, flags 0, save defaults", nullptr, 0, true, true, false},
        {"null, write empty", nullptr, PROP_WRITE_EMPTY, false, true, false},
        {"object", &item, 0, false, true, true},
        {"no output class name", &unnamed, 0, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bag bag(c.saveDefaults, false);
        WritePropertyObject(bag.node, L"Obj", c.object, c.flags);
        IClassProperty* child = bag.node->GetChild(L"Obj");
        EXPECT_EQ(child != nullptr, c.child);
        if (child) {
            EXPECT_EQ(child->HoldsObject(), c.holdsObject);
        }
    }

    Bag bag(false, false);
    HbItem* read = nullptr;
    int error = 0;
    EXPECT_FALSE(ReadPropertyObject(bag.node, L"Obj", read, nullptr, error));
    EXPECT_EQ(error, IClassProperty::READ_MISSING);
}

TEST(PropertyBagHelpers, ObjectListsKeepNullEntriesInPlace)
{
    static bool once = (CRuntimeClass::Register(RUNTIME_CLASS(HbItem)), true);
    (void)once;
    std::vector<HbItem*> list{new HbItem, nullptr, new HbItem};
    list[0]->n = 1;
    list[2]->n = 3;
    Bag bag(false, false);
    WritePropertyObjectList(bag.node, L"List", list);
    for (HbItem* p : list)
        delete p;

    std::vector<HbItem*> read{new HbItem}; // replaced
    EXPECT_TRUE(ReadPropertyObjectList(bag.node, L"List", read));
    ASSERT_EQ(read.size(), 3u);
    EXPECT_EQ(read[0]->n, 1);
    EXPECT_EQ(read[1], nullptr);
    EXPECT_EQ(read[2]->n, 3);

    // A missing list key: untouched without load defaults, emptied with.
    EXPECT_FALSE(ReadPropertyObjectList(bag.node, L"None", read));
    EXPECT_EQ(read.size(), 3u);
    bag.session->SetLoadDefaults(true);
    EXPECT_FALSE(ReadPropertyObjectList(bag.node, L"None", read));
    EXPECT_TRUE(read.empty());

    // An empty list writes nothing unless defaults are saved.
    std::vector<HbItem*> empty;
    WritePropertyObjectList(bag.node, L"Empty", empty);
    EXPECT_EQ(bag.node->GetChild(L"Empty"), nullptr);
    bag.session->SetSaveDefaults(true);
    WritePropertyObjectList(bag.node, L"Empty", empty);
    EXPECT_NE(bag.node->GetChild(L"Empty"), nullptr);
}

TEST(PropertyBagHelpers, ReadObjectKeepingFormKeepsTheHeldObjectOnFailure)
{
    static bool once = (CRuntimeClass::Register(RUNTIME_CLASS(HbItem)), true);
    (void)once;
    Bag bag(false, false);
    bag.node->AddProperty(L"Bad")->WriteClass(L"no object here");
    auto* held = new HbItem;
    HbItem* p = held;
    int error = 0;
    EXPECT_TRUE(ReadPropertyObjectKeep(bag.node, L"Bad", p, nullptr, error));
    EXPECT_EQ(p, held);
    HbItem replacement;
    replacement.n = 5;
    WritePropertyObject(bag.node, L"Good", &replacement);
    EXPECT_TRUE(ReadPropertyObjectKeep(bag.node, L"Good", p, nullptr, error)); // deletes `held`
    EXPECT_NE(p, held);
    EXPECT_EQ(p->n, 5);
    delete p;
}

namespace {

// Owns one item in the field "Child"; remembers how reading it went.
class HbOwner : public CObject, public virtual IPropHandler {
    VT_DECLARE_SERIAL(HbOwner)
public:
    ~HbOwner() override { delete child; }
    bool GetProperties(IClassProperty* node) const override
    {
        WritePropertyObject(node, L"Child", child);
        return true;
    }
    bool SetProperties(IClassProperty* node) override
    {
        childRead = ReadPropertyObject(node, L"Child", child, nullptr, childError);
        return true;
    }
    const char* GetRuntimeClassName() const override { return "HbOwner"; }
    HbItem* child = nullptr;
    bool childRead = false;
    int childError = 0;
};
VT_IMPLEMENT_SERIAL(HbOwner, CObject, VERSIONABLE_SCHEMA | 10)

// An item stored in a fork of its own; the field holds a reference to it.
class HbForked : public HbItem {
    VT_DECLARE_SERIAL(HbForked)
public:
    const wchar_t* GetFork() const override { return L"Items"; }
    const char* GetRuntimeClassName() const override { return "HbForked"; }
};
VT_IMPLEMENT_SERIAL(HbForked, HbItem, VERSIONABLE_SCHEMA | 10)

// Counted: holders share it.
class HbCounted : public HbItem, public Kernel::CRefCount {
    VT_DECLARE_SERIAL(HbCounted)
public:
    const char* GetRuntimeClassName() const override { return "HbCounted"; }
};
VT_IMPLEMENT_SERIAL(HbCounted, HbItem, VERSIONABLE_SCHEMA | 10)

void RegisterOwnerClasses()
{
    static bool once = (CRuntimeClass::Register(RUNTIME_CLASS(HbItem)), CRuntimeClass::Register(RUNTIME_CLASS(HbOwner)),
                        CRuntimeClass::Register(RUNTIME_CLASS(HbForked)),
                        CRuntimeClass::Register(RUNTIME_CLASS(HbCounted)), true);
    (void)once;
}

} // namespace

TEST(PropertyBagHelpers, OwnedFieldTakesAnObjectStoredInAForkByReference)
{
    RegisterOwnerClasses();
    Bag bag(false, false);
    HbForked item;
    item.n = 4;
    WritePropertyObject(bag.node, L"Field", &item);
    ASSERT_TRUE(bag.node->GetChild(L"Field")->HasAttribute(OCClassPropertySession::REF_TAG));

    bag.session->ResetObjectTable();
    bag.session->GenerateObjectMap();
    HbItem* read = nullptr;
    int error = 0;
    ASSERT_TRUE(ReadPropertyObject(bag.node, L"Field", read, nullptr, error));
    EXPECT_EQ(read->n, 4);
    delete read;
}

// Hostile files can point an owned field at an object that something else
// already owns; taking it would give it two owners (freed twice).
TEST(PropertyBagHelpers, OwnedFieldRefusesAReferenceToAnObjectAlreadyRead)
{
    RegisterOwnerClasses();
    const auto refTag = OCClassPropertySession::REF_TAG;
    const auto idTag = OCClassPropertySession::ID_TAG;
    const auto classTag = OCClassPropertySession::CLASS_TAG;

    // An earlier field's object: refused, unless counted (then shared).
    for (const char* cls : {"HbItem", "HbCounted"}) {
        SCOPED_TRACE(cls);
        const bool counted = std::string_view(cls) == "HbCounted";
        Bag bag(false, false);
        IClassProperty* first = bag.node->AddProperty(L"First");
        first->AddAttribute(classTag, CVariant(cls));
        first->AddAttribute(idTag, CVariant(int32_t(3)));
        bag.node->AddProperty(L"Second")->AddAttribute(refTag, CVariant(int32_t(3)));

        HbItem* a = nullptr;
        HbItem* b = nullptr;
        int error = 0;
        ASSERT_TRUE(ReadPropertyObject(bag.node, L"First", a, nullptr, error));
        Kernel::CPtr<HbCounted> holdA(dynamic_cast<HbCounted*>(a));
        EXPECT_EQ(ReadPropertyObject(bag.node, L"Second", b, nullptr, error), counted);
        if (counted) {
            EXPECT_EQ(b, a);
        } else {
            EXPECT_EQ(b, nullptr);
            EXPECT_EQ(error, IClassProperty::READ_BAD_REFERENCE);
            a->n = 9; // still alive
            delete a;
        }
    }
    // The object's own parent.
    {
        Bag bag(false, false);
        IClassProperty* owner = bag.node->AddProperty(L"Owner");
        owner->AddAttribute(classTag, CVariant("HbOwner"));
        owner->AddAttribute(idTag, CVariant(int32_t(1)));
        owner->AddProperty(L"Child")->AddAttribute(refTag, CVariant(int32_t(1)));

        HbOwner* read = nullptr;
        int error = 0;
        ASSERT_TRUE(ReadPropertyObject(bag.node, L"Owner", read, nullptr, error));
        EXPECT_FALSE(read->childRead);
        EXPECT_EQ(read->child, nullptr);
        EXPECT_EQ(read->childError, IClassProperty::READ_BAD_REFERENCE);
        delete read;
    }
}
