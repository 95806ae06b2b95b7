// Text frame settings as commands: the document compared whole before, after
// the first run, after undo and after redo, with the hints the views see.
#include "../SameSaved.h"

#include "commands/objects/EditObjectCmd.h"
#include "commands/text/FrameCmd.h"
#include "commands/text/FrameMarginsCmd.h"
#include "objects/text/Frame.h"
#include "objects/text/RegisterTextObjectClasses.h"
#include "objects/text/StoryRootScope.h"
#include "platform/story/CColumn.h"
#include "platform/story/CRoot.h"
#include "text/FrameLayout.h"
#include "text/RegisterTextClasses.h"
#include "text/TextStoryFactory.h"

#include <gtest/gtest.h>

#include <functional>

using vt::test::CmdDoc;

namespace {

struct Scene {
    Scene()
    {
        RegisterTextClasses();
        RegisterTextObjectClasses();
        d.doc.SetStoryRoot(root.get());
        frame = new Frame();
        frame->InitialiseInRect(CRect(10000, 10000, 130000, 90000));
        d.PageSpread(0)->GetTopLayer()->AppendChild(frame);
        frame->SetColumnCount(3);
        frame->SetColumnGap(3000);
        frame->GetOrCreateLayout();
        frame->SetText(L"sites and pages without writing markup flow through linked frames and columns alike");
        d.log.Take();
    }
    std::unique_ptr<Story::CRoot> root{std::make_unique<Story::CRoot>(GetTextStoryFactory(), 72000)};
    StoryRootScope scope{root.get()};
    CmdDoc d{1};
    Frame* frame = nullptr;
};

struct Row {
    const char* name;
    std::function<SelectionCmd*(Scene&)> make;
    std::function<void(Scene&)> checkDone;
    std::vector<int> hints; // of the first run, on undo and on redo alike
};

void RunRow(const Row& row)
{
    SCOPED_TRACE(row.name);
    Scene s;
    const std::string before = s.d.Saved();
    Selection selection = s.d.Select({s.frame});
    s.d.Run(Kernel::CPtr<SelectionCmd>(row.make(s)), selection);
    const std::vector<int> done = s.d.log.Take();
    const std::string after = s.d.Saved();
    EXPECT_NE(after, before);
    row.checkDone(s);
    const auto inner = [](std::vector<int> hints) {
        std::erase_if(hints, [](int h) { return h != 6 && h != 7; });
        return hints;
    };
    EXPECT_EQ(inner(done), row.hints);
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(s.d.Stack().Undo());
        EXPECT_TRUE(vt::test::SameSaved(s.d.Saved(), before)) << "undo, round " << round;
        EXPECT_EQ(inner(s.d.log.Take()), row.hints);
        ASSERT_TRUE(s.d.Stack().Redo());
        EXPECT_TRUE(vt::test::SameSaved(s.d.Saved(), after)) << "redo, round " << round;
        EXPECT_EQ(inner(s.d.log.Take()), row.hints);
        row.checkDone(s);
    }
}

} // namespace

