#include "web/site/htmlcompat/TableHtmlLookCmd.h"

#include "objects/tables/CTableProxy.h"
#include "objects/tables/TableObject.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CLineStyleSolid.h"
#include "platform/graphics/CTransparencyNone.h"
#include "platform/table/CCell.h"

namespace {

bool PlainFill(const OrvelGDI::CFill* fill)
{
    return !fill || fill->IsNone() || fill->IsSolid();
}

bool ClearTransparency(const OrvelGDI::CFill* transparency)
{
    return !transparency || dynamic_cast<const OrvelGDI::CTransparencyNone*>(transparency);
}

std::unique_ptr<OrvelGDI::CFill> CloneOf(const OrvelGDI::CFill* fill)
{
    return fill ? fill->Clone() : nullptr;
}

} // namespace

TableHtmlLookCmd::TableHtmlLookCmd(TableObject* table) : m_table(table)
{
    const CTableProxy* cells = table ? table->GetTable() : nullptr;
    if (!cells)
        return;
    // The cells past the last row and column hold the bottom and right lines.
    for (int y = 0; y <= cells->GetLimY(); ++y)
        for (int x = 0; x <= cells->GetLimX(); ++x) {
            const Table::CCell* cell = cells->GetCell(x, y);
            if (!cell)
                continue;
            if (!PlainFill(cell->GetBrushFill()) || !ClearTransparency(cell->GetBrushTransparency())) {
                Change change{x, y, -1, {}, {}, {}};
                if (PlainFill(cell->GetBrushFill()))
                    change.fill = CloneOf(cell->GetBrushFill());
                m_changes.push_back(std::move(change));
            }
            for (int side : {Table::CCell::kLeft, Table::CCell::kTop}) {
                const Table::CCellBorder& border = cell->GetLocalBorder(side);
                const OrvelGDI::CLineStyle* style = border.GetLineStyle();
                if (!border.IsVisible() || !style || style->GetDashLengths().empty())
                    continue;
                Table::CCellBorder solid(border);
                const OrvelGDI::CLineStyleSolid line(border.GetWidth());
                solid.SetLineStyle(&line);
                m_changes.push_back(Change{x, y, side, std::move(solid), {}, {}});
            }
        }
}

TableHtmlLookCmd::~TableHtmlLookCmd() = default;

void TableHtmlLookCmd::Exchange()
{
    CTableProxy* cells = m_table->GetTable();
    for (Change& change : m_changes) {
        Table::CCell* cell = cells->GetCell(change.x, change.y);
        if (change.side < 0) {
            std::unique_ptr<OrvelGDI::CFill> fill = CloneOf(cell->GetBrushFill());
            std::unique_ptr<OrvelGDI::CFill> transparency = CloneOf(cell->GetBrushTransparency());
            cell->SetBrushFill(change.fill.get());
            cell->SetBrushTransparency(change.transparency.get());
            change.fill = std::move(fill);
            change.transparency = std::move(transparency);
        } else {
            Table::CCellBorder was = cell->GetLocalBorder(change.side);
            cell->SetBorder(change.side, change.border);
            change.border = std::move(was);
        }
    }
    m_table->Recompose();
}
