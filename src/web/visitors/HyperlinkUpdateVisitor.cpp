#include "web/visitors/HyperlinkUpdateVisitor.h"

#include "attributes/Hyperlink.h"
#include "attributes/WebPageProperties.h"
#include "document/Spread.h"
#include "document/core/IDocModel.h"
#include "document/core/KendrelDoc.h"
#include "document/rss/CRSSChannel.h"
#include "document/rss/CRSSItem.h"
#include "document/sitetree/WebTreeExternalLink.h"
#include "document/sitetree/WebTreeHtmlPage.h"
#include "document/sitetree/WebTreeVisitor.h"
#include "objects/DrawObject.h"
#include "objects/IIndexedHyperlinks.h"
#include "platform/story/AttNumbers.h"
#include "platform/story/CGlyphAttsDelta.h"
#include "platform/story/CHyperLinkAtt.h"
#include "platform/story/CRoot.h"
#include "platform/story/CStory.h"
#include "visitors/InternalHyperlinkVisitor.h"
#include "visitors/ObjectHyperlinkVisitor.h"
#include "visitors/RSSFeedVisitor.h"
#include "visitors/TextCompare.h"
#include "web/objects/navtree/HyperlinkTree.h"
#include "web/objects/navtree/NavTreeOptions.h"
#include "web/visitors/CompleteHyperlinkVisitor.h"
#include "web/visitors/TextLinkWalk.h"

#include <algorithm>
#include <cwchar>
#include <functional>

struct HyperlinkUpdateVisitor::ObjectLink {
    DrawObject* object;
    std::unique_ptr<Hyperlink> swap; // null: the holder's link is (or becomes) none
};

struct HyperlinkUpdateVisitor::Redirect {
    Spread* spread;
    std::unique_ptr<Hyperlink> swap;
};

struct HyperlinkUpdateVisitor::MenuTree {
    DrawObject* object;
    std::unique_ptr<HyperlinkTree> swap;
};

// A linked stretch of a story; the attribute not in the text is kept here.
struct HyperlinkUpdateVisitor::TextRun {
    Kernel::CPtr<Story::CStory> story;
    size_t from;
    size_t to;
    Kernel::CPtr<const Story::CHyperLinkAtt> swap;
};

struct HyperlinkUpdateVisitor::SiteLink {
    WebTreeExternalLink* node;
    std::unique_ptr<Hyperlink> swap;
};

struct HyperlinkUpdateVisitor::SiteTarget {
    WebTreeHtmlPage* node;
    HyperlinkTarget swap;
};

// A link an object keeps in an item (a marquee's message), by index.
struct HyperlinkUpdateVisitor::MessageLink {
    IIndexedHyperlinks* items;
    int index;
    std::unique_ptr<Hyperlink> swap;
};

// A link of a feed's channel or item; the exchange puts a link in and gives
// back the one it replaced.
struct HyperlinkUpdateVisitor::FeedLink {
    std::function<std::unique_ptr<Hyperlink>(std::unique_ptr<Hyperlink>)> exchange;
    std::unique_ptr<Hyperlink> swap;
};

