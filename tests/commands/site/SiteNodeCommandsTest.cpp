// Navigation settings, titles and link targets of site-tree nodes: each
// group exchanged with the node on do, undo and redo, with the hints the
// views see.
#include "../CommandTestDoc.h"

#include "attributes/Hyperlink.h"
#include "commands/site/ModifyOffsiteLinkCmd.h"
#include "commands/site/WebTreeCmd.h"
#include "document/sitetree/WebTreeExternalLink.h"

#include <gtest/gtest.h>

#include <functional>

using vt::test::CmdDoc;

namespace {

struct State {
    bool inNavigation, before, after;
    std::wstring description, title, url;
    bool operator==(const State&) const = default;
};

State Read(const WebTreeExternalLink& node)
{
    return {node.IsInNavigation(), node.GetSeparatorBefore(), node.GetSeparatorAfter(), node.GetNavDescription(),
            node.GetTitle(), node.GetHyperlink() ? node.GetHyperlink()->GetURL() : L""};
}

} // namespace

TEST(SiteNodeCommands, EachGroupExchangedAndHintedAsItShould)
{
    const struct {
        const char* name;
        std::function<void(ModifyOffsiteLinkCmd&)> set;
        State after;
        int hints; // 57 per run
    } rows[] = {
        {"separators alone", [](ModifyOffsiteLinkCmd& c) { c.SetSeparators(true, true); },
         {true, true, true, L"", L"Old", L"https://old.example/"}, 1},
        {"navigation and description",
         [](ModifyOffsiteLinkCmd& c) {
             c.SetInNavigation(false);
             c.SetNavDescription(L"Elsewhere");
         },
         {false, false, false, L"Elsewhere", L"Old", L"https://old.example/"}, 2},
        {"title and link",
         [](ModifyOffsiteLinkCmd& c) {
             c.SetTitle(L"New");
             auto link = std::make_unique<Hyperlink>();
             link->SetURL(L"https://new.example/");
             c.SetLink(std::move(link));
         },
         {true, false, false, L"", L"New", L"https://new.example/"}, 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        CmdDoc d(1);
        WebTreeExternalLink node(&d.doc);
        node.SetTitle(L"Old");
        auto old = std::make_unique<Hyperlink>();
        old->SetURL(L"https://old.example/");
        node.SetHyperlink(std::move(old));
        const State before = Read(node);
        auto* command = new ModifyOffsiteLinkCmd(&d.doc, &node);
        EXPECT_FALSE(command->HasChanges());
        row.set(*command);
        EXPECT_TRUE(command->HasChanges());
        d.log.Take();
        d.Run(Kernel::CPtr<DocumentCmd>(command));
        EXPECT_EQ(Read(node), row.after);
        EXPECT_EQ(d.log.Take().size() - 2, 0u + row.hints) << "between the transaction's own two";
        for (int round = 0; round < 2; ++round) {
            ASSERT_TRUE(d.Stack().Undo());
            EXPECT_EQ(Read(node), before);
            EXPECT_EQ(d.log.Count(57), row.hints);
            d.log.Take();
            ASSERT_TRUE(d.Stack().Redo());
            EXPECT_EQ(Read(node), row.after);
            d.log.Take();
        }
    }
}

TEST(SiteNodeCommands, PlainNodeSendsAHintOnlyForTheNavigationSwitch)
{
    CmdDoc d(1);
    WebTreeExternalLink node(&d.doc);
    for (bool navigation : {false, true}) {
        auto* command = new WebTreeCmd(&d.doc, &node);
        EXPECT_FALSE(command->HasChanges());
        command->SetNavDescription(L"About us");
        if (navigation)
            command->SetInNavigation(false);
        d.log.Take();
        d.Run(Kernel::CPtr<DocumentCmd>(command));
        EXPECT_EQ(d.log.Count(57), navigation ? 1 : 0);
        EXPECT_EQ(node.GetNavDescription(), L"About us");
        ASSERT_TRUE(d.Stack().Undo());
        EXPECT_EQ(node.GetNavDescription(), L"");
        EXPECT_TRUE(node.IsInNavigation());
        EXPECT_EQ(d.log.Count(57), navigation ? 2 : 0);
    }
}
