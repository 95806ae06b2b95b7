#pragma once
// A receiver of the site file walk that lists every reported file with its
// folder (by saved path) and item, so a file list can replace exactly the
// rows an edit touched.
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