namespace {

// A text link as an object link, so that one set of rules serves both; null
// for kinds the page and anchor rules never touch, or a page number that is
// not one.
std::unique_ptr<Hyperlink> AsObjectLink(const Story::CHyperLinkAtt& att)
{
    auto link = std::make_unique<Hyperlink>();
    switch (att.GetType()) {
    case Story::CHyperLinkAtt::kPage: {
        wchar_t* end = nullptr;
        const long page = std::wcstol(att.GetAddress().c_str(), &end, 10);
        if (att.GetAddress().empty() || (end && *end) || page < 0 || page > INT32_MAX)
            return nullptr;
        link->SetPage(static_cast<int32_t>(page));
        return link;
    }
    case Story::CHyperLinkAtt::kAnchor:
        link->SetAnchor(att.GetAddress());
        return link;
    default:
        return nullptr;
    }
}

// The rewritten object link back as a text link with the given target; the
// empty link for one that went.
Kernel::CPtr<const Story::CHyperLinkAtt> AsTextLink(const Hyperlink* link, const Story::CHyperLinkAtt& old,
                                                    const std::wstring& target)
{
    Kernel::CPtr<Story::CHyperLinkAtt> att;
    if (!link)
        att = new Story::CHyperLinkAtt();
    else if (link->GetType() == Hyperlink::kAnchor)
        att = new Story::CHyperLinkAtt(Story::CHyperLinkAtt::kAnchor, link->GetAnchorText(), target);
    else if (link->GetType() == Hyperlink::kPage || link->GetType() == Hyperlink::kHtmlPage)
        att = new Story::CHyperLinkAtt(link->GetType(), std::to_wstring(link->GetLinkPageId()), target);
    else
        att = new Story::CHyperLinkAtt(link->GetType(), link->GetLinkString(), target);
    att->SetPlainText(old.IsPlainText());
    return att;
}

void SetTextLink(Story::CStory& story, size_t from, size_t to, const Story::CHyperLinkAtt* att)
{
    Story::CGlyphAttsDelta delta;
    delta.AddAtt(Story::GlyphAttNo::kHyperlink, att);
    story.ApplyDelta(from, to, delta);
}

std::wstring AnchorName(const Hyperlink& link)
{
    int32_t page = 0;
    std::wstring name;
    link.ParseAnchor(page, name);
    return name;
}

} // namespace

HyperlinkUpdateVisitor::HyperlinkUpdateVisitor(KendrelDoc* document) : m_document(document)
{
    if (!document)
        return;
    const IDocModel* model = document->GetDocModel();
    m_pageCount = model ? model->GetPageCount() : document->GetSpreadCount();
}

HyperlinkUpdateVisitor::~HyperlinkUpdateVisitor() = default;

void HyperlinkUpdateVisitor::RecordInsertPages(int first, int count)
{
    m_kind = INSERT_PAGES;
    m_scope = SCOPE_PAGES;
    m_first = first;
    m_count = count;
}

void HyperlinkUpdateVisitor::RecordDeletePages(int scope, int first, int count, int destinationScope, int destination)
{
    m_kind = DELETE_PAGES;
    m_scope = scope;
    m_first = first;
    m_count = count;
    m_destinationScope = destinationScope;
    m_destination = destination;
    // The destination is named as it was before the pages went.
    if (destinationScope != 0 && destinationScope == scope && destination >= first + count)
        m_destination -= count;
}

void HyperlinkUpdateVisitor::RecordMovePage(int from, int to)
{
    m_kind = MOVE_PAGE;
    m_scope = SCOPE_PAGES;
    m_first = from;
    m_second = to;
}

void HyperlinkUpdateVisitor::RecordFrameRenameOnPage(int page, std::wstring oldName, std::wstring newName)
{
    m_kind = FRAME_RENAME_ON_PAGE;
    m_scope = SCOPE_PAGES;
    m_first = page;
    m_oldName = std::move(oldName);
    m_newName = std::move(newName);
}

void HyperlinkUpdateVisitor::RecordFrameRename(Spread* spread, std::wstring oldName, std::wstring newName)
{
    m_kind = FRAME_RENAME;
    m_scope = SCOPE_PAGES;
    m_spread = spread;
    m_oldName = std::move(oldName);
    m_newName = std::move(newName);
}

void HyperlinkUpdateVisitor::RecordAnchorRename(Spread* spread, std::wstring oldName, std::wstring newName)
{
    m_kind = ANCHOR_RENAME;
    m_spread = spread;
    m_oldName = std::move(oldName);
    m_newName = std::move(newName);
}

void HyperlinkUpdateVisitor::RecordAnchorRemoval(Spread* spread, std::wstring name, bool clearLink, bool keepPage)
{
    m_kind = ANCHOR_REMOVAL;
    m_spread = spread;
    m_oldName = std::move(name);
    m_clearLink = clearLink;
    m_keepPage = keepPage;
}

