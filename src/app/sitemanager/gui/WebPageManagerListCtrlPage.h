#pragma once
// A page tab: one grid row per site page, indented by its depth in the
// site tree, with a tick box in the first column that chooses the rows the
// footer controls change. Cell edits go to the tab's rows, which refuse or
// correct them; the grid then shows what the rows hold.
#include "app/sitemanager/SitePageRow.h"
#include "app/sitemanager/gui/WebSiteManagerPage.h"

#include <wx/grid.h>

#include <functional>
#include <set>

class wxBoxSizer;

class WebPageManagerListCtrlPage : public WebSiteManagerPage {
public:
    WebPageManagerListCtrlPage(wxWindow* parent, KendrelDoc& document, std::vector<int> startPages,
                               int templateId);

    wxGrid* GetGrid() const { return m_grid; }
    // A cell edited as the user does it (column 0 flips the row's tick);
    // false when the tab refused the text (the cell shows the row's value
    // again).
    bool EditCell(int row, int column, const wxString& text);

    bool OnSetActive() override;
    bool OnKillActive() override;

    // Display: the row's page in the view. Delete: the page after the
    // delete-page question, the tab's edits written first; the rows are
    // filled again.
    virtual void ShowRow(int row);
    virtual bool DeleteRow(int row);

protected:
    // Each tab: its column titles; the row count after refilling; one row's
    // cells; an edit; writing the edits (answers the commands run).
    virtual void InsertColumns() = 0;
    virtual size_t Populate() = 0;
    virtual void FillRow(int row) = 0;
    virtual bool ApplyEdit(int row, int column, const std::wstring& text) = 0;
    virtual void ApplyChanges() = 0;
    // The page part of a row of the tab's rows.
    virtual SitePageRow& PageRowAt(int row) = 0;

    void AddColumn(int column, const wxString& title, int width);
    void SetColumnKind(int column, wxGridCellEditor* editor, wxGridCellRenderer* renderer);
    void SetCell(int row, int column, const wxString& text, bool enabled = true);
    wxBoxSizer* GetFooter() const { return m_footer; }
    void Refill();
    void ShowAllRows();
    // The setting that names pages by their file names.
    static bool ShowPagesAsFileNames();
    // A double-click on a cell of the column runs its chooser for the row
    // (cells with choosers open no editor of their own).
    void BindChooser(int column, std::function<void(int row)> choose);
    // Texts as a choice editor's or a footer choice's items.
    static wxArrayString ToChoices(const std::vector<std::wstring>& texts);

private:
    void ShowPageCell(int row);
    void OnCellChanged(wxGridEvent& event);
    void OnCellClick(wxGridEvent& event);

    wxGrid* m_grid = nullptr;
    wxBoxSizer* m_footer = nullptr;
    std::set<int> m_fixedColumns; // shown, never edited in place
};
