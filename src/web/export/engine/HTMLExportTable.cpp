// The table's part of the page writer: an HTML table stays a table whose
// cells keep their text as text.
#include "web/export/engine/HTMLExportVisitor.h"

#include "objects/tables/TableCellProxy.h"
#include "objects/tables/TableObject.h"
#include "platform/geometry/O2DLtGeneral.h"
#include "platform/graphics/CColour.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CTransparencyNone.h"
#include "web/export/engine/HTMLExport.h"
#include "web/export/engine/HTMLExportTarget.h"
#include "web/site/text/CssText.h"
#include "web/site/text/HtmlText.h"
#include "web/site/text/WebNames.h"

#include <cmath>

namespace {

bool Plain(const OrvelGDI::CFill* fill)
{
    return !fill || fill->IsNone() || dynamic_cast<const OrvelGDI::CFillSolid*>(fill);
}

bool Clear(const OrvelGDI::CFill* transparency)
{
    return !transparency || dynamic_cast<const OrvelGDI::CTransparencyNone*>(transparency);
}

// What a browser can show of the table as it is drawn: a table only moved,
// without effects or see-through parts, whose cells and lines are plain
// colours.
bool CanBeHtmlTable(const TableObject& object)
{
    if (!object.IsHtmlTable() || object.GetTable()->IsEmpty() || object.HasEnabledEffects() ||
        !Clear(object.GetBrushTransparency()) || !Plain(object.GetBrushFill()))
        return false;
    const O2DLtGeneral placement = object.GetTotalTransform();
    constexpr double kNear = 1e-6;
    if (std::abs(placement.GetM11() - 1) > kNear || std::abs(placement.GetM22() - 1) > kNear ||
        std::abs(placement.GetM12()) > kNear || std::abs(placement.GetM21()) > kNear)
        return false;
    const CTableProxy& table = *object.GetTable();
    // HTML wants a cell to begin on every row: rows wholly covered by
    // merged cells above them cannot be written.
    for (int y = 0; y < table.GetLimY(); ++y) {
        bool begins = false;
        for (int x = 0; x < table.GetLimX() && !begins; ++x)
            begins = table.GetMergedRange(x, y).y0 == y;
        if (!begins)
            return false;
    }
    for (int y = 0; y <= table.GetLimY(); ++y)
        for (int x = 0; x <= table.GetLimX(); ++x) {
            const Table::CCell* cell = table.GetCell(x, y);
            if (!Plain(cell->GetBrushFill()) || !Clear(cell->GetBrushTransparency()))
                return false;
            for (int side : {Table::CCell::kLeft, Table::CCell::kTop}) {
                const Table::CCellBorder& border = cell->GetLocalBorder(side);
                if (border.IsVisible() && (!Plain(border.GetFill()) || !Clear(border.GetTransparency()) ||
                                           !border.GetLineStyle()->GetDashLengths().empty()))
                    return false;
            }
        }
    return true;
}

std::wstring BorderStyle(const wchar_t* side, const Table::CCellBorder& border)
{
    const auto* solid = dynamic_cast<const OrvelGDI::CFillSolid*>(border.GetFill());
    if (!border.IsVisible() || !solid || border.GetWidth() <= 0)
        return std::wstring(L"border-") + side + L":none;";
    return std::wstring(L"border-") + side + L":" +
           FormatCssPixels(HTMLExportVisitor::ToPixels(std::llround(border.GetWidth()))) + L" solid " +
           FormatCssColour(solid->GetColour().GetRGB()) + L";";
}

} // namespace

