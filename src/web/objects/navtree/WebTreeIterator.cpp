#include "web/objects/navtree/WebTreeIterator.h"

#include "platform/common/OCResString.h"
#include "web/objects/navtree/HyperlinkTree.h"
#include "web/objects/navtree/NavTreeOptions.h"

#include <cwctype>

namespace {

using Node = INavSiteSource::Node;
using Item = std::unique_ptr<HyperlinkTree>;

Item MakeDisabledItem(const std::wstring& title)
{
    auto item = std::make_unique<HyperlinkTree>();
    item->SetTitle(title);
    item->SetEnabled(false);
    item->SetGenerated(true);
    return item;
}

// Builds the list of one bar for one page.
class ListBuilder {
public:
    ListBuilder(const INavSiteSource& site, const NavTreeOptions& options, Node current, bool childrenOff)
        : m_site(site), m_options(options), m_root(site.GetRoot()), m_homePage(site.GetHomePage()),
          m_includeChildren(options.GetIncludeChildren() && !childrenOff)
    {
        m_page = current ? current : m_homePage;
    }

    Item Build(HyperlinkTree*& home, HyperlinkTree*& current);

private:
    bool Counts(Node node) const { return node && (m_site.IsInNavigation(node) || node == m_homePage); }
    Item AddNode(int depth, Node node, bool mayHideCurrent = true);
    void Append(Item item) { HyperlinkTree::AddTopLevel(m_list, std::move(item)); }
    void AddSiblingsFrom(Node first);
    void AddHomeLead();
    void AddUpItem();
    void AddNeighbour(bool forward);
    Node FindNeighbour(bool forward) const;
    Node StepDepthFirst(Node node, bool forward) const;
    void AddBreadcrumb();
    void TitleUnlessNamed(HyperlinkTree* item, const std::wstring& text) const
    {
        if (item && !m_options.GetNamed())
            item->SetTitle(text);
    }
    Node FirstSibling(Node node) const { return m_site.GetFirstChild(m_site.GetParent(node)); }

