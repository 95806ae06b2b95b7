#pragma once
// The Orientation page of "Cell Properties": the angle of the selected
// cells' text in whole degrees, typed or from the presets 0, 45 and 90.
// Cells at different angles show no angle; an HTML table's is read-only.
#include "app/tables/CellAngleText.h"

#include <wx/panel.h>

#include <vector>

class wxTextCtrl;
class wxToggleButton;

class TableCellOrientationDlg : public wxPanel {
public:
    enum Ids { kAngle = 13422, kPreset0 = 11303, kPreset45 = 11304, kPreset90 = 11305 };

    explicit TableCellOrientationDlg(wxWindow* parent);

    // The angles of the selected cells (hundredths of a degree), and whether
    // the table is an HTML table.
    void SetCellAngles(const std::vector<int>& hundredths, bool htmlTable);
    // Without a table: an angle in hundredths (whole degrees kept).
    void SetAngle(int hundredths);

    // The edit as typed: the text is kept to 0 to 359.
    void TypeAngle(const wxString& text);
    void PressPreset(int index);

    // After OK: whether the angle text changed, and the angle.
    bool IsChanged() const;
    int GetAngle() const { return CellAngleText::ToRotation(m_text); }

    wxTextCtrl* GetAngleCtrl() const { return m_edit; }
    wxToggleButton* GetPreset(int index) const { return m_presets[index]; }

private:
    void ShowAngle(const std::wstring& text);

    std::wstring m_start;
    std::wstring m_text;
    wxTextCtrl* m_edit;
    wxToggleButton* m_presets[3];
};
