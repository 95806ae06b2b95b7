#pragma once
// "Cell Properties" over a cell format of the formats editor: the pages
// loaded from the format, and after OK written back into it (fill,
// transparency, margins, borders).
namespace Table {
class CellFormat;
}
class TableCellBorderDlg;
class TableCellPropertiesSheet;
class TableFontPage;

namespace CellFormatSheet {

void Load(TableCellPropertiesSheet& sheet, const Table::CellFormat& format);
void Save(const TableCellPropertiesSheet& sheet, Table::CellFormat& format);

// One page each: the format's six borders, and its text look.
void LoadBorders(TableCellBorderDlg& page, const Table::CellFormat& format);
void SaveBorders(const TableCellBorderDlg& page, Table::CellFormat& format);
void LoadFont(TableFontPage& page, const Table::CellFormat& format);
void SaveFont(const TableFontPage& page, Table::CellFormat& format);

} // namespace CellFormatSheet
