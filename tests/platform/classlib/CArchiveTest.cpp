#include "platform/classlib/CArchive.h"
#include "platform/classlib/CFile.h"
#include "platform/classlib/CFileException.h"
#include "platform/classlib/CMemFile.h"
#include "platform/classlib/CObject.h"
#include "platform/classlib/OCFF.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

// A node that holds a name, numbers, and two object fields (a child it owns and
// a link it does not).
class ArNode : public CObject {
    VT_DECLARE_SERIAL(ArNode)
public:
    ArNode() { s_all.insert(this); }
    ~ArNode() override
    {
        delete child;
        s_all.erase(this);
    }
    // Every live node, so that a test reading damaged records can free the
    // objects a damaged link field was given.
    static inline std::set<ArNode*> s_all;
    void Serialize(CArchive& ar) override
    {
        int version = 2;
        OCFF::SerializeSchema(ar, version);
        seenSchema = ar.IsLoading() ? ar.GetObjectSchema() : 0;
        OCFF::Serialize(ar, name);
        OCFF::Serialize(ar, value);
        OCFF::SerializeAsWord(ar, small);
        OCFF::SerializeAsBool(ar, flag);
        if (version >= 2)
            OCFF::Serialize(ar, ratio);
        OCFF::SerializeObject(ar, child);
        if (ar.IsStoring())
            ar.WriteObject(link);
        else
            link = DynamicDowncast<ArNode>(ar.ReadObject(RUNTIME_CLASS(ArNode)));
    }
    std::wstring name;
    int64_t value = 0;
    int small = 0;
    bool flag = false;
    double ratio = 0;
    ArNode* child = nullptr;
    ArNode* link = nullptr;
    uint32_t seenSchema = 0;
};
VT_IMPLEMENT_SERIAL(ArNode, CObject, VERSIONABLE_SCHEMA | 10)

class ArLeaf : public ArNode {
    VT_DECLARE_SERIAL(ArLeaf)
};
VT_IMPLEMENT_SERIAL(ArLeaf, ArNode, VERSIONABLE_SCHEMA | 10)

class ArFixed : public CObject {
    VT_DECLARE_SERIAL(ArFixed)
public:
    void Serialize(CArchive& ar) override { OCFF::Serialize(ar, v); }
    int32_t v = 0;
};
VT_IMPLEMENT_SERIAL(ArFixed, CObject, 1)

// Creatable by name but never stored through the object writer.
class ArNamedOnly : public CObject {
    VT_DECLARE_DYNCREATE(ArNamedOnly)
};
VT_IMPLEMENT_DYNCREATE(ArNamedOnly, CObject)

// Same name as a registered class but another schema, to write records that
// the registered class must refuse or accept.
template <uint32_t Schema>
class Impostor : public CObject {
public:
    static const CRuntimeClass classImpostor;
    const CRuntimeClass* GetRuntimeClass() const override { return &classImpostor; }
    void Serialize(CArchive& ar) override { OCFF::Serialize(ar, v); }
    int32_t v = 5;
};

struct Registrar {
    Registrar()
    {
        for (auto* c : {RUNTIME_CLASS(ArNode), RUNTIME_CLASS(ArLeaf), RUNTIME_CLASS(ArFixed)})
            CRuntimeClass::Register(c);
    }
};

std::string Store(const std::function<void(CArchive&)>& write)
{
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    write(ar);
    ar.Close();
    return file.Detach();
}

class CArchiveTest : public testing::Test {
protected:
    void SetUp() override { static Registrar once; }
};

} // namespace

template <uint32_t S>
const CRuntimeClass Impostor<S>::classImpostor = {"ArFixed", S, nullptr, RUNTIME_CLASS(CObject)};

