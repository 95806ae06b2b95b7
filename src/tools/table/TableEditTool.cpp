#include "tools/table/TableEditTool.h"

#include "document/Selection.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "document/tile/TileEngine.h"
#include "objects/tables/TableObject.h"
#include "platform/classlib/CCmdUI.h"
#include "platform/common/OCUnit.h"
#include "platform/graphics/CGDIBrush.h"
#include "platform/graphics/CGDIPen.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/graphics/CRenderContext.h"
#include "platform/graphics/CRenderSessions.h"
#include "platform/story/CColumn.h"
#include "platform/story/CLayout.h"
#include "platform/story/CSelection.h"
#include "platform/story/CStory.h"
#include "platform/story/CVHitTest.h"
#include "platform/table/CTable.h"
#include "text/view/TextHitTest.h"
#include "tools/ToolView.h"
#include "tools/table/ColControl.h"
#include "tools/table/RowControl.h"
#include "view/IViewHost.h"
#include "view/KendrelView.h"
#include "view/ViewMenuItem.h"
#include "view/ViewEvents.h"

#include <cmath>
#include <initializer_list>
#include <cstdlib>

VT_IMPLEMENT_DYNCREATE(TableEditTool, TextEditTool)

namespace {

enum : uint32_t { kTableKeyTab = 0x09, kTableKeyEscape = 0x1B, kTableKeyLeft = 0x25, kTableKeyUp = 0x26, kTableKeyRight = 0x27,
                  kTableKeyDown = 0x28 };
// The range's highlight (blue-green-red order) and the fill handle's grey.
constexpr OrvelGDI::COLORREF kRangeFill = 0xCC7640;
constexpr OrvelGDI::COLORREF kFillHandleGrey = 0xB4B4B4;
// Resize lines and dragged ranges.
constexpr OrvelGDI::COLORREF kDragLine = 0xC06000;

bool IsTableDragMode(int mode)
{
    return mode >= TableEditTool::kRowHeader && mode <= TableEditTool::kAddColumns;
}

} // namespace

TableEditTool::TableEditTool() = default;
TableEditTool::~TableEditTool() = default;

TableObject* TableEditTool::GetTableObject() const
{
    return GetSingleSelectedAs<TableObject>();
}

DrawObject* TableEditTool::GetEditedObject() const
{
    return GetTableObject();
}

bool TableEditTool::IsHtmlTextStory() const
{
    const TableObject* table = GetTableObject();
    return table && table->IsHtmlTable();
}

Table::CCell* TableEditTool::GetActiveCell() const
{
    if (!m_tableObject || m_cells.IsEmpty())
        return nullptr;
    const CPoint active = m_cells.GetActive();
    return m_tableObject->GetTable()->GetCell(active.x, active.y, true);
}

bool TableEditTool::IsCaretMode() const
{
    return IsTextEditing() && !m_cells.IsMultiCell();
}

Story::CLayout* TableEditTool::GetEditLayout()
{
    Table::CCell* cell = GetActiveCell();
    return cell ? cell->GetLayout() : nullptr;
}

bool TableEditTool::TableToView(O2DLtGeneral& toView) const
{
    const TileEngine* tiles = GetTileEngine();
    auto* spread = m_tableObject ? DynamicDowncast<Spread>(m_tableObject->GetSpread()) : nullptr;
    if (!tiles || !spread)
        return false;
    toView = m_tableObject->GetTotalTransform();
    toView.Combine(tiles->GetSpreadToViewTransform(spread));
    return toView.IsInvertible();
}

bool TableEditTool::ToTable(CPoint paper, CPoint& table) const
{
    O2DLtGeneral toView;
    if (!TableToView(toView))
        return false;
    table = toView.GetInverse().Applied(paper);
    return true;
}

bool TableEditTool::ColumnToView(Story::CColumn& column, O2DLtGeneral& toView)
{
    Table::CCell* cell = m_tableObject ? m_tableObject->GetTable()->GetCellOfColumn(&column) : nullptr;
    O2DLtGeneral tableToView;
    if (!cell || !TableToView(tableToView))
        return TextEditTool::ColumnToView(column, toView);
    // A cell's column is laid out in table coordinates, moved for the cell's
    // vertical alignment.
    toView = cell->GetTransform();
    toView.Combine(tableToView);
    return true;
}

