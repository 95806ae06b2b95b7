#pragma once
// The published site as a tree: the site's folders, and under each the
// files publishing writes there, each row carrying the item that names its
// file and renames, moves and edits it. With folders only it is the folder
// chooser of the site folder dialogs. Rows own their items.
#include "web/site/walk/WebFileTreeItem.h"

#include <wx/treectrl.h>

#include <memory>
#include <string>

class IWebEditHost;
class KendrelDoc;
class WebSiteDirectory;

class WebFileTreeCtrl : public wxTreeCtrl {
public:
    WebFileTreeCtrl(wxWindow* parent, wxWindowID id, KendrelDoc* document, long style = wxTR_DEFAULT_STYLE |
                                                                                      wxTR_EDIT_LABELS);
    ~WebFileTreeCtrl() override;

    KendrelDoc* GetDocument() const { return m_document; }
    // Warnings and questions of renames and moves; message boxes unless set.
    void SetUi(WebFileTreeItem::Ui ui) { m_ui = std::move(ui); }
    const WebFileTreeItem::Ui& GetUi() const { return m_ui; }

    void CreateImageList();
    // The site's folders from the root, then (unless `foldersOnly`) every
    // file the site file walk reports, all sorted.
    void Fill(bool foldersOnly);

    WebFileTreeItem* GetRowItem(const wxTreeItemId& row) const;
    // A row for the item under the parent; none (the item dropped) when a
    // child there already stands for the same file.
    wxTreeItemId InsertItem(const wxTreeItemId& parent, std::unique_ptr<WebFileTreeItem> item);
    wxTreeItemId AddFolderRow(WebSiteDirectory* folder, const wxTreeItemId& parent);
    // Drops the rows of folders that left the row's folder, adds rows for
    // new ones, deeper too when `recursive`; sorts when asked.
    void SyncFolder(const wxTreeItemId& row, bool recursive, bool sort);
    // The folder's row searched from `start` (the root row when not given);
    // a null folder gives the start.
    wxTreeItemId FindFolderRow(const WebSiteDirectory* folder, wxTreeItemId start = wxTreeItemId()) const;
    // A file row under its folder's row (the root row for none).
    wxTreeItemId AddFileRow(WebSiteDirectory* folder, std::unique_ptr<WebFileTreeItem> item);
    // The row anywhere in the tree that stands for the same file.
    wxTreeItemId FindFileRow(const WebFileTreeItem& item) const;
    wxTreeItemId FindChildRowByText(const wxTreeItemId& parent, const std::wstring& text) const;
    bool IsNameFree(const wxTreeItemId& parent, const std::wstring& name) const;
    std::wstring MakeNewFolderName(const wxTreeItemId& parent) const;
    // A file row below, or the root, images or scripts folder below.
    bool FolderHasContent(const wxTreeItemId& row) const;
    bool CanDeleteRow(const wxTreeItemId& row) const;
    void SortAll(const wxTreeItemId& row);
    void RefreshRowImages(const wxTreeItemId& row);

    // What ending a label edit does with the typed text: the checks, the
    // item's rename, the row's new text. False when it was refused; a name
    // the extension rule refused is offered again for editing.
    bool RenameRow(const wxTreeItemId& row, const std::wstring& typed);
    // The text the next label edit starts with after such a refusal.
    const std::wstring& GetTextToRetype() const { return m_retype; }
    // Moves the row's file or folder into the folder of `folderRow`.
    bool MoveRow(const wxTreeItemId& row, const wxTreeItemId& folderRow);
    // Edits the row's source through its edit command, then replaces the
    // rows of the files the edit may have changed.
    void ApplyEdit(IWebEditHost& host, const wxTreeItemId& row);

protected:
    int OnCompareItems(const wxTreeItemId& a, const wxTreeItemId& b) override;

private:
    void OnEndLabelEdit(wxTreeEvent& event);

    KendrelDoc* m_document; // not owned
    WebFileTreeItem::Ui m_ui;
    bool m_foldersOnly = false;
    std::wstring m_retype;
};
