// Where linked text lies in frames, as the export and the link lists read it.
#include "TextObjectTestSupport.h"
#include "objects/text/Frame.h"
#include "platform/story/AttNumbers.h"
#include "platform/story/CFactory.h"
#include "platform/story/CGlyphAttsDelta.h"
#include "platform/story/CGlyphNote.h"
#include "platform/story/CNoteAtts.h"
#include "platform/story/CRoot.h"
#include "platform/story/CHyperLinkAtt.h"
#include "platform/story/CStory.h"
#include "objects/text/HyperLinkVisitor.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {

void Link(Frame& frame, size_t from, size_t to, const wchar_t* address)
{
    Story::CGlyphAttsDelta change;
    change.AddAtt(Story::GlyphAttNo::kHyperlink, new Story::CHyperLinkAtt(Story::CHyperLinkAtt::kURL, address));
    ASSERT_TRUE(frame.GetStory(0)->ApplyDelta(from, to, change));
}

TEST(HyperLinkVisitor, EachLinkIsARecordWithTheLinesItCovers)
{
    RegisterTextObjectTestClasses();
    TestStoryRoot root;
    // "the site" and "more" link to two places; "next" to the same place as "the site".
    auto frame = MakeFrame(CRect(0, 0, 400000, 100000), L"Go to the site now, more or next");
    Link(*frame, 6, 14, L"https://a.example/");
    Link(*frame, 20, 24, L"https://b.example/");
    Link(*frame, 28, 32, L"https://a.example/");

    HyperLinkVisitor visitor(2, false, true);
    visitor.VisitOne(frame.get());
    ASSERT_EQ(visitor.records.size(), 3u);
    const HyperLinkVisitor::Record& first = visitor.records[0];
    EXPECT_EQ(first.start, 6u);
    EXPECT_EQ(first.end, 14u);
    EXPECT_EQ(first.link->GetAddress(), L"https://a.example/");
    EXPECT_EQ(first.object, frame.get());
    ASSERT_EQ(first.area.size(), 1u);
    EXPECT_LT(first.area[0].left, first.area[0].right);
    EXPECT_LT(first.area[0].top, first.area[0].bottom);
    EXPECT_LT(first.area[0].right, visitor.records[1].area.at(0).left) << "in reading order along the line";
    EXPECT_EQ(visitor.records[1].start, 20u);
    EXPECT_EQ(visitor.records[2].start, 28u) << "the same link again, not next to the first: a record of its own";
}

TEST(HyperLinkVisitor, ALinkOverTwoLinesIsOneRecordUnlessRunsAreAsked)
{
    RegisterTextObjectTestClasses();
    TestStoryRoot root;
    // Narrow enough that the linked words break over two lines.
    auto frame = MakeFrame(CRect(0, 0, 60000, 200000), L"aaa linked words here bbb");
    Link(*frame, 4, 21, L"https://a.example/");

    HyperLinkVisitor joined(1, false, true);
    joined.VisitOne(frame.get());
    ASSERT_EQ(joined.records.size(), 1u);
    EXPECT_EQ(joined.records[0].start, 4u);
    EXPECT_EQ(joined.records[0].end, 21u);
    ASSERT_GE(joined.records[0].area.size(), 2u);
    EXPECT_LT(joined.records[0].area[0].bottom, joined.records[0].area[1].bottom) << "one rectangle a line";

    HyperLinkVisitor perRun(0, false, false);
    perRun.VisitOne(frame.get());
    EXPECT_EQ(perRun.records.size(), joined.records[0].area.size());
    EXPECT_TRUE(perRun.records[0].area.empty()) << "no areas unless asked";
}

} // namespace