    const INavSiteSource& m_site;
    const NavTreeOptions& m_options;
    Node m_root;
    Node m_homePage;
    Node m_page = nullptr;
    bool m_includeChildren;
    bool m_homeListed = false;
    Item m_list;
    HyperlinkTree* m_homeItem = nullptr;
    HyperlinkTree* m_currentItem = nullptr;
};

Item ListBuilder::AddNode(int depth, Node node, bool mayHideCurrent)
{
    if (!node)
        return nullptr;
    if (depth == 0 && mayHideCurrent && m_options.GetHideCurrent() && node == m_page)
        return nullptr;
    if (!Counts(node))
        return nullptr;
    Item item = m_site.MakeItem(node);
    if (!item)
        return nullptr;
    item->SetGenerated(true);
    if (depth + 1 <= m_options.GetMaxChildDepth()) {
        if (m_includeChildren) {
            for (Node child = m_site.GetFirstChild(node); child; child = m_site.GetNextSibling(child))
                item->AppendChild(AddNode(depth + 1, child));
        }
        if (m_options.GetIncludeAnchors() && m_site.IsPage(node)) {
            Item anchors = WebTreeIterator::AnchorTree(m_site, node);
            while (anchors) {
                Item rest = std::move(anchors);
                anchors = rest->GetNextSibling() ? rest->GetNextSibling()->Unlink() : nullptr;
                item->AppendChild(std::move(rest));
            }
        }
    }
    if (node == m_page)
        m_currentItem = item.get();
    if (node == m_homePage)
        m_homeItem = item.get();
    return item;
}

void ListBuilder::AddSiblingsFrom(Node first)
{
    const bool skipHome = m_options.GetSkipRepeatedHome() && m_homeListed;
    for (Node node = first; node; node = m_site.GetNextSibling(node)) {
        if (skipHome && node == m_homePage)
            continue;
        Append(AddNode(0, node));
    }
}

void ListBuilder::AddHomeLead()
{
    if (!m_options.GetIncludeHome())
        return;
    Item home = AddNode(0, m_homePage);
    if (!home)
        return;
    if (m_options.GetNamed())
        m_homeListed = true;
    else
        home->SetTitle(m_options.GetHomeText());
    Append(std::move(home));
}

void ListBuilder::AddUpItem()
{
    Node parent = m_site.GetParent(m_page);
    Item up;
    if (parent && parent != m_root && !(parent == m_homePage && m_homeListed))
        up = AddNode(0, parent);
    if (up) {
        TitleUnlessNamed(up.get(), m_options.GetUpText());
        Append(std::move(up));
    } else if (!m_options.GetHideDisabled()) {
        Append(MakeDisabledItem(m_options.GetUpText()));
    }
}

Node ListBuilder::StepDepthFirst(Node node, bool forward) const
{
    if (forward) {
        if (Node child = m_site.GetFirstChild(node))
            return child;
        for (Node n = node; n && n != m_root; n = m_site.GetParent(n)) {
            if (Node next = m_site.GetNextSibling(n))
                return next;
        }
        return nullptr;
    }
    if (Node prev = m_site.GetPreviousSibling(node)) {
        // The last node of the previous sibling's subtree.
        Node last = prev;
        for (Node child = m_site.GetFirstChild(last); child; child = m_site.GetFirstChild(last)) {
            last = child;
            while (Node next = m_site.GetNextSibling(last))
                last = next;
        }
        return last;
    }
    Node parent = m_site.GetParent(node);
    return parent == m_root ? nullptr : parent;
}

Node ListBuilder::FindNeighbour(bool forward) const
{
    auto passedOver = [this](Node n) { return m_site.IsEmptyExternalLink(n) || !Counts(n); };
    const NavNextPrevious mode = m_options.GetNextPreviousOption();
    auto step = [&](Node n) -> Node {
        if (mode == NavNextPrevious::DepthFirstSearch)
            return StepDepthFirst(n, forward);
        Node next = forward ? m_site.GetNextSibling(n) : m_site.GetPreviousSibling(n);
        if (next || mode != NavNextPrevious::SameLevelLoop)
            return next;
        // Wrap to the other end of the level.
        Node end = FirstSibling(n);
        if (!forward)
            while (Node after = m_site.GetNextSibling(end))
                end = after;
        return end;
    };
    for (Node n = step(m_page); n; n = step(n)) {
        if (n == m_page)
            return n; // came back: the page is its own neighbour
        if (!passedOver(n))
            return n;
    }
    return nullptr;
}

void ListBuilder::AddNeighbour(bool forward)
{
    const std::wstring text = forward ? m_options.GetNextText() : m_options.GetPreviousText();
    Node found = FindNeighbour(forward);
    Item item;
    const bool listedHome = found == m_homePage && m_homeListed && m_options.GetSkipRepeatedHome();
    if (found && found != m_root && !listedHome)
        item = AddNode(0, found, false);
    if (item) {
        TitleUnlessNamed(item.get(), text);
        Append(std::move(item));
    } else if (!m_options.GetHideDisabled()) {
        Append(MakeDisabledItem(text));
    }
}

void ListBuilder::AddBreadcrumb()
{
    bool metHome = false;
    for (Node node = m_page; node && node != m_root; node = m_site.GetParent(node)) {
        metHome = metHome || node == m_homePage;
        HyperlinkTree::PrependTopLevel(m_list, AddNode(0, node));
    }
    if (m_options.GetIncludeHome() && (!metHome || !m_options.GetSkipRepeatedHome()))
        HyperlinkTree::PrependTopLevel(m_list, AddNode(0, m_homePage));
}

Item ListBuilder::Build(HyperlinkTree*& home, HyperlinkTree*& current)
{
    if (!m_homePage)
        return nullptr;
    switch (m_options.GetFactoryType()) {
    case NavFactoryType::TopLevel:
        AddHomeLead();
        AddSiblingsFrom(m_site.GetFirstChild(m_root));
        break;
    case NavFactoryType::ParentLevel: {
        AddHomeLead();
        Node parent = m_site.GetParent(m_page);
        AddSiblingsFrom(!parent || parent == m_root ? m_site.GetFirstChild(m_root) : FirstSibling(parent));
        break;
    }
    case NavFactoryType::SameLevel:
        AddHomeLead();
        if (m_options.GetIncludeParent())
            AddUpItem();
        AddSiblingsFrom(FirstSibling(m_page));
        break;
    case NavFactoryType::PreviousAndNext:
    case NavFactoryType::Previous:
    case NavFactoryType::Next: {
        const NavFactoryType type = m_options.GetFactoryType();
        AddHomeLead();
        if (type != NavFactoryType::Next)
            AddNeighbour(false);
        if (m_options.GetIncludeParent())
            AddUpItem();
        if (type != NavFactoryType::Previous)
            AddNeighbour(true);
        break;
    }
    case NavFactoryType::ChildLevel:
        AddHomeLead();
        if (m_options.GetIncludeParent())
            AddUpItem();
        AddSiblingsFrom(m_site.GetFirstChild(m_page));
        break;
    case NavFactoryType::Home: {
        Item item = AddNode(0, m_homePage, false);
        TitleUnlessNamed(item.get(), m_options.GetHomeText());
        Append(std::move(item));
        break;
    }
    case NavFactoryType::Up:
        AddHomeLead();
        AddUpItem();
        break;
    case NavFactoryType::Back: {
        auto item = std::make_unique<HyperlinkTree>();
        item->SetURL(L"javascript:history.back()");
        item->SetTitle(m_options.GetBackText());
        item->SetGenerated(true);
        Append(std::move(item));
        break;
    }
    case NavFactoryType::Breadcrumb:
        AddBreadcrumb();
        break;
    case NavFactoryType::Anchor:
        m_list = WebTreeIterator::AnchorTree(m_site, m_page);
        break;
    case NavFactoryType::SameAsPage:
    case NavFactoryType::ChildrenOfPage: {
        Node page = m_options.GetConnectedNode(m_site);
        if (page && m_options.GetFactoryType() == NavFactoryType::ChildrenOfPage)
            page = m_site.GetFirstChild(page);
        if (page) {
            AddHomeLead();
            AddSiblingsFrom(FirstSibling(page));
        }
        break;
    }
    default:
        break; // Custom and Slider have no list of their own
    }
    if (!m_list && !m_options.GetAllowEmpty()) {
        Item item = AddNode(0, m_homePage, false);
        TitleUnlessNamed(item.get(), m_options.GetHomeText());
        m_list = std::move(item);
    }
    home = m_list ? m_homeItem : nullptr;
    current = m_list ? m_currentItem : nullptr;
    return std::move(m_list);
}

bool IsBlank(wchar_t c)
{
    return std::iswspace(static_cast<wint_t>(c)) != 0;
}

bool Matches(const HyperlinkTree& item, int32_t linkType, int32_t target)
{
    return item.GetType() == linkType && item.GetPageId() == target;
}

HyperlinkTree* FindInLevel(HyperlinkTree* start, int32_t linkType, int32_t target)
{
    for (HyperlinkTree* item = start; item; item = item->GetNextSibling())
        if (Matches(*item, linkType, target))
            return item;
    for (HyperlinkTree* item = start; item; item = item->GetNextSibling())
        if (HyperlinkTree* found = FindInLevel(item->GetFirstChild(), linkType, target))
            return found;
    return nullptr;
}

} // namespace

