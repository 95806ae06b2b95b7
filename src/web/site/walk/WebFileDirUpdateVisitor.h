#pragma once
// A receiver of the site file walk that rewrites every location in or
// below a folder whose path changed (a rename or a move); undo runs it with
// the paths swapped.
#include "web/site/walk/WebFileTreeItem.h"
#include "web/site/walk/WebFileVisitor.h"

#include <memory>
#include <string>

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