bool HyperlinkUpdateVisitor::IsInScope(int32_t type) const
{
    if (m_scope == SCOPE_HTML_PAGES)
        return type == Hyperlink::kHtmlPage;
    if (m_scope == SCOPE_PAGES)
        return type == Hyperlink::kPage || type == Hyperlink::kAnchor;
    return false;
}

int HyperlinkUpdateVisitor::PageOfLink(const Hyperlink& link)
{
    switch (link.GetType()) {
    case Hyperlink::kPage:
    case Hyperlink::kHtmlPage:
        return link.GetLinkPageId();
    case Hyperlink::kAnchor: {
        int32_t page = 0;
        std::wstring name;
        link.ParseAnchor(page, name);
        return page;
    }
    default:
        return 0;
    }
}

bool HyperlinkUpdateVisitor::IsPageAffected(int p) const
{
    switch (m_kind) {
    case INSERT_PAGES:
        return p >= m_first;
    case DELETE_PAGES:
        return m_scope == SCOPE_HTML_PAGES ? p == m_first : p >= m_first;
    case MOVE_PAGE:
        return p >= std::min(m_first, m_second) && p <= std::max(m_first, m_second);
    default:
        return false;
    }
}

int HyperlinkUpdateVisitor::RemapPage(int p, int32_t& type) const
{
    switch (m_kind) {
    case INSERT_PAGES:
        p += m_count;
        break;
    case DELETE_PAGES:
        if (m_scope == SCOPE_HTML_PAGES) {
            // Only the removed HTML page's links move, and only as told.
            if (type == Hyperlink::kHtmlPage && p == m_first) {
                type = m_destinationScope;
                p = m_destination;
            }
            return p;
        }
        if (p == m_first && m_destinationScope != 0) {
            if (m_destinationScope == SCOPE_HTML_PAGES)
                type = Hyperlink::kHtmlPage;
            p = m_destination;
        } else if (p < m_first + m_count) {
            // Without a redirect a link to a removed page goes with it: the
            // page that takes its number is another page.
            if (m_destinationScope == 0)
                return -1;
            p = m_first;
        } else {
            p -= m_count;
        }
        break;
    case MOVE_PAGE:
        if (p == m_first)
            p = m_second;
        else
            p += m_first < m_second ? -1 : 1;
        break;
    default:
        return p;
    }
    if (p < 0)
        return p;
    return std::clamp(p, 0, std::max(0, m_pageCount - 1));
}

bool HyperlinkUpdateVisitor::IsAnchorPage(int page) const
{
    if (!m_spread || !m_document)
        return false;
    if (!m_spread->IsMasterSpread())
        return m_document->IndexOfSpread(m_spread, false) == page;
    // An anchor of a master shows on every page that uses it.
    Spread* spread = m_document->GetSpread(page);
    return spread && spread->UsesMasterSpread(m_spread);
}

bool HyperlinkUpdateVisitor::IsTargetAffected(const HyperlinkTarget& target) const
{
    switch (m_kind) {
    case INSERT_PAGES:
    case DELETE_PAGES:
    case MOVE_PAGE:
        return m_scope == SCOPE_PAGES && target.GetPageIndex() >= 0 && IsPageAffected(target.GetPageIndex());
    case FRAME_RENAME_ON_PAGE:
        return target.GetPageIndex() == m_first && target.GetPageName() == m_oldName;
    case FRAME_RENAME:
        return target.GetKind() == HyperlinkTarget::kIFrame && target.GetFrameName() == m_oldName;
    default:
        return false;
    }
}

bool HyperlinkUpdateVisitor::IsLinkAffected(const Hyperlink& link) const
{
    if (IsTargetAffected(link.GetTarget()))
        return true;
    switch (m_kind) {
    case INSERT_PAGES:
    case DELETE_PAGES:
    case MOVE_PAGE:
        return IsInScope(link.GetType()) && IsPageAffected(PageOfLink(link));
    case ANCHOR_RENAME:
    case ANCHOR_REMOVAL:
        return link.GetType() == Hyperlink::kAnchor && EqualsIgnoringCase(AnchorName(link), m_oldName) &&
               IsAnchorPage(PageOfLink(link));
    default:
        return false;
    }
}