CPoint TableEditTool::CellAt(CPoint paper) const
{
    CPoint table;
    if (!m_tableObject || !ToTable(paper, table))
        return {};
    return TableCellSelection::CellNear(*m_tableObject->GetTable(), table);
}

void TableEditTool::FollowTable()
{
    TableObject* now = GetTableObject();
    if (now == m_tableObject && (m_colControl || !now))
        return;
    m_tableObject = now;
    m_cells.Clear();
    m_colControl = now ? std::make_unique<ColControl>(now) : nullptr;
    m_rowControl = now ? std::make_unique<RowControl>(now) : nullptr;
    UpdateControlMetrics();
}

void TableEditTool::UpdateControlMetrics()
{
    O2DLtGeneral toView;
    if (!m_colControl || !TableToView(toView))
        return;
    // Pixels to table units: the view's scale taken back through the
    // table's own scale.
    const double scale = std::sqrt(std::fabs(toView.GetDeterminant()));
    const double unitsPerPixel = scale > 0 ? UnitsPerPixel() / scale : 1;
    CRect visible;
    if (KendrelView* view = GetView())
        visible = toView.GetInverse().Applied(view->GetVisibleRect());
    m_colControl->SetViewMetrics(unitsPerPixel, visible);
    m_rowControl->SetViewMetrics(unitsPerPixel, visible);
}

void TableEditTool::Activate()
{
    m_tableObject = nullptr;
    FollowTable();
    m_firstClickPending = true;
    TextEditTool::Activate();
    PlaceCaretInSelection();
    StartTextEditing();
    RestartCaret();
}

void TableEditTool::Deactivate()
{
    TextEditTool::Deactivate();
    m_cells.Clear();
    m_colControl.reset();
    m_rowControl.reset();
    m_tableObject = nullptr;
}

void TableEditTool::EnterActiveCell(bool selectAll, bool atEnd)
{
    Table::CCell* cell = GetActiveCell();
    Story::CLayout* layout = cell ? cell->GetLayout() : nullptr;
    if (!layout || !cell->GetStory())
        return;
    cell->Compose();
    Story::CSelection* selection = EnsureSelection(layout);
    const size_t length = cell->GetText().size();
    if (selectAll)
        selection->SetRange(0, length);
    else
        selection->SetCaret(atEnd ? length : 0);
    SetTextEditing(true);
    StartTextEditing();
}

void TableEditTool::SelectCells(const Table::CRange& range, CPoint active, bool enterCell, bool selectAll)
{
    FollowTable();
    if (!m_tableObject)
        return;
    HideFeedback();
    m_cells.Set(range, active);
    if (!m_cells.IsMultiCell() && enterCell) {
        EnterActiveCell(selectAll, false);
    } else {
        // Several cells: the range, not a caret, is what commands act on.
        DropSelection();
        SetTextEditing(false);
    }
    ShowFeedback();
}

void TableEditTool::SelectCell(int x, int y, bool selectAll)
{
    FollowTable();
    if (!m_tableObject)
        return;
    TableCellSelection one;
    one.SelectCell(*m_tableObject->GetTable(), x, y);
    SelectCells(one.GetRange(), one.GetActive(), true, selectAll);
}

void TableEditTool::PlaceCaretInSelection()
{
    FollowTable();
    if (!m_tableObject)
        return;
    if (m_cells.IsEmpty())
        SelectCell(0, 0, false);
    else if (!m_cells.IsMultiCell())
        EnterActiveCell(false, false);
}

void TableEditTool::SelectTextAtPress(CPoint paper, int mode, bool extend, bool multi)
{
    FollowTable();
    if (!m_tableObject)
        return;
    const CPoint cell = CellAt(paper);
    const Table::CTable& table = *m_tableObject->GetTable();
    if (extend && !m_cells.IsEmpty() && table.GetCell(cell.x, cell.y, true) != GetActiveCell()) {
        TableCellSelection grown = m_cells;
        grown.ExtendTo(table, cell);
        SelectCells(grown.GetRange(), grown.GetActive(), false, false);
        return;
    }
    if (m_cells.IsEmpty() || table.GetCell(cell.x, cell.y, true) != GetActiveCell() || m_cells.IsMultiCell())
        SelectCell(cell.x, cell.y, false);
    SelectTextUnderPoint(paper, multi);
    if (mode == kSelectStory)
        EnterActiveCell(true, false);
}

