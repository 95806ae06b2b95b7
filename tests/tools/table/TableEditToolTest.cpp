// The table edit tool on a page view without a window: selecting a table
// makes it current, clicks and keys move the caret between cells, the
// header bars select rows and columns and measure their dividers.
#include "../ToolTestSupport.h"
#include "TableTestFixture.h"

#include "commands/KendrelCmdStack.h"
#include "document/Selection.h"
#include "document/tile/TileEngine.h"
#include "objects/tables/CalendarTableObject.h"
#include "objects/tables/TableObject.h"
#include "objects/text/StoryRootScope.h"
#include "platform/story/CSelection.h"
#include "platform/story/CStory.h"
#include "platform/table/CTable.h"
#include "text/DocumentStoryRoot.h"
#include "tools/select/SelectTool.h"
#include "tools/table/CalendarEditTool.h"
#include "tools/table/ColControl.h"
#include "tools/table/RowControl.h"
#include "tools/table/TableEditTool.h"
#include "tools/textedit/InstallTextEditTools.h"

#include <gtest/gtest.h>

using namespace vt::test;

namespace {

enum : uint32_t { kKeyLeft = 0x25, kKeyRight = 0x27, kKeyDown = 0x28, kTab = 0x09 };
constexpr uint32_t kShift = 0x04;

// A 3 x 3 table on the page, each cell's text its tag ("A1" ...).
struct TableScene {
    TableScene()
    {
        RegisterTableTestClasses();
        DocumentStoryRoot::Install();
        InstallTextEditTools();
        AfxClassInit(TableEditTool::GetThisClass());
        AfxClassInit(CalendarEditTool::GetThisClass());
        d.doc.SetUndoStack(std::make_unique<KendrelCmdStack>(&d.doc, KendrelCmdStack::kDefaultLevels));
        d.Tools().SetDefaultToolClass(SelectTool::GetThisClass());
        Spread* spread = d.doc.GetSpread(0);
        table = new TableObject;
        table->InitialiseInRect(CRect(OnSpread({150, 150}), OnSpread({450, 300})));
        spread->GetTopLayer()->AppendChild(table);
        table->AttachToDocumentTree();
        EXPECT_TRUE(table->CreateTable(&d.doc, 3, 3));
        for (Table::CCell* cell : Grid().GetCells())
            cell->SetText(TableEditControl::ColumnTag(cell->GetX()) + TableEditControl::RowTag(cell->GetY()));
        table->Recompose();
        d.Use<SelectTool>();
        d.view->SelectObject(table, true);
    }
    ~TableScene() { KendrelDoc::SetStoryRootMaker(nullptr); }

    CPoint OnSpread(CPoint client) const
    {
        return d.view->GetTileEngine()->GetViewToSpreadTransform(d.doc.GetSpread(0)).Applied(
            d.view->ClientToPaper(client));
    }
    // The client point of a point in the table's coordinates.
    CPoint Client(CPoint inTable) const
    {
        const CPoint inSpread = table->GetTotalTransform().Applied(inTable);
        return d.view->PaperToClient(
            d.view->GetTileEngine()->GetSpreadToViewTransform(d.doc.GetSpread(0)).Applied(inSpread));
    }
    // The middle of a cell.
    CPoint CellCentre(int x, int y) const
    {
        const Table::CTable& t = Grid();
        return Client(CPoint((t.GetPosX(x) + t.GetPosX(x + 1)) / 2, (t.GetPosY(y) + t.GetPosY(y + 1)) / 2));
    }
    Table::CTable& Grid() const { return *table->GetTable(); }
    TableEditTool* Tool() const { return dynamic_cast<TableEditTool*>(d.view->GetTool()); }
    CPoint Active() const { return Tool()->GetCells().GetActive(); }
    Story::CStory* CaretStory() const
    {
        const Story::CSelection* selection = Tool()->GetTextSelection(true);
        return selection ? selection->GetStory() : nullptr;
    }
    void Click(CPoint client, uint32_t flags = 0)
    {
        d.window.dragStart = IToolWindow::kButtonReleased;
        d.view->OnMouseMove(flags, client);
        d.view->OnLButtonDown(flags | 1, client);
        d.view->OnLButtonUp(flags, client);
    }
    void Key(uint32_t key, uint32_t flags = 0) { d.view->OnKeyDown(key, 1, flags); }

    ToolDoc d{1};
    StoryRootScope scope{d.doc.GetStoryRoot()};
    TableObject* table = nullptr;
};

} // namespace

