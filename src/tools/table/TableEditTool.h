#pragma once
// The tool that edits a table object in place: it selects cells, rows and
// columns, gives the active cell's text the caret (typing and text
// formatting are the text edit tool's), moves between cells with Tab and
// the arrows, and shows a column bar and a row bar beside the table. The
// table commands (resizing, inserting, filling, moving cells) are made by
// the table command subsystem; this tool selects and measures for them.
#include "tools/table/TableCellSelection.h"
#include "tools/textedit/TextEditTool.h"

#include <memory>

class ColControl;
class RowControl;
class TableEditControl;
class TableObject;
namespace Table {
class CCell;
class CTable;
} // namespace Table

class TableEditTool : public TextEditTool {
    VT_DECLARE_DYNCREATE(TableEditTool)
public:
    // Drag modes over the table's zones (the text tools' stay below 38).
    enum : int {
        kRowHeader = 38,
        kColumnHeader = 39,
        kRowBoundary = 40,
        kColumnBoundary = 41,
        kFillHandle = 43,
        kRangeBorder = 45,
        kColumnMenu = 46,
        kRowMenu = 47,
        kAddRows = 48,
        kAddColumns = 49,
    };
    // The range's border zone, inside its box: 1/24 inch.
    static constexpr int kBorderZone = 3000;
    static constexpr int kFillHandlePixels = 5;

    TableEditTool();
    ~TableEditTool() override;

    // The single selected object when it is a table (a calendar's too).
    TableObject* GetTableObject() const;
    const TableCellSelection& GetCells() const { return m_cells; }
    ColControl* GetColControl() const { return m_colControl.get(); }
    RowControl* GetRowControl() const { return m_rowControl.get(); }
    int GetDragBoundary() const { return m_dragBoundary; }
    int GetDragRowPos() const { return m_dragRowPos; }
    int GetDragColPos() const { return m_dragColPos; }
    const Table::CRange& GetDragRange() const { return m_dragRange; }

    // Selects a range with its active cell; a single cell with `enterCell`
    // gets the caret (its whole text with `selectAll`), any other range has
    // every cell's whole text selected, so that text formatting acts on
    // every selected cell.
    void SelectCells(const Table::CRange& range, CPoint active, bool enterCell, bool selectAll);
    void SelectCell(int x, int y, bool selectAll);
    // The active cell; null without a table or a range.
    Table::CCell* GetActiveCell() const;
    // In caret mode the caret or text selection lies in one cell.
    bool IsCaretMode() const;
    // Which zone of the table a paper point lies in: one of the kinds above,
    // 0 for none of them.
    int ClassifyPoint(CPoint paper);
    // A paper point in the table object's own coordinates.
    bool ToTable(CPoint paper, CPoint& table) const;

    // --- TextEditTool ---
    Story::CLayout* GetEditLayout() override;
    DrawObject* GetEditedObject() const override;
    void SelectTextAtPress(CPoint paper, int mode, bool extend, bool multi) override;
    void ExtendTextSelectionTo(CPoint paper) override;
    bool ColumnToView(Story::CColumn& column, O2DLtGeneral& toView) override;
    bool SelectTextUnderPoint(CPoint paper, bool multi) override;
    bool OnDeleteKey() override { return false; }
    // Object mode selects every cell; leaving it enters the active cell.
    void SetObjectMode(bool on, bool redraw) override;
    void PlaceCaretInSelection() override;
    bool IsHtmlTextStory() const override;

    // The selection commands: Select Cell, Columns, Rows and All.
    enum : uint32_t { kCmdSelectCell = 41295, kCmdSelectColumns = 41296, kCmdSelectRows = 41298,
                      kCmdSelectAll = 41299 };
    bool OnCmdMsg(uint32_t nID, int nCode, void* pExtra, CCmdHandlerInfo* pHandlerInfo = nullptr) override;

    // --- Tool ---
    std::wstring GetContextMenu(CPoint screenPoint) override;
    // A calendar's table menu reads "Calendar" and edits the calendar in
    // place of choosing an AutoFormat.
    void AdjustContextMenu(const std::wstring& menu, std::vector<ViewMenuItem>& items) override;
    // The text commands, then sort, story editing and text size, cell
    // merging, Cell Properties, AutoFormat and the spreadsheet functions.
    void AddContextBarControls() override;
    void Activate() override;
    void Deactivate() override;
    bool HitTest(CPoint client, uint32_t flags) override;
    void OnButtonDown(uint32_t flags, CPoint point) override;
    int OnDragStart(uint32_t flags) override;
    void OnDragMove(uint32_t flags) override;
    int OnDragEnd(uint32_t flags) override;
    void AfterDragEnd() override;
    bool GetStatusText(std::wstring& text) override;
    void OnKeyDown(uint32_t key, uint32_t repeat, uint32_t flags) override;
    void OnChar(uint32_t code, uint32_t repeat, uint32_t flags) override;
    void DrawFeedbackShapes(OrvelGDI::CRenderContext& rc, bool erase) override;
    // Escape in the table selects it as an object; again, it leaves the tool.
    void CancelEdit() override;

private:
    // The table's coordinates to the view's.
    bool TableToView(O2DLtGeneral& toView) const;
    // The bars are rebuilt when the edited table changed.
    void FollowTable();
    void UpdateControlMetrics();
    // The hover states of both bars after a header test: the kind found.
    int TestHeaders(CPoint table);
    void HoverOnly(TableEditControl* hit, int state, int index);
    // Puts the caret into the active cell: at its text's start or end, or
    // around its whole text.
    void EnterActiveCell(bool selectAll, bool atEnd);
    // A header button pressed: its column (row) selected, then its menu
    // opened below the button.
    void OpenHeaderMenu(bool column);
    // Puts the caret (or extends the text selection) where the point hits
    // the active cell's text; false when it hits none.
    bool HitActiveCell(CPoint paper, bool extend, bool multi);
    // Whether the caret is on the cell's first (last) line of text.
    static bool OnEdgeLine(Table::CCell& cell, size_t caret, bool first);
    // A key that leaves the cell: true when it moved (or extended).
    bool MoveByKey(uint32_t key, uint32_t flags);
    CPoint CellAt(CPoint paper) const;

    TableObject* m_tableObject = nullptr;
    std::unique_ptr<ColControl> m_colControl;
    std::unique_ptr<RowControl> m_rowControl;
    TableCellSelection m_cells;
    CPoint m_anchorCell;
    CPoint m_dragStartCell;
    Table::CRange m_dragRange;
    int m_dragBoundary = -1;
    int m_dragRowPos = -1;
    int m_dragColPos = -1;
    bool m_firstClickPending = false;
};
