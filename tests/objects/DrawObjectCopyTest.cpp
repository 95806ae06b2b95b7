// Copies, clones and comparisons of draw objects, and the placement a
// replacement object takes over.
#include "DrawTestObjects.h"

#include "objects/PictureObject.h"
#include "platform/graphics/CTransparencyAttributes.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{

// Links the first user ports of two objects both ways, as connecting does.
void Connect(DrawObject& a, DrawObject& b)
{
    a.AddLink(std::make_unique<Link>(&a, 0, &b, 0, CPoint(1, 1)));
    b.AddLink(std::make_unique<Link>(&b, 0, &a, 0, CPoint(1, 1)));
}

DrawObject* Child(const DrawObject& parent, int index)
{
    Tree* c = parent.GetFirstChild();
    while (c && index-- > 0)
        c = c->GetNextSibling();
    return DrawObject::AsDrawObject(c);
}

} // namespace

TEST(DrawObjectCopy, ACopyIsTheSameObjectWithoutNameChildrenOrTransientState)
{
    Box source(300, 200);
    source.SetLabel(L"Logo");
    source.SetObjectID(L"pic_1");
    source.SetDropHighlight(true);
    source.SetPhotoEditMark(true);
    source.SetTabOrderNumber(3);
    Box copy(source);
    EXPECT_TRUE(copy.IsSameAs(source, 0));
    EXPECT_TRUE(copy.GetDropHighlight());
    EXPECT_FALSE(copy.IsPhotoEditMarked());
    EXPECT_EQ(copy.GetTabOrderNumber(), 0);

    source.SetObjectName(L"Logo 1");
    Box unnamed(source);
    EXPECT_TRUE(unnamed.GetObjectName().empty());
    EXPECT_FALSE(unnamed.IsSameAs(source, 0)) << "the name tells them apart";

    Box parent(300, 200);
    parent.AppendChild(new Box(10, 10));
    Box childless(parent);
    EXPECT_FALSE(childless.HasChildren());
    EXPECT_FALSE(childless.IsSameAs(parent, 0));
    EXPECT_TRUE(childless.IsSameAs(parent, DrawObject::SAME_NO_CHILDREN));
}

TEST(DrawObjectCopy, ComparisonFlagsIgnoreWhatTheyName)
{
    struct Case {
        const char* what;
        std::function<void(DrawObject&)> change;
        unsigned ignoring; // flags under which the change goes unseen
    };
    for (const Case& c : std::vector<Case>{
             {"a move", [](DrawObject& o) { o.SetTransform(O2DLtGeneral(1, 0, 500, 0, 1, 700)); },
                 DrawObject::SAME_IGNORE_POSITION},
             {"the HTML id", [](DrawObject& o) { o.SetObjectID(L"obj_9"); }, DrawObject::SAME_IGNORE_LINK_AND_ID},
             {"stickiness", [](DrawObject& o) { o.SetStickiness(4); }, DrawObject::SAME_IGNORE_BOXES},
             {"the path box", [](DrawObject& o) { o.SetPathBBox(CRect(0, 0, 20, 20)); }, DrawObject::SAME_IGNORE_BOXES},
             {"a child's place", [](DrawObject& o) { Child(o, 0)->SetTransform(O2DLtGeneral(1, 0, 5, 0, 1, 0)); },
                 DrawObject::SAME_NO_CHILDREN},
         }) {
        Box a(300, 200);
        a.AppendChild(new Box(10, 10));
        a.GetBBox();
        std::unique_ptr<DrawObject> b(a.Clone(false));
        ASSERT_TRUE(b->IsSameAs(a, 0)) << c.what;
        c.change(*b);
        EXPECT_FALSE(b->IsSameAs(a, 0)) << c.what;
        EXPECT_TRUE(b->IsSameAs(a, c.ignoring)) << c.what;
    }
    // Ignoring position still sees a rotation, and children are compared
    // with their positions.
    Box a(300, 200);
    a.AppendChild(new Box(10, 10));
    std::unique_ptr<DrawObject> turned(a.Clone(false));
    turned->SetTransform(O2DLtGeneral(0, -1, 0, 1, 0, 0));
    EXPECT_FALSE(turned->IsSameAs(a, DrawObject::SAME_IGNORE_POSITION));
    std::unique_ptr<DrawObject> childMoved(a.Clone(false));
    Child(*childMoved, 0)->SetTransform(O2DLtGeneral(1, 0, 5, 0, 1, 0));
    EXPECT_FALSE(childMoved->IsSameAs(a, DrawObject::SAME_IGNORE_POSITION));
}

TEST(DrawObjectCopy, AGroupCloneCopiesItsSubtreeInOrderAndKeepsItsPlaceOnTheSpread)
{
    Group spread;
    auto* group = new Group;
    group->SetTransform(O2DLtGeneral(1, 0, 1000, 0, 1, 2000));
    spread.AppendChild(group);
    auto* inner = new Group;
    group->AppendChild(new Box(10, 10));
    group->AppendChild(inner);
    inner->AppendChild(new Box(20, 20));
    group->AppendChild(new Box(30, 30));

    std::unique_ptr<DrawObject> copy(group->Clone(false));
    EXPECT_TRUE(copy->IsSameAs(*group, 0));
    ASSERT_NE(Child(*copy, 2), nullptr);
    EXPECT_EQ(Child(*copy, 2)->GetObjectSize(), CSize(30, 30));
    EXPECT_EQ(Child(*Child(*copy, 1), 0)->GetObjectSize(), CSize(20, 20));

    // Placed for the spread, the copy of an object inside a moved group
    // lands where the original shows.
    auto* leaf = Child(*inner, 0);
    inner->SetTransform(O2DLtGeneral(2, 0, 0, 0, 2, 0));
    std::unique_ptr<DrawObject> placed(leaf->Clone(true));
    EXPECT_EQ(placed->GetSpreadBounds(), leaf->GetSpreadBounds());
}

