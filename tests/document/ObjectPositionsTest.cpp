// The snapshots of a selection: captured in selection order, applied from
// the last to the first.
#include "document/ObjectPositions.h"
#include "document/Selection.h"
#include "objects/DrawObject.h"
#include "objects/IInlineHolder.h"
#include "platform/geometry/O2DLtTranslate.h"

#include "DocumentTestObjects.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using Leaf = vt::test::PlainObject;

// A container of a chosen kind, and a leaf that says when it is destroyed.
class Container : public Leaf {
public:
    enum Kind { Plain, Group, InnerSpread };
    explicit Container(Kind kind = Plain) : m_kind(kind) {}
    bool IsGroup() const override { return m_kind == Group; }
    bool IsInnerSpread() const override { return m_kind == InnerSpread; }

private:
    Kind m_kind;
};

class Watched : public Leaf {
public:
    explicit Watched(bool* destroyed) : m_destroyed(destroyed) {}
    ~Watched() override { *m_destroyed = true; }

private:
    bool* m_destroyed;
};

class Holder : public IInlineHolder {
public:
    KendrelDoc* GetTextDocument() override { return nullptr; }
    void SetObject(DrawObject* o) override { object = o; }
    DrawObject* GetObject() const override { return object; }
    void RemoveFromStory() override { removed = true; }
    void AddRef() override {}
    void Release() override {}
    bool removed = false;
    DrawObject* object = nullptr;
};

std::vector<Tree*> ChildrenOf(const Tree& parent)
{
    std::vector<Tree*> children;
    for (Tree* c = parent.GetFirstChild(); c; c = c->GetNextSibling())
        children.push_back(c);
    return children;
}

std::vector<DrawObject*> ObjectsOf(const ObjectPositions& positions)
{
    std::vector<DrawObject*> objects;
    for (int i = 0; i < positions.GetCount(); ++i)
        objects.push_back(positions.GetAt(i)->GetObject());
    return objects;
}

TEST(ObjectPositions, CapturesInSelectionOrderAndPutsEveryObjectBack)
{
    Leaf a, b, c;
    Selection selection;
    for (DrawObject* o : {&c, &a, &b})
        selection.Add(o);
    ObjectPositions positions;
    positions.CaptureOnly(selection, true);
    EXPECT_EQ(ObjectsOf(positions), (std::vector<DrawObject*>{&c, &a, &b}));
    EXPECT_EQ(positions.GetAt(3), nullptr);

    for (DrawObject* o : {&a, &b, &c})
        o->Transform(O2DLtTranslate(1000, -2000));
    positions.ApplyAll(true);
    for (DrawObject* o : {&a, &b, &c})
        EXPECT_TRUE(o->GetTransform().IsIdentity());

    Selection back;
    back.Add(&a);
    positions.AddObjectsToSelection(back);
    EXPECT_EQ(back.GetCount(), 3) << "a is not added twice";
    EXPECT_EQ(back.GetObjectAt(1), &c);
    EXPECT_EQ(back.GetObjectAt(2), &b);

    positions.CaptureOnly(Selection(nullptr, &b), false);
    EXPECT_EQ(ObjectsOf(positions), (std::vector<DrawObject*>{&b})) << "the earlier snapshots are dropped";
    positions.RemoveAll();
    EXPECT_TRUE(positions.IsEmpty());
}

TEST(ObjectPositions, ApplyAllEndsWithTheFirstSnapshotOfAnObject)
{
    Leaf a;
    ObjectPositions positions;
    positions.Add(a.CreatePosition(false));
    a.Transform(O2DLtTranslate(500, 0));
    positions.Add(a.CreatePosition(false));
    a.Transform(O2DLtTranslate(0, 700));

    positions.ApplyAll(false);
    EXPECT_TRUE(a.GetTransform().IsIdentity()) << "applied last to first";
}

TEST(ObjectPositions, CaptureTakesObjectsOutAndApplyAllPutsThemBackInOrder)
{
    const std::vector<std::vector<int>> orders = {{0, 1}, {1, 0}, {2, 0}, {0, 1, 2}, {2, 1, 0}, {1}};
    for (const auto& order : orders) {
        for (bool thenApply : {false, true}) {
            Container parent;
            Leaf* leaves[] = {new Leaf, new Leaf, new Leaf};
            for (Leaf* leaf : leaves)
                parent.AppendChild(leaf);
            const std::vector<Tree*> before = ChildrenOf(parent);
            Selection selection;
            for (int i : order)
                selection.Add(leaves[i]);

            ObjectPositions positions;
            if (thenApply) {
                positions.CaptureAndApply(selection, false);
            } else {
                positions.Capture(selection, false, false);
                EXPECT_EQ(ChildrenOf(parent).size(), before.size() - order.size());
                for (int i : order)
                    EXPECT_EQ(leaves[i]->GetParent(), nullptr);
                EXPECT_TRUE(positions.HoldsTakenObjects());
                positions.ApplyAll(false);
            }
            EXPECT_EQ(ChildrenOf(parent), before) << "order " << order.front() << " of " << order.size();
            EXPECT_FALSE(positions.HoldsTakenObjects()) << "back in the tree, owned by it";
        }
    }
}

