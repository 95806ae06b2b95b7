// The document's undo stacks and the modified state they decide.
#include "document/core/IHintHandler.h"
#include "document/core/KendrelDoc.h"
#include "platform/common/cmd/OCCmdStack.h"
#include "support/ScopedAppSettings.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

struct Step : OCCmd {
    void Undo() override {}
    void Redo() override {}
};

void AddStep(OCCmdStack& stack)
{
    stack.Add(Kernel::CPtr<OCCmd>(new Step));
}

// The command library's stacks, as far as these tests need them: plain ones
// that remember their depth.
struct Factory {
    Factory()
    {
        KendrelDoc::SetUndoStackFactory([this](KendrelDoc*, unsigned levels) {
            depths.push_back(levels);
            return std::make_unique<OCCmdStack>(levels);
        });
    }
    ~Factory() { KendrelDoc::SetUndoStackFactory({}); }
    std::vector<unsigned> depths;
};

struct UndoHintRecorder : IHintHandler {
    std::vector<int> hints;
    void OnUpdateHint(int hint, CObject*) override { hints.push_back(hint); }
};

} // namespace

TEST(KendrelDocUndo, UndoingBackToTheSavedStateIsNotModified)
{
    Factory factory;
    KendrelDoc doc;
    ASSERT_NE(doc.GetUndoStack(), nullptr);
    EXPECT_EQ(factory.depths, (std::vector<unsigned>{99, 99, 99})) << "main and both studio stacks, default depth";
    EXPECT_FALSE(doc.IsModified());

    OCCmdStack& stack = *doc.GetUndoStack();
    AddStep(stack);
    EXPECT_TRUE(doc.IsModified());
    doc.SetModifiedFlag(false); // as a save does
    EXPECT_FALSE(doc.IsModified());
    AddStep(stack);
    EXPECT_TRUE(doc.IsModified());
    ASSERT_TRUE(stack.Undo());
    EXPECT_FALSE(doc.IsModified()) << "back where it was saved";
    ASSERT_TRUE(stack.Undo());
    EXPECT_TRUE(doc.IsModified()) << "before the save is modified too";
    ASSERT_TRUE(stack.Redo());
    EXPECT_FALSE(doc.IsModified());
    ASSERT_TRUE(stack.Undo());
    AddStep(stack); // a new branch never equals the saved state
    EXPECT_TRUE(doc.IsModified());

    doc.SetModifiedFlag(false);
    doc.SetDirtyByContent(true);
    EXPECT_TRUE(doc.IsModified());
    doc.DeleteContents();
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.GetUndoStack()->GetSize(), 0) << "emptying clears the stacks";
}

TEST(KendrelDocUndo, StacksOfTheStudiosAndAddedStacks)
{
    Factory factory;
    ScopedAppSettings app;
    app.settings.Set(L"Undo/Redo Levels", 5);
    KendrelDoc doc;
    EXPECT_EQ(factory.depths.front(), 5u);
    OCCmdStack* main = doc.GetUndoStack();
    EXPECT_EQ(doc.GetUndoStack(true, 1), doc.GetDrawStudioUndoStack());
    EXPECT_EQ(doc.GetUndoStack(true, 2), doc.GetButtonStudioUndoStack());
    EXPECT_EQ(doc.GetUndoStack(true, 0), main);
    doc.SetStudioMode(1);
    EXPECT_EQ(doc.GetUndoStack(false, 0), doc.GetDrawStudioUndoStack());
    KendrelDoc navBar(5);
    navBar.SetStudioMode(1);
    EXPECT_EQ(navBar.GetUndoStack(true, 1), navBar.GetUndoStack()) << "a navigation-bar document has one stack";

    doc.SetConsolidatingStacks(true);
    OCCmdStack* added = doc.AddUndoStack(3);
    EXPECT_EQ(doc.GetUndoStack(), added);
    EXPECT_TRUE(added->IsConsolidating());
    EXPECT_EQ(doc.GetUndoStackCount(), 2);
    EXPECT_TRUE(doc.IsModified()) << "the active stack is not the one that was clean";

    doc.OpenUndoGroup(L"group");
    EXPECT_EQ(added->GetOpenDepth(), 1);
    doc.AbandonUndo();
    EXPECT_EQ(added->GetOpenDepth(), 0);
}

TEST(KendrelDocUndo, OnlyTheOutermostGroupOfTheActiveStackSendsHints)
{
    KendrelDoc doc;
    doc.SetUndoStack(std::make_unique<OCCmdStack>(10));
    UndoHintRecorder views;
    doc.AddHintHandler(&views);
    OCCmdStack& stack = *doc.GetUndoStack();
    doc.OnCmdStackOpen(false);
    stack.Open(nullptr);
    doc.OnCmdStackOpen(false); // nested: the lock again, no hint
    doc.OnCmdStackClose(false);
    stack.Close();
    bool other = true;
    std::thread([&] { other = doc.GetLock().TryLock(); }).join();
    EXPECT_FALSE(other) << "held until the outer group closes";
    doc.OnCmdStackClose(false);
    EXPECT_EQ(views.hints, (std::vector<int>{81, 82}));
    std::thread([&] {
        other = doc.GetLock().TryLock();
        if (other)
            doc.GetLock().Unlock();
    }).join();
    EXPECT_TRUE(other);
    doc.RemoveHintHandler(&views);
}

TEST(KendrelDocUndo, AModesStackMergesIntoOneStepBelowOrIsDiscarded)
{
    struct Counted : OCCmd {
        explicit Counted(std::vector<int>& steps, int step) : log(steps), id(step) {}
        void Undo() override { log.push_back(-id); }
        void Redo() override { log.push_back(id); }
        std::vector<int>& log;
        int id;
    };
    std::vector<int> log;
    KendrelDoc doc;
    doc.SetUndoStack(std::make_unique<OCCmdStack>(10));
    OCCmdStack* main = doc.GetUndoStack();
    doc.PopAndMergeUndoStack(L"nothing"); // one stack: nothing happens
    EXPECT_EQ(doc.GetUndoStackCount(), 1);

    OCCmdStack* mode = doc.AddUndoStack(10);
    mode->Add(Kernel::CPtr<OCCmd>(new Counted(log, 1)));
    mode->Add(Kernel::CPtr<OCCmd>(new Counted(log, 2)));
    doc.PopAndMergeUndoStack(L"Edit picture");
    ASSERT_EQ(doc.GetUndoStack(), main);
    EXPECT_EQ(main->GetSize(), 1);
    EXPECT_EQ(main->GetUndo(0), L"Edit picture");
    main->Undo();
    main->Redo();
    EXPECT_EQ(log, (std::vector<int>{-2, -1, 1, 2}));

    doc.AddUndoStack(10); // empty: merging only drops it
    doc.PopAndMergeUndoStack(L"empty");
    EXPECT_EQ(main->GetSize(), 1);
    doc.AddUndoStack(10)->Add(Kernel::CPtr<OCCmd>(new Counted(log, 3)));
    doc.PopAndDiscardUndoStack();
    EXPECT_EQ(doc.GetUndoStack(), main);
    EXPECT_EQ(main->GetSize(), 1);
}
