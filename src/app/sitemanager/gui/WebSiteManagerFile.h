#pragma once
// The Site Manager's "File" tab: the published site's folders and files as
// a tree. Folders are added, deleted, renamed and moved, and chosen as the
// site's images or scripts folder or hidden from search engines, each as
// one undo step at once. The selected item's description and web address
// show under the tree. Leaving the tab and coming back keeps the open
// folders and the selection.
#include "app/sitemanager/gui/WebSiteManagerPage.h"

#include <wx/treebase.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

class WebFileTreeCtrl;
class WebSiteDirectory;
class wxButton;
class wxMenu;
class wxTextCtrl;

class WebSiteManagerFile : public WebSiteManagerPage {
public:
    static constexpr int kTemplate = 10820;
    // The context menu's commands (the toolkit keeps menu ids small).
    enum MenuId {
        kNewFolderId = wxID_HIGHEST + 1,
        kDeleteId,
        kRenameId,
        kMoveId,
        kImagesFolderId,
        kScriptsFolderId,
        kRobotsId,
    };

    WebSiteManagerFile(wxWindow* parent, KendrelDoc& document, std::vector<int> startPages);

    bool OnSetActive() override;
    bool OnKillActive() override;

    WebFileTreeCtrl* GetTree() const { return m_tree; }
    wxTextCtrl* GetDescriptionBox() const { return m_description; }
    wxTextCtrl* GetUrlBox() const { return m_url; }
    wxButton* GetNewFolderButton() const { return m_newFolder; }
    wxButton* GetDeleteButton() const { return m_delete; }
    wxButton* GetRenameButton() const { return m_rename; }
    wxButton* GetMoveButton() const { return m_move; }
    wxButton* GetDisplayButton() const { return m_display; }

    // The actions on a row, as the buttons and the context menu run them.
    // A new folder's row starts in label editing when the tab is on screen.
    wxTreeItemId NewFolder(const wxTreeItemId& row);
    bool DeleteRow(const wxTreeItemId& row);
    bool MoveRow(const wxTreeItemId& row);
    bool SetImagesFolder(const wxTreeItemId& row);
    bool SetScriptsFolder(const wxTreeItemId& row);
    bool ToggleRobots(const wxTreeItemId& row);
    // Shows the row's source in the view: its object, else its page.
    bool ShowRow(const wxTreeItemId& row);
    // The context menu of a row (null when it would be empty).
    wxMenu* MakeContextMenu(const wxTreeItemId& row);
    void RunMenuCommand(int id, const wxTreeItemId& row);

    // How Move asks for the folder (the site folder browser unless set);
    // null when cancelled.
    void SetFolderChooser(std::function<WebSiteDirectory*(WebSiteDirectory* current)> chooser)
    {
        m_chooser = std::move(chooser);
    }

private:
    WebSiteDirectory* FolderOf(const wxTreeItemId& row) const;
    bool RunFolderCommand(int kind, const wxTreeItemId& row);
    bool SetRoleFolder(int kind, WebSiteDirectory* before, const wxTreeItemId& row);
    // Every folder row, the site's root first.
    void ForEachFolderRow(const std::function<void(const wxTreeItemId&, WebSiteDirectory&)>& action);
    void UpdateControls();
    void KeepState();
    void RestoreState();
    std::vector<std::wstring> PathOf(wxTreeItemId row) const;
    void OnContextMenu(wxTreeEvent& event);

    WebFileTreeCtrl* m_tree = nullptr;
    wxTextCtrl* m_description = nullptr;
    wxTextCtrl* m_url = nullptr;
    wxButton* m_newFolder = nullptr;
    wxButton* m_delete = nullptr;
    wxButton* m_rename = nullptr;
    wxButton* m_move = nullptr;
    wxButton* m_display = nullptr;
    std::function<WebSiteDirectory*(WebSiteDirectory*)> m_chooser;
    // What a return to the tab restores.
    std::set<const WebSiteDirectory*> m_keptOpen;
    std::vector<std::wstring> m_keptSelection; // row texts from the root
    bool m_kept = false;
};
