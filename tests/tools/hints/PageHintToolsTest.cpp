// Page hints placed, shown, moved and resized with the mouse on a view.
#include "tools/ToolTestSupport.h"

#include "commands/KendrelCmdStack.h"
#include "document/Spread.h"
#include "document/tile/TileEngine.h"
#include "objects/CPageHint.h"
#include "tools/hints/PageHintEditTool.h"
#include "tools/hints/PageHintTool.h"
#include "tools/select/SelectTool.h"
#include "view/ViewMenuItem.h"

#include <gtest/gtest.h>

using vt::test::ToolDoc;

namespace {

struct HintScene {
    HintScene()
    {
        AfxClassInit(PageHintEditTool::GetThisClass());
        d.doc.SetUndoStack(std::make_unique<KendrelCmdStack>(&d.doc, 20));
        d.Tools().SetDefaultToolClass(SelectTool::GetThisClass());
        d.Use<SelectTool>();
        spread = d.doc.GetSpread(0);
    }
    CPoint OnSpread(CPoint client) const
    {
        return d.view->GetTileEngine()->GetViewToSpreadTransform(spread).Applied(d.view->ClientToPaper(client));
    }
    CSize Units(CSize pixels) const { return d.view->ClientToPaper(pixels); }
    // A hint with its icon's corner at a client point and its box 24 pixels below.
    CPageHint* AddHint(CPoint client, CPageHint::State state)
    {
        auto hint = std::make_unique<CPageHint>(spread, L"");
        hint->SetLocation(OnSpread(client));
        hint->SetWindowLocation(OnSpread({client.x, client.y + 24}));
        hint->SetWindowState(state);
        CPageHint* added = hint.get();
        spread->AddPageHint(std::move(hint), false);
        return added;
    }
    void Drag(CPoint from, CPoint to)
    {
        d.view->OnMouseMove(0, from);
        d.view->OnLButtonDown(1, from);
        d.view->OnMouseMove(1, {(from.x + to.x) / 2, (from.y + to.y) / 2});
        d.view->OnMouseMove(1, to);
        d.view->OnLButtonUp(0, to);
    }
    void Click(CPoint at) { Drag(at, at); }
    KendrelCmdStack& Stack() { return *static_cast<KendrelCmdStack*>(d.doc.GetUndoStack()); }
    PageHintEditTool* HintTool() const { return dynamic_cast<PageHintEditTool*>(d.view->GetTool()); }

    ToolDoc d{1};
    Spread* spread = nullptr;
};

const CPoint kIcon(200, 150);
const CPoint kOnIcon(kIcon.x + 10, kIcon.y + 10);

} // namespace

TEST(PageHintTool, AClickPinsAHintAndOpensItsBoxBelowForTypingInOneStep)
{
    HintScene s;
    s.d.Use<PageHintTool>();
    int cursor = 0;
    ASSERT_TRUE(s.d.view->GetTool()->GetCursor(cursor));
    EXPECT_EQ(cursor, PageHintTool::kCursorPageHint);
    s.d.view->OnLButtonDown(1, kIcon);
    s.d.view->OnLButtonUp(0, kIcon);

    ASSERT_EQ(s.spread->GetPageHintCount(), 1);
    CPageHint* hint = s.spread->GetPageHint(0);
    EXPECT_EQ(hint->GetLocation(), s.OnSpread(kIcon));
    EXPECT_EQ(hint->GetWindowLocation(), s.OnSpread({kIcon.x, kIcon.y + 24}));
    EXPECT_EQ(hint->GetIcon(), 2);
    EXPECT_EQ(hint->GetWindowState(), CPageHint::kActive) << "open for typing";
    ASSERT_NE(s.HintTool(), nullptr);
    EXPECT_EQ(s.HintTool()->GetActiveHint(), hint);

    ASSERT_EQ(s.Stack().GetSize(), 1) << "the press that opens it records nothing more";
    EXPECT_EQ(s.Stack().GetUndo(0), L"Add Page Hint");
    s.Stack().Undo();
    EXPECT_EQ(s.spread->GetPageHintCount(), 0);
}

