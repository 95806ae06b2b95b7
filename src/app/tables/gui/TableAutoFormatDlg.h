#pragma once
// "AutoFormat": another format for the selected table, previewed, with the
// choice of keeping the table's local formatting. The tool applies the
// result.
#include "app/tables/gui/TableFormatChooserDlg.h"

class wxCheckBox;

class TableAutoFormatDlg : public TableFormatChooserDlg {
public:
    static constexpr int kPreserveLocal = 13658;

    // `calendarFormats` lists calendar formats (for a calendar's table).
    TableAutoFormatDlg(wxWindow* parent, KendrelDoc& document, bool htmlTable, bool calendarFormats);

    bool IsHtmlTable() const { return m_htmlTable; }
    // True unless "Preserve local formatting" is checked.
    bool ClearLocalFormatting() const;
    wxCheckBox* GetPreserveCtrl() const { return m_preserve; }

private:
    bool m_htmlTable;
    wxCheckBox* m_preserve;
};