bool TableEditTool::HitActiveCell(CPoint paper, bool extend, bool multi)
{
    Table::CCell* cell = GetActiveCell();
    CPoint table;
    if (!cell || !cell->GetColumn() || !cell->GetStory() || !ToTable(paper, table))
        return false;
    if (!cell->GetTransform().IsInvertible())
        return false;
    O2DDblPoint local{double(table.x), double(table.y)};
    cell->GetTransform().GetInverse().ApplyTo(local);
    TextHitTest hit(local, true, cell->GetLayout());
    if (!hit.ForceVisitColumn(*cell->GetColumn(), *cell->GetStory()))
        return false;
    const bool applied = TextHitTest::ApplyHitToSelection(hit, *EnsureSelection(cell->GetLayout()), extend, multi);
    if (applied)
        SetTextEditing(true);
    return applied;
}

bool TableEditTool::SelectTextUnderPoint(CPoint paper, bool multi)
{
    return HitActiveCell(paper, false, multi);
}

void TableEditTool::ExtendTextSelectionTo(CPoint paper)
{
    if (!m_tableObject)
        return;
    const CPoint cell = CellAt(paper);
    if (m_tableObject->GetTable()->GetCell(cell.x, cell.y, true) == GetActiveCell() && !m_cells.IsMultiCell()) {
        HitActiveCell(paper, true, false);
        return;
    }
    // The drag left the cell: it now selects cells.
    TableCellSelection grown = m_cells;
    if (grown.ExtendTo(*m_tableObject->GetTable(), cell))
        SelectCells(grown.GetRange(), grown.GetActive(), false, false);
}

void TableEditTool::HoverOnly(TableEditControl* hit, int state, int index)
{
    for (TableEditControl* control : {static_cast<TableEditControl*>(m_colControl.get()),
                                      static_cast<TableEditControl*>(m_rowControl.get())})
        if (control)
            control->SetHover(control == hit ? state : TableEditControl::kHoverNone, control == hit ? index : -1);
}

int TableEditTool::TestHeaders(CPoint table)
{
    const bool calendar = m_tableObject->IsCalendar();
    struct Bar {
        TableEditControl* control;
        int boundary, menu, header, add;
    };
    const Bar bars[2] = {{m_colControl.get(), kColumnBoundary, kColumnMenu, kColumnHeader, kAddColumns},
                         {m_rowControl.get(), kRowBoundary, kRowMenu, kRowHeader, kAddRows}};
    for (const Bar& bar : bars) {
        if (const int divider = bar.control->HitTestDivider(table); divider >= 0) {
            m_dragBoundary = divider;
            HoverOnly(bar.control, TableEditControl::kHoverDivider, divider);
            return bar.boundary;
        }
        if (const int button = calendar ? -1 : bar.control->HitTestButton(table); button >= 0) {
            HoverOnly(bar.control, TableEditControl::kHoverButton, button);
            return bar.menu;
        }
        if (const int item = bar.control->HitTestItem(table); item >= 0) {
            HoverOnly(bar.control, TableEditControl::kHoverItem, item);
            return bar.header;
        }
        if (!calendar && bar.control->HitTestCorner(table)) {
            HoverOnly(bar.control, TableEditControl::kHoverCorner, -1);
            return bar.add;
        }
    }
    HoverOnly(nullptr, TableEditControl::kHoverNone, -1);
    return 0;
}

