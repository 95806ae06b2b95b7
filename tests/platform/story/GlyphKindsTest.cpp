#include "ComposeSupport.h"

#include "platform/story/CEventRouter.h"
#include "platform/story/CGlyphIndex.h"
#include "platform/story/CGlyphNote.h"

using namespace Story;
using namespace story_test;

TEST(EventRouter, TellsItsHandlersOfComposedColumnsAndRemovedStories)
{
    Flow flow(L"one paragraph", {CRect(0, 0, 200, 1000), CRect(300, 0, 500, 1000)});
    std::vector<std::pair<int, const void*>> heard;
    CEventRouter& router = flow.root.GetEventRouter();
    const uint64_t id = router.Connect([&](const CEventRouter::Args& args) {
        heard.emplace_back(args.event, args.event == CEventRouter::kColumnChanged ? (const void*)args.column
                                                                                  : (const void*)args.story);
        if (args.event == CEventRouter::kColumnChanged) {
            EXPECT_EQ(args.dirty.left, args.column->GetArea().left);
        }
    });
    flow.Compose();
    EXPECT_EQ(heard, (std::vector<std::pair<int, const void*>>{{CEventRouter::kColumnChanged, &flow.Column(0)},
                                                                {CEventRouter::kColumnChanged, &flow.Column(1)}}));
    heard.clear();
    flow.root.Remove(flow.story.get());
    EXPECT_EQ(heard, (std::vector<std::pair<int, const void*>>{{CEventRouter::kStoryDeleted, flow.story.get()}}));

    // A handler may take itself (and others) off while it is called.
    int second = 0;
    uint64_t secondId = 0;
    router.Connect([&](const CEventRouter::Args&) {
        router.Disconnect(secondId);
        router.Disconnect(id);
    });
    secondId = router.Connect([&](const CEventRouter::Args&) { ++second; });
    heard.clear();
    flow.root.Append(flow.story.get());
    flow.root.Remove(flow.story.get());
    EXPECT_EQ(heard.size(), 1u);  // the first handler was called before it went
    EXPECT_EQ(second, 0);
    EXPECT_EQ(router.GetHandlerCount(), 1u);
    EXPECT_FALSE(router.Disconnect(id));
    EXPECT_EQ(router.Connect(nullptr), 0u);

    // A router the host gives takes over from the root's own.
    CEventRouter host;
    int hostHeard = 0;
    host.Connect([&](const CEventRouter::Args&) { ++hostHeard; });
    flow.root.SetEventRouter(&host);
    flow.root.Append(flow.story.get());
    flow.root.Remove(flow.story.get());
    EXPECT_EQ(hostHeard, 1);
}

TEST(GlyphKinds, NotesShowTheirMarkAndOwnTheirBody)
{
    Kernel::CPtr<CStory> body(new CStory);
    body->SetText(L"The note's text.");
    Kernel::CPtr<CGlyphNote> note(new CGlyphNote(1, body.get()));
    EXPECT_EQ(body->GetNoteGlyph(), note.get());
    EXPECT_TRUE(body->IsNote());
    EXPECT_EQ(note->GetNoteType(), 1);
    EXPECT_EQ(note->GetExpandText(), L"1");
    note->SetNumber(14);
    note->SetNumberStyle(NumberFormat::kLowerRoman);
    EXPECT_EQ(note->Expand(), L"xiv");
    note->SetCustomMark(L"*");
    EXPECT_EQ(note->Expand(), L"*");
    note.reset();
    EXPECT_FALSE(body->IsNote());  // the body outlives its note without pointing at it

    Kernel::CPtr<CGlyphNote> fresh(new CGlyphNote(0, nullptr));
    ASSERT_NE(fresh->GetBody(), nullptr);
    EXPECT_EQ(fresh->GetBody()->GetNoteGlyph(), fresh.get());
}

TEST(GlyphKinds, IndexMarksTakeRoomOnlyWhereTheLayoutShowsThem)
{
    Flow flow(L"see here");
    Kernel::CPtr<CGlyphIndex> mark(new CGlyphIndex(L"Saint Kilda", L"birds"));
    ASSERT_TRUE(flow.story->InsertPlaceHolder(4, mark.get()));
    flow.Compose();
    const double hidden = flow.Lines()[0].charRight[4] - flow.Lines()[0].charLeft[4];
    EXPECT_EQ(hidden, 0);
    EXPECT_EQ(mark->Expand(), L"");  // outside composition no layout asks

    flow.layout->Set(CLayout::kShowIndex, true);
    flow.layout->Invalidate();
    flow.Compose();
    EXPECT_GT(flow.Lines()[0].charRight[4] - flow.Lines()[0].charLeft[4], 0);

    EXPECT_EQ(mark->GetSortKey(), L"Saint Kilda");
    mark->SetSortKeys(L"St Kilda", L"", true);
    EXPECT_EQ(mark->GetSortKey(), L"St Kilda");
    EXPECT_EQ(mark->GetSubSortKey(), L"birds");  // no sub key: the sub-entry itself
    mark->SetSortKeys(L"St Kilda", L"", false);
    EXPECT_EQ(mark->GetSortKey(), L"Saint Kilda");
    EXPECT_TRUE(mark->HasRef());
}
