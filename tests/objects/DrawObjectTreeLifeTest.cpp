// Objects joining and leaving a document: the views' hints, the notices up the
// tree, unique names and HTML ids, and empty groups that go away.
#include "DrawTestObjects.h"

#include "document/core/IHintHandler.h"
#include "document/core/KendrelDoc.h"
#include "objects/TreeConnection.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace
{

// The top of a document's tree: it holds the document.
class TestSpread : public Group
{
public:
    explicit TestSpread(KendrelDoc* doc)
        : m_doc(doc)
    {
    }
    std::unique_ptr<DrawObject> Duplicate() const override { return std::make_unique<TestSpread>(m_doc); }
    DrawObject* GetSpread() override { return this; }
    KendrelDoc* GetDocument() override { return m_doc; }

private:
    KendrelDoc* m_doc;
};

class Hints : public IHintHandler
{
public:
    void OnUpdateHint(int hint, CObject* object) override { seen.emplace_back(hint, object); }
    std::vector<std::pair<int, CObject*>> seen;
};

// A group that notes the removal notices it receives.
class Watcher : public Group
{
public:
    std::unique_ptr<DrawObject> Duplicate() const override { return std::make_unique<Watcher>(*this); }
    void OnChildRemoving(DrawObject* o) override { log.push_back("removing " + Tag(o)), Group::OnChildRemoving(o); }
    void OnChildRemoved(DrawObject* o) override { log.push_back("removed " + Tag(o)), Group::OnChildRemoved(o); }
    std::string Tag(DrawObject* o) const { return o == target ? "target" : "other"; }
    DrawObject* target = nullptr;
    std::vector<std::string> log;
};

// A kind that names its objects itself.
class SelfNamed : public Box
{
public:
    std::unique_ptr<DrawObject> Duplicate() const override { return std::make_unique<SelfNamed>(*this); }
    std::wstring GetDefaultName(bool generate) override { return generate ? L"Shape 9" : L""; }
};

struct Document {
    KendrelDoc doc;
    TestSpread spread{&doc};
    Hints hints;
    Document()
    {
        doc.AddTreeRoot(&spread);
        doc.AddHintHandler(&hints);
    }
    ~Document()
    {
        doc.RemoveHintHandler(&hints);
        doc.RemoveTreeRoot(&spread);
    }
};

} // namespace

TEST(DrawObjectTreeLife, InsertsTellTheDocumentOnlyWhenTheObjectArrivesFromElsewhere)
{
    Document d;
    auto* a = new Box(1, 1);
    auto* b = new Box(1, 1);
    auto* g = new Group;
    d.spread.AppendChild(a);
    d.spread.AppendChild(b);
    d.spread.AppendChild(g);
    d.hints.seen.clear();

    struct Case {
        const char* what;
        std::function<void()> move;
        CObject* hinted; // null: no hint
    };
    auto* c = new Box(1, 1);
    auto* e = new Box(1, 1);
    for (const Case& k : std::vector<Case>{
             {"a new object", [&] { d.spread.AppendChild(c); }, c},
             {"to the end of its own parent", [&] { d.spread.AppendChild(a); }, nullptr},
             {"the first child to the front", [&] { d.spread.PrependChild(d.spread.GetFirstChild()); }, nullptr},
             {"into another parent", [&] { g->AppendChild(a); }, a},
             {"beside a sibling from outside", [&] { b->InsertAfter(e); }, e},
             {"an ancestor into its own descendant", [&] { g->AppendChild(&d.spread); }, nullptr},
         }) {
        d.hints.seen.clear();
        k.move();
        std::vector<CObject*> inserted;
        for (const auto& [hint, object] : d.hints.seen)
            if (hint == KendrelDoc::HINT_OBJECT_INSERTED)
                inserted.push_back(object);
        EXPECT_EQ(inserted, k.hinted ? std::vector<CObject*>{k.hinted} : std::vector<CObject*>{}) << k.what;
    }

    // Leaving: hint 80 with the object, while it is still in the document.
    d.hints.seen.clear();
    c->Unlink();
    ASSERT_EQ(d.hints.seen.size(), 1u);
    EXPECT_EQ(d.hints.seen[0], std::make_pair(int(KendrelDoc::HINT_OBJECT_REMOVING), static_cast<CObject*>(c)));
    delete c;

    // Outside any document nothing is sent, and nothing breaks.
    Group loose;
    d.hints.seen.clear();
    loose.AppendChild(new Box(1, 1));
    EXPECT_TRUE(d.hints.seen.empty());
}