int TableEditTool::ClassifyPoint(CPoint paper)
{
    FollowTable();
    CPoint table;
    if (!m_tableObject || !m_colControl || !ToTable(paper, table))
        return 0;
    UpdateControlMetrics();
    if (const int header = TestHeaders(table))
        return header;
    const Table::CTable& t = *m_tableObject->GetTable();
    const Table::CRange range = m_cells.GetEffectiveRange(t);
    if (range.IsEmpty())
        return 0;
    const CRect box(t.GetPosX(range.x0), t.GetPosY(range.y0), t.GetPosX(range.x1), t.GetPosY(range.y1));
    O2DLtGeneral toView;
    const double scale = TableToView(toView) ? std::sqrt(std::fabs(toView.GetDeterminant())) : 1;
    const int pixel = static_cast<int>(std::lround(UnitsPerPixel() / (scale > 0 ? scale : 1)));
    const CRect handle(box.right - 2 * pixel - kFillHandlePixels * pixel, box.bottom - 2 * pixel - kFillHandlePixels * pixel,
                       box.right - 2 * pixel, box.bottom - 2 * pixel);
    if (handle.PtInRect(table))
        return kFillHandle;
    CRect inner = box;
    inner.DeflateRect(kBorderZone, kBorderZone);
    if (box.PtInRect(table) && !inner.PtInRect(table))
        return kRangeBorder;
    return 0;
}

bool TableEditTool::HitTest(CPoint client, uint32_t flags)
{
    const bool hit = TextEditTool::HitTest(client, flags);
    // The header bars lie over the object's top and side handles: while a
    // table is edited, its zones come first.
    if (m_dragging)
        return hit;
    const int kind = ClassifyPoint(ToPaper(client));
    // A bar whose hover changed is painted again.
    if ((m_colControl && m_colControl->NeedsRedraw()) || (m_rowControl && m_rowControl->NeedsRedraw()))
        DrawFeedback();
    if (kind) {
        m_dragMode = kind;
        return true;
    }
    return hit;
}

void TableEditTool::OnButtonDown(uint32_t flags, CPoint point)
{
    FollowTable();
    if (m_firstClickPending && m_tableObject) {
        m_firstClickPending = false;
        if (m_cells.IsEmpty()) {
            const CPoint cell = CellAt(point);
            TableCellSelection one;
            one.SelectCell(*m_tableObject->GetTable(), cell.x, cell.y);
            m_cells = one;
        }
    }
    if (m_dragMode == kColumnMenu || m_dragMode == kRowMenu) {
        OpenHeaderMenu(m_dragMode == kColumnMenu);
        return;
    }
    if (IsTableDragMode(m_dragMode)) {
        BeginDrag(m_dragMode, flags);
        return;
    }
    TextEditTool::OnButtonDown(flags, point);
}

std::wstring TableEditTool::GetContextMenu(CPoint screenPoint)
{
    FollowTable();
    return m_tableObject ? L"TableObjectPopupMenu" : TextEditTool::GetContextMenu(screenPoint);
}

void TableEditTool::AdjustContextMenu(const std::wstring& menu, std::vector<ViewMenuItem>& items)
{
    enum : uint32_t { kCmdAutoFormat = 41266, kCmdEditCalendar = 40377, kCmdEditTableFormats = 41284,
                      kCmdEditCalendarFormats = 40145 };
    TextEditTool::AdjustContextMenu(menu, items);
    FollowTable();
    if (!m_tableObject)
        return;
    const bool calendar = m_tableObject->IsCalendar();
    ViewMenuItem::Remove(items, calendar ? kCmdEditTableFormats : kCmdEditCalendarFormats);
    if (!calendar)
        return;
    for (ViewMenuItem& item : items)
        if (!item.children.empty() && ViewMenuItem::Find(item.children, kCmdAutoFormat))
            item.text = L"Cale&ndar";
    if (ViewMenuItem* autoFormat = ViewMenuItem::Find(items, kCmdAutoFormat)) {
        autoFormat->id = kCmdEditCalendar;
        autoFormat->text = L"&Edit Calendar...";
    }
}

void TableEditTool::AddContextBarControls()
{
    // 0 puts a separator before the next control.
    for (uint32_t id : {41310u, 41305u, 41309u, 0u, 40373u, 40417u, 40378u, 0u, 40370u, 40367u, 40371u, 40369u, 0u,
                        40672u, 40684u, 0u, 40384u, 40413u, 0u, 41301u, 0u, 40453u, 0u, 40711u, 40718u, 0u, 41300u,
                        41291u, 0u, 41267u, 41266u, 41285u})
        UpdateContextBarControl(id);
    TextEditTool::AddContextBarControls();
}

