#pragma once
// Receivers of the site file walk. The update walk lists every reported
// file with its folder (by saved path) and item, so a file list can replace
// exactly the rows an edit touched. The folder re-path walk rewrites every
// location in or below a folder whose path changed (a rename or a move).
#include "web/site/walk/WebFileTreeItem.h"
#include "web/site/walk/WebFileVisitor.h"

#include <memory>
#include <string>
#include <vector>

class WebFileUpdateVisitor : public WebFileVisitor {
public:
    struct CUpdateItem {
        // The file's folder as a saved path ("" the root, "a/b/").
        std::wstring folder;
        std::unique_ptr<WebFileTreeItem> item;
    };

    using WebFileVisitor::WebFileVisitor;

    void AddExportInfoFile(WebExportInfo* settings, std::unique_ptr<WebFileTreeItem> item) override;
    void AddFile(WebSiteDirectoryConnection& file, std::unique_ptr<WebFileTreeItem> item) override;

    // In report order; the reader may take the items.
    std::vector<CUpdateItem>& GetItems() { return m_items; }

private:
    std::vector<CUpdateItem> m_items;
};

class WebFileDirUpdateVisitor : public WebFileVisitor {
public:
    // Paths as folders give them: '/'-separated with the trailing '/'.
    WebFileDirUpdateVisitor(KendrelDoc* document, std::wstring oldPath, std::wstring newPath);

    void AddExportInfoFile(WebExportInfo* settings, std::unique_ptr<WebFileTreeItem> item) override;
    void AddFile(WebSiteDirectoryConnection& file, std::unique_ptr<WebFileTreeItem> item) override;

    // How many locations were rewritten.
    int GetChangedCount() const { return m_changed; }

private:
    void Repath(WebSiteDirectoryConnection& file);

    std::wstring m_oldPath;
    std::wstring m_newPath;
    int m_changed = 0;
};
