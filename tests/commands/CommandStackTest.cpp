#include "commands/CGridGuideCmd.h"
#include "commands/CmdTransaction.h"
#include "commands/DocModelCmd.h"
#include "commands/KendrelCmdStack.h"
#include "commands/SelectionCmd.h"
#include "document/DocModelMultiple.h"
#include "document/Page.h"
#include "document/PagePosition.h"
#include "document/RegisterDocumentClasses.h"
#include "document/Selection.h"
#include "document/Spread.h"
#include "document/core/IHintHandler.h"
#include "document/core/KendrelDoc.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace {

struct HintLog : IHintHandler {
    void OnUpdateHint(int hint, CObject*) override { hints.push_back(hint); }
    int Count(int hint) const { return static_cast<int>(std::count(hints.begin(), hints.end(), hint)); }
    std::vector<int> hints;
};

// A document command that adds to a counter.
struct CountCmd : DocumentCmd {
    explicit CountCmd(int& counter, bool fail = false) : value(counter), throws(fail) {}
    void Do() override
    {
        ++value;
        if (throws)
            throw std::runtime_error("failed");
    }
    void Undo() override { --value; }
    void Redo() override { ++value; }
    int& value;
    bool throws;
};

struct Selected : SelectionCmd {
    using SelectionCmd::SelectionCmd;
    void DoSelection(Selection&) override { ++runs; }
    int runs = 0;
};

struct StackDoc {
    StackDoc()
    {
        RegisterDocumentClasses();
        doc.SetUndoStack(std::make_unique<KendrelCmdStack>(&doc, KendrelCmdStack::kDefaultLevels));
        doc.AddHintHandler(&log);
    }
    ~StackDoc() { doc.RemoveHintHandler(&log); }
    OCCmdStack& Stack() { return *doc.GetUndoStack(); }
    KendrelDoc doc;
    HintLog log;
};

} // namespace

TEST(CmdTransaction, GroupsAreOneStepWithHintsAroundTheOutermost)
{
    StackDoc d;
    int counter = 0;
    {
        CmdTransaction outer;
        outer.Open(&d.doc, L"Outer");
        outer.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new CountCmd(counter)));
        CmdTransaction inner;
        inner.Open(&d.doc);
        inner.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new CountCmd(counter)));
        inner.Close();
        EXPECT_EQ(d.log.Count(KendrelDoc::HINT_COMMANDS_END), 0);
    }
    EXPECT_EQ(counter, 2);
    EXPECT_EQ(d.log.Count(KendrelDoc::HINT_COMMANDS_BEGIN), 1);
    EXPECT_EQ(d.log.Count(KendrelDoc::HINT_COMMANDS_END), 1);
    EXPECT_EQ(d.Stack().GetSize(), 1);
    EXPECT_EQ(d.Stack().GetUndo(0), L"Outer");
    EXPECT_TRUE(d.Stack().Undo());
    EXPECT_EQ(counter, 0);
    EXPECT_TRUE(d.Stack().Redo());
    EXPECT_EQ(counter, 2);
    EXPECT_TRUE(d.doc.GetLock().TryLock()) << "the lock was released";
    d.doc.GetLock().Unlock();
}

TEST(CmdTransaction, WithoutTheStackTheChangeStaysButNoStepIsKept)
{
    StackDoc d;
    int counter = 0;
    CmdTransaction t;
    t.OpenWithMode(&d.doc, false);
    t.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new CountCmd(counter)));
    t.Close();
    EXPECT_EQ(counter, 1);
    EXPECT_EQ(d.Stack().GetSize(), 0);
    EXPECT_EQ(d.log.Count(KendrelDoc::HINT_COMMANDS_BEGIN), 1);
    EXPECT_EQ(d.log.Count(KendrelDoc::HINT_COMMANDS_END), 1);
}

TEST(CmdTransaction, AbandonUndoesTheGroupAndATemporaryStackSendsNoHints)
{
    StackDoc d;
    int counter = 0;
    CmdTransaction preview;
    preview.Open(&d.doc);
    preview.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new CountCmd(counter)));
    preview.SetAbandon();
    preview.Close();
    EXPECT_EQ(counter, 0);
    EXPECT_EQ(d.Stack().GetSize(), 0);

    d.log.hints.clear();
    KendrelCmdStack toolStack(&d.doc, 99);
    EXPECT_TRUE(toolStack.IsTemporaryStack());
    toolStack.Open(nullptr);
    toolStack.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new CountCmd(counter)));
    toolStack.Close();
    EXPECT_TRUE(d.log.hints.empty());
    EXPECT_EQ(toolStack.GetSize(), 1);
}

TEST(CmdTransaction, AThrowingCommandStillClosesTheTransaction)
{
    StackDoc d;
    int counter = 0;
    Selection selection(&d.doc);
    EXPECT_THROW(
        {
            CmdTransaction t;
            t.Open(&d.doc);
            t.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new CountCmd(counter, true)));
        },
        std::runtime_error);
    EXPECT_EQ(d.log.Count(KendrelDoc::HINT_COMMANDS_END), 1);
    EXPECT_EQ(d.Stack().GetOpenDepth(), 0);
    Kernel::CPtr<Selected> command(new Selected(selection));
    RunSelectionCmd(command, selection, true);
    EXPECT_EQ(command->runs, 1);
    EXPECT_EQ(d.Stack().GetSize(), 2);
}

