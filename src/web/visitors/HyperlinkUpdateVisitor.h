#pragma once
// Rewrites, undoably, every link that a change of the site's pages, frames or
// anchors affects: links to inserted, deleted or moved pages, links to a
// renamed inline frame and anchor links to a renamed or removed anchor.
//
// A command owns one: it records its one change, Prepare collects the
// holders and their rewritten links and swaps them in; Revert and Apply swap
// the old and new values back and forth (they must alternate). Holders here:
// the objects' own links, the pages' redirect links, the objects'
// navigation menus, the links in text, the marquees' message links, the
// site tree's off-site links and HTML-page targets, and the links of the RSS
// feeds' channels and items.
#include "platform/classlib/CObject.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class DrawObject;
class Hyperlink;
class HyperlinkTarget;
class HyperlinkTree;
class KendrelDoc;
class Spread;

class HyperlinkUpdateVisitor : public CObject {
public:
    enum Kind : int { NONE, INSERT_PAGES, DELETE_PAGES, MOVE_PAGE, FRAME_RENAME_ON_PAGE, FRAME_RENAME, ANCHOR_RENAME,
                      ANCHOR_REMOVAL };
    // Link scopes: page and anchor links, HTML-page links.
    enum Scope : int { SCOPE_PAGES = 2, SCOPE_HTML_PAGES = 7 };

    explicit HyperlinkUpdateVisitor(KendrelDoc* document);
    ~HyperlinkUpdateVisitor() override;

    void RecordInsertPages(int first, int count);
    void RecordDeletePages(int scope, int first, int count, int destinationScope, int destination);
    void RecordMovePage(int from, int to);
    void RecordFrameRenameOnPage(int page, std::wstring oldName, std::wstring newName);
    void RecordFrameRename(Spread* spread, std::wstring oldName, std::wstring newName);
    void RecordAnchorRename(Spread* spread, std::wstring oldName, std::wstring newName);
    void RecordAnchorRemoval(Spread* spread, std::wstring name, bool clearLink, bool keepPage);

    void Prepare();
    void Apply();
    void Revert();

    // The rules, for one link.
    bool IsPageAffected(int page) const;
    // The page and link type a page link ends up with; a negative page means
    // the link goes.
    int RemapPage(int page, int32_t& type) const;
    bool IsLinkAffected(const Hyperlink& link) const;
    bool IsTargetAffected(const HyperlinkTarget& target) const;
    // A rewritten copy; null when the link becomes empty.
    std::unique_ptr<Hyperlink> Rewrite(const Hyperlink& link) const;

    int GetPageCount() const { return m_pageCount; }
    void SetPageCount(int count) { m_pageCount = count; }

private:
    struct ObjectLink;
    struct Redirect;
    struct MenuTree;
    struct TextRun;
    struct SiteLink;
    struct SiteTarget;
    struct MessageLink;
    struct FeedLink;

    bool IsInScope(int32_t type) const;
    static int PageOfLink(const Hyperlink& link);
    bool IsAnchorPage(int page) const;
    void RewriteTarget(HyperlinkTarget& target) const;
    void RewriteInPlace(Hyperlink& link) const;
    void Swap();
    void CollectText();
    void CollectSiteTree();
    void CollectMessages();
    void CollectFeeds();

    KendrelDoc* m_document;
    Kind m_kind = NONE;
    int m_scope = 0;
    int m_first = -1;
    int m_count = 0;
    int m_second = -1;
    int m_destinationScope = 0;
    int m_destination = -1;
    std::wstring m_oldName, m_newName;
    Spread* m_spread = nullptr;
    bool m_clearLink = false;
    bool m_keepPage = false;
    int m_pageCount = 0;
    bool m_prepared = false;

    std::vector<ObjectLink> m_objects;
    std::vector<Redirect> m_redirects;
    std::vector<MenuTree> m_menus;
    std::vector<TextRun> m_texts;
    std::vector<SiteLink> m_siteLinks;
    std::vector<SiteTarget> m_siteTargets;
    std::vector<MessageLink> m_messages;
    std::vector<FeedLink> m_feedLinks;
};
