#include "NamedTree.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using Op = void (Tree::*)(Tree*);

struct InsertCase {
    const char* label;
    Op op;
    const char* receiver;
    const char* node;
    const char* expected;
};

constexpr const char* kStart = "r(a(a1 a2) b c) x";

TEST(TreeLinks, InsertsAndRefusals)
{
    const InsertCase cases[] = {
        {"append", &Tree::AppendChild, "r", "x", "r(a(a1 a2) b c x)"},
        {"append of a grandchild refused", &Tree::AppendChild, "r", "a1", kStart},
        {"append last child unchanged", &Tree::AppendChild, "r", "c", kStart},
        {"append first child unchanged", &Tree::AppendChild, "r", "a", kStart},
        {"append into other parent", &Tree::AppendChild, "b", "a2", "r(a(a1) b(a2) c) x"},
        {"prepend", &Tree::PrependChild, "r", "x", "r(x a(a1 a2) b c)"},
        {"prepend later child", &Tree::PrependChild, "r", "c", "r(c a(a1 a2) b) x"},
        {"prepend grandchild", &Tree::PrependChild, "r", "a2", "r(a2 a(a1) b c) x"},
        {"prepend first child unchanged", &Tree::PrependChild, "r", "a", kStart},
        {"first sibling", &Tree::InsertAsFirstSibling, "c", "x", "r(x a(a1 a2) b c)"},
        {"first sibling from the chain", &Tree::InsertAsFirstSibling, "b", "c", "r(c a(a1 a2) b) x"},
        {"last sibling", &Tree::InsertAsLastSibling, "a1", "x", "r(a(a1 a2 x) b c)"},
        {"last sibling from the chain", &Tree::InsertAsLastSibling, "b", "a", "r(b c a(a1 a2)) x"},
        {"before first", &Tree::InsertBefore, "a", "x", "r(x a(a1 a2) b c)"},
        {"before moves a sibling", &Tree::InsertBefore, "c", "a", "r(b a(a1 a2) c) x"},
        {"after last", &Tree::InsertAfter, "c", "x", "r(a(a1 a2) b c x)"},
        {"after moves a cousin", &Tree::InsertAfter, "a1", "b", "r(a(a1 b a2) c) x"},
        {"sibling of own child refused", &Tree::InsertAfter, "a", "a1", kStart},
        {"before own child refused", &Tree::InsertBefore, "r", "b", kStart},
        // A node never goes into its own subtree.
        {"append ancestor refused", &Tree::AppendChild, "a1", "r", kStart},
        {"prepend ancestor refused", &Tree::PrependChild, "a2", "a", kStart},
        {"after own descendant refused", &Tree::InsertAfter, "a1", "a", kStart},
        {"chain", &Tree::AppendChildChain, "x", "b", "r(a(a1 a2)) x(b c)"},
        {"chain from first child", &Tree::AppendChildChain, "x", "a", "r x(a(a1 a2) b c)"},
        {"chain after existing children", &Tree::AppendChildChain, "a", "b", "r(a(a1 a2 b c)) x"},
        {"chain holding the receiver refused", &Tree::AppendChildChain, "c", "a", kStart},
        {"chain holding an ancestor of the receiver refused", &Tree::AppendChildChain, "a1", "a", kStart},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.label);
        Forest f(kStart);
        (f[tc.receiver]->*tc.op)(f[tc.node]);
        EXPECT_EQ(f.Dump(), tc.expected);
        EXPECT_EQ(f.BrokenLinks(), "");
    }
}

TEST(TreeLinks, NullAndSelfAreRefusedByEveryInsert)
{
    const Op ops[] = {&Tree::AppendChild, &Tree::PrependChild, &Tree::InsertAsFirstSibling,
                      &Tree::InsertAsLastSibling, &Tree::InsertBefore, &Tree::InsertAfter,
                      &Tree::AppendChildChain};
    for (Op op : ops) {
        Forest f(kStart);
        (f["a"]->*op)(nullptr);
        (f["a"]->*op)(f["a"]);
        EXPECT_EQ(f.Dump(), kStart);
    }
}

TEST(TreeLinks, Unlink)
{
    Forest f("r(a(a1) b) s(t)");
    f["a"]->Unlink();
    EXPECT_EQ(f.Dump(), "r(b) a(a1) s(t)");
    EXPECT_EQ(f["r"]->GetFirstChild(), f["b"]);
    EXPECT_EQ(f["b"]->GetPrevSibling(), nullptr);
    f["t"]->Unlink();
    EXPECT_EQ(f.Dump(), "r(b) a(a1) s t");
    EXPECT_FALSE(f["s"]->HasChildren());
    EXPECT_EQ(f.BrokenLinks(), "");
}