TEST(ObjectPositions, LeavingAContainerBakesItsTransformOnce)
{
    const O2DLtTranslate groupMove(100, 0), innerMove(0, 30);
    struct Case {
        const char* name;
        Container::Kind kind;
        bool inInnerSpread;
        bool bakeParents;
        O2DLtGeneral expected;
        bool inlineInText = false;
    };
    const Case cases[] = {
        {"group, baked", Container::Group, false, true, O2DLtGeneral(groupMove)},
        {"group, not baked", Container::Group, false, false, O2DLtGeneral()},
        {"plain parent", Container::Plain, false, true, O2DLtGeneral()},
        {"in an inner spread", Container::Plain, true, false, O2DLtGeneral(innerMove)},
        {"group in an inner spread, baked", Container::Group, true, true,
         O2DLtGeneral(O2DLtTranslate(100, 30))},
        {"group in an inner spread, not baked", Container::Group, true, false, O2DLtGeneral(innerMove)},
        {"inline in text, baked", Container::Plain, false, true, O2DLtGeneral(groupMove), true},
        {"inline in text, not baked", Container::Plain, false, false, O2DLtGeneral(), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Container inner(Container::InnerSpread);
        inner.SetTransform(O2DLtGeneral(innerMove));
        auto* parent = new Container(c.kind);
        parent->SetTransform(c.kind == Container::Group ? O2DLtGeneral(groupMove) : O2DLtGeneral());
        if (c.inInnerSpread)
            inner.AppendChild(parent);
        std::unique_ptr<Container> owner(c.inInnerSpread ? nullptr : parent);
        if (c.inlineInText)
            parent->SetTransform(O2DLtGeneral(groupMove));
        auto* leaf = new Leaf;
        parent->AppendChild(leaf);
        Holder holder;
        if (c.inlineInText)
            leaf->SetInlineHolder(&holder);

        ObjectPositions::BakeContainerTransforms(Selection(nullptr, leaf), c.bakeParents);
        EXPECT_TRUE(leaf->GetTransform().IsNearlyEqual(c.expected));

        leaf->SetTransform(O2DLtGeneral());
        ObjectPositions positions;
        positions.Capture(Selection(nullptr, leaf), false, c.bakeParents);
        EXPECT_TRUE(leaf->GetTransform().IsNearlyEqual(c.expected)) << "baked before leaving";
        EXPECT_EQ(holder.removed, c.inlineInText) << "taken out of its story";
        positions.ApplyAll(false);
        EXPECT_TRUE(leaf->GetTransform().IsIdentity()) << "the captured transform comes back";
        EXPECT_EQ(leaf->GetParent(), parent);
    }
}

TEST(ObjectPositions, ObjectsTakenOutAreDeletedOnlyWhileTheListStillHoldsThem)
{
    struct Case {
        const char* name;
        std::function<void(ObjectPositions&, Container&, DrawObject&)> after;
        bool deleted;
    };
    const Case cases[] = {
        {"still out", [](ObjectPositions&, Container&, DrawObject&) {}, true},
        {"emptied while out", [](ObjectPositions& p, Container&, DrawObject&) { p.RemoveAll(); }, true},
        {"put back", [](ObjectPositions& p, Container&, DrawObject&) { p.ApplyAll(false); }, false},
        {"placed by the caller",
         [](ObjectPositions&, Container& elsewhere, DrawObject& o) { elsewhere.AppendChild(&o); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool destroyed = false;
        Container parent, elsewhere;
        auto* watched = new Watched(&destroyed);
        parent.AppendChild(watched);
        {
            ObjectPositions positions;
            positions.Capture(Selection(nullptr, watched), false, false);
            c.after(positions, elsewhere, *watched);
        }
        EXPECT_EQ(destroyed, c.deleted);
    }

    bool destroyed = false;
    auto released = std::make_unique<Watched>(&destroyed);
    Container parent;
    parent.AppendChild(released.get());
    {
        ObjectPositions positions;
        positions.Capture(Selection(nullptr, released.get()), false, false);
        positions.ReleaseTakenObjects();
        EXPECT_FALSE(positions.HoldsTakenObjects());
    }
    EXPECT_FALSE(destroyed) << "released to the caller";

    Watched standalone(&destroyed);
    {
        ObjectPositions positions;
        positions.Capture(Selection(nullptr, &standalone), false, false);
        EXPECT_FALSE(positions.HoldsTakenObjects()) << "never in a tree: still the caller's";
    }
    EXPECT_FALSE(destroyed);
}

} // namespace
