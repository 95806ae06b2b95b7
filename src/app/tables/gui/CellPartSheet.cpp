#include "app/tables/gui/CellPartSheet.h"

#include "app/tables/gui/CellFormatSheet.h"
#include "app/tables/gui/TableCellBorderDlg.h"
#include "app/tables/gui/TableCellFillDlg.h"
#include "app/tables/gui/TableFontPage.h"
#include "platform/graphics/CFill.h"
#include "platform/table/CellFormat.h"

#include <wx/bookctrl.h>

CellPartSheet::CellPartSheet(wxWindow* parent, Part part)
    : wxPropertySheetDialog(parent, wxID_ANY, "Cell Properties"), m_part(part)
{
    CreateButtons(wxOK | wxCANCEL);
    wxBookCtrlBase* book = GetBookCtrl();
    switch (part) {
    case kFont:
        m_font = new TableFontPage(book);
        book->AddPage(m_font, "Font");
        break;
    case kFill:
        m_fill = new TableCellFillDlg(book);
        book->AddPage(m_fill, "Fill");
        break;
    case kBorder:
        m_border = new TableCellBorderDlg(book);
        book->AddPage(m_border, "Border");
        break;
    }
    LayoutDialog();
}

void CellPartSheet::Load(const Table::CellFormat& format)
{
    if (m_font)
        CellFormatSheet::LoadFont(*m_font, format);
    if (m_fill)
        m_fill->SetValue(format.GetFill());
    if (m_border)
        CellFormatSheet::LoadBorders(*m_border, format);
}

void CellPartSheet::Save(Table::CellFormat& format) const
{
    if (m_font)
        CellFormatSheet::SaveFont(*m_font, format);
    if (m_fill)
        if (auto fill = m_fill->GetValue())
            format.SetFill(fill.get());
    if (m_border)
        CellFormatSheet::SaveBorders(*m_border, format);
}