int HTMLExportVisitor::VisitTableObject(Visited<TableObject> visited)
{
    TableObject* object = visited.Get();
    if (m_export.GetSettings().textAsPictures || !CanBeHtmlTable(*object))
        return VisitDrawObject(visited.As<DrawObject>());
    object->Recompose();
    CTableProxy& table = *object->GetTable();
    const CSize size = object->GetObjectSize();
    const CRect box = object->GetTotalTransform().Applied(CRect(0, 0, size.cx, size.cy)).Normalized();
    auto pixels = [](long long units) { return FormatCssPixels(ToPixels(units)); };
    // Row and cell ids come from the table's: each once on the page, and
    // only when HTML accepts it.
    auto idAttribute = [this](const std::wstring& id) {
        if (id.empty() || !IsValidHtmlId(id) || !m_ids.insert(id).second)
            return std::wstring();
        return L" id=\"" + EscapeHtmlAttribute(id) + L"\"";
    };
    std::wstring style = L"left:" + pixels(static_cast<long long>(box.left) - m_pageRect.left) + L";top:" +
                         pixels(static_cast<long long>(box.top) - m_pageRect.top) + L";width:" +
                         pixels(box.Width()) + L";height:" + pixels(box.Height()) +
                         L";border-collapse:collapse;border-spacing:0;table-layout:fixed;";
    if (const auto* solid = dynamic_cast<const OrvelGDI::CFillSolid*>(object->GetBrushFill()))
        style += L"background-color:" + FormatCssColour(solid->GetColour().GetRGB()) + L";";
    const std::wstring code = TagCode(object, style);
    m_body.Write(L"\r\n<table" + IdAttribute(object) + L" class=\"vt-obj vt-table\" style=\"" + style + L"\"" + code +
                 L">");
    WriteInsideCode(object);
    std::wstring html = L"<colgroup>";
    for (int x = 0; x < table.GetLimX(); ++x)
        html += L"<col style=\"width:" + pixels(table.GetColWidth(x)) + L"\">";
    html += L"</colgroup>";
    for (int y = 0; y < table.GetLimY(); ++y) {
        std::wstring rowId;
        auto* first = dynamic_cast<TableCellProxy*>(table.GetCell(0, y));
        if (first)
            first->GetRowId(rowId);
        html += L"\r\n<tr" + idAttribute(rowId) + L" style=\"height:" + pixels(table.GetRowHeight(y)) + L"\">";
        for (int x = 0; x < table.GetLimX(); ++x) {
            Table::CCell* cell = table.GetCell(x, y);
            if (cell->IsBrokenInto())
                continue;
            const Table::CRange merged = table.GetMergedRange(x, y);
            std::wstring cellStyle = L"position:relative;padding:0;vertical-align:top;overflow:hidden;";
            cellStyle += BorderStyle(L"left", cell->GetLocalBorder(Table::CCell::kLeft));
            cellStyle += BorderStyle(L"top", cell->GetLocalBorder(Table::CCell::kTop));
            cellStyle += BorderStyle(L"right", table.GetCell(merged.x1, y)->GetLocalBorder(Table::CCell::kLeft));
            cellStyle += BorderStyle(L"bottom", table.GetCell(x, merged.y1)->GetLocalBorder(Table::CCell::kTop));
            if (const auto* solid = dynamic_cast<const OrvelGDI::CFillSolid*>(cell->GetBrushFill()))
                cellStyle += L"background-color:" + FormatCssColour(solid->GetColour().GetRGB()) + L";";
            std::wstring cellId;
            if (auto* proxy = dynamic_cast<TableCellProxy*>(cell))
                proxy->GetCellId(cellId);
            html += L"<td" + idAttribute(cellId);
            if (merged.Width() > 1)
                html += L" colspan=\"" + std::to_wstring(merged.Width()) + L"\"";
            if (merged.Height() > 1)
                html += L" rowspan=\"" + std::to_wstring(merged.Height()) + L"\"";
            html += L" style=\"" + cellStyle + L"\">" + FrameHtmlWriter::WriteCellParagraphs(*cell, *this) + L"</td>";
        }
        html += L"</tr>";
    }
    m_body.Write(html + L"\r\n</table>");
    return WALK_SKIP_CHILDREN;
}