TEST(TableEditTool, SelectingATableMakesItCurrentWithBarsAndTheCaretInTheFirstCell)
{
    TableScene s;
    ASSERT_NE(s.Tool(), nullptr);
    EXPECT_EQ(s.Tool()->GetTableObject(), s.table);
    ASSERT_NE(s.Tool()->GetColControl(), nullptr);
    ASSERT_NE(s.Tool()->GetRowControl(), nullptr);
    EXPECT_EQ(s.Active(), CPoint(0, 0));
    EXPECT_TRUE(s.Tool()->IsCaretMode());
    EXPECT_EQ(s.CaretStory(), s.Grid().GetCell(0, 0)->GetStory());
}

TEST(TableEditTool, AClickPutsTheCaretInThePressedCellAndTypingGoesThere)
{
    TableScene s;
    s.Click(s.CellCentre(1, 2));
    ASSERT_NE(s.Tool(), nullptr);
    EXPECT_EQ(s.Active(), CPoint(1, 2));
    EXPECT_EQ(s.CaretStory(), s.Grid().GetCell(1, 2)->GetStory());
    s.Key(0x23); // End
    s.d.view->OnChar(L'x', 1, 0);
    EXPECT_EQ(s.Grid().GetCell(1, 2)->GetText(), L"B3x");
    EXPECT_EQ(s.Grid().GetCell(0, 0)->GetText(), L"A1");
}

TEST(TableEditTool, TabAndArrowsMoveBetweenCells)
{
    TableScene s;
    s.Click(s.CellCentre(2, 0));
    s.d.view->OnChar(kTab, 1, 0);
    EXPECT_EQ(s.Active(), CPoint(0, 1)) << "Tab wraps to the next row";
    const Story::CSelection* selection = s.Tool()->GetTextSelection(true);
    ASSERT_NE(selection, nullptr);
    EXPECT_EQ(selection->GetRanges().back().to - selection->GetRanges().back().from, 2u) << "its text selected";
    s.d.view->OnChar(kTab, 1, kShift);
    EXPECT_EQ(s.Active(), CPoint(2, 0));
    s.Click(s.CellCentre(2, 2));
    s.d.view->OnChar(kTab, 1, 0);
    EXPECT_EQ(s.Active(), CPoint(2, 2)) << "the last cell: nothing to move to";

    s.Click(s.CellCentre(0, 0));
    s.Key(0x24); // Home
    s.Key(kKeyRight);
    s.Key(kKeyRight);
    EXPECT_EQ(s.Active(), CPoint(0, 0)) << "inside the text the caret moves";
    s.Key(kKeyRight);
    EXPECT_EQ(s.Active(), CPoint(1, 0)) << "from the text's end to the next cell";
    EXPECT_EQ(s.Tool()->GetTextSelection(true)->GetCaret(), 0u);
    s.Key(kKeyLeft);
    EXPECT_EQ(s.Active(), CPoint(0, 0));
    EXPECT_EQ(s.Tool()->GetTextSelection(true)->GetCaret(), 2u) << "at the previous cell's end";
    s.Key(kKeyRight, kShift);
    EXPECT_EQ(s.Tool()->GetCells().GetRange(), Table::CRange(0, 0, 2, 1)) << "Shift extends the range";
    EXPECT_FALSE(s.Tool()->IsCaretMode());
    s.Key(kKeyDown);
    EXPECT_EQ(s.Tool()->GetCells().GetRange(), Table::CRange(0, 1, 1, 2)) << "a plain arrow moves the active cell";
}

