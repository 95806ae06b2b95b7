#include "app/tables/gui/CellFormatSheet.h"

#include "app/tables/gui/TableCellBorderDlg.h"
#include "app/tables/gui/TableCellMargins.h"
#include "app/tables/gui/TableCellPropertiesSheet.h"
#include "app/tables/gui/TableCellTransDlg.h"
#include "app/tables/gui/TableFontPage.h"
#include "app/tables/CellRangeMargins.h"
#include "platform/graphics/CFill.h"
#include "platform/graphics/CLineStyle.h"
#include "platform/table/CellFormat.h"

#include <wx/textctrl.h>

namespace {

// The cell format's border kind of each edge of the Border page.
constexpr int kEdgeBorderTypes[CellBorderEdges::kCount] = {
    Table::CellFormat::kLeft,    Table::CellFormat::kTop,     Table::CellFormat::kRight,
    Table::CellFormat::kBottom,  Table::CellFormat::kInsideV, Table::CellFormat::kInsideH,
};

} // namespace

namespace CellFormatSheet {

void LoadBorders(TableCellBorderDlg& page, const Table::CellFormat& format)
{
    CellBorderEdges& edges = page.GetEdges();
    for (int i = 0; i < CellBorderEdges::kCount; ++i)
        if (const Table::CCellBorder* border = format.GetCellBorder(kEdgeBorderTypes[i])) {
            edges.SetEdgeLineStyle(i, border->GetLineStyle());
            edges.SetEdgeFill(i, border->GetFill());
        }
}

void SaveBorders(const TableCellBorderDlg& page, Table::CellFormat& format)
{
    const CellBorderEdges& edges = page.GetEdges();
    for (int i = 0; i < CellBorderEdges::kCount; ++i) {
        const OrvelGDI::CLineStyle* style = edges.GetEdgeLineStyle(i);
        if (style)
            format.SetCellBorder(kEdgeBorderTypes[i], Table::CCellBorder(edges.GetEdgeFill(i), style));
    }
}

void LoadFont(TableFontPage& page, const Table::CellFormat& format)
{
    page.SetGlyphAtts(format.GetGlyphAtts());
    page.SetParaAtts(format.GetParaAtts());
    int align = 0;
    if (format.GetVAlign(align))
        page.SetVAlign(align);
}

void SaveFont(const TableFontPage& page, Table::CellFormat& format)
{
    format.SetGlyphAtts(&page.GetGlyphAtts());
    format.SetParaAtts(page.GetParaAtts());
    int align = 0;
    if (page.GetVAlign(align))
        format.SetVAlign(align);
}

void Load(TableCellPropertiesSheet& sheet, const Table::CellFormat& format)
{
    LoadBorders(*sheet.GetBorderPage(), format);
    sheet.GetFillPage()->SetValue(format.GetFill());
    if (TableCellTransDlg* transparency = sheet.GetTransparencyPage())
        transparency->SetValue(format.GetTransparency());
    if (const auto& margins = format.GetMargins())
        sheet.GetMarginsPage()->SetMargins(*margins);
    if (TableFontPage* font = sheet.GetFontPage())
        LoadFont(*font, format);
}

void Save(const TableCellPropertiesSheet& sheet, Table::CellFormat& format)
{
    if (auto fill = sheet.GetFillPage()->GetValue())
        format.SetFill(fill.get());
    if (const TableCellTransDlg* transparency = sheet.GetTransparencyPage())
        if (auto value = transparency->GetValue())
            format.SetTransparency(value.get());
    const TableCellMargins& margins = *sheet.GetMarginsPage();
    if (margins.GetSetMask() != 0) {
        const CRect own = format.GetMargins().value_or(CRect(0, 0, 0, 0));
        format.SetMargins(CellRangeMargins::Merge(own, margins.GetMargins(), margins.GetSetMask()));
    }
    if (const TableFontPage* font = sheet.GetFontPage())
        SaveFont(*font, format);
    SaveBorders(*sheet.GetBorderPage(), format);
}

} // namespace CellFormatSheet