void TableEditTool::OpenHeaderMenu(bool column)
{
    TableEditControl* bar = column ? static_cast<TableEditControl*>(m_colControl.get())
                                   : static_cast<TableEditControl*>(m_rowControl.get());
    KendrelView* view = GetView();
    const int index = bar ? bar->GetHoverIndex() : -1;
    m_dragMode = kModeNone;
    if (!m_tableObject || !view || index < 0)
        return;
    const Table::CTable& table = *m_tableObject->GetTable();
    TableCellSelection whole;
    if (column)
        whole.SelectColumns(table, index, index);
    else
        whole.SelectRows(table, index, index);
    SelectCells(whole.GetRange(), whole.GetActive(), true, true);
    O2DLtGeneral toView;
    if (!TableToView(toView))
        return;
    const CRect button = bar->GetButtonRect(index);
    const CPoint client = ToolView::PaperToClient(view, toView.Applied(CPoint(button.left, button.bottom)));
    IViewHost* host = view->GetHost();
    view->ShowContextMenu(column ? L"TableColumnPopupMenu" : L"TableRowPopupMenu",
                          host ? host->ClientToScreen(client) : client);
}

int TableEditTool::OnDragStart(uint32_t flags)
{
    if (!IsTableDragMode(m_dragMode) || !m_tableObject)
        return TextEditTool::OnDragStart(flags);
    const Table::CTable& table = *m_tableObject->GetTable();
    CPoint at;
    ToTable(GetDragStartPoint(), at);
    const CPoint cell = TableCellSelection::CellNear(table, at);
    switch (m_dragMode) {
    case kRowHeader: {
        TableCellSelection rows;
        rows.SelectRows(table, cell.y, cell.y);
        SelectCells(rows.GetRange(), rows.GetActive(), true, true);
        break;
    }
    case kColumnHeader: {
        TableCellSelection columns;
        columns.SelectColumns(table, cell.x, cell.x);
        SelectCells(columns.GetRange(), columns.GetActive(), true, true);
        break;
    }
    case kRowBoundary:
        m_dragRowPos = table.GetPosY(std::clamp(m_dragBoundary, 0, table.GetLimY()));
        break;
    case kColumnBoundary:
        m_dragColPos = table.GetPosX(std::clamp(m_dragBoundary, 0, table.GetLimX()));
        break;
    case kFillHandle:
        m_dragRange = m_cells.GetRange();
        m_anchorCell = CPoint(std::clamp(cell.x, m_dragRange.x0, m_dragRange.x1 - 1),
                              std::clamp(cell.y, m_dragRange.y0, m_dragRange.y1 - 1));
        break;
    case kRangeBorder:
        m_dragStartCell = cell;
        m_dragRange = m_cells.GetRange();
        break;
    default:
        break;
    }
    return 0;
}

void TableEditTool::OnDragMove(uint32_t flags)
{
    if (!IsTableDragMode(m_dragMode) || !m_tableObject) {
        TextEditTool::OnDragMove(flags);
        return;
    }
    const Table::CTable& table = *m_tableObject->GetTable();
    CPoint at;
    if (!ToTable(GetDragPoint(), at))
        return;
    const CPoint cell = TableCellSelection::CellNear(table, at);
    const bool keepSize = IsControl(flags);
    int low = 0;
    int high = 0;
    switch (m_dragMode) {
    case kRowHeader: {
        TableCellSelection rows;
        rows.SelectRows(table, m_cells.GetActive().y, cell.y);
        SelectCells(rows.GetRange(), rows.GetActive(), false, false);
        break;
    }
    case kColumnHeader: {
        TableCellSelection columns;
        columns.SelectColumns(table, m_cells.GetActive().x, cell.x);
        SelectCells(columns.GetRange(), columns.GetActive(), false, false);
        break;
    }
    case kRowBoundary:
        if (m_rowControl->GetResizeLimits(m_dragBoundary, low, high))
            m_dragRowPos = keepSize ? std::clamp(at.y, low, std::max(low, high)) : std::max(at.y, low);
        break;
    case kColumnBoundary:
        if (m_colControl->GetResizeLimits(m_dragBoundary, low, high))
            m_dragColPos = keepSize ? std::clamp(at.x, low, std::max(low, high)) : std::max(at.x, low);
        break;
    case kFillHandle:
        m_dragRange = m_cells.GrowFill(table, m_anchorCell, cell);
        break;
    case kRangeBorder:
        m_dragRange = m_cells.MoveDestination(table, m_dragStartCell, cell);
        break;
    default:
        break;
    }
    DrawFeedback();
}

