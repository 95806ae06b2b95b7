#pragma once
// Turns a navigation bar's options, the document's site tree and the page the
// bar is on into the list of items the bar, its preview, its pop-up menus and
// the HTML export draw; then walks that list.
#include "web/objects/navtree/INavSiteSource.h"

#include <cstdint>
#include <memory>

class HyperlinkTree;
class NavTreeOptions;

class WebTreeIterator {
public:
    // Builds the list for the page `current` (the home page when null);
    // `childrenOff` turns the options' children off. A null site is a bar
    // without a document: no list. A bar of the Custom kind walks its own
    // tree (held by the options, not owned here).
    WebTreeIterator(const INavSiteSource* site, NavTreeOptions& options, INavSiteSource::Node current,
                    bool childrenOff = false);
    // Walks an existing tree without owning it.
    WebTreeIterator(HyperlinkTree* tree, HyperlinkTree* current);
    virtual ~WebTreeIterator();
    WebTreeIterator(const WebTreeIterator&) = delete;
    WebTreeIterator& operator=(const WebTreeIterator&) = delete;

    // The tree of the whole site: top level, children to depth 100.
    static std::unique_ptr<HyperlinkTree> WholeSiteTree(const INavSiteSource& site, bool includeAnchors);
    // The anchor items of a page, as a list (null when there are none).
    static std::unique_ptr<HyperlinkTree> AnchorTree(const INavSiteSource& site, INavSiteSource::Node page);

    HyperlinkTree* GetFirst() const { return m_first; }
    HyperlinkTree* GetCursor() const { return m_cursor; }
    HyperlinkTree* GetHome() const { return m_home; }
    HyperlinkTree* GetCurrent() const { return m_current; }
    bool IsEmpty() const { return m_first == nullptr; }

    // Moves the cursor to its next sibling and answers it.
    HyperlinkTree* Next();
    bool IsLast() const;
    // Whether some top-level item has children.
    bool AnyHasChildren() const;
    // Siblings first, then each sibling's children: the item whose link has
    // the type and the target (page id for page and HTML-page links); it
    // becomes the current item.
    HyperlinkTree* FindLink(HyperlinkTree* start, int32_t linkType, int32_t target);
    // Hands the tree over; the iterator forgets it.
    std::unique_ptr<HyperlinkTree> Detach();
    virtual bool IsAtCurrent() const { return false; }

protected:
    WebTreeIterator() = default;
    void Adopt(std::unique_ptr<HyperlinkTree> tree);

    std::unique_ptr<HyperlinkTree> m_owned;
    HyperlinkTree* m_first = nullptr;
    HyperlinkTree* m_cursor = nullptr;
    HyperlinkTree* m_home = nullptr;
    HyperlinkTree* m_current = nullptr;
};

// A fixed sample site for previews that have no document: Home (current),
// Products (with New, Recommended below it, and Special Offers), Gallery
// (hovered) and About Us.
class WebTreeIteratorDefault : public WebTreeIterator {
public:
    explicit WebTreeIteratorDefault(bool homeOnly = false);
    HyperlinkTree* GetHover() const { return m_hover; }
    bool IsAtCurrent() const override { return m_cursor && m_cursor == m_hover; }

private:
    HyperlinkTree* m_hover = nullptr;
};

// A value written into the query of a Flash navigation bar: CR, LF and TAB
// removed, then the characters that would break the query percent-escaped
// (the percent sign first, so nothing is escaped twice).
std::wstring EscapeQueryValue(const std::wstring& text);