TEST(FrameCommands, EachSettingDoneUndoneAndRedone)
{
    const Row rows[] = {
        {"overflow",
         [](Scene&) {
             auto* c = new FrameCmd();
             c->SetOverflow(Frame::kOverflowAuto);
             return c;
         },
         [](Scene& s) { EXPECT_EQ(s.frame->GetOverflowOption(), Frame::kOverflowAuto); },
         {}},
        {"right to left",
         [](Scene&) { return new FrameCmd(FrameLayout::kRightToLeft); },
         [](Scene& s) {
             EXPECT_EQ(s.frame->GetFrameLayout()->GetDirection(), FrameLayout::kRightToLeft);
             EXPECT_GT(s.frame->GetColumnRects().front().left, s.frame->GetColumnRects().back().left)
                 << "the first column stands at the right";
         },
         {6, 7}},
        {"middle column keeps both margins",
         [](Scene& s) {
             CRect r = s.frame->GetColumnRects()[1];
             r.DeflateRect(1000, 0);
             return new FrameMarginsCmd(1, r);
         },
         [](Scene& s) {
             EXPECT_EQ(s.frame->GetLeftMargin(), 0);
             EXPECT_EQ(s.frame->GetRightMargin(), 0);
         },
         {6, 7}},
        {"first column moves the left margin",
         [](Scene& s) {
             CRect r = s.frame->GetColumnRects()[0];
             r.left += 2500;
             return new FrameMarginsCmd(0, r);
         },
         [](Scene& s) {
             EXPECT_EQ(s.frame->GetLeftMargin(), 2500);
             EXPECT_EQ(s.frame->GetRightMargin(), 0);
         },
         {6, 7}},
        {"three columns to one, text no longer wraps",
         [](Scene&) { return new FrameMarginsCmd(1, 3000, false); },
         [](Scene& s) {
             EXPECT_EQ(s.frame->GetColumnCount(), 1);
             EXPECT_FALSE(s.frame->GetTextWrap());
         },
         {6, 7}}, // the text-wrap hint stops at the document
        {"vertical alignment",
         [](Scene&) { return new FrameMarginsCmd(2); },
         [](Scene& s) { EXPECT_EQ(s.frame->GetVAlignType(), 2); },
         {6, 7}},
        {"inset",
         [](Scene&) { return new FrameMarginsCmd(500, 600, 700, 800); },
         [](Scene& s) { EXPECT_EQ(s.frame->GetPadding(), CRect(500, 600, 700, 800)); },
         {6, 7}},
    };
    for (const Row& row : rows)
        RunRow(row);
}

TEST(FrameCommands, TheDirectionAFlowHasAlreadyChangesNothing)
{
    Scene s;
    const std::string before = s.d.Saved();
    Selection selection = s.d.Select({s.frame});
    s.d.Run(Kernel::CPtr<SelectionCmd>(new FrameCmd(FrameLayout::kLeftToRight)), selection);
    const std::vector<int> hints = s.d.log.Take();
    EXPECT_EQ(std::count(hints.begin(), hints.end(), 6), 0);
    EXPECT_TRUE(vt::test::SameSaved(s.d.Saved(), before));
}

TEST(FrameCommands, RightToLeftFirstColumnMovesTheRightMargin)
{
    Scene s;
    s.frame->GetFrameLayout()->SetDirection(FrameLayout::kRightToLeft);
    s.frame->LayoutColumns();
    CRect r = s.frame->GetColumnRects()[0];
    r.right -= 4000;
    Selection selection = s.d.Select({s.frame});
    s.d.Run(Kernel::CPtr<SelectionCmd>(new FrameMarginsCmd(0, r)), selection);
    EXPECT_EQ(s.frame->GetRightMargin(), 4000);
    EXPECT_EQ(s.frame->GetLeftMargin(), 0);
    ASSERT_TRUE(s.d.Stack().Undo());
    EXPECT_EQ(s.frame->GetRightMargin(), 0);
}

TEST(FrameCommands, EditingAFrameSwapsItsSettingsAndKeepsItsOneStory)
{
    Scene s;
    const size_t stories = s.root->GetStoryCount();
    const std::wstring text = s.frame->GetText();
    const std::wstring label = s.frame->GetLabel();
    const std::string before = s.d.Saved();
    std::unique_ptr<DrawObject> edited = EditObjectCmd::Snapshot(*s.frame);
    static_cast<Frame&>(*edited).SetVAlignType(2);
    edited->SetLabel(L"Edited");
    EXPECT_EQ(s.root->GetStoryCount(), stories) << "the copy to edit brings no story of its own";
    Selection selection = s.d.Select({s.frame});
    s.d.Run(Kernel::CPtr<SelectionCmd>(new EditObjectCmd(s.frame, std::move(edited), L"Edit Frame")), selection);
    EXPECT_EQ(s.frame->GetVAlignType(), 2);
    const std::string after = s.d.Saved();
    vt::test::UndoRedoTwice(
        s.d, before, after,
        [&] {
            EXPECT_EQ(s.frame->GetVAlignType(), 2);
            EXPECT_EQ(s.frame->GetLabel(), L"Edited");
        },
        [&] {
            EXPECT_EQ(s.frame->GetVAlignType(), 0);
            EXPECT_EQ(s.frame->GetLabel(), label);
        },
        [&] {
            EXPECT_EQ(s.root->GetStoryCount(), stories) << "no copy of the story joins the document's";
            EXPECT_EQ(s.frame->GetText(), text);
        });
}
