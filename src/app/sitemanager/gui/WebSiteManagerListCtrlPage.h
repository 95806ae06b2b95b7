#pragma once
// A site-wide tab: one grid row per object of the tab's kind, a "Page:"
// picker that shows the rows of one page (or all pages), a tick box in the
// first column that chooses the rows the footer controls change, and two
// buttons whose meaning the tab gives. The rows live in the tab's rows
// model; the grid shows what they hold. Clicking a column's heading sorts
// by it, a second click the other way.
#include "app/sitemanager/SiteTreeEntries.h"
#include "app/sitemanager/gui/WebSiteManagerPage.h"

#include <wx/grid.h>

#include <functional>

class wxBoxSizer;
class wxButton;
class wxCheckBox;
class WebSiteTreeCombo;

class WebSiteManagerListCtrlPage : public WebSiteManagerPage {
public:
    struct Options {
        SiteTreeEntries::Options picker;
        // The "Include Master Page Objects" box beside the picker.
        bool includeBox = false;
        const wchar_t* button1 = L"Display";
        const wchar_t* button2 = nullptr;

        // All pages, the pasteboard, the masters and the pages, with the
        // master box.
        static Options WithAllPages(const wchar_t* secondButton = nullptr)
        {
            Options options;
            options.picker.showAllPages = options.picker.showPasteboard = true;
            options.includeBox = true;
            options.button2 = secondButton;
            return options;
        }
        // All pages, the pasteboard, the masters, the pages and the site
        // tree's off-site links, without the master box.
        static Options WithOffsiteLinks(const wchar_t* secondButton = nullptr)
        {
            Options options;
            options.picker.showAllPages = options.picker.showPasteboard = options.picker.showOffsite = true;
            options.button2 = secondButton;
            return options;
        }
    };

    WebSiteManagerListCtrlPage(wxWindow* parent, KendrelDoc& document, std::vector<int> startPages,
                               int templateId, const Options& options);

    wxGrid* GetGrid() const { return m_grid; }
    WebSiteTreeCombo* GetPageCombo() const { return m_combo; }
    wxCheckBox* GetIncludeBox() const { return m_includeBox; }
    wxButton* GetButton(int which) const { return which == 1 ? m_button1 : m_button2; }
    // A cell edited as the user does it (column 0 flips the row's tick).
    bool EditCell(int row, int column, const wxString& text);
    // The page picker's choice, as the user makes it.
    void ChooseFilter(const SiteTreeItemKey& key);
    void SortBy(int column);

    bool OnSetActive() override;
    bool OnKillActive() override;

protected:
    // Each tab: its columns; the rows after walking the document (first
    // time or not) and after a filter; one row's cells; ticks; an edit;
    // the two buttons; sorting.
    virtual void InsertColumns() = 0;
    virtual size_t Populate(bool firstTime) = 0;
    virtual size_t ApplyFilter(const SiteTreeItemKey& key) = 0;
    virtual void FillRow(int row) = 0;
    virtual std::wstring RowText(int row) = 0;
    virtual bool IsChecked(int row) = 0;
    virtual void SetChecked(int row, bool checked) = 0;
    virtual bool ApplyEdit(int row, int column, const std::wstring& text) { return false; }
    virtual void OnButton1(int row) {}
    virtual void OnButton2(int row) {}
    virtual void Sort(int column, bool ascending) = 0;
    // The row count after the box changed.
    virtual size_t OnIncludeMasters(bool include) = 0;
    // Whether the filtered page has master pages under it (enables the box).
    virtual bool PageHasMasterObjects() { return false; }

    void AddColumn(int column, const wxString& title, int width);
    void SetCell(int row, int column, const wxString& text, bool enabled = true);
    wxBoxSizer* GetFooter() const { return m_footer; }
    // Footer controls for the ticked rows: a label, and an edit whose text
    // is applied when Enter is pressed.
    void AddFooterLabel(const wchar_t* text);
    void AddFooterEdit(const wchar_t* hint, int proportion, std::function<void(const std::wstring&)> apply);
    // The grid's rows again from the model.
    void ShowRows(size_t count);
    void ShowAllRows();
    static bool ShowPagesAsFileNames();

private:
    void ShowTickCell(int row);
    void UpdateIncludeBox();

    Options m_options;
    wxGrid* m_grid = nullptr;
    WebSiteTreeCombo* m_combo = nullptr;
    wxCheckBox* m_includeBox = nullptr;
    wxBoxSizer* m_footer = nullptr;
    wxButton* m_button1 = nullptr;
    wxButton* m_button2 = nullptr;
    int m_sortColumn = 0;
    bool m_ascending = true;
};
