#include "document/Layer.h"
#include "document/Page.h"
#include "document/RegisterDocumentClasses.h"
#include "document/Selection.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "objects/DrawObject.h"

#include "DocumentTestObjects.h"

#include <gtest/gtest.h>

namespace {

using Leaf = vt::test::PlainObject;

} // namespace

TEST(Selection, KeepsPairsOnceInOrderUnlessForced)
{
    Leaf a, b, c;
    Selection s;
    EXPECT_EQ(s.Add(&a), 0);
    EXPECT_EQ(s.Add(&b), 1);
    EXPECT_EQ(s.Add(&a), -1);
    EXPECT_EQ(s.Add(nullptr), -1);
    EXPECT_EQ(s.Add(&a, false, 3), 2) << "another part of the same object";
    EXPECT_EQ(s.Add(&a, true), 3) << "forced";
    s.AddFirst(&c);
    s.AddFirst(&b); // present
    EXPECT_EQ(s.GetCount(), 5);
    EXPECT_EQ(s.GetObjectAt(0), &c);
    EXPECT_EQ(s.GetObjectAt(5), nullptr);
    EXPECT_EQ(s.GetLastAdded(), &c);
    EXPECT_EQ(s.IndexOfPair(&a, 3), 3);
    EXPECT_TRUE(s.Contains(&a, 3));
    EXPECT_FALSE(s.Contains(&c, 3));

    s.Remove(&a); // the first entry of a, whatever its part
    EXPECT_EQ(s.IndexOf(&a), 2);
    EXPECT_EQ(s.GetSubIndexAt(2), 3);
    s.Remove(&c);
    EXPECT_EQ(s.GetLastAdded(), nullptr) << "the last added left";
    s.RemovePair(&a, -1);
    EXPECT_EQ(s.GetCount(), 2);
    EXPECT_EQ(s.GetObjectAt(1), &a);
    EXPECT_TRUE(s.Clear());
    EXPECT_FALSE(s.Clear());
}

TEST(Selection, ComparesObjectsInOrderAndSharedPairs)
{
    Leaf a, b;
    Selection one, two;
    one.Add(&a);
    one.Add(&b, false, 1);
    two.Add(&a);
    two.Add(&b, false, 7);
    EXPECT_TRUE(one == two) << "parts are not compared";
    Selection reversed;
    reversed.Add(&b);
    reversed.Add(&a);
    EXPECT_FALSE(one == reversed);

    EXPECT_TRUE(one.IsSameAs(&reversed)) << "a shares the pair (a, -1)";
    Selection other;
    other.Add(&b, false, 7);
    EXPECT_FALSE(one.IsSameAs(&other));
    EXPECT_FALSE(Selection().IsSameAs(&one));
    EXPECT_FALSE(one.IsSameAs(nullptr));

    one.RemoveObjectsOf(one, true);
    EXPECT_TRUE(one.IsEmpty()) << "removing its own entries";
    two.RemoveObjectsOf(reversed, false);
    EXPECT_TRUE(two.IsEmpty());
}

namespace {

class Group : public DrawObject {
public:
    std::unique_ptr<DrawObject> Duplicate() const override { return std::make_unique<Group>(*this); }
    bool IsGroup() const override { return true; }
    void OnSelected(DrawObject* object) override
    {
        told = object;
        DrawObject::OnSelected(object);
    }
    DrawObject* told = nullptr;
};

// Two page spreads and a master, each with objects in its layer.
struct Pages {
    KendrelDoc doc;
    Spread* master = new Spread;
    Spread* first = new Spread;
    Spread* second = new Spread;
    Group* group = new Group;
    Leaf* inGroup = new Leaf;
    Leaf* a = new Leaf;
    Leaf* b = new Leaf;
    Leaf* onMaster = new Leaf;
    Pages()
    {
        doc.InsertMasterSpread(master);
        doc.InsertSpread(first);
        doc.InsertSpread(second);
        first->AppendChild(group);
        group->AppendChild(inGroup);
        first->AppendChild(a);
        second->AppendChild(b);
        master->AppendChild(onMaster);
    }
};

} // namespace

