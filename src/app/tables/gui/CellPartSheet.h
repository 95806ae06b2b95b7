#pragma once
// "Cell Properties" with one page over one part of a cell format: its font
// (with paragraph look and vertical alignment), its fill or its borders.
// Pages for the look of a kind of cell, where the other pages have no say.
#include <wx/propdlg.h>

namespace Table {
class CellFormat;
}
class TableCellBorderDlg;
class TableCellFillDlg;
class TableFontPage;

class CellPartSheet : public wxPropertySheetDialog {
public:
    enum Part { kFont, kFill, kBorder };

    CellPartSheet(wxWindow* parent, Part part);

    void Load(const Table::CellFormat& format);
    // After OK: the page's part written into the format.
    void Save(Table::CellFormat& format) const;

    Part GetPart() const { return m_part; }
    // Null but for the sheet's part.
    TableFontPage* GetFontPage() const { return m_font; }
    TableCellFillDlg* GetFillPage() const { return m_fill; }
    TableCellBorderDlg* GetBorderPage() const { return m_border; }

private:
    Part m_part;
    TableFontPage* m_font = nullptr;
    TableCellFillDlg* m_fill = nullptr;
    TableCellBorderDlg* m_border = nullptr;
};
