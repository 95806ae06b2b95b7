#include "cmdtargets/WebTreeWalk.h"
#include "document/sitetree/WebTree.h"

#include <gtest/gtest.h>

#include <memory>

TEST(WebTreeWalk, DocumentOrderBothWays)
{
    // root: a (a1, a2 (a2x)), b
    auto root = std::make_unique<WebTree>();
    auto* a = new WebTree;
    auto* a1 = new WebTree;
    auto* a2 = new WebTree;
    auto* a2x = new WebTree;
    auto* b = new WebTree;
    root->AppendChild(a);
    a->AppendChild(a1);
    a->AppendChild(a2);
    a2->AppendChild(a2x);
    root->AppendChild(b);
    const std::vector<WebTree*> order = {root.get(), a, a1, a2, a2x, b};
    for (size_t i = 0; i < order.size(); ++i) {
        EXPECT_EQ(GetNextWebTreeNode(order[i]), i + 1 < order.size() ? order[i + 1] : nullptr) << i;
        EXPECT_EQ(GetPreviousWebTreeNode(order[i]), i > 0 ? order[i - 1] : nullptr) << i;
    }
    EXPECT_EQ(GetNextWebTreeNode(nullptr), nullptr);
}