void HyperlinkUpdateVisitor::RewriteTarget(HyperlinkTarget& target) const
{
    switch (m_kind) {
    case INSERT_PAGES:
    case DELETE_PAGES:
    case MOVE_PAGE: {
        const int page = target.GetPageIndex();
        if (page < 0 || !IsPageAffected(page))
            return;
        // Only deleted pages leave their targets without a page; inserted
        // and moved pages take theirs along.
        if (m_kind == DELETE_PAGES && page < m_first + m_count) {
            target.SetPageIndex(-1);
            return;
        }
        int32_t type = Hyperlink::kPage;
        target.SetPageIndex(RemapPage(page, type));
        return;
    }
    case FRAME_RENAME_ON_PAGE:
        if (IsTargetAffected(target))
            target.SetPageName(m_newName);
        return;
    case FRAME_RENAME:
        if (IsTargetAffected(target))
            target.SetFrameName(m_newName);
        return;
    default:
        return;
    }
}

void HyperlinkUpdateVisitor::RewriteInPlace(Hyperlink& link) const
{
    RewriteTarget(link.GetTarget());
    const int32_t type = link.GetType();
    switch (m_kind) {
    case INSERT_PAGES:
    case DELETE_PAGES:
    case MOVE_PAGE: {
        const int page = PageOfLink(link);
        if (!IsInScope(type) || !IsPageAffected(page))
            return;
        int32_t newType = type;
        const int newPage = RemapPage(page, newType);
        if (newPage < 0 || newType == Hyperlink::kNone) {
            link.Clear();
        } else if (newType == Hyperlink::kHtmlPage) {
            link.SetHtmlPage(newPage);
        } else if (newType == Hyperlink::kAnchor) {
            link.SetAnchorOnPage(newPage, AnchorName(link));
        } else {
            link.SetPage(newPage);
        }
        return;
    }
    case ANCHOR_RENAME:
        if (IsLinkAffected(link))
            link.SetAnchorOnPage(PageOfLink(link), m_newName);
        return;
    case ANCHOR_REMOVAL:
        if (!IsLinkAffected(link))
            return;
        if (m_keepPage)
            link.SetPage(PageOfLink(link));
        else if (m_clearLink)
            link.Clear();
        return;
    default:
        return;
    }
}

std::unique_ptr<Hyperlink> HyperlinkUpdateVisitor::Rewrite(const Hyperlink& link) const
{
    auto copy = std::make_unique<Hyperlink>(link);
    RewriteInPlace(*copy);
    if (copy->GetType() == Hyperlink::kNone)
        return nullptr;
    return copy;
}

void HyperlinkUpdateVisitor::CollectText()
{
    Story::CRoot* root = m_document->GetStoryRoot();
    if (!root)
        return;
    TextLinkWalk walk([this](Story::CStory& story, size_t from, size_t to, const Story::CHyperLinkAtt& att) {
        std::wstring target = att.GetTarget();
        const bool targetRenamed = m_kind == FRAME_RENAME && target == m_oldName;
        if (targetRenamed)
            target = m_newName;
        std::unique_ptr<Hyperlink> link = AsObjectLink(att);
        const bool linkAffected = link && IsLinkAffected(*link);
        if (!targetRenamed && !linkAffected)
            return 0;
        if (linkAffected) {
            m_texts.push_back({&story, from, to, AsTextLink(Rewrite(*link).get(), att, target)});
        } else {
            Kernel::CPtr<Story::CHyperLinkAtt> renamed(new Story::CHyperLinkAtt(att.GetType(), att.GetAddress(), target));
            renamed->SetPlainText(att.IsPlainText());
            m_texts.push_back({&story, from, to, renamed});
        }
        return 0;
    });
    for (size_t i = 0; i < root->GetStoryCount(); ++i)
        if (Story::CStory* story = root->GetStory(i))
            walk.Run(*story);
}

