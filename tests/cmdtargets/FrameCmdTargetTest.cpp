#include "TargetTestSupport.h"
#include "platform/graphics/CRGBColour.h"

#include "cmdtargets/FrameCmdTarget.h"
#include "objects/text/Frame.h"
#include "objects/text/RegisterTextObjectClasses.h"
#include "objects/text/StoryRootScope.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/story/CRoot.h"
#include "text/FrameLayout.h"
#include "text/RegisterTextClasses.h"
#include "text/TextStoryFactory.h"

#include <gtest/gtest.h>

using vt::test::BoundTarget;

namespace {

struct FrameFixture : BoundTarget<FrameCmdTarget> {
    FrameFixture() : root(GetTextStoryFactory(), 72000), scope(&root)
    {
        static const bool registered = [] {
            RegisterTextClasses();
            RegisterTextObjectClasses();
            return true;
        }();
        (void)registered;
        doc.doc.SetStoryRoot(&root);
        first = AddFrame(CRect(0, 0, 100000, 50000), nullptr);
        second = AddFrame(CRect(0, 60000, 100000, 110000), first->GetFrameLayout());
    }
    ~FrameFixture() { doc.doc.SetStoryRoot(nullptr); }
    Frame* AddFrame(const CRect& rect, FrameLayout* join)
    {
        auto* frame = new Frame;
        frame->InitialiseInRect(rect);
        frame->GetOrCreateLayout(join);
        doc.PageSpread(0)->GetTopLayer()->AppendChild(frame);
        return frame;
    }
    Story::CRoot root;
    StoryRootScope scope;
    Frame* first = nullptr;
    Frame* second = nullptr;
};

} // namespace

TEST(FrameCmdTarget, MovesAlongTheStorysFrames)
{
    FrameFixture f;
    ASSERT_EQ(f.first->GetNextFrame(), f.second);
    f.Select({f.first});
    EXPECT_FALSE(f.Update(FrameCmdTarget::ID_PREVIOUS_FRAME).enabled) << "the first frame";
    EXPECT_TRUE(f.Update(FrameCmdTarget::ID_NEXT_FRAME).enabled);
    f.Run(FrameCmdTarget::ID_NEXT_FRAME);
    EXPECT_EQ(f.view.selection.GetSingleObject(), f.second);
    EXPECT_FALSE(f.Update(FrameCmdTarget::ID_NEXT_FRAME).enabled) << "the last frame";
    f.Run(FrameCmdTarget::ID_PREVIOUS_FRAME);
    EXPECT_EQ(f.view.selection.GetSingleObject(), f.first);
}

TEST(FrameCmdTarget, UnlinkTakesTheFrameOutOfItsStoryInOneStep)
{
    FrameFixture f;
    f.Select({f.second});
    ASSERT_TRUE(f.Update(FrameCmdTarget::ID_UNLINK_FRAME).enabled);
    f.Run(FrameCmdTarget::ID_UNLINK_FRAME);
    EXPECT_NE(f.second->GetFrameLayout(), f.first->GetFrameLayout());
    EXPECT_EQ(f.first->GetNextFrame(), nullptr);
    EXPECT_FALSE(f.Update(FrameCmdTarget::ID_UNLINK_FRAME).enabled) << "a frame alone";
    f.Select({f.first});
    EXPECT_FALSE(f.Update(FrameCmdTarget::ID_UNLINK_FRAME).enabled);
    f.doc.Stack().Undo();
    EXPECT_EQ(f.first->GetNextFrame(), f.second);
}

TEST(FrameCmdTarget, VerticalAlignmentAndColumnsOnlyForCreativeFrames)
{
    FrameFixture f;
    f.Select({f.first});
    // The ids the menus send: Top, Centre, Bottom, Justified.
    const std::pair<uint32_t, int> cases[] = {
        {40705, 2},
        {40706, 1},
        {40707, 3},
        {40708, 0},
    };
    for (const auto& [id, align] : cases) {
        f.Run(id);
        EXPECT_EQ(f.first->GetVAlignType(), align) << id;
        EXPECT_EQ(f.Update(id).check, 1) << id;
    }
    f.doc.Stack().Undo();
    EXPECT_EQ(f.first->GetVAlignType(), 3);

    EXPECT_EQ(f.Update(FrameCmdTarget::ID_COLUMNS).text, L"1");
    const int steps = f.doc.Stack().GetSize();
    EXPECT_FALSE(f.target.SetColumnCount(1)) << "the count it has";
    EXPECT_FALSE(f.target.SetColumnCount(0));
    EXPECT_EQ(f.doc.Stack().GetSize(), steps);
    EXPECT_TRUE(f.target.SetColumnCount(3));
    EXPECT_EQ(f.first->GetColumnCount(), 3);

    f.first->SetHtmlFrame(true);
    EXPECT_FALSE(f.Update(FrameCmdTarget::ID_VALIGN_TOP).enabled);
    EXPECT_FALSE(f.Update(FrameCmdTarget::ID_LINK_FRAME).enabled);
}