TEST(TableEditTool, TheHeaderBarsSelectColumnsAndRowsAndMeasureDividers)
{
    TableScene s;
    ColControl& columns = *s.Tool()->GetColControl();
    const CRect item = columns.GetItemRect(1);
    const CPoint header = s.Client(CPoint((item.left + item.right) / 2 - 2000, (item.top + item.bottom) / 2));
    s.d.view->OnMouseMove(0, header);
    EXPECT_EQ(s.Tool()->GetDragMode(), TableEditTool::kColumnHeader);
    std::wstring status;
    ASSERT_TRUE(s.Tool()->GetStatusText(status));
    EXPECT_EQ(status, L"|Click| to select column; |Click-drag| across to select multiple columns.");
    s.d.window.dragStart = IToolWindow::kDragStarted;
    s.d.Drag({header, s.Client(CPoint(s.Grid().GetPosX(2) + 5000, (item.top + item.bottom) / 2))});
    EXPECT_EQ(s.Tool()->GetCells().GetRange(), Table::CRange(1, 0, 3, 3)) << "columns B and C";
    EXPECT_FALSE(s.Tool()->IsCaretMode());

    RowControl& rows = *s.Tool()->GetRowControl();
    const CRect row = rows.GetItemRect(2);
    const CPoint rowHeader = s.Client(CPoint((row.left + row.right) / 2, (row.top + row.bottom) / 2));
    s.d.view->OnMouseMove(0, rowHeader);
    EXPECT_EQ(s.Tool()->GetDragMode(), TableEditTool::kRowHeader);
    s.d.Drag({rowHeader, rowHeader});
    EXPECT_EQ(s.Tool()->GetCells().GetRange(), Table::CRange(0, 2, 3, 3));

    const int x1 = s.Grid().GetPosX(1);
    const CPoint divider = s.Client(CPoint(x1, (item.top + item.bottom) / 2));
    s.d.view->OnMouseMove(0, divider);
    EXPECT_EQ(s.Tool()->GetDragMode(), TableEditTool::kColumnBoundary);
    ASSERT_TRUE(s.Tool()->GetStatusText(status));
    EXPECT_EQ(status.rfind(L"Column Width:: ", 0), 0u) << std::string(status.begin(), status.end());
    int low = 0, high = 0;
    ASSERT_TRUE(columns.GetResizeLimits(1, low, high));
    s.d.view->OnLButtonDown(1, divider);
    s.d.view->OnMouseMove(1, s.Client(CPoint(-50000, (item.top + item.bottom) / 2)));
    EXPECT_EQ(s.Tool()->GetDragColPos(), low) << "no narrower than the first column's minimum";
    s.d.view->OnLButtonUp(0, s.Client(CPoint(-50000, (item.top + item.bottom) / 2)));
    EXPECT_EQ(s.Tool()->GetDragColPos(), -1) << "cleared after the drag";
    EXPECT_EQ(s.Grid().GetPosX(1), x1) << "resizing is left to the table commands";
}

TEST(TableEditTool, EscapeSelectsTheTableAsAnObjectAndAgainLeavesTheTool)
{
    TableScene s;
    s.Click(s.CellCentre(1, 1));
    s.Key(0x1B);
    ASSERT_NE(s.Tool(), nullptr);
    EXPECT_TRUE(s.Tool()->IsObjectMode());
    EXPECT_EQ(s.Tool()->GetCells().GetRange(), s.Grid().GetRange()) << "every cell";
    EXPECT_FALSE(s.Tool()->IsCaretMode());
    s.Key(0x1B);
    EXPECT_EQ(s.Tool(), nullptr) << "the selection tool again";
}

TEST(TableEditTool, UpAndDownLeaveACellOnlyFromItsFirstAndLastLine)
{
    TableScene s;
    s.Grid().GetCell(1, 1)->SetText(L"one\ntwo\nthree");
    s.table->Recompose();
    s.Click(s.CellCentre(1, 1));
    s.Key(0x24, 0x08); // Ctrl+Home: the text's start
    s.Key(kKeyDown);
    EXPECT_EQ(s.Active(), CPoint(1, 1)) << "to the second line";
    s.Key(kKeyDown);
    s.Key(kKeyDown);
    EXPECT_EQ(s.Active(), CPoint(1, 2)) << "from the last line to the cell below";
    s.Key(0x26); // Up, from the first line of B3
    EXPECT_EQ(s.Active(), CPoint(1, 1));
}

// Records the popup menus the view opens.
struct PopupHost : RecordingHost {
    void ShowPopupMenu(const std::wstring& name, CPoint screen) override
    {
        shown = name;
        at = screen;
    }
    std::wstring shown;
    CPoint at;
};

TEST(TableEditTool, AHeaderButtonPicksItsColumnThenOpensItsMenu)
{
    TableScene s;
    PopupHost host;
    s.d.view->SetHost(&host);
    KendrelView::SetMenuProvider([](const std::wstring&) {
        return std::vector<ViewMenuItem>{ViewMenuItem::Command(41267, L"Cell Properties")};
    });
    ColControl& columns = *s.Tool()->GetColControl();
    const CRect button = columns.GetButtonRect(2);
    const CPoint at = s.Client(CPoint(button.left + button.Width() / 2, button.top + button.Height() / 2));
    s.d.view->OnMouseMove(0, at);
    ASSERT_EQ(s.Tool()->GetDragMode(), TableEditTool::kColumnMenu);
    s.d.window.dragStart = IToolWindow::kButtonReleased;
    s.d.view->OnLButtonDown(1, at);
    s.d.view->OnLButtonUp(0, at);
    EXPECT_EQ(s.Tool()->GetCells().GetRange(), Table::CRange(2, 0, 3, 3)) << "the column first";
    EXPECT_EQ(host.shown, L"TableColumnPopupMenu");
    EXPECT_EQ(host.at, s.Client(CPoint(button.left, button.bottom)));
    EXPECT_EQ(s.Tool()->GetContextMenu(CPoint()), L"TableObjectPopupMenu");
    KendrelView::SetMenuProvider(nullptr);
    s.d.view->SetHost(&s.d.host);
}

