#include "NamedTree.h"
#include "visitors/Visitor.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Records the nodes it meets; answers a chosen code and runs a chosen action
// per node name.
class Recorder : public Visitor {
public:
    explicit Recorder(bool forward) : Visitor(0, forward) {}
    std::map<std::string, int> codes;
    std::map<std::string, std::function<void()>> actions;
    std::string seen;

    int VisitObject(Tree* node) override
    {
        const std::string name = NameOf(node);
        seen += (seen.empty() ? "" : " ") + name;
        if (auto a = actions.find(name); a != actions.end())
            a->second();
        auto c = codes.find(name);
        return c == codes.end() ? WALK_CONTINUE : c->second;
    }
};

constexpr const char* kWalkTree = "r(a(a1 a2) b(b1) c)";

struct WalkCase {
    const char* label;
    const char* start;
    bool includeSelf;
    bool forward;
    std::map<std::string, int> codes;
    const char* seen;
    int result;
};

TEST(TreeVisit, OrderSkipAndStop)
{
    const WalkCase cases[] = {
        {"forward", "r", true, true, {}, "r a a1 a2 b b1 c", 0},
        {"backward at every level", "r", true, false, {}, "r c b b1 a a2 a1", 0},
        {"without the start node", "r", false, true, {}, "a a1 a2 b b1 c", 0},
        {"leaf without itself", "a1", false, true, {}, "", 0},
        {"skip a child's children", "r", true, true, {{"a", 1}}, "r a b b1 c", 0},
        {"skip on the start node", "r", true, true, {{"r", 1}}, "r", 0},
        {"stop in a descendant", "r", true, true, {{"a1", 2}}, "r a a1", 2},
        {"stop backwards", "r", true, false, {{"b1", 2}}, "r c b b1", 2},
        {"other codes go on", "r", true, true, {{"a1", 3}, {"b", -1}}, "r a a1 a2 b b1 c", 0},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.label);
        Forest f(kWalkTree);
        Recorder v(tc.forward);
        v.codes = tc.codes;
        EXPECT_EQ(Tree::Visit(f[tc.start], &v, tc.includeSelf), tc.result);
        EXPECT_EQ(v.seen, tc.seen);
    }
}

TEST(TreeVisit, NullVisitorStops)
{
    Forest f(kWalkTree);
    EXPECT_EQ(Tree::Visit(f["r"], nullptr, true), WALK_STOP);
    EXPECT_EQ(f["r"]->Accept(nullptr), WALK_STOP);
}

// A visit may take nodes out of the tree or destroy them: the one handed to
// it, the sibling the walk would go on with, a sibling of an ancestor, or an
// ancestor itself.
struct RemovalCase {
    const char* label;
    bool forward;
    const char* at;     // node whose visit acts
    const char* target; // node acted on
    bool destroy;       // destroy, or only unlink
    const char* seen;
    const char* after;
};

TEST(TreeVisit, RemovalDuringTheWalk)
{
    const RemovalCase cases[] = {
        {"destroy current", true, "a", "a", true, "r a b b1 c", "r(b(b1) c)"},
        {"unlink current", true, "a1", "a1", false, "r a a1 a2 b b1 c", "r(a(a2) b(b1) c) a1"},
        {"destroy next", true, "a", "b", true, "r a a1 a2 c", "r(a(a1 a2) c)"},
        {"unlink next", true, "a1", "a2", false, "r a a1 b b1 c", "r(a(a1) b(b1) c) a2"},
        {"destroy previous backwards", false, "c", "b", true, "r c a a2 a1", "r(a(a1 a2) c)"},
        {"destroy an ancestor's next", true, "a1", "b", true, "r a a1 a2 c", "r(a(a1 a2) c)"},
        {"destroy the last", true, "b1", "c", true, "r a a1 a2 b b1", "r(a(a1 a2) b(b1))"},
        {"destroy the parent", true, "a1", "a", true, "r a a1 b b1 c", "r(b(b1) c)"},
        {"unlink the parent", true, "a1", "a", false, "r a a1 a2 b b1 c", "r(b(b1) c) a(a1 a2)"},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.label);
        Forest f(kWalkTree);
        Recorder v(tc.forward);
        const std::string target = tc.target;
        v.actions[tc.at] = [&] {
            Tree* t = f[target];
            if (tc.destroy) {
                // Forget the node and its subtree before it goes.
                std::vector<std::string> gone;
                for (const auto& n : {"r", "a", "a1", "a2", "b", "b1", "c"})
                    if (f[n] == t || f[n]->IsDescendantOf(t))
                        gone.push_back(n);
                for (const auto& n : gone)
                    f.Forget(n);
                delete t;
            } else {
                t->Unlink();
            }
        };
        EXPECT_EQ(Tree::Visit(f["r"], &v, true), WALK_CONTINUE);
        EXPECT_EQ(v.seen, tc.seen);
        EXPECT_EQ(f.Dump(), tc.after);
    }
}

TEST(TreeVisit, MovingTheRestOfTheChainAwayEndsThatLevel)
{
    Forest f("r(a b c) x");
    Recorder v(true);
    v.actions["a"] = [&] { f["x"]->AppendChildChain(f["b"]); };
    EXPECT_EQ(Tree::Visit(f["r"], &v, true), WALK_CONTINUE);
    EXPECT_EQ(v.seen, "r a");
    EXPECT_EQ(f.Dump(), "r(a) x(b c)");
}

} // namespace