int TableEditTool::OnDragEnd(uint32_t flags)
{
    if (!IsTableDragMode(m_dragMode))
        return TextEditTool::OnDragEnd(flags);
    if (m_dragMode == kRangeBorder && m_tableObject && GetDragPoint() == GetDragStartPoint()) {
        // A press on the border without moving selects the pressed cell.
        const CPoint cell = CellAt(GetDragPoint());
        SelectCell(cell.x, cell.y, false);
    }
    return 0;
}

void TableEditTool::AfterDragEnd()
{
    m_dragBoundary = -1;
    m_dragRowPos = -1;
    m_dragColPos = -1;
    m_anchorCell = CPoint();
    m_dragRange = {};
    TextEditTool::AfterDragEnd();
}

bool TableEditTool::GetStatusText(std::wstring& text)
{
    switch (m_dragMode) {
    case kRowHeader:
    case kRowMenu:
        text = L"|Click| to select row; |Click-drag| down to select multiple rows.";
        return true;
    case kColumnHeader:
    case kColumnMenu:
        text = L"|Click| to select column; |Click-drag| across to select multiple columns.";
        return true;
    case kRowBoundary:
    case kColumnBoundary: {
        const Table::CTable* table = m_tableObject ? m_tableObject->GetTable() : nullptr;
        if (!table)
            return false;
        const bool rows = m_dragMode == kRowBoundary;
        const int index = std::max(0, m_dragBoundary - 1);
        int size = rows ? table->GetRowHeight(index) : table->GetColWidth(index);
        if (rows && m_dragRowPos >= 0 && m_dragBoundary > 0)
            size = m_dragRowPos - table->GetPosY(m_dragBoundary - 1);
        if (!rows && m_dragColPos >= 0 && m_dragBoundary > 0)
            size = m_dragColPos - table->GetPosX(m_dragBoundary - 1);
        const KendrelDoc* document = GetDocument();
        const std::wstring measure =
            OCUnit(size, OCUnit::UnitId(5)).Format(OCUnit::UnitId(document ? document->GetUnits() : 5));
        text = rows ? L"Row Height:: " + measure + L". |Drag| to change. |Ctrl-Drag| to maintain table height."
                    : L"Column Width:: " + measure + L". |Drag| to change. |Ctrl-Drag| to maintain table width.";
        return true;
    }
    case kFillHandle:
        text = L"|Click-drag| outside selection to extend text series; |Click-drag| inside to clear.";
        return true;
    case kAddRows:
        text = L"Add rows to the table";
        return true;
    case kAddColumns:
        text = L"Add columns to the table";
        return true;
    default:
        return TextEditTool::GetStatusText(text);
    }
}

bool TableEditTool::OnEdgeLine(Table::CCell& cell, size_t caret, bool first)
{
    Story::CLayout* layout = cell.GetLayout();
    if (!layout)
        return false;
    cell.Compose();
    const Story::CLayPos at = Story::CVHitTest::Locate(*layout, caret);
    const Story::CLayPos edge = Story::CVHitTest::Locate(*layout, first ? 0 : cell.GetText().size());
    if (!at.IsValid() || !edge.IsValid())
        return first ? caret == 0 : caret >= cell.GetText().size();
    return at.column == edge.column && at.line == edge.line;
}

