#pragma once
// "Create Table": the size, format and binding of a new table. It collects
// values only; the tool that opened it makes the table.
#include "app/tables/CreateTableSettings.h"
#include "app/tables/gui/TableFormatChooserDlg.h"

class wxSpinCtrl;

class CreateTableDlg : public TableFormatChooserDlg {
public:
    enum SizeIds { kRows = 14082, kColumns = 11613 };

    CreateTableDlg(wxWindow* parent, KendrelDoc& document);

    // The opener's pre-filled size (and format and binding when set).
    void SetSettings(const CreateTableSettings& settings);
    CreateTableSettings GetSettings() const;

    wxSpinCtrl* GetRowsCtrl() const { return m_rows; }
    wxSpinCtrl* GetColumnsCtrl() const { return m_columns; }

private:
    wxSpinCtrl* m_rows;
    wxSpinCtrl* m_columns;
};
