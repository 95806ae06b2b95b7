#pragma once
// The "Table" page of the formats editor: the cell formats of the format
// ("Cell Style") with Add, Edit, Delete, Rename and Apply, and the sample
// grid with buttons that add and remove rows and columns. It edits the
// editor's page state and tells the editor of every edit.
#include <wx/panel.h>

#include <functional>
#include <string>
#include <vector>

class KendrelDoc;
class TableFormatAreas;
class TableFormatCtrl;
class wxButton;
class wxListBox;
namespace Table {
class CellFormat;
}

class TableFormatPage : public wxPanel {
public:
    enum Ids {
        kList = 12347, kAdd = 12351, kEdit = 12350, kDelete = 12349, kApply = 12348, kRename = 12352,
        kRemoveRow = 12471, kAddRow = 12472, kRemoveColumn = 15382, kAddColumn = 15384,
    };
    // The name of a new cell format and the one it copies; false to cancel.
    using NameAsker = std::function<bool(const std::vector<std::wstring>& names, int& copyFrom, std::wstring& name)>;
    using Renamer = std::function<bool(std::wstring& name)>;
    using CellEditor = std::function<bool(Table::CellFormat& format)>;

    TableFormatPage(wxWindow* parent, const KendrelDoc& document, TableFormatAreas& areas,
                    std::function<void()> notifyEdited);

    // The binding the grid shows (0 left to right, 1 right to left).
    void SetBinding(int binding);
    // The areas were loaded anew (another format, undo): the page follows.
    void Reload();
    void SetNameAsker(NameAsker asker) { m_askName = std::move(asker); }
    void SetRenamer(Renamer renamer) { m_rename = std::move(renamer); }
    void SetCellEditor(CellEditor editor) { m_editCell = std::move(editor); }

    // What the buttons do, callable from tests.
    void AddFormat();
    void EditFormat();
    void DeleteFormat();
    void RenameFormat();
    void ApplyFormat();
    void ChangeLines(int buttonId);
    void OnGridSelectionChanged();

    wxListBox* GetList() const { return m_list; }
    TableFormatCtrl* GetGrid() const { return m_grid; }
    wxButton* GetButton(int id) const;

private:
    void Refill(int select);
    void UpdateButtons();
    bool EditCellFormat(Table::CellFormat& format);

    TableFormatAreas& m_areas;
    std::function<void()> m_notify;
    NameAsker m_askName;
    Renamer m_rename;
    CellEditor m_editCell;
    wxListBox* m_list;
    TableFormatCtrl* m_grid;
};
