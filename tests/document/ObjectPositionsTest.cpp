// The snapshots of a selection: captured in selection order, applied from
// the last to the first.
#include "document/ObjectPositions.h"
#include "document/Selection.h"
#include "objects/DrawObject.h"
#include "platform/geometry/O2DLtTranslate.h"

#include "DocumentTestObjects.h"

#include <gtest/gtest.h>

namespace {

using Leaf = vt::test::PlainObject;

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

} // namespace