bool TableEditTool::MoveByKey(uint32_t key, uint32_t flags)
{
    if (!m_tableObject || m_cells.IsEmpty())
        return false;
    const Table::CTable& table = *m_tableObject->GetTable();
    const bool shift = IsShift(flags);
    TableCellSelection::Direction direction = TableCellSelection::kLeft;
    switch (key) {
    case kTableKeyLeft: direction = TableCellSelection::kLeft; break;
    case kTableKeyRight: direction = TableCellSelection::kRight; break;
    case kTableKeyUp: direction = TableCellSelection::kUp; break;
    case kTableKeyDown: direction = TableCellSelection::kDown; break;
    default: return false;
    }
    TableCellSelection moved = m_cells;
    if (m_cells.IsMultiCell() || !IsTextEditing()) {
        if (!moved.Extend(table, direction, shift))
            return true;
        SelectCells(moved.GetRange(), moved.GetActive(), !moved.IsMultiCell(), !moved.IsMultiCell());
        return true;
    }
    // In a cell: the caret leaves it only from the end of its text that way.
    const Story::CSelection* selection = GetTextSelection(true);
    Table::CCell* cell = GetActiveCell();
    if (!selection || !cell || !cell->GetStory())
        return false;
    const size_t caret = selection->GetCaret();
    // The text's end, before the story's closing mark.
    const size_t length = cell->GetText().size();
    const bool backwards = direction == TableCellSelection::kLeft || direction == TableCellSelection::kUp;
    if (direction == TableCellSelection::kUp || direction == TableCellSelection::kDown) {
        // Up and Down leave the cell from its first and its last line.
        if (!OnEdgeLine(*cell, caret, backwards))
            return false;
    } else if (backwards ? caret != 0 : caret < length) {
        return false;
    }
    if (shift) {
        if (moved.Extend(table, direction, true))
            SelectCells(moved.GetRange(), moved.GetActive(), false, false);
        return true;
    }
    bool went = false;
    switch (direction) {
    case TableCellSelection::kLeft: went = moved.MoveToPreviousCell(table, false); break;
    case TableCellSelection::kRight: went = moved.MoveToNextCell(table, false); break;
    case TableCellSelection::kUp: went = moved.MoveToCellAbove(table); break;
    case TableCellSelection::kDown: went = moved.MoveToCellBelow(table); break;
    }
    if (!went)
        return false;
    SelectCells(moved.GetRange(), moved.GetActive(), false, false);
    EnterActiveCell(false, backwards);
    return true;
}

bool TableEditTool::OnCmdMsg(uint32_t nID, int nCode, void* pExtra, CCmdHandlerInfo* pHandlerInfo)
{
    const bool selecting =
        nID == kCmdSelectCell || nID == kCmdSelectColumns || nID == kCmdSelectRows || nID == kCmdSelectAll;
    if (!selecting || !m_tableObject)
        return TextEditTool::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
    if (pHandlerInfo)
        return true;
    if (nCode == CN_UPDATE_COMMAND_UI) {
        if (auto* ui = static_cast<CCmdUI*>(pExtra))
            ui->Enable(true);
        return true;
    }
    if (nCode != CN_COMMAND)
        return false;
    const Table::CTable& table = *m_tableObject->GetTable();
    const Table::CRange range = m_cells.GetRange();
    TableCellSelection chosen = m_cells;
    switch (nID) {
    case kCmdSelectColumns:
        chosen.SelectColumns(table, range.x0, range.x1 - 1);
        break;
    case kCmdSelectRows:
        chosen.SelectRows(table, range.y0, range.y1 - 1);
        break;
    case kCmdSelectAll:
        chosen.Set(table.GetRange(), m_cells.GetActive());
        break;
    default:
        return true;
    }
    if (!chosen.IsEmpty())
        SelectCells(chosen.GetRange(), chosen.GetActive(), true, true);
    return true;
}

void TableEditTool::SetObjectMode(bool on, bool redraw)
{
    if (on == IsObjectMode())
        return;
    FollowTable();
    TextEditTool::SetObjectMode(on, redraw);
    if (!m_tableObject)
        return;
    const Table::CTable& table = *m_tableObject->GetTable();
    if (on) {
        m_cells.Set(table.GetRange(), m_cells.IsEmpty() ? CPoint() : m_cells.GetActive());
        return;
    }
    const CPoint active = m_cells.GetActive();
    SelectCell(active.x, active.y, false);
}

void TableEditTool::CancelEdit()
{
    if (m_dragging || IsObjectMode() || !m_tableObject) {
        TextEditTool::CancelEdit();
        return;
    }
    SetObjectMode(true, true);
}

