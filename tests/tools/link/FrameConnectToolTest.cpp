// Linking text frames by clicking: what the pointer is over decides what a
// click does; every click hands the view back to its default tool.
#include "../textedit/TextEditScene.h"

#include "tools/link/FrameConnectTool.h"
#include "tools/create/FrameTool.h"

#include <gtest/gtest.h>

using vt::test::TextEditScene;

namespace {

struct LinkScene : TextEditScene {
    LinkScene() : TextEditScene(L"Source text")
    {
        empty = AddFrame({600, 150}, {750, 250}, L"");
        withText = AddFrame({600, 300}, {750, 400}, L"Moved along");
        flowHead = AddFrame({150, 450}, {300, 550}, L"Other flow");
        flowTail = AddFrame({350, 450}, {500, 550}, L"");
        flowHead->LinkTo(flowTail);
        html = AddFrame({600, 450}, {750, 550}, L"");
        html->SetHtmlFrame(true);
        Root()->FullUpdate();
        d.Tools().SetDefaultToolClass(SelectTool::GetThisClass());
        d.view->SelectObject(frame, true);
        Start();
    }
    FrameConnectTool* Start()
    {
        d.view->SetToolByClass(FrameConnectTool::GetThisClass(), true, true);
        return dynamic_cast<FrameConnectTool*>(d.view->GetTool());
    }
    FrameConnectTool* Connect() const { return dynamic_cast<FrameConnectTool*>(d.view->GetTool()); }
    int HoverMode(CPoint client)
    {
        d.view->OnMouseMove(0, client);
        return Connect() ? Connect()->GetDragMode() : -1;
    }
    static CPoint Inside(CPoint topLeft) { return {topLeft.x + 20, topLeft.y + 20}; }
    // The default tool, or the edit tool it chose for the selection.
    bool BackOnDefaultTool() const
    {
        ::Tool* current = d.view->GetTool();
        return dynamic_cast<SelectTool*>(current) && !dynamic_cast<FrameConnectTool*>(current);
    }
    Frame* empty = nullptr;
    Frame* withText = nullptr;
    Frame* flowHead = nullptr;
    Frame* flowTail = nullptr;
    Frame* html = nullptr;
};

} // namespace

