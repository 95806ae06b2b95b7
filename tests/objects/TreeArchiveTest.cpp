#include "NamedTree.h"
#include "objects/RegisterObjectClasses.h"
#include "platform/classlib/CArchive.h"
#include "platform/classlib/CMemFile.h"
#include "platform/classlib/OCFF.h"

#include "platform/common/OCStringConv.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// A named node whose record also holds its name, after the tree's own.
class Stored : public Tree {
    VT_DECLARE_SERIAL(Stored)
public:
    explicit Stored(std::wstring label = {}) : name(std::move(label)) {}
    std::wstring name;
    void Serialize(CArchive& ar) override
    {
        Tree::Serialize(ar);
        OCFF::Serialize(ar, name);
    }
};
VT_IMPLEMENT_SERIAL(Stored, Tree, VERSIONABLE_SCHEMA | 1)

// Writes the older record form, in which each node held its first child and
// its own next sibling; it is stored under the class name of Tree.
class LegacyNode : public Tree {
public:
    const CRuntimeClass* GetRuntimeClass() const override { return RUNTIME_CLASS(Tree); }
    void Serialize(CArchive& ar) override
    {
        int schema = 0;
        OCFF::SerializeSchema(ar, schema);
        ar.WriteObject(GetFirstChild());
        ar.WriteObject(GetNextSibling());
    }
};

void RegisterArchiveClasses()
{
    static const bool done = [] {
        RegisterObjectClasses();
        CRuntimeClass::Register(RUNTIME_CLASS(Stored));
        return true;
    }();
    (void)done;
}

std::string Store(const CObject* object)
{
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    ar.WriteObject(object);
    ar.Close();
    return file.Detach();
}

Tree* Load(const std::string& bytes)
{
    CMemFile file(bytes);
    CArchive ar(&file, CArchive::load);
    return static_cast<Tree*>(ar.ReadObject(RUNTIME_CLASS(Tree)));
}

std::string Label(const Tree* node)
{
    const auto* s = dynamic_cast<const Stored*>(node);
    return s ? OCToUtf8(s->name) : "-";
}

// Every child names its parent and its previous sibling.
bool Whole(const Tree* node)
{
    const Tree* prev = nullptr;
    for (const Tree* c = node->GetFirstChild(); c; prev = c, c = c->GetNextSibling())
        if (c->GetParent() != node || c->GetPrevSibling() != prev || !Whole(c))
            return false;
    return true;
}

TEST(TreeArchive, RoundTripKeepsOrderClassesAndLinks)
{
    RegisterArchiveClasses();
    Stored root(L"r");
    auto* a = new Stored(L"a");
    root.AppendChild(a);
    a->AppendChild(new Stored(L"a1"));
    a->AppendChild(new Tree);
    root.AppendChild(new Stored(L"b"));

    std::unique_ptr<Tree> back(Load(Store(&root)));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(DumpSubtree(back.get(), Label), "r(a(a1 -) b)");
    EXPECT_TRUE(Whole(back.get()));
    EXPECT_EQ(back->RelinkChildren(), back->GetLastChild());
}

TEST(TreeArchive, OlderRecordsWithSiblingLinks)
{
    RegisterArchiveClasses();
    LegacyNode root;
    auto* a = new LegacyNode;
    root.AppendChild(a);
    root.AppendChild(new LegacyNode);
    a->AppendChild(new LegacyNode);

    std::unique_ptr<Tree> back(Load(Store(&root)));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(DumpSubtree(back.get(), Label), "-(-(-) -)");
    EXPECT_TRUE(Whole(back.get()));
    EXPECT_EQ(back->GetNextSibling(), nullptr);
}

TEST(TreeArchive, DamagedRecordsThrow)
{
    RegisterArchiveClasses();
    Stored root(L"r");
    root.AppendChild(new Stored(L"a"));
    root.AppendChild(new Stored(L"b"));
    const std::string bytes = Store(&root);
    // Cut anywhere inside the record: the reader throws and frees what it made.
    for (size_t cut : {size_t(3), bytes.size() / 2, bytes.size() - 1})
        EXPECT_THROW(delete Load(bytes.substr(0, cut)), CArchiveException) << cut;
}

TEST(TreeArchive, ChildThatIsNotATreeIsRefused)
{
    RegisterArchiveClasses();
    // A record whose child list holds a back-reference to the node itself.
    class SelfChild : public Tree {
    public:
        const CRuntimeClass* GetRuntimeClass() const override { return RUNTIME_CLASS(Tree); }
        void Serialize(CArchive& ar) override
        {
            int schema = 1;
            OCFF::SerializeSchema(ar, schema);
            ar.WriteObject(this);
            ar.WriteObject(nullptr);
        }
    } node;
    EXPECT_THROW(delete Load(Store(&node)), CArchiveException);
}

} // namespace
