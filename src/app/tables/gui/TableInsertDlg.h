#pragma once
// "Insert Rows" / "Insert Columns": how many, before or after the selected
// cells. OK refuses counts outside 1 to 255.
#include "app/tables/TableInsertSettings.h"

#include <wx/dialog.h>

class wxRadioButton;
class wxSpinButton;
class wxTextCtrl;

class TableInsertDlg : public wxDialog {
public:
    enum Ids { kNumber = 13318, kSpin = 13323, kBefore = 11183, kAfter = 11046 };

    TableInsertDlg(wxWindow* parent, bool insertRows);

    // Reads the controls; false (with the range message, the dialog kept
    // open) for a count outside 1 to 255.
    bool TakeValues();
    const TableInsertSettings& GetSettings() const { return m_settings; }

    wxTextCtrl* GetNumberCtrl() const { return m_number; }
    wxRadioButton* GetAfterCtrl() const { return m_after; }

private:
    TableInsertSettings m_settings;
    wxTextCtrl* m_number;
    wxSpinButton* m_spin;
    wxRadioButton* m_before;
    wxRadioButton* m_after;
};