TEST(FrameConnectTool, ThePointersPlaceDecidesTheModeCursorAndStatus)
{
    LinkScene s;
    ASSERT_NE(s.Connect(), nullptr);
    EXPECT_EQ(s.Connect()->GetSourceFrame(), s.frame);
    struct Case {
        const char* name;
        CPoint at;
        int mode;
        int cursor;
        const wchar_t* status;
    } const cases[] = {
        {"empty frame", LinkScene::Inside({600, 150}), FrameConnectTool::kLinkEmptyFrame, 21181, L"empty frame"},
        {"frame with text", LinkScene::Inside({600, 300}), FrameConnectTool::kLinkFrameMergeText, 21180,
         L"merging the text"},
        {"frame of another flow", LinkScene::Inside({350, 450}), FrameConnectTool::kLinkFrameOfOtherStory, 21181,
         L"unlinking it from its current story"},
        {"HTML frame", LinkScene::Inside({600, 450}), FrameConnectTool::kLinkNotPossible, 21179, L"another frame"},
        {"the unlinked source", LinkScene::Inside({150, 150}), FrameConnectTool::kLinkNotPossible, 21179,
         L"another frame"},
        {"no frame", {560, 420}, FrameConnectTool::kLinkNewFrame, 21177, L"create a new frame"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(s.HoverMode(c.at), c.mode);
        int cursor = 0;
        ASSERT_TRUE(s.Connect()->GetCursor(cursor));
        EXPECT_EQ(cursor, c.cursor);
        std::wstring status;
        ASSERT_TRUE(s.Connect()->GetStatusText(status));
        EXPECT_NE(status.find(c.status), std::wstring::npos) << std::string(status.begin(), status.end());
        EXPECT_TRUE(s.Connect()->IsIdle());
    }

    // Once the source has a follower: the source breaks, the follower is already next.
    s.frame->LinkTo(s.empty);
    s.Root()->FullUpdate();
    EXPECT_EQ(s.HoverMode(LinkScene::Inside({150, 150})), FrameConnectTool::kBreakFrameLink);
    EXPECT_EQ(s.HoverMode(LinkScene::Inside({600, 150})), FrameConnectTool::kAlreadyNextFrame);
}

TEST(FrameConnectTool, ClickingAFrameLinksItInOneStepAndMovesItsOwnTextToTheSourceStory)
{
    struct Case {
        const char* name;
        Frame* LinkScene::*target;
        std::wstring sourceText; // the source story after the click
        std::wstring targetTextBefore;
    } const cases[] = {
        {"empty frame", &LinkScene::empty, L"Source text", L""},
        {"frame with text", &LinkScene::withText, L"Source textMoved along", L"Moved along"},
        {"frame of another flow", &LinkScene::flowTail, L"Source text", L"Other flow"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LinkScene s;
        Frame* target = s.*c.target;
        Story::CStory* otherStory = target->GetStory(0);
        ASSERT_EQ(otherStory->GetText(), c.targetTextBefore);
        const int steps = s.Stack().GetSize();
        s.Click(LinkScene::Inside(target == s.flowTail ? CPoint(350, 450)
                                  : target == s.empty  ? CPoint(600, 150)
                                                       : CPoint(600, 300)));
        EXPECT_TRUE(s.BackOnDefaultTool());
        EXPECT_EQ(s.frame->GetNextFrame(), target);
        EXPECT_EQ(s.frame->GetStory(0)->GetText(), c.sourceText);
        ASSERT_EQ(s.Stack().GetSize(), steps + 1) << "one undo step";
        EXPECT_EQ(s.Stack().GetUndo(0), L"Connect Frame");

        s.Stack().Undo();
        EXPECT_EQ(s.frame->GetNextFrame(), nullptr);
        EXPECT_EQ(s.frame->GetStory(0)->GetText(), L"Source text");
        EXPECT_EQ(target->GetStory(0)->GetText(), c.targetTextBefore) << "the target's text is back";
        s.Stack().Redo();
        EXPECT_EQ(s.frame->GetNextFrame(), target);
        EXPECT_EQ(s.frame->GetStory(0)->GetText(), c.sourceText);
    }
}

TEST(FrameConnectTool, ClicksThatCannotLinkChangeNothingButStillEndTheTool)
{
    LinkScene s;
    s.frame->LinkTo(s.empty);
    s.Root()->FullUpdate();
    for (CPoint at : {LinkScene::Inside({600, 450}), LinkScene::Inside({600, 150})}) {
        s.Start();
        const int steps = s.Stack().GetSize();
        s.Click(at);
        EXPECT_TRUE(s.BackOnDefaultTool());
        EXPECT_EQ(s.Stack().GetSize(), steps);
        EXPECT_EQ(s.frame->GetNextFrame(), s.empty);
    }

    // The source itself, part of a flow: its link breaks, in one step.
    s.Start();
    s.Click(LinkScene::Inside({150, 150}));
    EXPECT_TRUE(s.BackOnDefaultTool());
    EXPECT_EQ(s.frame->GetNextFrame(), nullptr);
    EXPECT_EQ(s.Stack().GetUndo(0), L"Disconnect Frame");
    s.Stack().Undo();
    EXPECT_EQ(s.frame->GetNextFrame(), s.empty);
}

TEST(FrameConnectTool, AClickOnThePageMakesAFrameOfTheSourcesSizeThatContinuesItsFlow)
{
    LinkScene s;
    const CPoint at(560, 420);
    s.Click(at);
    EXPECT_TRUE(s.BackOnDefaultTool());
    Frame* made = s.frame->GetNextFrame();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetFrameLayout(), s.frame->GetFrameLayout());
    EXPECT_EQ(made->GetSpreadBounds().Size(), s.frame->GetSpreadBounds().Size());
    EXPECT_EQ(made->GetSpreadBounds().TopLeft(), s.OnSpread(at));
    s.Stack().Undo();
    EXPECT_EQ(s.frame->GetNextFrame(), nullptr);
}

TEST(FrameConnectTool, CancelForgetsTheSourceAndReturnsToTheDefaultTool)
{
    LinkScene s;
    FrameConnectTool* tool = s.Connect();
    tool->CancelEdit();
    EXPECT_TRUE(s.BackOnDefaultTool());
    EXPECT_EQ(tool->GetSourceFrame(), nullptr);
    EXPECT_EQ(tool->GetDragMode(), FrameConnectTool::kLinkNotPossible);

    // Chosen again with another frame selected, it links from that one.
    s.d.view->SelectObject(s.withText, true);
    ASSERT_EQ(s.Start(), tool);
    EXPECT_EQ(tool->GetSourceFrame(), s.withText);
}

TEST(FrameConnectTool, ChoosingAnotherToolForgetsTheSourceSoADeletedFrameIsNeverLinkedFrom)
{
    LinkScene s;
    FrameConnectTool* tool = s.Connect();
    ASSERT_EQ(tool->GetSourceFrame(), s.frame);
    s.d.view->SetToolByClass(SelectTool::GetThisClass(), true, true);
    EXPECT_EQ(tool->GetSourceFrame(), nullptr);
    s.d.view->SelectObject(s.withText, true);
    ASSERT_EQ(s.Start(), tool);
    EXPECT_EQ(tool->GetSourceFrame(), s.withText);
}

TEST(FrameConnectTool, AFrameEarlierInTheSourcesOwnFlowIsNotLinkedAgain)
{
    LinkScene s;
    // The other flow: head, then tail. From the tail, the head cannot follow.
    s.d.view->SelectObject(s.flowTail, true);
    s.Start();
    EXPECT_EQ(s.HoverMode(LinkScene::Inside({150, 450})), FrameConnectTool::kLinkNotPossible);
    const int steps = s.Stack().GetSize();
    s.Click(LinkScene::Inside({150, 450}));
    EXPECT_EQ(s.Stack().GetSize(), steps);
    EXPECT_EQ(s.flowHead->GetNextFrame(), s.flowTail);
    EXPECT_EQ(s.flowTail->GetNextFrame(), nullptr);
}