TEST(DrawObjectTreeLife, DisconnectingSendsTheRemovalNoticesUpTheTree)
{
    Watcher top;
    auto* middle = new Group;
    auto* target = new Box(1, 1);
    top.AppendChild(middle);
    middle->AppendChild(target);
    top.target = target;
    std::unique_ptr<TreeConnection> record = target->Disconnect();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(target->GetParent(), nullptr);
    EXPECT_EQ(top.log, (std::vector<std::string>{"removing target", "removed target"}));
    record->DeleteObject();
}

TEST(DrawObjectTreeLife, UniqueNamesCountOnAndSkipNamesAlreadyBorne)
{
    Document d;
    auto* box = new Box(1, 1);
    d.spread.AppendChild(box);
    EXPECT_EQ(box->MakeUniqueName(L"Shape"), L"Shape1");
    EXPECT_EQ(box->MakeUniqueName(L"Shape"), L"Shape2");
    EXPECT_EQ(box->MakeUniqueName(L"Shape"), L"Shape3");
    // An object read from a file already bears the next one.
    auto* loaded = new Box(1, 1);
    loaded->SetObjectName(L"Shape5");
    d.spread.AppendChild(loaded);
    EXPECT_EQ(box->MakeUniqueName(L"Shape", true), L"Shape4");
    EXPECT_EQ(box->MakeUniqueName(L"Shape", true), L"Shape6");
    EXPECT_EQ(box->MakeUniqueName(L""), L"");
    Box alone(1, 1);
    EXPECT_EQ(alone.MakeUniqueName(L"Shape"), L"") << "no document, no name";
}

TEST(DrawObjectTreeLife, AnAttachedObjectKeepsItsNameOnlyWhileNoOtherBearsIt)
{
    Document d;
    auto* first = new Box(1, 1);
    first->SetObjectName(L"Logo");
    d.spread.AppendChild(first);

    struct Case {
        std::wstring name;
        std::wstring after;
    };
    for (const Case& c : {Case{L"Logo", L"Shape 9"}, Case{L"Banner", L"Banner"}, Case{L"", L""}}) {
        auto* pasted = new Group;
        auto* inner = new SelfNamed;
        inner->SetObjectName(c.name);
        pasted->AppendChild(inner);
        d.spread.AppendChild(pasted);
        pasted->AttachToDocumentTree();
        EXPECT_EQ(inner->GetObjectName(), c.after)
            << "pasted as \"" << std::string(c.name.begin(), c.name.end()) << "\"";
    }
    EXPECT_EQ(first->GetObjectName(), L"Logo") << "the object already there keeps its name";
}

TEST(DrawObjectTreeLife, HtmlIdsAreMadeOnceFromTheClassPrefix)
{
    Document d;
    auto* a = new Box(1, 1);
    auto* b = new Box(1, 1);
    d.spread.AppendChild(a);
    d.spread.AppendChild(b);
    d.doc.RegisterHtmlId(L"obj_1", L"obj_");
    const std::wstring id = a->GetHtmlId();
    EXPECT_EQ(id, L"obj_2");
    EXPECT_EQ(a->GetHtmlId(), id) << "asked again, the same id";
    EXPECT_EQ(b->GetHtmlId(), L"obj_3");
    Box alone(1, 1);
    EXPECT_EQ(alone.GetHtmlId(), L"") << "no document, no id";
}

TEST(DrawObjectTreeLife, GroupsLeftEmptyDisappearFromTheInsideOut)
{
    Group root;
    auto* outer = new Group;
    auto* inner = new Group;
    auto* keeper = new Group;
    auto* box = new Box(1, 1);
    root.AppendChild(outer);
    outer->AppendChild(inner);
    root.AppendChild(keeper);
    keeper->AppendChild(new Group);
    keeper->AppendChild(box);
    root.RemoveEmptyChildren();
    // The inner group goes, which empties the outer one; the keeper only
    // loses its empty group.
    ASSERT_EQ(root.GetFirstChild(), keeper);
    EXPECT_EQ(keeper->GetNextSibling(), nullptr);
    EXPECT_EQ(keeper->GetFirstChild(), box);
    EXPECT_EQ(box->GetNextSibling(), nullptr);
}