WebTreeIterator::WebTreeIterator(const INavSiteSource* site, NavTreeOptions& options, INavSiteSource::Node current,
                                 bool childrenOff)
{
    if (!site)
        return;
    if (options.GetFactoryType() == NavFactoryType::Custom) {
        m_first = options.GetCustomTree();
        m_cursor = m_first;
        if (!m_first)
            return;
        Node page = current ? current : site->GetHomePage();
        if (Item own = page ? site->MakeItem(page) : nullptr) {
            const int32_t type = own->GetType();
            if (type == Hyperlink::kPage || type == Hyperlink::kHtmlPage)
                FindLink(m_first, type, own->GetPageId());
        }
        return;
    }
    if (!site->HasSiteTree()) {
        // A document without a site: one unlinked Home item for every kind.
        auto item = std::make_unique<HyperlinkTree>();
        item->SetTitle(options.GetHomeText());
        item->SetGenerated(true);
        Adopt(std::move(item));
        return;
    }
    ListBuilder builder(*site, options, current, childrenOff);
    HyperlinkTree* home = nullptr;
    HyperlinkTree* currentItem = nullptr;
    Adopt(builder.Build(home, currentItem));
    m_home = home;
    m_current = currentItem;
}

WebTreeIterator::WebTreeIterator(HyperlinkTree* tree, HyperlinkTree* current)
    : m_first(tree), m_cursor(tree), m_current(current)
{
}

WebTreeIterator::~WebTreeIterator() = default;

void WebTreeIterator::Adopt(std::unique_ptr<HyperlinkTree> tree)
{
    m_owned = std::move(tree);
    m_first = m_owned.get();
    m_cursor = m_first;
}

std::unique_ptr<HyperlinkTree> WebTreeIterator::WholeSiteTree(const INavSiteSource& site, bool includeAnchors)
{
    NavTreeOptions options;
    options.SetIncludeAnchors(includeAnchors);
    WebTreeIterator walk(&site, options, nullptr);
    return walk.Detach();
}