void HyperlinkUpdateVisitor::CollectSiteTree()
{
    struct Walk : WebTreeVisitor {
        Walk(KendrelDoc* document, HyperlinkUpdateVisitor& visitor) : WebTreeVisitor(document), owner(visitor) {}
        int VisitExternalLink(WebTreeExternalLink* node) override
        {
            if (const Hyperlink* link = node->GetHyperlink(); link && owner.IsLinkAffected(*link))
                owner.m_siteLinks.push_back({node, owner.Rewrite(*link)});
            return 0;
        }
        int VisitHtmlPage(WebTreeHtmlPage* node) override
        {
            if (owner.IsTargetAffected(node->GetTarget())) {
                HyperlinkTarget target = node->GetTarget();
                owner.RewriteTarget(target);
                owner.m_siteTargets.push_back({node, target});
            }
            return 0;
        }
        HyperlinkUpdateVisitor& owner;
    };
    Walk(m_document, *this).VisitSite();
}

void HyperlinkUpdateVisitor::CollectMessages()
{
    struct Walk : CompleteHyperlinkVisitor {
        Walk(KendrelDoc* document, HyperlinkUpdateVisitor& visitor)
            : CompleteHyperlinkVisitor(document, 0x4), owner(visitor)
        {
        }
        int OnIndexedHyperlink(DrawObject* object, int index, const Hyperlink* link) override
        {
            if (auto* items = dynamic_cast<IIndexedHyperlinks*>(object); items && owner.IsLinkAffected(*link))
                owner.m_messages.push_back({items, index, owner.Rewrite(*link)});
            return 0;
        }
        HyperlinkUpdateVisitor& owner;
    };
    Walk(m_document, *this).Run();
}

void HyperlinkUpdateVisitor::CollectFeeds()
{
    using Exchange = std::function<std::unique_ptr<Hyperlink>(std::unique_ptr<Hyperlink>)>;
    struct Walk : RSSFeedVisitor {
        explicit Walk(HyperlinkUpdateVisitor& visitor) : owner(visitor) {}
        void Take(const Hyperlink* link, Exchange exchange)
        {
            if (link && owner.IsLinkAffected(*link))
                owner.m_feedLinks.push_back({std::move(exchange), owner.Rewrite(*link)});
        }
        int VisitRSSChannel(CRSSChannel* channel) override
        {
            Take(channel->GetSiteLink(), [channel](auto in) { return channel->ExchangeSiteLink(std::move(in)); });
            Take(channel->GetImageLink(), [channel](auto in) { return channel->ExchangeImageLink(std::move(in)); });
            return RSSFeedVisitor::VisitRSSChannel(channel);
        }
        int VisitRSSItem(CRSSItem* item) override
        {
            Take(item->GetItemLink(), [item](auto in) { return item->ExchangeItemLink(std::move(in)); });
            Take(item->GetEnclosure(), [item](auto in) { return item->ExchangeEnclosure(std::move(in)); });
            return WALK_CONTINUE;
        }
        HyperlinkUpdateVisitor& owner;
    };
    Walk(*this).VisitDocumentFeeds(m_document);
}

