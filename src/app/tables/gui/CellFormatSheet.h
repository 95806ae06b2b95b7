#pragma once
// "Cell Properties" over a cell format of the formats editor: the pages
// loaded from the format, and after OK written back into it (fill,
// transparency, margins, borders).
namespace Table {
class CellFormat;
}
class TableCellPropertiesSheet;

namespace CellFormatSheet {

void Load(TableCellPropertiesSheet& sheet, const Table::CellFormat& format);
void Save(const TableCellPropertiesSheet& sheet, Table::CellFormat& format);

} // namespace CellFormatSheet
