// One entry of a navigation link tree takes a new link or none; undo and
// redo swap back the entry's own link, its children untouched.
#include "../CommandTestDoc.h"

#include "commands/objects/HyperlinkTreeCmd.h"
#include "web/objects/navtree/HyperlinkTree.h"

#include <gtest/gtest.h>

using vt::test::CmdDoc;

TEST(HyperlinkTreeCommand, AnEntryTakesTheLinkOrNoneAndUndoGivesItsOwnBack)
{
    for (bool clear : {false, true}) {
        SCOPED_TRACE(clear ? "cleared" : "new address");
        CmdDoc d(1);
        HyperlinkTree node;
        Hyperlink own;
        own.SetURL(L"https://example.org/old");
        node.SetLink(&own);
        node.SetNavDescription(L"kept");
        std::unique_ptr<Hyperlink> given;
        if (!clear) {
            given = std::make_unique<Hyperlink>();
            given->SetURL(L"https://example.org/new");
        }
        auto* command = new HyperlinkTreeCmd(&node, std::move(given));
        EXPECT_EQ(command->GetDescription(0), L"Insert Hyperlink");
        Selection none(&d.doc);
        d.Run(Kernel::CPtr<SelectionCmd>(command), none);
        for (int round = 0; round < 2; ++round) {
            EXPECT_EQ(node.GetType(), clear ? Hyperlink::kNone : Hyperlink::kURL);
            if (!clear) {
                EXPECT_EQ(node.GetURL(), L"https://example.org/new");
            }
            ASSERT_TRUE(d.Stack().Undo());
            EXPECT_EQ(node.GetType(), Hyperlink::kURL);
            EXPECT_EQ(node.GetURL(), L"https://example.org/old");
            EXPECT_EQ(node.GetNavDescription(), L"kept");
            ASSERT_TRUE(d.Stack().Redo());
        }
    }
}