void HyperlinkUpdateVisitor::Prepare()
{
    if (m_kind == NONE || !m_document)
        return;
    m_objects.clear();
    m_redirects.clear();
    m_menus.clear();
    m_texts.clear();
    m_siteLinks.clear();
    m_siteTargets.clear();
    m_messages.clear();
    m_feedLinks.clear();
    CollectText();
    CollectMessages();

    ObjectHyperlinkVisitor objects(VISIT_HIDDEN_PANELS);
    objects.Run(m_document);
    for (DrawObject* object : objects.GetObjects())
        if (const Hyperlink* link = object->GetHyperlink(); link && IsLinkAffected(*link))
            m_objects.push_back({object, Rewrite(*link)});

    for (int i = 0; i < m_document->GetSpreadCount(); ++i) {
        Spread* spread = m_document->GetSpread(i);
        const Hyperlink* redirect = spread ? spread->GetWebPageProperties().GetRedirectLink() : nullptr;
        if (redirect && IsLinkAffected(*redirect))
            m_redirects.push_back({spread, Rewrite(*redirect)});
    }

    InternalHyperlinkVisitor menus(VISIT_HIDDEN_PANELS);
    menus.Run(m_document);
    for (const InternalHyperlinkTreeData& entry : menus.GetTrees()) {
        const HyperlinkTree* tree = entry.object->GetNavTreeOptions(false)->GetCustomTree();
        if (!tree)
            continue;
        std::unique_ptr<HyperlinkTree> copy = tree->CloneWithSiblings();
        bool changed = false;
        // A node, its children, then its following siblings.
        std::vector<HyperlinkTree*> pending{copy.get()};
        while (!pending.empty()) {
            HyperlinkTree* node = pending.back();
            pending.pop_back();
            if (!node)
                continue;
            if (IsLinkAffected(*node)) {
                RewriteInPlace(*node);
                changed = true;
            }
            pending.push_back(node->GetNextSibling());
            pending.push_back(node->GetFirstChild());
        }
        if (changed)
            m_menus.push_back({entry.object, std::move(copy)});
    }
    CollectSiteTree();
    CollectFeeds();
    m_prepared = true;
    Apply();
}

void HyperlinkUpdateVisitor::Swap()
{
    if (!m_prepared)
        return;
    for (TextRun& entry : m_texts) {
        Kernel::CPtr<const Story::CGlyphAttsDelta> atts = entry.story->GetGlyphAtts(entry.from);
        Kernel::CPtr<const Story::CHyperLinkAtt> current(
            atts ? dynamic_cast<const Story::CHyperLinkAtt*>(atts->GetAtt(Story::GlyphAttNo::kHyperlink)) : nullptr);
        SetTextLink(*entry.story, entry.from, entry.to, entry.swap.get());
        entry.swap = current;
    }
    for (ObjectLink& entry : m_objects) {
        Hyperlink* previous = entry.object->SetHyperlinkPointer(entry.swap.release());
        entry.swap.reset(previous);
    }
    for (Redirect& entry : m_redirects) {
        WebPageProperties& page = entry.spread->GetWebPageProperties();
        const Hyperlink* current = page.GetRedirectLink();
        std::unique_ptr<Hyperlink> previous = current ? std::make_unique<Hyperlink>(*current) : nullptr;
        page.SetRedirect(std::move(entry.swap), page.GetRedirectInterval(), page.GetRedirectCondition(),
                         page.GetRedirectScreenWidth(), page.GetRedirectScreenHeight());
        entry.swap = std::move(previous);
    }
    for (MessageLink& entry : m_messages) {
        const Hyperlink* current = entry.items->GetHyperlinkAt(entry.index);
        std::unique_ptr<Hyperlink> previous = current ? std::make_unique<Hyperlink>(*current) : nullptr;
        entry.items->SetHyperlinkAt(entry.index, std::move(entry.swap));
        entry.swap = std::move(previous);
    }
    for (MenuTree& entry : m_menus)
        if (NavTreeOptions* options = entry.object->GetNavTreeOptions(false))
            entry.swap = options->SetCustomTree(std::move(entry.swap), false);
    for (SiteLink& entry : m_siteLinks) {
        std::unique_ptr<Hyperlink> previous = entry.node->TakeHyperlink();
        entry.node->SetHyperlink(std::move(entry.swap));
        entry.swap = std::move(previous);
    }
    for (SiteTarget& entry : m_siteTargets)
        std::swap(entry.node->GetTarget(), entry.swap);
    for (FeedLink& entry : m_feedLinks)
        entry.swap = entry.exchange(std::move(entry.swap));
}

void HyperlinkUpdateVisitor::Apply()
{
    Swap();
}

void HyperlinkUpdateVisitor::Revert()
{
    Swap();
}