TEST(TableEditTool, SelectionCommandsWidenTheRangeToWholeColumnsRowsOrTheTable)
{
    TableScene s;
    s.Click(s.CellCentre(1, 1));
    s.Key(kKeyRight, kShift);
    s.Key(kKeyRight, kShift);
    s.Key(kKeyRight, kShift);
    ASSERT_EQ(s.Tool()->GetCells().GetRange(), Table::CRange(1, 1, 3, 2));
    struct Case {
        uint32_t command;
        Table::CRange range;
    };
    const Case cases[] = {
        {TableEditTool::kCmdSelectCell, {1, 1, 3, 2}},
        {TableEditTool::kCmdSelectColumns, {1, 0, 3, 3}},
        {TableEditTool::kCmdSelectRows, {0, 0, 3, 3}},
        {TableEditTool::kCmdSelectAll, {0, 0, 3, 3}},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(s.d.view->OnCmdMsg(c.command, CN_COMMAND, nullptr, nullptr)) << c.command;
        EXPECT_EQ(s.Tool()->GetCells().GetRange(), c.range) << c.command;
    }
}

TEST(TableEditTool, TheContextBarOffersTextAndCellCommands)
{
    TableScene s;
    s.d.Tools().BuildContextBar(s.Tool());
    std::vector<uint32_t> ids;
    for (const ContextBarControl& c : s.d.Tools().GetContextToolBar().GetControls())
        ids.push_back(c.id);
    ASSERT_FALSE(ids.empty());
    EXPECT_EQ(ids.front(), 41310u) << "Style first";
    const auto at = [&](uint32_t id) { return std::find(ids.begin(), ids.end(), id) - ids.begin(); };
    EXPECT_LT(at(41291), at(41267)) << "Merge Cells before Cell Properties";
    EXPECT_LT(at(41267), at(41266));
    EXPECT_NE(at(41285), static_cast<long>(ids.size()));
}

TEST(TableEditTool, ACalendarsMenuEditsTheCalendar)
{
    TableScene s;
    auto* calendar = new CalendarTableObject;
    calendar->InitialiseInRect(CRect(s.OnSpread({150, 350}), s.OnSpread({450, 500})));
    s.d.doc.GetSpread(0)->GetTopLayer()->AppendChild(calendar);
    calendar->AttachToDocumentTree();
    ASSERT_TRUE(calendar->CreateTable(&s.d.doc, 2, 2));
    const auto menu = [] {
        return std::vector<ViewMenuItem>{ViewMenuItem::Command(57635, L"Cut"),
                                         ViewMenuItem{0, L"Table", false, false, true,
                                                      {ViewMenuItem::Command(41266, L"&AutoFormat..."),
                                                       ViewMenuItem::Command(41291, L"&Merge Cells")}}};
    };
    std::vector<ViewMenuItem> items = menu();
    s.Tool()->AdjustContextMenu(L"TableObjectPopupMenu", items);
    EXPECT_EQ(items[1].text, L"Table") << "a plain table's menu as it is";
    EXPECT_NE(ViewMenuItem::Find(items, 41266), nullptr);

    s.d.view->SelectObject(calendar, true);
    ASSERT_NE(dynamic_cast<CalendarEditTool*>(s.d.view->GetTool()), nullptr) << "a calendar's own edit tool";
    ASSERT_EQ(s.Tool()->GetTableObject(), calendar);
    items = menu();
    s.Tool()->AdjustContextMenu(L"TableObjectPopupMenu", items);
    EXPECT_EQ(items[1].text, L"Cale&ndar");
    EXPECT_EQ(ViewMenuItem::Find(items, 41266), nullptr);
    ASSERT_NE(ViewMenuItem::Find(items, 40377), nullptr);
    EXPECT_EQ(ViewMenuItem::Find(items, 40377)->text, L"&Edit Calendar...");
}