TEST(DrawObjectCopy, AClonedGroupKeepsTheLinksBetweenItsObjectsAndDropsTheOthers)
{
    Group outside;
    auto* stranger = new Box(10, 10);
    outside.AppendChild(stranger);
    Group group;
    auto* a = new Box(10, 10);
    auto* b = new Box(10, 10);
    group.AppendChild(a);
    group.AppendChild(b);
    for (DrawObject* o : {static_cast<DrawObject*>(a), static_cast<DrawObject*>(b), static_cast<DrawObject*>(stranger)})
        o->AddUserPort(std::make_unique<Port>(o, CPoint(1, 1)));
    Connect(*a, *b);
    Connect(*a, *stranger);

    std::unique_ptr<DrawObject> copy(group.Clone(false));
    DrawObject* ca = Child(*copy, 0);
    DrawObject* cb = Child(*copy, 1);
    ASSERT_EQ(ca->GetLinkCount(), 1);
    EXPECT_EQ(ca->GetLink(0)->GetFromObject(), ca);
    EXPECT_EQ(ca->GetLink(0)->GetToObject(), cb);
    ASSERT_EQ(cb->GetLinkCount(), 1);
    EXPECT_EQ(cb->GetLink(0)->GetToObject(), ca);
    EXPECT_EQ(stranger->GetLinkCount(), 1) << "the stranger gains no link to the copy";
}

TEST(DrawObjectCopy, DuplicatingIntoAParentAppendsTheWholeCopy)
{
    Group target;
    target.AppendChild(new Box(1, 1));
    Group source;
    source.AppendChild(new Box(10, 10));
    source.AppendChild(new Box(20, 20));
    DrawObject* copy = source.DuplicateInto(&target);
    EXPECT_EQ(Child(target, 1), copy);
    EXPECT_TRUE(copy->IsSameAs(source, 0));
}

TEST(DrawObjectCopy, AReplacementFrameFitsByFillingAndPicturesKeepTheirTransparency)
{
    RegisterDrawTestClasses();
    Box source(300, 200);
    Box frame(100, 100);
    frame.SetIsFrameObject(true);
    frame.SetScaleToFitMax(false);
    frame.SetFrameAlignment(-1);
    source.TransferPlacementTo(&frame);
    EXPECT_TRUE(frame.GetScaleToFitMax());
    EXPECT_EQ(frame.GetFrameAlignment(), 4);

    // A frame with a fit of its own keeps it.
    Box stretched(100, 100);
    stretched.SetIsFrameObject(true);
    stretched.SetStretchToFit(true);
    source.TransferPlacementTo(&stretched);
    EXPECT_TRUE(stretched.GetStretchToFit());
    EXPECT_FALSE(stretched.GetScaleToFitMax());

    PictureObject from;
    OrvelGDI::CTransparencyAttributes see;
    see.SetTransparencyColour(0x00FF00);
    from.SetTransparencyAttributes(&see);
    PictureObject to;
    from.TransferPlacementTo(&to);
    ASSERT_NE(to.GetTransparencyAttributes(), nullptr);
    EXPECT_EQ(*to.GetTransparencyAttributes(), see);
}

TEST(DrawObjectCopy, LinkedObjectsCompareByTheirLinksEnds)
{
    // Two pairs of equal boxes, each pair linked both ways: each end leads
    // back to the other, and the comparison still ends.
    Box a(100, 100), b(200, 200), a2(100, 100), b2(200, 200);
    Connect(a, b);
    Connect(a2, b2);
    EXPECT_TRUE(a2.IsSameAs(a, 0));
    EXPECT_FALSE(a2.IsSameAs(a, 2)) << "flags 2 asks for the very same ends";

    // A far end of another size, or of another kind, tells them apart.
    Box a3(100, 100), wider(300, 200);
    Connect(a3, wider);
    EXPECT_FALSE(a3.IsSameAs(a, 0));
    Box a4(100, 100);
    Group other;
    a4.AddLink(std::make_unique<Link>(&a4, 0, &other, 0, CPoint(1, 1)));
    EXPECT_FALSE(a4.IsSameAs(a, 0));

    const Link l(&a, 0, &b, 0, CPoint(1, 1));
    EXPECT_TRUE(l.IsEquivalent(Link(&a, 0, &b, 0, CPoint(1, 1)), 2));
    EXPECT_FALSE(l.IsEquivalent(Link(&a, 1, &b, 0, CPoint(1, 1)), 0));
    EXPECT_FALSE(l.IsEquivalent(Link(&a, 0, &b, 0, CPoint(1, 2)), 0));
    EXPECT_FALSE(l.IsEquivalent(Link(&a, 0, nullptr, 0, CPoint(1, 1)), 0));
}
