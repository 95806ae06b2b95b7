#include "objects/RegisterObjectClasses.h"
#include "platform/common/props/OCClassPropertySession.h"
#include "platform/kernel/IObjectSink.h"

#include "NamedTree.h"
#include "platform/common/OCStringConv.h"

#include <gtest/gtest.h>

namespace {

// A node that keeps a label beside its children.
class Labelled : public Tree {
    VT_DECLARE_DYNCREATE(Labelled)
public:
    std::wstring label;
    bool GetProperties(IClassProperty* bag) const override
    {
        bag->AddAttribute(L"Label", CVariant(label));
        return GetChildrenProperties(bag);
    }
    bool SetProperties(IClassProperty* bag) override
    {
        label = bag->GetAttributeStr(L"Label");
        return LoadChildren(bag, nullptr);
    }
};
VT_IMPLEMENT_DYNCREATE(Labelled, Tree)

// A property handler that is not a tree node.
class Stranger : public CObject, public virtual IPropHandler {
    VT_DECLARE_DYNCREATE(Stranger)
public:
    bool GetProperties(IClassProperty*) const override { return true; }
    bool SetProperties(IClassProperty*) override { return true; }
    const char* GetRuntimeClassName() const override { return "Stranger"; }
};
VT_IMPLEMENT_DYNCREATE(Stranger, CObject)

class ReplaceWithLabel : public IObjectSink {
public:
    int asked = 0;
    IPropHandler* Replace(IClassProperty*) override
    {
        ++asked;
        auto* t = new Labelled;
        t->label = L"stand-in";
        return t;
    }
    const char* GetClassName() const override { return "Missing"; }
};

void RegisterPropertyClasses()
{
    static const bool done = [] {
        RegisterObjectClasses();
        CRuntimeClass::Register(RUNTIME_CLASS(Labelled));
        CRuntimeClass::Register(RUNTIME_CLASS(Stranger));
        return true;
    }();
    (void)done;
}

std::string LabelOf(const Tree* node)
{
    const auto* s = dynamic_cast<const Labelled*>(node);
    return s ? OCToUtf8(s->label) : "-";
}

Labelled* Make(const wchar_t* label)
{
    auto* t = new Labelled;
    t->label = label;
    return t;
}

TEST(TreeProperties, ChildrenRoundTripInOrder)
{
    RegisterPropertyClasses();
    Labelled root;
    root.label = L"r";
    Labelled* a = Make(L"a");
    root.AppendChild(a);
    a->AppendChild(Make(L"a1"));
    a->AppendChild(new Tree);
    root.AppendChild(Make(L"b"));

    auto session = OCClassPropertySession::Create();
    IClassProperty* bag = session->CreateProperty(L"Root");
    ASSERT_TRUE(root.GetProperties(bag));
    EXPECT_EQ(bag->CountChildren(IClassProperty::ITEM_TAG), 2);

    Labelled back;
    ASSERT_TRUE(back.SetProperties(bag));
    EXPECT_EQ(DumpSubtree(&back, LabelOf), "r(a(a1 -) b)");
    Tree* prev = nullptr;
    for (Tree* c = back.GetFirstChild(); c; prev = c, c = c->GetNextSibling()) {
        EXPECT_EQ(c->GetParent(), &back);
        EXPECT_EQ(c->GetPrevSibling(), prev);
    }
}

TEST(TreeProperties, UnreadableEntriesAreReportedThenReplacedOrSkipped)
{
    RegisterPropertyClasses();
    auto session = OCClassPropertySession::Create();
    IClassProperty* bag = session->CreateProperty(L"Root");
    Labelled keep;
    keep.label = L"kept";
    bag->AddProperty(IClassProperty::ITEM_TAG)->WriteObject("Labelled", &keep);
    Labelled lost;
    bag->AddProperty(IClassProperty::ITEM_TAG)->WriteObject("Missing", &lost);
    Stranger stranger;
    bag->AddProperty(IClassProperty::ITEM_TAG)->WriteObject("Stranger", &stranger);
    bag->AddProperty(IClassProperty::ITEM_TAG); // an empty entry

    Tree skipped;
    EXPECT_TRUE(skipped.LoadChildren(bag, nullptr));
    EXPECT_EQ(DumpSubtree(&skipped, LabelOf), "-(kept)");
    EXPECT_EQ(session->GetWarnings().size(), 3u);

    ReplaceWithLabel sink;
    Tree replaced;
    EXPECT_TRUE(replaced.LoadChildren(bag, &sink));
    EXPECT_EQ(sink.asked, 3);
    EXPECT_EQ(DumpSubtree(&replaced, LabelOf), "-(kept stand-in stand-in stand-in)");
}

TEST(TreeProperties, NoOutputClassLeavesTheEntryEmpty)
{
    RegisterPropertyClasses();
    class Unsaved : public Tree {
    public:
        const char* GetOutputRuntimeClassName() const override { return nullptr; }
    };
    Tree root;
    root.AppendChild(new Unsaved);
    auto session = OCClassPropertySession::Create();
    IClassProperty* bag = session->CreateProperty(L"Root");
    root.GetChildrenProperties(bag);
    ASSERT_EQ(bag->CountChildren(IClassProperty::ITEM_TAG), 1);
    IClassProperty* item = bag->GetChild(IClassProperty::ITEM_TAG);
    EXPECT_TRUE(item->GetAttributes().empty());
    EXPECT_TRUE(item->GetAllChildren().empty());
}

} // namespace
