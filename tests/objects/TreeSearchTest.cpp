#include "NamedTree.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Pre-order: r ka1 mb1 nc1 nc2 ka2 mb2 ('k' KindA, 'm' KindB derived from
// KindA, 'n' KindC).
constexpr const char* kTree = "r(ka1(mb1 nc1) nc2(ka2) mb2)";

const CRuntimeClass* const A = RUNTIME_CLASS(KindA);
const CRuntimeClass* const B = RUNTIME_CLASS(KindB);
const CRuntimeClass* const C = RUNTIME_CLASS(KindC);

struct SearchCase {
    const char* label;
    std::function<Tree*(Forest&)> search;
    const char* found;
};

TEST(TreeSearch, ByRunTimeClass)
{
    const SearchCase cases[] = {
        {"first, kind-of", [](Forest& f) { return f["r"]->FindFirstOfClass(A, true); }, "ka1"},
        {"first of a derived class", [](Forest& f) { return f["r"]->FindFirstOfClass(B, true); }, "mb1"},
        {"first counts itself", [](Forest& f) { return f["ka1"]->FindFirstOfClass(A, true); }, "ka1"},
        {"first without itself", [](Forest& f) { return f["ka1"]->FindFirstOfClass(A, false); }, "mb1"},
        {"first reverse", [](Forest& f) { return f["r"]->FindFirstOfClassReverse(A, false); }, "mb2"},
        {"first reverse, deeper", [](Forest& f) { return f["r"]->FindFirstOfClassReverse(C, false); }, "nc2"},
        {"last", [](Forest& f) { return f["r"]->FindLastOfClass(C, false); }, "nc2"},
        {"last, kind-of", [](Forest& f) { return f["r"]->FindLastOfClass(A, false); }, "mb2"},
        {"last counts itself only without later matches",
         [](Forest& f) { return f["nc2"]->FindLastOfClass(C, true); }, "nc2"},
        {"next into the children", [](Forest& f) { return f["ka1"]->FindNextOfClass(C, false, true); }, "nc1"},
        {"next past the children", [](Forest& f) { return f["ka1"]->FindNextOfClass(C, false, false); }, "nc2"},
        {"next up and over", [](Forest& f) { return f["nc1"]->FindNextOfClass(A, false, true); }, "ka2"},
        {"next from the last match", [](Forest& f) { return f["mb2"]->FindNextOfClass(A, false, true); }, "null"},
        {"next counts itself", [](Forest& f) { return f["ka2"]->FindNextOfClass(A, true, true); }, "ka2"},
        {"next never the parent", [](Forest& f) { return f["ka2"]->FindNextOfClass(C, false, true); }, "null"},
        // Mirrored pre-order: r mb2 nc2 ka2 ka1 nc1 mb1.
        {"next reverse", [](Forest& f) { return f["nc2"]->FindNextOfClassReverse(B, false, true); }, "mb1"},
        {"next reverse past children", [](Forest& f) { return f["nc2"]->FindNextOfClassReverse(A, false, false); }, "ka1"},
        {"within stays inside", [](Forest& f) { return f["nc1"]->FindNextOfClassWithin(f["ka1"], B, false, true); }, "null"},
        {"outside without the root", [](Forest& f) { return f["nc1"]->FindNextOfClass(B, false, true); }, "mb2"},
        {"within from the root", [](Forest& f) { return f["ka1"]->FindNextOfClassWithin(f["ka1"], C, false, true); }, "nc1"},
        {"within never the root's siblings",
         [](Forest& f) { return f["ka1"]->FindNextOfClassWithin(f["ka1"], C, true, false); }, "null"},
        {"reverse within", [](Forest& f) { return f["ka2"]->FindNextOfClassReverseWithin(f["nc2"], A, false, true); }, "null"},
        {"prev is the parent", [](Forest& f) { return f["ka2"]->FindPrevOfClass(C, false, false); }, "nc2"},
        {"prev into a sibling's subtree", [](Forest& f) { return f["nc2"]->FindPrevOfClass(C, false, true); }, "nc1"},
        {"prev siblings only", [](Forest& f) { return f["nc2"]->FindPrevOfClass(C, false, false); }, "null"},
        {"prev deepest last", [](Forest& f) { return f["mb2"]->FindPrevOfClass(A, false, true); }, "ka2"},
        {"ancestor", [](Forest& f) { return f["ka2"]->FindAncestorOfClass(C); }, "nc2"},
        {"ancestor is proper", [](Forest& f) { return f["nc2"]->FindAncestorOfClass(C); }, "null"},
    };
    Forest f(kTree);
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.label);
        EXPECT_EQ(NameOf(tc.search(f)), tc.found);
    }
}

} // namespace