TEST_F(CArchiveTest, FieldsRoundTrip)
{
    std::string bytes = Store([](CArchive& ar) {
        ar << int8_t(-3) << uint16_t(65000) << int32_t(-70000) << uint64_t(1) << 2.5 << 1.5f << true;
        ar << std::wstring(L"h\u00e9llo \U0001F600") << CTime(1700000000);
        ar.WriteCount(3);
        ar.WriteCount(70000);
        ar.WriteBlob(std::string("\0\1\2", 3));
    });
    CMemFile file(bytes);
    CArchive ar(&file, CArchive::load);
    int8_t a; uint16_t b; int32_t c; uint64_t d; double e; float f; bool g;
    std::wstring s; CTime t;
    ar >> a >> b >> c >> d >> e >> f >> g >> s >> t;
    EXPECT_EQ(a, -3); EXPECT_EQ(b, 65000); EXPECT_EQ(c, -70000); EXPECT_EQ(d, 1u);
    EXPECT_EQ(e, 2.5); EXPECT_EQ(f, 1.5f); EXPECT_TRUE(g);
    EXPECT_EQ(s, L"h\u00e9llo \U0001F600");
    EXPECT_EQ(t.GetTime(), 1700000000);
    EXPECT_EQ(ar.ReadCount(), 3u);
    // A count larger than what is left is refused before anything is allocated.
    EXPECT_THROW(ar.ReadCount(), CArchiveException);
}

TEST_F(CArchiveTest, EmptyWritesAddNothing)
{
    std::string bytes = Store([](CArchive& ar) {
        ar.Write(nullptr, 0);
        ar.WriteBlob(std::string_view());
        ar << int32_t(7);
    });
    CMemFile file(bytes);
    CArchive ar(&file, CArchive::load);
    std::string blob = "x";
    ar.ReadBlob(blob);
    int32_t v = 0;
    ar >> v;
    EXPECT_TRUE(blob.empty());
    EXPECT_EQ(v, 7);
}

TEST_F(CArchiveTest, LoadingFlushLetsTheCallerStepBack)
{
    std::string bytes = Store([](CArchive& ar) { ar << uint8_t(7) << uint8_t(8) << uint32_t(9); });
    CMemFile file(bytes);
    CArchive ar(&file, CArchive::load);
    uint8_t a = 0, b = 0;
    ar >> a >> b;
    ar.Flush();
    EXPECT_EQ(file.GetPosition(), 2u);
    file.SeekTo(file.GetPosition() - 1); // read the last byte again
    ar.SyncFromFile();
    uint8_t again = 0;
    uint32_t c = 0;
    ar >> again >> c;
    EXPECT_EQ(again, 8);
    EXPECT_EQ(c, 9u);
}

TEST_F(CArchiveTest, LayoutIsLittleEndian)
{
    std::string bytes = Store([](CArchive& ar) {
        ar << uint32_t(0x01020304);
        ar.WriteCount(0x10000);
        int schema = 7;
        OCFF::SerializeSchema(ar, schema);
    });
    EXPECT_EQ(bytes, std::string("\x04\x03\x02\x01\xff\xff\x00\x00\x01\x00\x07\x00\x00\x00", 14));
}

TEST_F(CArchiveTest, ObjectsBackReferencesAndNullsRoundTrip)
{
    auto root = std::make_unique<ArNode>();
    root->name = L"root";
    root->value = -1234567890123;
    root->small = 0xBEEF;
    root->flag = true;
    root->ratio = 0.25;
    root->child = new ArLeaf;
    root->child->name = L"leaf";
    root->child->link = root.get(); // back to the root
    root->link = root->child;       // a second reference to the child

    std::string bytes = Store([&](CArchive& ar) { ar << root.get() << static_cast<CObject*>(nullptr); });
    // One class description per class: the name appears once.
    EXPECT_EQ(bytes.find("ArNode"), bytes.rfind("ArNode"));

    CMemFile file(bytes);
    CArchive ar(&file, CArchive::load);
    ArNode* read = nullptr;
    ar >> read;
    std::unique_ptr<ArNode> owner(read);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->name, L"root");
    EXPECT_EQ(read->value, -1234567890123);
    EXPECT_EQ(read->small, 0xBEEF);
    EXPECT_TRUE(read->flag);
    EXPECT_EQ(read->ratio, 0.25);
    EXPECT_EQ(read->seenSchema, 10u);
    ASSERT_NE(read->child, nullptr);
    EXPECT_EQ(read->child->GetRuntimeClass(), RUNTIME_CLASS(ArLeaf));
    EXPECT_EQ(read->child->link, read);
    EXPECT_EQ(read->link, read->child);
    EXPECT_EQ(ar.ReadObject(), nullptr);
}