TEST(SelectionCmd, NotifiesOnlyWhileAllowedAndWithASelection)
{
    StackDoc d;
    Selected none;
    none.NotifyViews(7);
    EXPECT_EQ(d.log.Count(7), 0) << "no selection: nothing is sent";
    Selection selection(&d.doc);
    Selected held(selection);
    held.NotifyViews(7);
    EXPECT_EQ(d.log.Count(7), 1);
    held.SetNotifyViews(false);
    held.NotifyViews(7);
    EXPECT_EQ(d.log.Count(7), 1);
}

TEST(DocModelCmd, SwapsThePageSizeBothWays)
{
    StackDoc d;
    d.doc.SetDocModel(std::make_unique<DocModelMultiple>());
    auto* model = static_cast<DocModel*>(d.doc.GetDocModel());
    const PageSize before = model->GetPageSizeRecord();
    DocModelCmd empty(&d.doc);
    empty.Do();
    EXPECT_EQ(model->GetPageSizeRecord().GetSize(), before.GetSize()) << "nothing held: nothing changes";

    Kernel::CPtr<DocModelCmd> command(new DocModelCmd(&d.doc));
    command->SetPageSize(PageSize(L"Card", 100000, 150000));
    CmdTransaction t;
    t.Open(&d.doc);
    t.DoDocumentCmd(command);
    t.Close();
    EXPECT_EQ(model->GetPageSizeRecord().GetSize(), CSize(100000, 150000));
    d.Stack().Undo();
    EXPECT_EQ(model->GetPageSizeRecord().GetSize(), before.GetSize());
    EXPECT_EQ(command->GetHeldPageSize().GetSize(), CSize(100000, 150000));
}

TEST(CGridGuideCmd, ReplacingGuidesSwapsLayoutsAndGivesPagesTheirGuidesBack)
{
    StackDoc d;
    auto owned = std::make_unique<DocModelMultiple>();
    DocModelMultiple* model = owned.get();
    d.doc.SetDocModel(std::move(owned));
    model->CreateDefaultPages();
    model->InsertPages(1, nullptr, nullptr);
    Page* page = d.doc.GetSpread(1)->GetPage(0);
    Layout own = page->GetLayout();
    own.InsertGridGuide(CGridGuides(false, true, 500, 0, 40), 0);
    page->ForwardToLayout(own);

    std::vector<CGridGuideCmd::Entry> entries = {{true, 1000, 0, 0, nullptr}, {true, 2000, 0, 0, nullptr}};
    Kernel::CPtr<CGridGuideCmd> command(new CGridGuideCmd(&d.doc, CGridGuideCmd::kReplace, 0, entries));
    EXPECT_EQ(command->GetDescription(0), L"Layout Guides");
    CmdTransaction t;
    t.Open(&d.doc);
    t.DoDocumentCmd(command);
    t.Close();
    EXPECT_EQ(model->GetLayout().GetGridGuideCount(), 2);
    EXPECT_EQ(model->GetLayout().GetColumns(), 3) << "two column guides make three columns";
    EXPECT_EQ(model->GetLayout().GetRows(), 1);

    // Pages lose their own guides meanwhile; undo gives them back, visible.
    Layout cleared = page->GetLayout();
    cleared.RemoveGridGuide(0);
    page->ForwardToLayout(cleared);
    d.Stack().Undo();
    EXPECT_EQ(model->GetLayout().GetGridGuideCount(), 0);
    EXPECT_EQ(model->GetLayout().GetColumns(), 1);
    ASSERT_EQ(page->GetLayout().GetGridGuideCount(), 1);
    EXPECT_TRUE(page->GetLayout().GetGridGuide(0)->visible);
    EXPECT_EQ(page->GetLayout().GetGridGuide(0)->x, 500);
    d.Stack().Redo(); // from the saved layout, not rebuilt
    EXPECT_EQ(model->GetLayout().GetGridGuideCount(), 2);
    EXPECT_EQ(CGridGuideCmd(&d.doc, 3, 0, {}).GetDescription(0), L"");
}

TEST(CGridGuideCmd, MovingAGuideAndItsRedrawArea)
{
    StackDoc d;
    auto owned = std::make_unique<DocModelMultiple>();
    DocModelMultiple* model = owned.get();
    d.doc.SetDocModel(std::move(owned));
    model->CreateDefaultPages();
    Layout layout = model->GetLayout();
    layout.SetMargins(CRect(1000, 1000, 1000, 1000));
    layout.InsertGridGuide(CGridGuides(true, true, 5000, 0, 0), 0);
    model->SetLayout(layout);

    Kernel::CPtr<CGridGuideCmd> move(
        new CGridGuideCmd(&d.doc, CGridGuideCmd::kMove, 0, {{true, 7000, 0, 0, nullptr}}));
    CmdTransaction t;
    t.Open(&d.doc);
    t.DoDocumentCmd(move);
    t.Close();
    EXPECT_EQ(model->GetLayout().GetGridGuide(0)->x, 7000);
    d.Stack().Undo();
    EXPECT_EQ(model->GetLayout().GetGridGuide(0)->x, 5000);

    // The gap is limited to the content's span; a gap of 1 gives two lines in one place.
    Page page(CRect(0, 0, 20000, 30000), false);
    Layout margins;
    margins.SetMargins(CRect(1000, 2000, 1000, 2000));
    page.ForwardToLayout(margins);
    const CGridGuides wide(true, true, 9000, 0, 50000);
    EXPECT_EQ(wide.GetAreaAt(page, 9000, 0), CRect(0, 2000, 18000, 28000));
    const CGridGuides thin(true, false, 0, 4000, 1);
    EXPECT_EQ(thin.GetAreaAt(page, 0, 4000), CRect(1000, 4000, 19000, 4000));
}
