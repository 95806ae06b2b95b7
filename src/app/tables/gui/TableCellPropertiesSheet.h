#pragma once
// "Cell Properties": the Border, Fill, Transparency (not for HTML tables),
// Margins and Orientation pages over the selected cells. The pages keep
// what the user chose; the opener reads them after OK.
#include "app/tables/CellPropertiesValues.h"

#include <wx/propdlg.h>

class KendrelDoc;
namespace Table {
class CTable;
}
class TableCellBorderDlg;
class TableCellFillDlg;
class TableCellMargins;
class TableCellOrientationDlg;
class TableCellTransDlg;
class TableFontPage;

class TableCellPropertiesSheet : public wxPropertySheetDialog {
public:
    // `fontPage` adds the Font page (for cell formats).
    TableCellPropertiesSheet(wxWindow* parent, const KendrelDoc& document, bool htmlTable, bool fontPage = false);

    // The pages opened on a range's common values (CellPropertiesValues::
    // ReadCommon) and, for the margins, on its cells.
    void Load(const CellPropertiesValues& values, const Table::CTable& table, const Table::CRange& range);
    // Every page's values taken; false (the sheet stays open, on the page at
    // fault) when one refuses its input.
    bool TakeValues();
    // After TakeValues: what the pages leave for the cells.
    CellPropertiesValues GetValues() const;

    TableCellBorderDlg* GetBorderPage() const { return m_border; }
    TableCellFillDlg* GetFillPage() const { return m_fill; }
    // Null for an HTML table.
    TableCellTransDlg* GetTransparencyPage() const { return m_transparency; }
    TableCellMargins* GetMarginsPage() const { return m_margins; }
    TableCellOrientationDlg* GetOrientationPage() const { return m_orientation; }
    // Null unless asked for.
    TableFontPage* GetFontPage() const { return m_font; }

private:
    TableCellBorderDlg* m_border;
    TableCellFillDlg* m_fill;
    TableCellTransDlg* m_transparency = nullptr;
    TableCellMargins* m_margins;
    TableCellOrientationDlg* m_orientation;
    TableFontPage* m_font = nullptr;
};