void TableEditTool::OnKeyDown(uint32_t key, uint32_t repeat, uint32_t flags)
{
    FollowTable();
    if (key == kTableKeyEscape && !m_dragging) {
        CancelEdit();
        return;
    }
    if (!m_dragging && !IsObjectMode() && MoveByKey(key, flags))
        return;
    TextEditTool::OnKeyDown(key, repeat, flags);
}

void TableEditTool::OnChar(uint32_t code, uint32_t repeat, uint32_t flags)
{
    FollowTable();
    if (code == kTableKeyTab && !IsControl(flags) && !IsObjectMode() && m_tableObject && !m_cells.IsEmpty()) {
        TableCellSelection moved = m_cells;
        const Table::CTable& table = *m_tableObject->GetTable();
        const bool went = IsShift(flags) ? moved.MoveToPreviousCell(table, true) : moved.MoveToNextCell(table, true);
        if (went)
            SelectCells(moved.GetRange(), moved.GetActive(), true, true);
        return;
    }
    TextEditTool::OnChar(code, repeat, flags);
}

void TableEditTool::DrawFeedbackShapes(OrvelGDI::CRenderContext& rc, bool erase)
{
    TextEditTool::DrawFeedbackShapes(rc, erase);
    FollowTable();
    O2DLtGeneral toView;
    if (!m_tableObject || !TableToView(toView))
        return;
    UpdateControlMetrics();
    const Table::CTable& table = *m_tableObject->GetTable();
    OrvelGDI::CTransformSession inTable(rc, toView);
    const Table::CRange range = m_cells.GetEffectiveRange(table);
    if (!range.IsEmpty() && !IsCaretMode()) {
        OrvelGDI::CPenSession pen(rc, OrvelGDI::CGDIPen::GetNull());
        OrvelGDI::CBrushSession brush(rc, OrvelGDI::CGDIBrush(OrvelGDI::CRGBColour(kRangeFill), 90));
        rc.Rectangle(table.GetPosX(range.x0), table.GetPosY(range.y0), table.GetPosX(range.x1),
                     table.GetPosY(range.y1));
    }
    if (!range.IsEmpty()) {
        const double pixel = UnitsPerPixel() / std::max(1e-9, std::sqrt(std::fabs(toView.GetDeterminant())));
        const double right = table.GetPosX(range.x1) - 2 * pixel;
        const double bottom = table.GetPosY(range.y1) - 2 * pixel;
        OrvelGDI::CPenSession pen(rc, OrvelGDI::CGDIPen::GetNull());
        OrvelGDI::CBrushSession brush(rc, OrvelGDI::CGDIBrush(OrvelGDI::CRGBColour(kFillHandleGrey)));
        rc.Rectangle(right - kFillHandlePixels * pixel, bottom - kFillHandlePixels * pixel, right, bottom);
    }
    // A dragged boundary and the fill or move range.
    if (m_dragColPos >= 0 || m_dragRowPos >= 0 || !m_dragRange.IsEmpty()) {
        const double pixel = UnitsPerPixel() / std::max(1e-9, std::sqrt(std::fabs(toView.GetDeterminant())));
        const CRect box = table.GetBBox();
        OrvelGDI::CPenSession pen(rc, OrvelGDI::CGDIPen(OrvelGDI::CRGBColour(kDragLine), pixel));
        OrvelGDI::CBrushSession brush(rc, OrvelGDI::CGDIBrush(OrvelGDI::CRGBColour(kDragLine), 20));
        if (m_dragColPos >= 0)
            rc.Rectangle(m_dragColPos, box.top, m_dragColPos + pixel, box.bottom);
        if (m_dragRowPos >= 0)
            rc.Rectangle(box.left, m_dragRowPos, box.right, m_dragRowPos + pixel);
        if (!m_dragRange.IsEmpty())
            rc.Rectangle(table.GetPosX(m_dragRange.x0), table.GetPosY(m_dragRange.y0), table.GetPosX(m_dragRange.x1),
                         table.GetPosY(m_dragRange.y1));
    }
    const bool full = !m_tableObject->IsCalendar();
    m_colControl->Draw(rc, false, m_cells.GetRange(), full);
    m_rowControl->Draw(rc, false, m_cells.GetRange(), full);
}
