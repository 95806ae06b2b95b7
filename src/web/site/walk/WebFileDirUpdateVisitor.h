#pragma once
// A receiver of the site file walk that rewrites every location in or
// below a folder whose path changed (a rename or a move); undo runs it with
// the paths swapped.
#include "web/site/walk/WebFileTreeItem.h"
#include "web/site/walk/WebFileVisitor.h"
#include "platform/story/CHyperLinkAtt.h"

#include <memory>
#include <vector>
#include <string>

class WebFileDirUpdateVisitor : public WebFileVisitor {
public:
    // Paths as folders give them: '/'-separated with the trailing '/'.
    WebFileDirUpdateVisitor(KendrelDoc* document, std::wstring oldPath, std::wstring newPath);

    void AddExportInfoFile(WebExportInfo* settings, std::unique_ptr<WebFileTreeItem> item) override;
    void AddFile(WebSiteDirectoryConnection& file, std::unique_ptr<WebFileTreeItem> item) override;
    // A text link's record is shared by the text: the run gets a copy with
    // the new location, set once the walk has ended.
    void VisitTextLink(Story::CStory& story, size_t from, size_t to, const HyperLinkAttProxy& link) override;
    int Run() override;

    // How many locations were rewritten.
    int GetChangedCount() const { return m_changed; }

private:
    void Repath(WebSiteDirectoryConnection& file);
    bool StartsWithOldPath(const std::wstring& saved) const;

    struct TextLinkChange {
        Story::CStory* story;
        size_t from;
        size_t to;
        Kernel::CPtr<const Story::CHyperLinkAtt> link;
    };
    std::vector<TextLinkChange> m_textLinks;

    std::wstring m_oldPath;
    std::wstring m_newPath;
    int m_changed = 0;
};
