#pragma once
// The sitemap file: it stays in the site root and keeps its ".xml"; a new
// name needs at least one character before the extension.
#include "web/site/filetree/WebFileTreeItemNameAndDir.h"

class WebFileTreeItemSitemap : public WebFileTreeItemNameAndDir {
public:
    using WebFileTreeItemNameAndDir::WebFileTreeItemNameAndDir;

    // The document's sitemap location, made when the document has none yet
    // (it is written alike either way).
    bool CanRename() const override { return GetDocument() != nullptr; }
    bool Rename(const std::wstring& name, const std::function<bool(const std::wstring&)>& siblingTaken,
                const Ui& ui) override;
};
