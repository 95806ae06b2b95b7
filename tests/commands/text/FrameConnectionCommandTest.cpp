// A frame connected after another frame, or taken out of its chain: the
// chains, the story root and the saved document before, after, undone and
// redone twice.
#include "../SameSaved.h"

#include "commands/CmdHints.h"

#include "commands/text/FrameConnectionCmd.h"
#include "objects/text/Frame.h"
#include "objects/text/RegisterTextObjectClasses.h"
#include "objects/text/StoryRootScope.h"
#include "platform/story/CRoot.h"
#include "text/FrameLayout.h"
#include "text/RegisterTextClasses.h"
#include "text/TextStoryFactory.h"

#include <gtest/gtest.h>

using vt::test::CmdDoc;

namespace {

struct LinkScene {
    LinkScene()
    {
        RegisterTextClasses();
        RegisterTextObjectClasses();
        d.doc.SetStoryRoot(root.get());
        a = d.AddFrame(0, CRect(10000, 10000, 90000, 30000), L"the first story runs on");
        b = d.AddFrame(0, CRect(10000, 40000, 90000, 60000), L"a story of its own");
        c = d.AddFrame(0, CRect(10000, 70000, 90000, 90000), L"the second story");
        d.AddFrame(0, CRect(10000, 100000, 90000, 120000), L"a last story after them");
        // c continues a's story; its own text goes.
        a->LinkTo(c);
        root->Remove(root->GetStory(2));
        d.log.Take();
    }
    std::unique_ptr<Story::CRoot> root{std::make_unique<Story::CRoot>(GetTextStoryFactory(), 72000)};
    StoryRootScope scope{root.get()};
    CmdDoc d{1};
    Frame* a = nullptr;
    Frame* b = nullptr;
    Frame* c = nullptr;
};

} // namespace

TEST(FrameConnectionCommand, ConnectingAndDisconnectingAreUndoneToTheSameChainsAndStories)
{
    struct Case {
        const char* name;
        bool connect;
        Frame* LinkScene::*frame;
        Frame* LinkScene::*anchor;
        std::vector<int> chainOfA; // chain index of a, b and c after the run
        size_t stories;
    } const cases[] = {
        {"b connected after a, before c", true, &LinkScene::b, &LinkScene::a, {0, 1, 2}, 2},
        {"c disconnected", false, &LinkScene::c, &LinkScene::c, {0, 0, 0}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LinkScene s;
        ASSERT_EQ(s.root->GetStoryCount(), 3u);
        Story::CStory* own = s.b->GetFrameLayout()->GetStory();
        const std::string before = s.d.Saved();
        Selection selection = s.d.Select({s.*c.anchor});
        auto* command = new FrameConnectionCmd(s.*c.frame, c.connect);
        EXPECT_EQ(command->GetDescription(0), c.connect ? L"Connect Frame" : L"Disconnect Frame");
        s.d.Run(Kernel::CPtr<SelectionCmd>(command), selection);
        auto done = [&] {
            EXPECT_EQ((std::vector<int>{s.a->GetChainIndex(), s.b->GetChainIndex(), s.c->GetChainIndex()}), c.chainOfA);
            EXPECT_EQ(s.root->GetStoryCount(), c.stories);
            if (c.connect)
                EXPECT_EQ(s.b->GetFrameLayout(), s.a->GetFrameLayout());
            else
                EXPECT_NE(s.c->GetFrameLayout(), s.a->GetFrameLayout());
        };
        done();
        std::vector<int> hints = s.d.log.Take();
        std::erase_if(hints, [](int h) { return h != CmdHint::kHideFeedback && h != CmdHint::kShowFeedback; });
        EXPECT_EQ(hints, (std::vector<int>{CmdHint::kHideFeedback, CmdHint::kShowFeedback}));
        vt::test::UndoRedoTwice(s.d, before, s.d.Saved(), done, [&] {
            EXPECT_EQ(s.c->GetFrameLayout(), s.a->GetFrameLayout());
            EXPECT_EQ(s.c->GetChainIndex(), 1);
            EXPECT_EQ(s.b->GetFrameLayout()->GetStory(), own);
            EXPECT_EQ(s.root->GetStory(1), own) << "the story is back at its own place";
        });
    }
}

TEST(FrameConnectionCommand, AFrameAlreadyInTheAnchorsChainOrNoFrameSelectedChangesNothing)
{
    LinkScene s;
    const std::string before = s.d.Saved();
    Selection anchor = s.d.Select({s.a});
    s.d.Run(Kernel::CPtr<SelectionCmd>(new FrameConnectionCmd(s.c, true)), anchor);
    Selection two = s.d.Select({s.a, s.b});
    s.d.Run(Kernel::CPtr<SelectionCmd>(new FrameConnectionCmd(s.b, false)), two);
    EXPECT_TRUE(vt::test::SameSaved(s.d.Saved(), before));
}