TEST(TreeLinks, RootChains)
{
    Forest f("r s x");
    f["r"]->InsertAsLastSibling(f["s"]);
    EXPECT_EQ(f.Dump(), "r~s x");
    f["s"]->InsertAsFirstSibling(f["x"]);
    EXPECT_EQ(f.Dump(), "x~r~s");
    EXPECT_EQ(f["x"]->GetParent(), nullptr);
    EXPECT_EQ(f["s"]->GetFirstSibling(), f["x"]);
    EXPECT_EQ(f["x"]->GetLastSibling(), f["s"]);
    EXPECT_TRUE(f["x"]->IsSiblingOf(f["s"]));
    f["r"]->Unlink();
    EXPECT_EQ(f.Dump(), "r x~s");
    EXPECT_EQ(f.BrokenLinks(), "");
}

TEST(TreeLinks, Queries)
{
    Forest f("r(a(a1) b) s");
    EXPECT_FALSE(f["a"]->IsDescendantOf(f["a"]));
    EXPECT_TRUE(f["a1"]->IsDescendantOf(f["r"]));
    EXPECT_FALSE(f["r"]->IsDescendantOf(f["a1"]));
    EXPECT_TRUE(f["r"]->IsSiblingOf(f["s"])); // two roots
    EXPECT_FALSE(f["a1"]->IsSiblingOf(f["b"]));
    EXPECT_EQ(f["a1"]->GetRoot(), f["r"]);
    EXPECT_EQ(f["r"]->GetRoot(), f["r"]);
    EXPECT_EQ(f["b"]->GetFirstSibling(), f["a"]);
    EXPECT_EQ(f["r"]->GetLastChild(), f["b"]);
    EXPECT_EQ(f["a1"]->GetLastChild(), nullptr);
    EXPECT_EQ(f["a"]->Self(), f["a"]);
}

TEST(TreeDestruction, SubtreeAndRootChain)
{
    Forest f("r(a(a1 a2) b) x y z");
    f["r"]->InsertAsLastSibling(f["x"]);
    f["x"]->InsertAsLastSibling(f["y"]);
    Named::destroyed.clear();
    delete f["a"];
    EXPECT_EQ(Named::destroyed, (std::vector<std::string>{"a", "a1", "a2"}));
    for (auto n : {"a", "a1", "a2"})
        f.Forget(n);
    EXPECT_EQ(f.Dump(), "r(b)~x~y z");

    // The first root takes every root after it, the last one first (the names
    // are noted as each destructor starts).
    Named::destroyed.clear();
    Tree* r = f["r"];
    for (auto n : {"r", "b", "x", "y"})
        f.Forget(n);
    delete r;
    EXPECT_EQ(Named::destroyed, (std::vector<std::string>{"r", "y", "x", "b"}));
    EXPECT_EQ(f.Dump(), "z");
}

TEST(TreeDestruction, MiddleRootTakesOnlyTheRootsAfterIt)
{
    Forest f("p q r");
    f["p"]->InsertAsLastSibling(f["q"]);
    f["q"]->InsertAsLastSibling(f["r"]);
    Named::destroyed.clear();
    Tree* q = f["q"];
    f.Forget("q");
    f.Forget("r");
    delete q;
    EXPECT_EQ(Named::destroyed, (std::vector<std::string>{"q", "r"}));
    EXPECT_EQ(f.Dump(), "p");
    EXPECT_EQ(f["p"]->GetNextSibling(), nullptr);
}

TEST(TreeDestruction, LongRootChainDoesNotExhaustTheStack)
{
    constexpr size_t kRoots = 1'000'000;
    auto* first = new Named;
    Tree* last = first;
    for (size_t i = 1; i < kRoots; ++i) {
        auto* t = new Named;
        last->InsertAfter(t);
        last = t;
    }
    Named::destroyed.clear();
    delete first; // one nested destructor per root would overflow the stack
    EXPECT_EQ(Named::destroyed.size(), kRoots);
}

TEST(TreeLinks, LinkLastChildAndRepair)
{
    Forest f("r(a b) x(y)");
    // Linking a node that still sits in r's chain leaves r's links disagreeing.
    f["x"]->LinkLastChild(f["b"]);
    EXPECT_EQ(f["b"]->GetParent(), f["x"]);
    EXPECT_NE(f.BrokenLinks(), "");
    f["r"]->RepairLinks();
    f["x"]->RepairLinks();
    // a's next link (b, whose previous link is now y) is cut.
    EXPECT_EQ(f.Dump(), "r(a) x(y b)");
    EXPECT_EQ(f.BrokenLinks(), "");
    EXPECT_EQ(f["a"]->GetNextSibling(), nullptr);

    Forest g("p(q) h");
    g["h"]->LinkLastChild(g["q"]); // p's first child now names h as parent
    g["p"]->RepairLinks();
    EXPECT_EQ(g.Dump(), "p h(q)");
}

TEST(TreeLinks, RelinkChildrenSetsEveryBackLink)
{
    Forest f("r(a(a1 a2) b)");
    EXPECT_EQ(f["r"]->RelinkChildren(), f["b"]);
    EXPECT_EQ(f["a1"]->RelinkChildren(), nullptr);
    EXPECT_EQ(f.BrokenLinks(), "");
}

} // namespace
