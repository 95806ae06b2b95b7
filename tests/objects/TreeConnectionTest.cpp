#include "NamedTree.h"
#include "objects/TreeConnection.h"

#include <gtest/gtest.h>

namespace {

struct RestoreCase {
    const char* label;
    const char* node;
    const char* removed;
};

TEST(TreeConnection, DisconnectAndRestoreInPlace)
{
    const RestoreCase cases[] = {
        {"middle child", "b", "r(a c(c1)) b"},
        {"first child", "a", "r(b c(c1)) a"},
        {"last child with its subtree", "c", "r(a b) c(c1)"},
        {"only child", "c1", "r(a b c) c1"},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.label);
        Forest f("r(a b c(c1))");
        auto record = f[tc.node]->Disconnect();
        EXPECT_EQ(f.Dump(), tc.removed);
        EXPECT_EQ(record->GetNode(), f[tc.node]);
        EXPECT_FALSE(record->IsUnchanged());
        record->Restore();
        EXPECT_TRUE(record->IsUnchanged());
        EXPECT_EQ(f.Dump(), "r(a b c(c1))");
        EXPECT_EQ(f.BrokenLinks(), "");
    }
}

TEST(TreeConnection, CaptureRecordOnlyAndDetachedNode)
{
    Forest f("r(a b) x");
    TreeConnection keep(f["b"], false);
    EXPECT_TRUE(keep.IsUnchanged());
    keep.Capture();
    EXPECT_EQ(f.Dump(), "r(a) b x");
    keep.Restore();
    EXPECT_EQ(f.Dump(), "r(a b) x");

    TreeConnection loose(f["x"], true);
    f["r"]->AppendChild(f["x"]);
    loose.Restore(); // a node that sat nowhere goes back to nowhere
    EXPECT_EQ(f.Dump(), "r(a b) x");
}

TEST(TreeConnection, RemoveFromTreeDestroysTheSubtree)
{
    Forest f("r(a(a1) b)");
    Named::destroyed.clear();
    Tree* a = f["a"];
    f.Forget("a");
    f.Forget("a1");
    Tree::RemoveFromTree(a);
    EXPECT_EQ(Named::destroyed, (std::vector<std::string>{"a", "a1"}));
    EXPECT_EQ(f.Dump(), "r(b)");

    auto record = f["b"]->Disconnect();
    f.Forget("b");
    record->DeleteObject();
    EXPECT_EQ(record->GetNode(), nullptr);
    record->DeleteObject(); // nothing left to destroy
    EXPECT_EQ(f.Dump(), "r");
}

} // namespace