// A link in a footnote placed in the frame is a record of the note's body,
// with its area where the note stands at the foot of the column.
TEST(HyperLinkVisitor, LinksInNotesPlacedInTheFrameAreRecordsOfTheirBody)
{
    RegisterTextObjectTestClasses();
    TestStoryRoot root;
    auto frame = MakeFrame(CRect(0, 0, 400000, 200000), L"Text with a note");
    Story::CStory& story = *frame->GetStory(0);
    ASSERT_NE(story.GetRoot(), nullptr);
    Kernel::CPtr<Story::CStory> body = story.GetRoot()->GetFactory()->NewStory();
    story.GetRoot()->Append(body.get());
    body->SetText(L"See the source");
    Story::CGlyphAttsDelta change;
    change.AddAtt(Story::GlyphAttNo::kHyperlink, new Story::CHyperLinkAtt(Story::CHyperLinkAtt::kURL, L"https://c.example/"));
    ASSERT_TRUE(body->ApplyDelta(8, 14, change));
    ASSERT_TRUE(story.InsertPlaceHolder(16, new Story::CGlyphNote(Story::CNoteAtts::kFootnote, body.get())));
    Story::CGlyphAttsDelta first;
    first.AddAtt(Story::GlyphAttNo::kHyperlink, new Story::CHyperLinkAtt(Story::CHyperLinkAtt::kURL, L"https://a.example/"));
    ASSERT_TRUE(story.ApplyDelta(0, 4, first));

    HyperLinkVisitor visitor(2, false, true);
    visitor.VisitOne(frame.get());
    ASSERT_EQ(visitor.records.size(), 2u);
    const HyperLinkVisitor::Record& inNote = visitor.records[1];
    EXPECT_EQ(inNote.story, body.get());
    EXPECT_EQ(inNote.start, 8u);
    EXPECT_EQ(inNote.end, 14u);
    EXPECT_EQ(inNote.object, frame.get());
    ASSERT_EQ(inNote.area.size(), 1u);
    EXPECT_GT(inNote.area[0].top, visitor.records[0].area.at(0).bottom) << "at the foot of the column";
}

// Text that fits no frame: its links are listed only when overset is asked,
// marked so and named by the chain's last column.
TEST(HyperLinkVisitor, LinksInTextThatFitsNoFrameAreFoundOnlyWithOversetIncluded)
{
    RegisterTextObjectTestClasses();
    TestStoryRoot root;
    const std::wstring text = L"Start here. " + Filler(200) + L" the end link";
    auto frame = MakeFrame(CRect(0, 0, 200000, 30000), text);
    for (const auto& [from, to, address] : {std::tuple{size_t(0), size_t(5), L"https://a.example/"},
                                             std::tuple{text.size() - 4, text.size(), L"https://z.example/"}}) {
        Story::CGlyphAttsDelta change;
        change.AddAtt(Story::GlyphAttNo::kHyperlink, new Story::CHyperLinkAtt(Story::CHyperLinkAtt::kURL, address));
        ASSERT_TRUE(frame->GetStory(0)->ApplyDelta(from, to, change));
    }
    frame->ComposeText();
    ASSERT_TRUE(frame->GetTextLayout(0)->IsOverflowing());

    HyperLinkVisitor fitted(1, false, false);
    fitted.VisitOne(frame.get());
    ASSERT_EQ(fitted.records.size(), 1u);
    EXPECT_FALSE(fitted.records[0].overset);

    HyperLinkVisitor all(1, true, true);
    all.VisitOne(frame.get());
    ASSERT_EQ(all.records.size(), 2u);
    const HyperLinkVisitor::Record& late = all.records[1];
    EXPECT_TRUE(late.overset);
    EXPECT_EQ(late.link->GetAddress(), L"https://z.example/");
    EXPECT_EQ(late.start, text.size() - 4);
    EXPECT_EQ(late.end, text.size());
    EXPECT_EQ(late.column, frame->GetLastColumn());
    ASSERT_EQ(late.area.size(), 1u);
    EXPECT_GT(late.area[0].top, 30000) << "below the frame, where the text would run on";
    EXPECT_EQ(all.records[0].cell, -1);
}