// Each reader against each stored form: a new object (first of its class,
// then of a class already seen), a back-reference and a null. A refused form
// throws badIndex and makes no object.
TEST_F(CArchiveTest, OwningAndReferenceReadersAcceptOnlyTheirForms)
{
    ArNode first, second;
    const std::string bytes = Store([&](CArchive& ar) {
        ar << &first << &first << &second << static_cast<CObject*>(nullptr);
    });
    enum Reader { any, owning, reference };
    struct Case {
        const char* form;
        bool accepted[3]; // by ReadObject, ReadNewObject, ReadReference
    };
    const Case forms[] = {
        {"new object, new class", {true, true, false}},
        {"back-reference", {true, false, true}},
        {"new object, known class", {true, true, false}},
        {"null", {true, true, true}},
    };
    for (size_t at = 0; at < std::size(forms); ++at)
        for (Reader reader : {any, owning, reference}) {
            SCOPED_TRACE(std::string(forms[at].form) + ", reader " + std::to_string(reader));
            CMemFile file(bytes);
            CArchive ar(&file, CArchive::load);
            std::vector<std::unique_ptr<CObject>> owned;
            for (size_t i = 0; i < at; ++i) {
                CObject* read = ar.ReadObject();
                if (i != 1) // the back-reference owns nothing
                    owned.emplace_back(read);
            }
            const size_t alive = ArNode::s_all.size();
            try {
                CObject* read = reader == any       ? ar.ReadObject(RUNTIME_CLASS(ArNode))
                                : reader == owning ? ar.ReadNewObject(RUNTIME_CLASS(ArNode))
                                                   : ar.ReadReference(RUNTIME_CLASS(ArNode));
                EXPECT_TRUE(forms[at].accepted[reader]);
                if (at == 1)
                    EXPECT_EQ(read, owned.front().get());
                else if (at == 3)
                    EXPECT_EQ(read, nullptr);
                else
                    owned.emplace_back(read);
            } catch (const CArchiveException& e) {
                EXPECT_FALSE(forms[at].accepted[reader]);
                EXPECT_EQ(e.m_cause, CArchiveException::badIndex);
                EXPECT_EQ(ArNode::s_all.size(), alive);
            }
        }
}

// A reader may drop or replace an object it read; a later back-reference to
// it (only a damaged record has one) is refused, never handed out freed.
TEST_F(CArchiveTest, BackReferenceToAnObjectDestroyedSinceIsRefused)
{
    ArNode first, second;
    const std::string bytes = Store([&](CArchive& ar) { ar << &first << &second << &first; });
    for (const bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "destroyed" : "kept");
        CMemFile file(bytes);
        CArchive ar(&file, CArchive::load);
        std::unique_ptr<CObject> read(ar.ReadObject());
        std::unique_ptr<CObject> other(ar.ReadObject());
        CObject* const address = read.get();
        if (destroy)
            read.reset();
        try {
            EXPECT_EQ(ar.ReadReference(RUNTIME_CLASS(ArNode)), address);
            EXPECT_FALSE(destroy);
        } catch (const CArchiveException& e) {
            EXPECT_TRUE(destroy);
            EXPECT_EQ(e.m_cause, CArchiveException::badIndex);
        }
    }
}