TEST(FrameCmdTarget, OverflowIsForHtmlTextFramesAndUndoable)
{
    FrameFixture f;
    f.Select({f.first});
    EXPECT_FALSE(f.Update(FrameCmdTarget::ID_OVERFLOW_FIXED).enabled);
    f.first->SetHtmlFrame(true);
    EXPECT_TRUE(f.Update(FrameCmdTarget::ID_OVERFLOW_FIXED).enabled);
    f.Run(FrameCmdTarget::ID_OVERFLOW_FIXED);
    EXPECT_EQ(f.first->GetOverflowOption(), 2);
    EXPECT_EQ(f.Update(FrameCmdTarget::ID_OVERFLOW_FIXED).check, 1);
    EXPECT_EQ(f.doc.Stack().GetUndo(0), L"Set text overflow option");
    f.doc.Stack().Undo();
    EXPECT_EQ(f.first->GetOverflowOption(), 0);
}

// A lone creative frame becomes an HTML text frame, its outline taken off, in
// one undo step; frames of a flow over several frames are left as they are.
TEST(FrameCmdTarget, ConvertToHtmlTextTakesLoneCreativeFramesOnly)
{
    FrameFixture f;
    Frame* lone = f.AddFrame(CRect(0, 120000, 100000, 170000), nullptr);
    lone->SetPenFill(OrvelGDI::CFillSolid(OrvelGDI::CRGBColour(OrvelGDI::MakeRGB(0, 0, 0))));
    auto outlined = [&] { return dynamic_cast<const OrvelGDI::CFillSolid*>(lone->GetPenFill()) != nullptr; };

    f.Select({f.first, f.second});
    EXPECT_FALSE(f.Update(FrameCmdTarget::ID_CONVERT_TO_HTML_TEXT).enabled) << "a flow of two frames";
    f.Run(FrameCmdTarget::ID_CONVERT_TO_HTML_TEXT);
    EXPECT_FALSE(f.first->IsHtmlText());
    EXPECT_EQ(f.doc.Stack().GetSize(), 0);

    f.Select({f.first, lone});
    EXPECT_TRUE(f.Update(FrameCmdTarget::ID_CONVERT_TO_HTML_TEXT).enabled);
    f.Run(FrameCmdTarget::ID_CONVERT_TO_HTML_TEXT);
    EXPECT_TRUE(lone->IsHtmlText());
    EXPECT_FALSE(outlined());
    EXPECT_FALSE(f.first->IsHtmlText());
    EXPECT_EQ(f.doc.Stack().GetUndo(0), L"Convert Text to HTML Compatible");
    EXPECT_FALSE(f.Update(FrameCmdTarget::ID_CONVERT_TO_HTML_TEXT).enabled) << "nothing left to convert";

    ASSERT_TRUE(f.doc.Stack().Undo());
    EXPECT_FALSE(lone->IsHtmlText());
    EXPECT_TRUE(outlined());
    ASSERT_TRUE(f.doc.Stack().Redo());
    EXPECT_TRUE(lone->IsHtmlText());
    EXPECT_FALSE(outlined());
}

namespace {

// The setup dialog as a script: records what it was shown and answers with `answer`.
struct SetupAnswers : vt::test::CancellingPrompt {
    bool EditFrameSetup(FrameSetup& setup) override
    {
        shown = setup;
        if (cancel)
            return false;
        setup = answer;
        return true;
    }
    FrameSetup shown, answer;
    bool cancel = false;
};

} // namespace

TEST(FrameCmdTarget, FrameSetupShowsTheFrameAndAppliesWhatChangedAsOneStep)
{
    FrameFixture f;
    SetupAnswers prompt;
    vt::test::PromptScope scope(&prompt);
    EXPECT_FALSE(f.Update(FrameCmdTarget::ID_FRAME_SETUP).enabled) << "no frame selected";
    f.Select({f.first});
    EXPECT_TRUE(f.Update(FrameCmdTarget::ID_FRAME_SETUP).enabled);
    const ICommandPrompt::FrameSetup before = FrameCmdTarget::ReadSetup(*f.first);
    const int steps = f.doc.Stack().GetSize();

    prompt.cancel = true;
    f.Run(FrameCmdTarget::ID_FRAME_SETUP);
    EXPECT_EQ(prompt.shown, before) << "the dialog starts from the frame";
    EXPECT_EQ(f.doc.Stack().GetSize(), steps) << "Cancel changes nothing";

    prompt.cancel = false;
    prompt.answer = before;
    f.Run(FrameCmdTarget::ID_FRAME_SETUP);
    EXPECT_EQ(f.doc.Stack().GetSize(), steps) << "OK without a change records nothing";

    prompt.answer.columns = 2;
    prompt.answer.gap = 3600;
    prompt.answer.left = 1800;
    prompt.answer.bottom = 900;
    f.Run(FrameCmdTarget::ID_FRAME_SETUP);
    EXPECT_EQ(FrameCmdTarget::ReadSetup(*f.first), prompt.answer);
    ASSERT_EQ(f.doc.Stack().GetSize(), steps + 1) << "columns and inset in one step";
    f.doc.Stack().Undo();
    EXPECT_EQ(FrameCmdTarget::ReadSetup(*f.first), before);

    // An HTML frame keeps its one column; its inset still changes.
    f.first->SetHtmlFrame(true);
    prompt.answer = before;
    prompt.answer.columns = 4;
    prompt.answer.top = 720;
    f.Run(FrameCmdTarget::ID_FRAME_SETUP);
    EXPECT_EQ(f.first->GetColumnCount(), before.columns);
    EXPECT_EQ(f.first->GetPadding().top, 720);
}
