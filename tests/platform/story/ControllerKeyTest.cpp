#include "ComposeSupport.h"

#include "platform/story/CControllerKey.h"
#include "platform/story/CSelecter.h"
#include "platform/story/CVHitTest.h"

using namespace Story;
using namespace story_test;
using Key = CControllerKey::Key;

TEST(Selecters, WordsAndParagraphs)
{
    Kernel::CPtr<CStory> story(new CStory);
    story->SetText(L"one two, three\nfour five");
    struct Case {
        size_t (*move)(const CStory&, size_t);
        size_t from;
        size_t to;
    };
    const Case cases[] = {
        {CSelecter::WordLeft, 9, 7},   {CSelecter::WordLeft, 4, 0},    {CSelecter::WordLeft, 0, 0},
        {CSelecter::WordLeft, 15, 9},  {CSelecter::WordRight, 0, 4},   {CSelecter::WordRight, 4, 7},
        {CSelecter::WordRight, 9, 15}, {CSelecter::WordRight, 20, 24}, {CSelecter::PreviousParagraphStart, 17, 15},
        {CSelecter::PreviousParagraphStart, 15, 0}, {CSelecter::NextParagraphStart, 3, 15},
        {CSelecter::NextParagraphStart, 17, 24},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.move(*story, c.from), c.to) << c.from;
    EXPECT_EQ(CSelecter::WordAt(*story, 10).from, 9u);
    EXPECT_EQ(CSelecter::WordAt(*story, 10).to, 14u);
}

TEST(ControllerKey, TypingDeletingAndMovingTheCaret)
{
    Flow flow(L"The quick brown fox jumps over the lazy dog and keeps running far away.", {CRect(0, 0, 120, 200)});
    flow.Compose();
    CControllerKey keys(*flow.layout);
    Kernel::CPtr<CSelection> selection(new CSelection(flow.story.get()));
    auto run = [&](Kernel::CPtr<CCmd> cmd) {
        ASSERT_TRUE(cmd);
        ASSERT_TRUE(cmd->Do());
        flow.Compose();
    };

    selection->SetCaret(4);
    run(keys.OnChar(*selection, L'X'));
    EXPECT_EQ(flow.story->GetText().substr(0, 6), L"The Xq");
    EXPECT_EQ(keys.OnChar(*selection, L'\x01'), nullptr);
    run(keys.OnKey(*selection, Key::Backspace, false, false));
    EXPECT_EQ(flow.story->GetText().substr(0, 6), L"The qu");
    run(keys.OnKey(*selection, Key::Delete, false, true));  // the word after the caret
    EXPECT_EQ(flow.story->GetText().substr(0, 9), L"The brown");
    EXPECT_EQ(keys.OnKey(*selection, Key::Backspace, false, false)->GetDescription(), L"Delete");

    // Shift extends, typing replaces the selected range.
    keys.OnKey(*selection, Key::Right, true, true);
    EXPECT_EQ(selection->GetRanges().back().from, 4u);
    EXPECT_EQ(selection->GetRanges().back().to, 10u);
    run(keys.OnChar(*selection, L'Y'));
    EXPECT_EQ(flow.story->GetText().substr(0, 8), L"The Yfox");
    run(keys.OnKey(*selection, Key::Enter, false, false));
    EXPECT_EQ(flow.story->GetParagraphs().size(), 2u);

    // Home and End keep to the line; Up and Down keep the caret's x.
    const auto& lines = flow.Lines();
    ASSERT_GE(lines.size(), 3u);
    selection->SetCaret(lines[1].start + 3);
    keys.OnKey(*selection, Key::Home, false, false);
    EXPECT_EQ(selection->GetCaret(), lines[1].start);
    keys.OnKey(*selection, Key::End, false, false);
    EXPECT_LT(selection->GetCaret(), lines[1].end);
    EXPECT_GE(selection->GetCaret(), lines[1].end - 1);
    selection->SetCaret(lines[1].start + 3);
    const double x = CVHitTest::Locate(*flow.layout, selection->GetCaret()).x;
    keys.OnKey(*selection, Key::Down, false, false);
    const CLayPos below = CVHitTest::Locate(*flow.layout, selection->GetCaret());
    EXPECT_EQ(below.line, 2u);
    EXPECT_NEAR(below.x, x, 8);
    keys.OnKey(*selection, Key::Up, false, false);
    EXPECT_EQ(selection->GetCaret(), lines[1].start + 3);
    keys.OnKey(*selection, Key::End, false, true);
    EXPECT_EQ(selection->GetCaret(), flow.story->GetLength());
    EXPECT_EQ(keys.OnKey(*selection, Key::Delete, false, false), nullptr);
}