TEST(PageHintEditTool, ClicksOnTheIconShowAndHideTheBoxAndHandBackToTheSelectionTool)
{
    struct Case {
        CPageHint::State before;
        CPageHint::State after;
    } const cases[] = {
        {CPageHint::kClosed, CPageHint::kInactive},
        {CPageHint::kInactive, CPageHint::kClosed},
        {CPageHint::kActive, CPageHint::kInactive},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.before));
        HintScene s;
        CPageHint* hint = s.AddHint(kIcon, c.before);
        s.Click(kOnIcon);
        EXPECT_EQ(s.spread->GetPageHint(0), hint) << "a click replaces nothing";
        EXPECT_EQ(hint->GetWindowState(), c.after);
        EXPECT_EQ(hint->GetLocation(), s.OnSpread(kIcon));
        EXPECT_EQ(s.Stack().GetSize(), 0);
        EXPECT_EQ(s.d.view->GetTool()->GetRuntimeClass(), SelectTool::GetThisClass());
    }
}

TEST(PageHintEditTool, DraggingTheIconMovesTheHintAsOneUndoableStep)
{
    HintScene s;
    s.AddHint(kIcon, CPageHint::kClosed);
    s.Drag(kOnIcon, {kOnIcon.x + 40, kOnIcon.y + 30});
    ASSERT_EQ(s.spread->GetPageHintCount(), 1);
    const CPoint moved = s.OnSpread({kIcon.x + 40, kIcon.y + 30});
    EXPECT_EQ(s.spread->GetPageHint(0)->GetLocation(), moved);
    ASSERT_EQ(s.Stack().GetSize(), 1);
    EXPECT_EQ(s.Stack().GetUndo(0), L"Move Page Hint");
    s.Stack().Undo();
    EXPECT_EQ(s.spread->GetPageHint(0)->GetLocation(), s.OnSpread(kIcon));
    s.Stack().Redo();
    EXPECT_EQ(s.spread->GetPageHint(0)->GetLocation(), moved);
}

TEST(PageHintEditTool, TheBoxCornerResizesItNeverBelowItsMinimum)
{
    struct Case {
        CSize drag;
        CSize size; // pixels
    } const cases[] = {
        {{50, 40}, {200, 190}},
        {{-120, -30}, {75, 120}},
        {{-200, -200}, {75, 75}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.drag.cx);
        HintScene s;
        CPageHint* hint = s.AddHint(kIcon, CPageHint::kInactive);
        const CPoint box = s.OnSpread({kIcon.x, kIcon.y + 24});
        // The bottom-right corner of the box (150 pixels a side), just inside.
        const CPoint corner(kIcon.x + 149, kIcon.y + 24 + 149);
        s.d.view->OnMouseMove(0, corner);
        ASSERT_NE(s.d.view->GetTool(), nullptr);
        s.Drag(corner, {corner.x + c.drag.cx, corner.y + c.drag.cy});
        CPageHint* now = s.spread->GetPageHint(0);
        EXPECT_NE(now, hint) << "the resized version replaced it";
        EXPECT_EQ(now->GetWindowSize(), c.size);
        EXPECT_EQ(now->GetWindowLocation(), box) << "the top-left corner stays";
        ASSERT_EQ(s.Stack().GetSize(), 1);
        EXPECT_EQ(s.Stack().GetUndo(0), L"Move Page Hint");
        s.Stack().Undo();
        EXPECT_EQ(s.spread->GetPageHint(0)->GetWindowSize(), CSize(150, 150));
    }
}

TEST(PageHintEditTool, InTheMultiPageViewAHintStopsAtItsSpreadsEdge)
{
    for (int mode : {TileEngine::kModeSingle, TileEngine::kModeMultiPage}) {
        SCOPED_TRACE(mode);
        HintScene s;
        s.d.view->GetTileEngine()->SetViewMode(mode, 0);
        CPageHint* hint = s.AddHint(kIcon, CPageHint::kClosed);
        const CPoint inside(kOnIcon.x + 30, kOnIcon.y);
        const CPoint faraway(kOnIcon.x - 100000, kOnIcon.y);
        s.d.view->OnMouseMove(0, kOnIcon);
        s.d.view->OnLButtonDown(1, kOnIcon);
        s.d.view->OnMouseMove(1, inside);
        s.d.view->OnMouseMove(1, faraway);
        auto* tool = s.HintTool();
        ASSERT_NE(tool, nullptr);
        const bool refused = mode == TileEngine::kModeMultiPage;
        EXPECT_EQ(tool->IsOutsideSpread(), refused);
        int cursor = 0;
        ASSERT_TRUE(tool->GetCursor(cursor));
        EXPECT_EQ(cursor, refused ? PageHintEditTool::kCursorNoEntry : PageHintEditTool::kCursorMoveHint);
        EXPECT_EQ(hint->GetLocation(), s.OnSpread(refused ? CPoint(kIcon.x + 30, kIcon.y) : CPoint(kIcon.x - 100000, kIcon.y)));
        // Escape puts the hint back where the drag began.
        tool->CancelEdit();
        EXPECT_EQ(hint->GetLocation(), s.OnSpread(kIcon));
        EXPECT_EQ(s.Stack().GetSize(), 0);
    }
}

