#include "document/Selection.h"
#include "objects/DrawObject.h"

#include <gtest/gtest.h>

namespace {

class Leaf : public DrawObject {
public:
    DrawObject* Duplicate() const override { return new Leaf(*this); }
};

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
