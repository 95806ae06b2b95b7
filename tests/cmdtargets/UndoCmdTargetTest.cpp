#include "TargetTestSupport.h"

#include "cmdtargets/UndoCmdTarget.h"
#include "commands/objects/LockObjectsCmd.h"

#include <gtest/gtest.h>

using vt::test::BoundTarget;

namespace {

struct UndoFixture : BoundTarget<MainUndoCmdTarget> {
    UndoFixture()
    {
        shape = doc.AddShape(0, CRect(0, 0, 1000, 1000));
        Select({shape});
    }
    // One undo step locking (or unlocking) the shape, named as given.
    void LockStep(bool lock, const wchar_t* name)
    {
        CmdTransaction t;
        t.Open(&doc.doc, name);
        t.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new LockObjectsCmd(lock)), view.selection);
        t.Close();
    }
    QuickShape* shape = nullptr;
};

// A tool editing with a stack of its own.
struct PrivateStackTool : BaseCmdTarget, IToolUndo {
    OCCmdStack* GetOwnCmdStack() override { return stack; }
    bool AllowUndo() const override { return allowUndo; }
    OCCmdStack* stack = nullptr;
    bool allowUndo = true;
};

} // namespace

TEST(UndoCmdTarget, NothingToUndoOrRedo)
{
    UndoFixture f;
    const auto undo = f.Update(UndoCmdTarget::ID_EDIT_UNDO);
    const auto redo = f.Update(UndoCmdTarget::ID_EDIT_REDO);
    EXPECT_FALSE(undo.enabled);
    EXPECT_EQ(undo.text, L"Can't &Undo ");
    EXPECT_FALSE(redo.enabled);
    EXPECT_EQ(redo.text, L"Can't &Redo");
    EXPECT_EQ(f.target.GetRedoList(), std::vector<std::wstring>{L"Can't &Repeat "});
    f.doc.log.Take();
    f.Run(UndoCmdTarget::ID_EDIT_UNDO);
    f.Run(UndoCmdTarget::ID_EDIT_REDO);
    EXPECT_TRUE(f.doc.log.Take().empty()) << "no hints without a step";
}

TEST(UndoCmdTarget, UndoAndRedoRunTheStepBetweenTheirHints)
{
    UndoFixture f;
    f.LockStep(true, L"Lock");
    ASSERT_TRUE(f.shape->IsLocked());
    auto undo = f.Update(UndoCmdTarget::ID_EDIT_UNDO);
    EXPECT_TRUE(undo.enabled);
    EXPECT_EQ(undo.text, L"&Undo Lock");

    f.doc.log.Take();
    f.Run(UndoCmdTarget::ID_EDIT_UNDO);
    EXPECT_FALSE(f.shape->IsLocked());
    std::vector<int> hints = f.doc.log.Take();
    ASSERT_GE(hints.size(), 2u);
    EXPECT_EQ(hints.front(), 83);
    EXPECT_EQ(hints.back(), 85);
    EXPECT_EQ(f.Update(UndoCmdTarget::ID_EDIT_REDO).text, L"&Redo Lock");

    f.Run(UndoCmdTarget::ID_EDIT_REDO);
    EXPECT_TRUE(f.shape->IsLocked());
    hints = f.doc.log.Take();
    ASSERT_GE(hints.size(), 2u);
    EXPECT_EQ(hints.front(), 84);
    EXPECT_EQ(hints.back(), 86);
    EXPECT_FALSE(f.Update(UndoCmdTarget::ID_EDIT_REDO).enabled);
}

TEST(UndoCmdTarget, HistoryListsRunOneStepPerChosenLine)
{
    UndoFixture f;
    f.LockStep(true, L"First");
    f.LockStep(false, L"Second");
    f.LockStep(true, L"Third");
    EXPECT_EQ(f.target.GetUndoList(), (std::vector<std::wstring>{L"Third", L"Second", L"First"}));
    f.target.UndoSteps(2);
    EXPECT_EQ(f.target.GetUndoList(), std::vector<std::wstring>{L"First"});
    EXPECT_EQ(f.target.GetRedoList(), (std::vector<std::wstring>{L"Second", L"Third"}));
    f.target.UndoSteps(4);
    EXPECT_FALSE(f.shape->IsLocked()) << "extra lines do nothing";
    EXPECT_TRUE(f.target.GetUndoList().empty());
    f.target.RedoSteps(3);
    EXPECT_TRUE(f.shape->IsLocked());

    EXPECT_EQ(UndoCmdTarget::ListLabel(true, 0), L"Cancel");
    EXPECT_EQ(UndoCmdTarget::ListLabel(true, 4), L"Undo 4 Actions");
    EXPECT_EQ(UndoCmdTarget::ListLabel(false, 2), L"Redo 2 Actions");
}

TEST(UndoCmdTarget, MenuTextShowsAmpersandsLiterallyAndTheTooltipDropsThem)
{
    const std::pair<std::wstring, std::wstring> cases[] = {
        {L"Cut & Paste", L"Cut && Paste"},
        {L"&Lead", L"&Lead"},
        {L"a&&b", L"a&&&&b"},
        {L"plain", L"plain"},
    };
    for (const auto& [description, shown] : cases)
        EXPECT_EQ(UndoCmdTarget::GetMenuDescription(description), shown) << description;

    UndoFixture f;
    f.LockStep(true, L"Lock & Load");
    CCommandBarCmdUI bar(UndoCmdTarget::ID_EDIT_UNDO);
    bar.DoUpdate(&f.target, true);
    EXPECT_EQ(bar.m_text.value_or(L""), L"&Undo Lock && Load");
    EXPECT_EQ(bar.m_tooltip.value_or(L"?"), L"Undo Lock  Load");
    EXPECT_EQ(bar.m_description.value_or(L"?"), L"Undo the last action.");
    CCommandBarCmdUI redo(UndoCmdTarget::ID_EDIT_REDO);
    redo.DoUpdate(&f.target, true);
    EXPECT_EQ(redo.m_tooltip.value_or(L"?"), L"Redo");
}

TEST(UndoCmdTarget, ToolWithPrivateStackKeepsTheDocumentStackUntouched)
{
    UndoFixture f;
    f.LockStep(true, L"Lock");
    KendrelCmdStack own(&f.doc.doc, 99);
    PrivateStackTool tool;
    tool.stack = &own;
    f.view.tool = &tool;
    EXPECT_FALSE(f.Update(UndoCmdTarget::ID_EDIT_UNDO).enabled) << "the tool's stack is empty";
    f.Run(UndoCmdTarget::ID_EDIT_UNDO);
    EXPECT_TRUE(f.shape->IsLocked());
    EXPECT_TRUE(f.doc.Stack().CanUndo(0));

    tool.stack = nullptr;
    tool.allowUndo = false;
    EXPECT_FALSE(f.Update(UndoCmdTarget::ID_EDIT_UNDO).enabled) << "the tool refuses undo";
    tool.allowUndo = true;
    EXPECT_TRUE(f.Update(UndoCmdTarget::ID_EDIT_UNDO).enabled);
}