TEST(PageHintEditTool, TheContextMenuOffersToCloseAnOpenHintAndToOpenAClosedOne)
{
    for (CPageHint::State state : {CPageHint::kClosed, CPageHint::kInactive}) {
        HintScene s;
        CPageHint* hint = s.AddHint(kIcon, state);
        s.d.view->OnMouseMove(0, kOnIcon);
        s.d.view->OnRButtonDown(2, kOnIcon);
        auto* tool = s.HintTool();
        ASSERT_NE(tool, nullptr);
        EXPECT_EQ(tool->GetActiveHint(), hint);
        const std::wstring menu = tool->GetContextMenu({0, 0});
        EXPECT_EQ(menu, L"PageHintObjectPopupMenu");
        std::vector<ViewMenuItem> items(1);
        items[0].id = PageHintEditTool::kCmdToggleHint;
        tool->AdjustContextMenu(menu, items);
        EXPECT_EQ(items[0].text, state == CPageHint::kClosed ? L"&Open PageHint" : L"Clo&se PageHint");
        // The item does what it says.
        ASSERT_TRUE(s.d.view->OnCmdMsg(PageHintEditTool::kCmdToggleHint, CN_COMMAND, nullptr));
        EXPECT_EQ(hint->GetWindowState(), state == CPageHint::kClosed ? CPageHint::kInactive : CPageHint::kClosed);
    }
}

TEST(PageHintEditTool, DeleteRemovesTheActiveHintUnlessItIsTypedInAndResetPutsTheBoxBackBelowTheIcon)
{
    HintScene s;
    CPageHint* hint = s.AddHint(kIcon, CPageHint::kInactive);
    hint->SetWindowLocation(s.OnSpread({kIcon.x + 200, kIcon.y + 100}));
    hint->SetWindowSize(CSize(90, 120));
    // A right press on the icon makes the hint the tool's without opening it.
    s.d.view->OnMouseMove(0, kOnIcon);
    s.d.view->OnRButtonDown(2, kOnIcon);
    auto* tool = s.HintTool();
    ASSERT_NE(tool, nullptr);
    ASSERT_EQ(tool->GetActiveHint(), hint);

    ASSERT_TRUE(s.d.view->OnCmdMsg(PageHintEditTool::kCmdResetHintWindow, CN_COMMAND, nullptr));
    CPageHint* reset = s.spread->GetPageHint(0);
    EXPECT_EQ(reset->GetWindowLocation(), s.OnSpread({kIcon.x, kIcon.y + 24}));
    EXPECT_EQ(reset->GetWindowSize(), CSize(CPageHint::kDefaultWindowSide, CPageHint::kDefaultWindowSide));
    EXPECT_EQ(tool->GetActiveHint(), reset);
    EXPECT_EQ(s.Stack().GetUndo(0), L"Move Page Hint");

    // Being typed in, the hint stays: Delete belongs to its text.
    reset->SetWindowState(CPageHint::kActive);
    EXPECT_FALSE(tool->OnDeleteHint(PageHintEditTool::kCmdDelete));
    EXPECT_EQ(s.spread->GetPageHintCount(), 1);
    reset->SetWindowState(CPageHint::kInactive);
    ASSERT_TRUE(tool->OnDeleteHint(PageHintEditTool::kCmdDelete));
    EXPECT_EQ(s.spread->GetPageHintCount(), 0);
    EXPECT_EQ(s.Stack().GetUndo(0), L"Delete Page Hint");
    s.Stack().Undo();
    EXPECT_EQ(s.spread->GetPageHintCount(), 1);
}
