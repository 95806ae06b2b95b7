#pragma once
// The Fill page of "Cell Properties" (and, through TableCellTransDlg, the
// Transparency page): a type chosen from the selection's common value and
// the value of that type, changed through the fill editor.
#include "app/tables/CellFillValue.h"

#include <wx/panel.h>

#include <functional>

class wxButton;
class wxChoice;
class wxStaticText;

class TableCellFillDlg : public wxPanel {
public:
    static constexpr int kEdit = 12029;
    // Edits a value (a fill, or a transparency); null when cancelled.
    using Editor = std::function<std::unique_ptr<OrvelGDI::CFill>(wxWindow* parent, const OrvelGDI::CFill& value,
                                                                  bool transparency)>;

    explicit TableCellFillDlg(wxWindow* parent) : TableCellFillDlg(parent, false) {}

    // Before the sheet opens: the selection's common value (absent: mixed).
    void SetValue(const OrvelGDI::CFill* value);
    // After OK: the value for the cells, or nothing to change.
    std::unique_ptr<OrvelGDI::CFill> GetValue() const { return m_value.GetResult(); }
    void SetEditor(Editor editor) { m_editor = std::move(editor); }

    // What the controls do, callable from tests.
    void SelectType(int type);
    void Edit();

    const CellFillValue& GetFillValue() const { return m_value; }
    wxChoice* GetTypeCtrl() const { return m_type; }
    wxButton* GetEditButton() const { return m_edit; }

protected:
    TableCellFillDlg(wxWindow* parent, bool transparency);

private:
    void ShowValue();

    CellFillValue m_value;
    Editor m_editor;
    wxChoice* m_type;
    wxStaticText* m_shown;
    wxButton* m_edit;
};
