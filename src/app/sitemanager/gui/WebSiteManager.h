#pragma once
// "Site Manager": a tree of tabs at the left, a title strip, the shown tab
// and Close. Every tab is made when the dialog opens; moving between tabs
// writes the tab left as one undo step, and Close (or the close box) lets
// every tab write. Escape leaves without the closing steps. The last shown
// tab, the groups' expansion and the window's place are kept for the run.
#include <wx/dialog.h>
#include <wx/treebase.h>

#include <functional>
#include <memory>
#include <vector>

class Hyperlink;
class KendrelDoc;
class Tree;

namespace Story {
class CStory;
} // namespace Story
class WebSiteManagerPage;
class wxPanel;
class wxTreeCtrl;
class wxTreeEvent;
class wxPaintEvent;

class WebSiteManager : public wxDialog {
public:
    // Opened for the pages to tick, at a start number (the tab table's;
    // -1 the last shown tab).
    WebSiteManager(wxWindow* parent, KendrelDoc& document, std::vector<int> pages, int start);
    ~WebSiteManager() override;

    // Whether the dialog has a tab for a start number (-1 always).
    static bool HasTab(int start);

    WebSiteManagerPage* GetCurrentTab() const { return m_current; }
    const std::vector<WebSiteManagerPage*>& GetTabs() const { return m_tabs; }
    wxTreeCtrl* GetTree() const { return m_tree; }
    // Shows the tab, as a click in the tree does; false when a tab refused.
    bool SelectTab(WebSiteManagerPage* tab);
    // Close: every tab writes, the dialog ends with OK.
    void CloseManager();
    // Whether a tab added or deleted pages.
    bool PagesChanged() const { return m_pagesChanged; }
    // Whether a tab closed the dialog to open the site's settings.
    bool SiteSettingsRequested() const { return m_siteSettingsRequested; }
    // How Display shows a page (by spread index) in the view.
    void SetPageShower(std::function<void(int pageIndex)> shower);
    void SetMasterShower(std::function<void(int masterIndex)> shower);
    // How the tabs ask for a link (the Redirect tab's choice).
    void SetLinkChooser(std::function<bool(const Hyperlink*, std::unique_ptr<Hyperlink>&)> chooser);
    // How Display shows an object, or else a range of a story, in the view.
    void SetTextShower(std::function<void(Tree*, Story::CStory*, size_t, size_t)> shower);

private:
    void AddTab(WebSiteManagerPage* tab, int group);
    void OnSelChanging(wxTreeEvent& event);
    void OnPaintStrip(wxPaintEvent& event);
    void LayOutTab();
    void ForEachGroupHead(const std::function<void(wxTreeItemId, size_t group)>& action);

    KendrelDoc& m_document;
    wxTreeCtrl* m_tree = nullptr;
    wxPanel* m_strip = nullptr;
    wxPanel* m_area = nullptr;
    std::vector<WebSiteManagerPage*> m_tabs; // children of m_area
    WebSiteManagerPage* m_current = nullptr;
    bool m_switching = false;
    bool m_pagesChanged = false;
    bool m_siteSettingsRequested = false;
};
