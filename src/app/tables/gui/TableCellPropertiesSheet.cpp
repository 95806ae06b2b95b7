#include "app/tables/gui/TableCellPropertiesSheet.h"

#include "app/tables/gui/TableCellBorderDlg.h"
#include "platform/graphics/CFill.h"
#include "platform/graphics/CLineStyle.h"
#include "app/tables/gui/TableCellMargins.h"
#include "app/tables/gui/TableCellOrientationDlg.h"
#include "app/tables/gui/TableCellTransDlg.h"
#include "app/tables/gui/TableFontPage.h"

#include <wx/bookctrl.h>
#include <wx/button.h>

TableCellPropertiesSheet::TableCellPropertiesSheet(wxWindow* parent, const KendrelDoc& document, bool htmlTable,
                                                   bool fontPage)
    : wxPropertySheetDialog(parent, wxID_ANY, "Cell Properties")
{
    CreateButtons(wxOK | wxCANCEL);
    wxBookCtrlBase* book = GetBookCtrl();
    m_border = new TableCellBorderDlg(book);
    m_fill = new TableCellFillDlg(book);
    book->AddPage(m_border, "Border");
    book->AddPage(m_fill, "Fill");
    if (!htmlTable) {
        m_transparency = new TableCellTransDlg(book);
        book->AddPage(m_transparency, "Transparency");
    }
    m_margins = new TableCellMargins(book, document);
    m_orientation = new TableCellOrientationDlg(book);
    book->AddPage(m_margins, "Margins");
    book->AddPage(m_orientation, "Orientation");
    if (fontPage) {
        m_font = new TableFontPage(book);
        book->AddPage(m_font, "Font");
    }
    LayoutDialog();
    Bind(
        wxEVT_BUTTON,
        [this](wxCommandEvent&) {
            if (TakeValues())
                EndModal(wxID_OK);
        },
        wxID_OK);
}

bool TableCellPropertiesSheet::TakeValues()
{
    if (!m_margins->TakeValues()) {
        GetBookCtrl()->SetSelection(static_cast<size_t>(GetBookCtrl()->FindPage(m_margins)));
        return false;
    }
    return true;
}

CellPropertiesValues TableCellPropertiesSheet::GetValues() const
{
    CellPropertiesValues values;
    CellBorderEdges& edges = m_border->GetEdges();
    for (int i = 0; i < CellBorderEdges::kCount; ++i) {
        const auto index = static_cast<size_t>(i);
        if (const OrvelGDI::CLineStyle* style = edges.GetEdgeLineStyle(i))
            values.edgeStyles[index] = style->Clone();
        if (const OrvelGDI::CFill* fill = edges.GetEdgeFill(i))
            values.edgeFills[index] = fill->Clone();
    }
    values.fill = m_fill->GetValue();
    if (m_transparency)
        values.transparency = m_transparency->GetValue();
    values.margins = m_margins->GetMargins();
    values.marginMask = m_margins->GetSetMask();
    values.angleChanged = m_orientation->IsChanged();
    values.angle = m_orientation->GetAngle();
    return values;
}

void TableCellPropertiesSheet::Load(const CellPropertiesValues& values, const Table::CTable& table,
                                    const Table::CRange& range)
{
    CellBorderEdges& edges = m_border->GetEdges();
    for (int i = 0; i < CellBorderEdges::kCount; ++i) {
        edges.SetEdgeLineStyle(i, values.edgeStyles[static_cast<size_t>(i)].get());
        edges.SetEdgeFill(i, values.edgeFills[static_cast<size_t>(i)].get());
    }
    m_fill->SetValue(values.fill.get());
    if (m_transparency)
        m_transparency->SetValue(values.transparency.get());
    m_margins->SetCells(&table, range);
}