TEST(Selection, SelectingAnObjectDropsItsRelativesAndTellsItsAncestors)
{
    Pages p;
    Selection s(&p.doc);
    EXPECT_TRUE(s.SelectObject(p.group, false));
    EXPECT_TRUE(s.SelectObject(p.a, false));
    EXPECT_TRUE(s.SelectObject(p.inGroup, false));
    EXPECT_EQ(p.group->told, p.inGroup);
    EXPECT_EQ(s.GetEntries(), (std::vector<Selection::Entry>{{p.a, -1}, {p.inGroup, -1}})) << "the group left";
    EXPECT_TRUE(s.AnyGroupedOrInline());
    EXPECT_FALSE(s.AnyInline());

    EXPECT_FALSE(s.SelectObject(p.a, false)) << "already selected";
    EXPECT_TRUE(s.SelectObject(p.a, false, true)) << "toggled out";
    EXPECT_FALSE(s.Contains(p.a));
    EXPECT_TRUE(s.SelectObject(p.b, true));
    EXPECT_EQ(s.GetSingleObject(), p.b);
    EXPECT_FALSE(s.SelectObject(p.b, true)) << "the only entry already";
    EXPECT_FALSE(s.SelectObject(nullptr, true));
}

TEST(Selection, WalksSpreadBySpreadAfterSorting)
{
    Pages p;
    Selection s(&p.doc);
    s.Add(p.b);
    s.Add(p.a);
    s.Add(p.onMaster);
    s.Add(p.group);
    EXPECT_TRUE(s.AnyOnMasterPage());
    // The master and page spread 0 are both number 0: each keeps its entries together.
    EXPECT_EQ(s.CountParents(), 3);
    EXPECT_EQ(s.GetEntries(), (std::vector<Selection::Entry>{{p.a, -1}, {p.group, -1}, {p.onMaster, -1}, {p.b, -1}}));
    EXPECT_EQ(s.GetFirstParent(), p.first);
    EXPECT_EQ(s.CountOnParent(p.first), 2);
    EXPECT_EQ(s.GetFirstObjectOnParent(p.first), p.a);
    EXPECT_EQ(s.GetNextSibling(p.a), p.group);
    EXPECT_EQ(s.GetNextSibling(p.group), nullptr) << "the next entry lies on another spread";
    EXPECT_EQ(s.GetNextParent(p.first), p.master);
    EXPECT_EQ(s.GetNextParent(p.master), p.second);
    EXPECT_EQ(s.GetNextParent(p.second), nullptr);
    EXPECT_TRUE(s.HasSeveralParents());
    EXPECT_FALSE(s.EachOnOwnSpread());

    Selection onFirst(&p.doc);
    onFirst.CopyObjectsOnParent(s, p.first);
    EXPECT_EQ(onFirst.GetCount(), 2);
    EXPECT_TRUE(onFirst.AllSameParent());
    EXPECT_TRUE(onFirst.AllChildrenOfParent()) << "the group and a are all of the layer's children";
    onFirst.Remove(p.a);
    EXPECT_FALSE(onFirst.AllChildrenOfParent());

    EXPECT_TRUE(s.RemoveObjectsOnLayer(p.first->GetFirstLayer()));
    EXPECT_FALSE(s.RemoveObjectsOnLayer(p.first->GetFirstLayer()));
    EXPECT_EQ(s.GetCount(), 2);
    EXPECT_TRUE(s.EachOnOwnSpread());
}

TEST(Selection, TheSingleObjectOnThePasteboard)
{
    RegisterDocumentClasses();
    Pages p;
    auto* loose = new Leaf;
    p.doc.GetModeSpread()->AppendChild(loose);
    EXPECT_TRUE(Selection(&p.doc, loose).IsSingleOnPasteboard());
    EXPECT_FALSE(Selection(&p.doc, p.a).IsSingleOnPasteboard());
}

namespace {

using Placed = vt::test::PlacedObject;

} // namespace

TEST(Selection, SortsByThePageTheObjectsLieOn)
{
    KendrelDoc doc;
    auto* spread = new Spread;
    doc.InsertSpread(spread);
    spread->InsertPage(nullptr, nullptr);
    spread->InsertPage(nullptr, nullptr);
    spread->LayoutPages(100, 200, false);
    auto* right = new Placed(CRect(150, 10, 160, 20));
    auto* left = new Placed(CRect(10, 10, 20, 20));
    spread->AppendChild(right);
    spread->AppendChild(left);
    Selection s(&doc);
    EXPECT_EQ(s.GetFirstPageIndex(), 0) << "empty";
    s.Add(right);
    EXPECT_EQ(s.GetFirstPageIndex(), 1);
    s.Add(left);
    EXPECT_EQ(s.GetFirstPageIndex(), 0);
    EXPECT_EQ(s.GetObjectAt(0), left);
}
