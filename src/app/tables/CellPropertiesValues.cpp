#include "app/tables/CellPropertiesValues.h"

#include "app/tables/CellBorderEdges.h"
#include "app/tables/CellRangeMargins.h"
#include "platform/graphics/CFill.h"
#include "platform/graphics/CLineStyle.h"
#include "platform/table/CTable.h"

CellPropertiesValues::CellPropertiesValues() = default;
CellPropertiesValues::~CellPropertiesValues() = default;
CellPropertiesValues::CellPropertiesValues(CellPropertiesValues&&) noexcept = default;
CellPropertiesValues& CellPropertiesValues::operator=(CellPropertiesValues&&) noexcept = default;

bool CellPropertiesValues::ApplyTo(Table::CTable& table, const Table::CRange& range) const
{
    if (range.IsEmpty() || !table.GetRange().Contains(range))
        return false;
    for (int i = 0; i < CellBorderEdges::kCount; ++i)
        if (edgeStyles[static_cast<size_t>(i)])
            table.SetBorder(range, CellBorderEdges::kMasks[static_cast<size_t>(i)],
                            Table::CCellBorder(edgeFills[static_cast<size_t>(i)].get(),
                                               edgeStyles[static_cast<size_t>(i)].get()));
    if (fill || transparency) {
        for (int y = range.y0; y < range.y1; ++y)
            for (int x = range.x0; x < range.x1; ++x)
                if (Table::CCell* cell = table.GetCell(x, y)) {
                    if (fill)
                        cell->SetBrushFill(fill.get());
                    if (transparency)
                        cell->SetBrushTransparency(transparency.get());
                }
    }
    if (marginMask != 0)
        for (int y = range.y0; y < range.y1; ++y)
            for (int x = range.x0; x < range.x1; ++x)
                if (Table::CCell* cell = table.GetCell(x, y)) {
                    const CRect m = CellRangeMargins::Merge(cell->GetMargin(), margins, marginMask);
                    cell->SetMargin(m.left, m.top, m.right, m.bottom);
                }
    return true;
}