std::unique_ptr<HyperlinkTree> WebTreeIterator::AnchorTree(const INavSiteSource& site, INavSiteSource::Node page)
{
    std::vector<NavAnchor> anchors;
    site.ListAnchors(page, anchors);
    const int32_t pageId = site.GetPageId(page);
    std::unique_ptr<HyperlinkTree> list;
    for (const NavAnchor& anchor : anchors) {
        size_t start = 0;
        if (anchor.isTextAnchor)
            while (start < anchor.name.size() && IsBlank(anchor.name[start]))
                ++start;
        if (start >= anchor.name.size() || !anchor.showInNavigation || anchor.title.empty())
            continue;
        auto item = std::make_unique<HyperlinkTree>();
        item->SetAnchorOnPage(pageId, anchor.name);
        item->SetTitle(anchor.title);
        item->GetTarget().SetKind(HyperlinkTarget::kDefault);
        item->SetSeparatorBefore(anchor.separatorBefore);
        item->SetSeparatorAfter(anchor.separatorAfter);
        item->SetNavDescription(anchor.navDescription);
        item->SetGenerated(true);
        HyperlinkTree::AddTopLevel(list, std::move(item));
    }
    return list;
}

HyperlinkTree* WebTreeIterator::Next()
{
    if (m_cursor)
        m_cursor = m_cursor->GetNextSibling();
    return m_cursor;
}

bool WebTreeIterator::IsLast() const
{
    return !m_cursor || !m_cursor->GetNextSibling();
}

bool WebTreeIterator::AnyHasChildren() const
{
    for (const HyperlinkTree* item = m_first; item; item = item->GetNextSibling())
        if (item->HasChildren())
            return true;
    return false;
}

HyperlinkTree* WebTreeIterator::FindLink(HyperlinkTree* start, int32_t linkType, int32_t target)
{
    HyperlinkTree* found = FindInLevel(start, linkType, target);
    if (found)
        m_current = found;
    return found;
}

std::unique_ptr<HyperlinkTree> WebTreeIterator::Detach()
{
    std::unique_ptr<HyperlinkTree> tree = std::move(m_owned);
    m_first = m_cursor = m_home = m_current = nullptr;
    return tree;
}

WebTreeIteratorDefault::WebTreeIteratorDefault(bool homeOnly)
{
    auto make = [](unsigned title, unsigned description) {
        auto item = std::make_unique<HyperlinkTree>();
        item->SetURL(L"#");
        item->SetTitle(OCResString(title).AsCString());
        if (description)
            item->SetNavDescription(OCResString(description).AsCString());
        return item;
    };
    std::unique_ptr<HyperlinkTree> list = make(7175, 7176);
    list->SetSeparatorAfter(true);
    m_home = m_current = list.get();
    if (!homeOnly) {
        auto products = make(7178, 7179);
        auto fresh = make(7177, 0);
        fresh->AppendChild(make(7180, 0));
        products->AppendChild(std::move(fresh));
        products->AppendChild(make(7181, 0));
        list->InsertAsLastSibling(std::move(products));
        auto gallery = make(7173, 7174);
        m_hover = gallery.get();
        list->InsertAsLastSibling(std::move(gallery));
        auto about = make(7171, 7172);
        about->SetSeparatorBefore(true);
        list->InsertAsLastSibling(std::move(about));
    }
    m_owned = std::move(list);
    m_first = m_cursor = m_owned.get();
}

std::wstring EscapeQueryValue(const std::wstring& text)
{
    std::wstring out;
    out.reserve(text.size() + text.size() / 4);
    for (wchar_t c : text) {
        const wchar_t* escape = nullptr;
        switch (c) {
        case L'\r':
        case L'\n':
        case L'\t':
            continue;
        case L'%': escape = L"%25"; break;
        case L'^': escape = L"%5E"; break;
        case L'{': escape = L"%7B"; break;
        case L'}': escape = L"%7D"; break;
        case L'[': escape = L"%5B"; break;
        case L']': escape = L"%5D"; break;
        case L'"': escape = L"%22"; break;
        case L'\\': escape = L"%5C"; break;
        case L'/': escape = L"%2F"; break;
        case L' ': escape = L"%20"; break;
        case L'\'': escape = L"%27"; break;
        case L'=': escape = L"%3D"; break;
        case L'&': escape = L"%26"; break;
        case L':': escape = L"%3A"; break;
        case L'>': escape = L"%3E"; break;
        case L'<': escape = L"%3C"; break;
        default: break;
        }
        if (escape)
            out += escape;
        else
            out += c;
    }
    return out;
}
