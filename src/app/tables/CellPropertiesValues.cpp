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

namespace {

// The cells on one edge of a range (index order of the Border page) and
// the side of each that draws it.
template <class Visit>
void VisitEdgeCells(const Table::CRange& r, int edge, Visit visit)
{
    for (int y = r.y0; y < r.y1; ++y)
        for (int x = r.x0; x < r.x1; ++x) {
            switch (edge) {
            case 0: if (x == r.x0) visit(x, y, Table::CCell::kLeft); break;
            case 1: if (y == r.y0) visit(x, y, Table::CCell::kTop); break;
            case 2: if (x == r.x1 - 1) visit(x, y, Table::CCell::kRight); break;
            case 3: if (y == r.y1 - 1) visit(x, y, Table::CCell::kBottom); break;
            case 4: if (x > r.x0) visit(x, y, Table::CCell::kLeft); break;
            case 5: if (y > r.y0) visit(x, y, Table::CCell::kTop); break;
            default: break;
            }
        }
}

// One value shared by every visited item: the first, dropped once another differs.
template <class T>
struct CommonValue {
    const T* value = nullptr;
    bool any = false;
    bool differs = false;
    void Add(const T* next)
    {
        if (!any) {
            value = next;
            any = true;
        } else if (!differs && (value && next ? !value->IsEqual(*next) : value != next)) {
            differs = true;
        }
    }
    std::unique_ptr<T> Take() const { return value && !differs ? value->Clone() : nullptr; }
};

} // namespace

CellPropertiesValues CellPropertiesValues::ReadCommon(const Table::CTable& table, const Table::CRange& range)
{
    CellPropertiesValues values;
    const Table::CRange r = range & table.GetRange();
    for (int edge = 0; edge < CellBorderEdges::kCount; ++edge) {
        CommonValue<OrvelGDI::CLineStyle> style;
        CommonValue<OrvelGDI::CFill> fill;
        VisitEdgeCells(r, edge, [&](int x, int y, int side) {
            const Table::CCell* cell = table.GetCell(x, y);
            const Table::CCellBorder* border = cell ? cell->GetBorder(side) : nullptr;
            style.Add(border ? border->GetLineStyle() : nullptr);
            fill.Add(border ? border->GetFill() : nullptr);
        });
        values.edgeStyles[static_cast<size_t>(edge)] = style.Take();
        values.edgeFills[static_cast<size_t>(edge)] = fill.Take();
    }
    CommonValue<OrvelGDI::CFill> fill;
    CommonValue<OrvelGDI::CFill> transparency;
    for (int y = r.y0; y < r.y1; ++y)
        for (int x = r.x0; x < r.x1; ++x)
            if (const Table::CCell* cell = table.GetCell(x, y)) {
                fill.Add(cell->GetBrushFill());
                transparency.Add(cell->GetBrushTransparency());
            }
    values.fill = fill.Take();
    values.transparency = transparency.Take();
    const CellRangeMargins margins = CellRangeMargins::Read(table, r);
    values.margins = margins.margins;
    values.marginMask = margins.shared;
    return values;
}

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
