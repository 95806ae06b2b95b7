#include "objects/tables/InlineTableMaker.h"

#include "document/core/KendrelDoc.h"
#include "objects/tables/TableObject.h"
#include "objects/text/StoryRootScope.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CLineStyleSolid.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/table/CCell.h"
#include "platform/table/CCellBorder.h"
#include "platform/table/CRange.h"

#include <algorithm>

namespace {

// A row without a height of its own starts a quarter inch high; composition grows it.
constexpr int32_t kRowHeight = 18000;
// A column without a width of its own: an inch.
constexpr int32_t kColumnWidth = 72000;

// The description names sides by the table's own masks.
static_assert(Table::CTable::kBorderTop == 1 && Table::CTable::kBorderBottom == 8 && Table::CTable::kBorderLeft == 64
              && Table::CTable::kBorderRight == 128 && Table::CTable::kBorderInsideH == 16
              && Table::CTable::kBorderInsideV == 32);

} // namespace

void InlineTableMaker::Install()
{
    static InlineTableMaker maker;
    KDObjectFactory::SetTableMaker(&maker);
}

std::unique_ptr<DrawObject> InlineTableMaker::Make(KendrelDoc* document, const Story::ObjectDescription::TableGrid& grid,
                                                   CSize size, std::vector<Story::CStory*>& cells)
{
    cells.clear();
    if (!document || !document->GetStoryRoot() || grid.columns <= 0 || grid.rows <= 0)
        return nullptr;
    if (size.cx <= 0 || size.cy <= 0)
        size = CSize(kColumnWidth * grid.columns, kRowHeight * grid.rows);
    auto table = std::make_unique<TableObject>();
    {
        StoryRootScope scope(document->GetStoryRoot());
        table->InitialiseInRect(CRect(0, 0, size.cx, size.cy));
        if (!table->CreateTable(document, grid.rows, grid.columns))
            return nullptr;
    }
    for (int y = 0; y < grid.rows; ++y)
        for (int x = 0; x < grid.columns; ++x) {
            Table::CCell* cell = table->GetTable()->GetCell(x, y);
            if (!cell || !cell->GetStory())
                return nullptr;
            cells.push_back(cell->GetStory());
        }
    return table;
}

void InlineTableMaker::Finish(DrawObject& object, const Story::ObjectDescription::TableGrid& grid)
{
    auto* table = dynamic_cast<TableObject*>(&object);
    Table::CTable* cells = table ? table->GetTable() : nullptr;
    if (!cells || cells->GetLimX() != grid.columns || cells->GetLimY() != grid.rows)
        return;
    if (grid.hasCellMargins)
        for (Table::CCell* cell : cells->GetCells())
            cell->SetMargin(grid.cellMargins[0], grid.cellMargins[1], grid.cellMargins[2], grid.cellMargins[3]);
    for (const auto& merge : grid.merges) {
        const Table::CRange range(merge.firstColumn, merge.firstRow, merge.endColumn, merge.endRow);
        if (range.Width() * range.Height() > 1)
            cells->SetRangeBreaks(range, true);
    }
    for (const auto& [index, colour] : grid.cellFills) {
        const int x = int(index % size_t(grid.columns)), y = int(index / size_t(grid.columns));
        const OrvelGDI::CFillSolid fill{OrvelGDI::CRGBColour(colour)};
        if (y < grid.rows)
            cells->SetFill(Table::CRange(x, y, x + 1, y + 1), &fill, nullptr);
    }
    for (const auto& border : grid.borders) {
        const Table::CRange range(border.firstColumn, border.firstRow, border.endColumn, border.endRow);
        const OrvelGDI::CFillSolid fill{OrvelGDI::CRGBColour(border.colour)};
        const OrvelGDI::CLineStyleSolid line(std::max(border.width, 1));
        if (!range.IsEmpty() && range.x1 <= grid.columns && range.y1 <= grid.rows)
            cells->SetBorder(range, border.sides, Table::CCellBorder(&fill, &line));
    }
    // Columns as given; rows as given, grown to their text unless kept exact.
    for (int x = 0; x < grid.columns; ++x) {
        int32_t width = 0;
        for (int y = 0; y < grid.rows; ++y)
            if (const size_t at = size_t(y) * size_t(grid.columns) + size_t(x); at < grid.cellWidths.size())
                width = std::max(width, grid.cellWidths[at]);
        if (width <= 0 && x < int(grid.columnWidths.size()))
            width = grid.columnWidths[size_t(x)];
        if (width > 0)
            cells->SetColWidth(x, width);
    }
    table->Recompose();
    for (int y = 0; y < grid.rows; ++y) {
        const auto [given, rule] = y < int(grid.rowHeights.size()) ? grid.rowHeights[size_t(y)]
                                                                   : std::pair<int32_t, int>(0, 0);
        int32_t height = given;
        if (height <= 0 || rule != Story::ObjectDescription::TableGrid::kExact)
            height = std::max(height, int32_t(cells->GetMinRowHeight(y)));
        if (height > 0)
            cells->SetRowHeight(y, height);
    }
    table->Recompose();
    const CRect box = cells->GetBBox();
    table->SetSize(CSize(box.Width(), box.Height()));
}
