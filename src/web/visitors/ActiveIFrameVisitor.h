#pragma once
// Lists, page by page, the inline frames of the site that links can open
// in (those with a name), or its site-search result frames: the targets
// the link dialogs, page managers and the export offer or write.
#include "visitors/Visitor.h"

#include <string>
#include <vector>

class ActiveIFrameVisitor : public Visitor {
public:
    struct Item {
        int spreadIndex = -1;
        // The page's title, or its output file name when pages are shown
        // by file name.
        std::wstring pageName;
        DrawObject* object = nullptr;
        std::wstring frameName;
    };

    // showPagesAsFileNames: the user's setting for naming pages in lists.
    ActiveIFrameVisitor(bool includeSiteSearch, bool excludeInlineFrames, bool showPagesAsFileNames);

    const std::vector<Item>& GetItems() const { return m_items; }

    // Every page of the document in turn, with the masters under it.
    int VisitDocument(KendrelDoc* document) override;
    // One spread of the document: its own content only.
    int ListSpread(KendrelDoc* document, Spread* spread);

    int VisitIFrameObject(Visited<IFrameObject> frame) override;
    int VisitSiteSearchObject(Visited<SiteSearchObject> results) override;

private:
    void Add(DrawObject* object);

    KendrelDoc* m_document = nullptr;
    int m_spreadIndex = -1;
    bool m_includeSiteSearch;
    bool m_excludeInlineFrames;
    bool m_showPagesAsFileNames;
    std::vector<Item> m_items;
};
