#include "objects/Tree.h"
#include "platform/story/CGlyphNote.h"
#include "platform/story/CRoot.h"
#include "platform/story/CStory.h"
#include "text/FrameConnection.h"
#include "text/StoryRoot.h"
#include "TestTextFrame.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A spread with frames in it, their stories in a document's root (in
// points, so that the test frames' columns hold some text).
template <class Root>
struct PageOf {
    Root root;
    Tree spread;

    // A new chain of the frames with some text, the story appended to the root.
    Kernel::CPtr<FrameLayout> Chain(std::initializer_list<TestFrame*> frames)
    {
        Kernel::CPtr<Story::CStory> story = root.GetFactory()->NewStory();
        Kernel::CPtr<FrameLayout> layout = GetTextStoryFactory()->NewFrameLayout();
        root.Append(story.get());
        story->AppendLayout(layout.get());
        std::wstring text;
        for (int i = 0; i < 20; ++i)
            text += L"text that runs on from frame to frame ";
        story->SetText(text);
        for (TestFrame* frame : frames)
            layout->AppendFrame(frame);
        return layout;
    }
};

using ChainPage = PageOf<Story::CRoot>;

} // namespace

TEST(FrameConnectionTest, TakingOutAFrameOfAChainAndPuttingItBackKeepsTheChainOrder)
{
    ChainPage page{{GetTextStoryFactory(), 72}, {}};
    TestFrame first{0, 1, 0}, second{200, 1, 1};
    Kernel::CPtr<FrameLayout> layout = page.Chain({&first, &second});
    Tree* node = new Tree;
    page.spread.AppendChild(node);
    page.root.FullUpdate();

    FrameConnection connection(node, &first);
    EXPECT_EQ(connection.GetFrameIndex(), 0);
    EXPECT_EQ(connection.GetStoryIndex(), -1);  // the story stays with the second frame
    EXPECT_TRUE(connection.IsUnchanged());

    connection.Capture();
    EXPECT_EQ(node->GetParent(), nullptr);
    EXPECT_EQ(layout->GetFrameCount(), 1u);
    EXPECT_EQ(layout->GetFrame(0), &second);
    EXPECT_EQ(page.root.GetStoryCount(), 1u);
    EXPECT_FALSE(connection.IsUnchanged());

    page.root.FullUpdate();
    connection.Restore();
    EXPECT_EQ(node->GetParent(), &page.spread);
    EXPECT_EQ(layout->GetFrame(0), &first);
    EXPECT_EQ(layout->GetColumn(0), &first.Column(0));
    EXPECT_FALSE(layout->IsValid());  // the chain composes again from its first column
    page.root.FullUpdate();
    EXPECT_EQ(first.Column(0).GetStart(), 0u);
    EXPECT_GT(first.Column(0).GetEnd(), 0u);
    EXPECT_EQ(second.Column(0).GetStart(), first.Column(0).GetEnd());
    EXPECT_TRUE(connection.IsUnchanged());
    layout->RemoveFrame(&first);
    layout->RemoveFrame(&second);
}

TEST(FrameConnectionTest, TheOnlyFrameOfAStoryTakesTheStoryWithItAndBringsItBackFirst)
{
    ChainPage page{{GetTextStoryFactory(), 72}, {}};
    TestFrame other{0, 1}, only{200, 1};
    Kernel::CPtr<FrameLayout> otherLayout = page.Chain({&other});
    Story::CStory* story;
    Story::CLayout* layoutSeen;
    {
        Kernel::CPtr<FrameLayout> layout = page.Chain({&only});
        story = layout->GetStory();
        layoutSeen = layout.get();
    }  // from here only the story holds the layout, and only the root the story
    Tree* node = new Tree;
    page.spread.AppendChild(node);

    FrameConnection connection(node, &only);
    EXPECT_EQ(connection.GetStoryIndex(), 1);
    connection.Capture();
    EXPECT_EQ(page.root.GetStoryCount(), 1u);
    EXPECT_EQ(story->GetRoot(), nullptr);
    EXPECT_EQ(story->GetLayoutCount(), 0u);

    connection.Restore();
    ASSERT_EQ(page.root.GetStoryCount(), 2u);
    EXPECT_EQ(page.root.GetStory(0), story);  // at the head, not at its old index
    EXPECT_EQ(story->GetFirstLayout(), layoutSeen);
    EXPECT_EQ(only.GetFrameLayout(), layoutSeen);
    EXPECT_FALSE(connection.IsUnchanged());  // its recorded index no longer holds

    // Deleting while out gives the story up and destroys the frame's object.
    FrameConnection again(node, &only);
    again.Capture();
    again.DeleteObject();
    EXPECT_EQ(page.root.GetStoryCount(), 1u);
    EXPECT_EQ(page.spread.GetFirstChild(), nullptr);
    otherLayout->RemoveFrame(&other);
}

TEST(StoryRootTest, PurgeTakesOutOrphanedObjectsAndStoriesOnePerPass)
{
    PageOf<StoryRoot> page{{nullptr, nullptr}, {}};
    TestFrame onSpread{0, 1}, orphan{200, 1}, anchored{400, 1};
    onSpread.spread = &page.spread;
    anchored.anchored = true;
    Kernel::CPtr<FrameLayout> kept = page.Chain({&onSpread});
    Kernel::CPtr<FrameLayout> lost = page.Chain({&orphan});
    const Kernel::CPtr<Story::CStory> lostStory(lost->GetStory());
    Kernel::CPtr<FrameLayout> inText = page.Chain({&anchored});
    // A story whose layout lost its columns, and a note whose reference stands in text.
    Kernel::CPtr<FrameLayout> empty = page.Chain({});
    Story::CStory* emptyStory = empty->GetStory();
    Kernel::CPtr<Story::CStory> body = page.root.GetFactory()->NewStory();
    page.root.Append(body.get());
    Kernel::CPtr<Story::CGlyphNote> note(new Story::CGlyphNote(0, body.get()));
    kept->GetStory()->InsertPlaceHolder(0, note.get());

    int passes = 0;
    while (!page.root.PurgeOrphanStories() && passes < 10)
        ++passes;
    EXPECT_EQ(passes, 3);  // the empty story, then the orphan object, then its story
    EXPECT_EQ(page.root.IndexOf(emptyStory), -1);
    EXPECT_EQ(orphan.log.back(), "taken out");
    EXPECT_EQ(page.root.IndexOf(lostStory.get()), -1);
    EXPECT_GE(page.root.IndexOf(kept->GetStory()), 0);
    EXPECT_GE(page.root.IndexOf(inText->GetStory()), 0);
    EXPECT_GE(page.root.IndexOf(body.get()), 0);
    EXPECT_TRUE(anchored.log.empty() || anchored.log.back() != "taken out");

    // Once its reference is deleted, the note's body goes too.
    kept->GetStory()->DeleteText(0, 1);
    EXPECT_FALSE(page.root.PurgeOrphanStories());
    EXPECT_EQ(page.root.IndexOf(body.get()), -1);
    EXPECT_TRUE(page.root.PurgeOrphanStories());
    kept->RemoveFrame(&onSpread);
    inText->RemoveFrame(&anchored);
}