TEST_F(CArchiveTest, RequiredClassAndSchemaRules)
{
    ArFixed fixed;
    std::string fixedBytes = Store([&](CArchive& ar) { ar << &fixed; });
    Impostor<2> wrongSchema;
    std::string wrongSchemaBytes = Store([&](CArchive& ar) { ar << &wrongSchema; });

    struct Case {
        const char* what;
        const std::string* bytes;
        const CRuntimeClass* required;
        int cause; // 0: reads
    };
    const Case cases[] = {
        {"no required class", &fixedBytes, nullptr, 0},
        {"required base", &fixedBytes, RUNTIME_CLASS(CObject), 0},
        {"required other class", &fixedBytes, RUNTIME_CLASS(ArNode), CArchiveException::badClass},
        {"schema of a fixed class differs", &wrongSchemaBytes, nullptr, CArchiveException::badSchema},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CMemFile file(*c.bytes);
        file.SetFilePath("site.vtl");
        CArchive ar(&file, CArchive::load);
        if (c.cause == 0) {
            std::unique_ptr<CObject> obj(ar.ReadObject(c.required));
            EXPECT_NE(DynamicDowncast<ArFixed>(obj.get()), nullptr);
            continue;
        }
        try {
            delete ar.ReadObject(c.required);
            ADD_FAILURE() << "read was accepted";
        } catch (const CArchiveException& e) {
            EXPECT_EQ(e.m_cause, c.cause);
            EXPECT_EQ(e.m_strFileName, L"site.vtl");
        }
    }
}

TEST_F(CArchiveTest, WriterRefusesAClassWithoutSchema)
{
    ArNamedOnly plain;
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    try {
        ar.WriteObject(&plain);
        ADD_FAILURE() << "write was accepted";
    } catch (const CArchiveException& e) {
        EXPECT_EQ(e.m_cause, CArchiveException::badClass);
    }
    ar.Close();
    EXPECT_EQ(file.Detach(), ""); // nothing of the refused object reaches the file
}

TEST_F(CArchiveTest, VersionableClassSeesTheStoredSchema)
{
    ArNode node;
    std::string bytes = Store([&](CArchive& ar) { ar << &node; });
    size_t at = bytes.find("ArNode");
    ASSERT_NE(at, std::string::npos);
    bytes[at - 4] = 11; // the stored schema word precedes the name length
    CMemFile file(bytes);
    CArchive ar(&file, CArchive::load);
    std::unique_ptr<CObject> obj(ar.ReadObject(RUNTIME_CLASS(ArNode)));
    EXPECT_EQ(static_cast<ArNode*>(obj.get())->seenSchema, 11u);
}

TEST_F(CArchiveTest, HostileRecordsThrowOnlyArchiveExceptions)
{
    struct Case {
        const char* what;
        std::string bytes;
        int cause;
    };
    const Case cases[] = {
        {"empty", "", CArchiveException::endOfFile},
        {"unknown class", std::string("\xff\xff\x01\x00\x03\x00Zed", 9), CArchiveException::badClass},
        {"name longer than input", std::string("\xff\xff\x01\x00\xff\x00" "Ar", 8), CArchiveException::endOfFile},
        {"empty class name", std::string("\xff\xff\x01\x00\x00\x00", 6), CArchiveException::badClass},
        {"reference never stored", std::string("\x05\x00", 2), CArchiveException::badIndex},
        {"class reference never stored", std::string("\x01\x80", 2), CArchiveException::badIndex},
        {"big reference", std::string("\xff\x7f\xff\xff\xff\x7f", 6), CArchiveException::badIndex},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CMemFile file(c.bytes);
        CArchive ar(&file, CArchive::load);
        try {
            delete ar.ReadObject();
            ADD_FAILURE() << "accepted";
        } catch (const CArchiveException& e) {
            EXPECT_EQ(e.m_cause, c.cause);
        }
    }
}

TEST_F(CArchiveTest, DamagedRecordsNeverCrash)
{
    ArNode root;
    root.name = L"root";
    root.child = new ArNode;
    root.child->child = new ArLeaf;
    root.link = root.child->child;
    const std::string good = Store([&](CArchive& ar) { ar << &root; });

    const size_t before = ArNode::s_all.size();
    auto tryRead = [&](const std::string& bytes) {
        CMemFile file(bytes);
        CArchive ar(&file, CArchive::load);
        try {
            delete ar.ReadObject(RUNTIME_CLASS(ArNode));
        } catch (const CArchiveException&) {
        }
        // Free what damaged link fields were given: nodes that no node owns.
        for (bool freed = true; freed && ArNode::s_all.size() > before;) {
            std::set<ArNode*> owned;
            for (ArNode* n : ArNode::s_all)
                owned.insert(n->child);
            freed = false;
            for (ArNode* n : std::set<ArNode*>(ArNode::s_all))
                if (!owned.contains(n) && n != &root && n != root.child && n != root.child->child) {
                    delete n;
                    freed = true;
                    break;
                }
        }
        ASSERT_EQ(ArNode::s_all.size(), before);
    };
    for (size_t n = 0; n < good.size(); ++n)
        tryRead(good.substr(0, n)); // every truncation
    std::mt19937 rng(7);
    for (int i = 0; i < 2000; ++i) {
        std::string bad = good;
        for (int k = 0; k < 3; ++k)
            bad[rng() % bad.size()] = static_cast<char>(rng());
        tryRead(bad);
    }
}

TEST_F(CArchiveTest, DeepNestingIsRefused)
{
    // Each level: new-class or class-reference tag, version, fields, then the child.
    ArNode* top = new ArNode;
    ArNode* cur = top;
    for (int i = 0; i < CArchive::kMaxObjectDepth + 5; ++i)
        cur = cur->child = new ArNode;
    const std::string bytes = Store([&](CArchive& ar) { ar << top; });
    // Unlink before deleting so the destructor chain does not recurse that deep twice.
    while (top) {
        ArNode* next = top->child;
        top->child = nullptr;
        delete top;
        top = next;
    }
    CMemFile file(bytes);
    CArchive ar(&file, CArchive::load);
    try {
        delete ar.ReadObject();
        ADD_FAILURE() << "accepted";
    } catch (const CArchiveException& e) {
        EXPECT_EQ(e.m_cause, CArchiveException::genericException);
    }
}

TEST_F(CArchiveTest, MapObjectMakesLaterWritesReferences)
{
    ArFixed shared;
    shared.v = 9;
    std::string bytes = Store([&](CArchive& ar) {
        ar.MapObject(&shared);
        ar << &shared;
    });
    EXPECT_EQ(bytes, std::string("\x01\x00", 2)); // only a back-reference
    CMemFile file(bytes);
    CArchive ar(&file, CArchive::load);
    ar.MapObject(&shared);
    EXPECT_EQ(ar.ReadObject(), &shared);
}

TEST_F(CArchiveTest, FilesRoundTripAndReportMissingFiles)
{
    vt::test::TempDir dir;
    ArNode node;
    node.name = std::wstring(100000, L'x'); // larger than the archive's buffer
    {
        CFile file(dir / "a.bin", CFile::modeCreate | CFile::modeWrite);
        CArchive ar(&file, CArchive::store);
        ar << &node;
        ar.Close();
    }
    {
        CFile file(dir / "a.bin", CFile::modeRead);
        CArchive ar(&file, CArchive::load);
        std::unique_ptr<ArNode> read;
        ArNode* p = nullptr;
        ar >> p;
        read.reset(p);
        EXPECT_EQ(read->name, node.name);
    }
    const std::pair<std::filesystem::path, int> missing[] = {
        {dir / "none.bin", CFileException::fileNotFound},
        {dir / "a.bin" / "x", CFileException::badPath},
    };
    for (auto& [path, cause] : missing) {
        try {
            CFile file(path, CFile::modeRead);
            ADD_FAILURE() << path;
        } catch (const CFileException& e) {
            EXPECT_EQ(e.m_cause, cause) << path;
        }
    }
}
