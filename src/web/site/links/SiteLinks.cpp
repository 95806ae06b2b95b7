#include "web/site/links/SiteLinks.h"

#include "attributes/Hyperlink.h"
#include "attributes/WebPageProperties.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "document/sitetree/WebSiteProperties.h"
#include "objects/DrawObject.h"
#include "platform/graphics/pictures/DocResource.h"
#include "platform/common/OCResString.h"
#include "platform/common/OCStringConv.h"
#include "platform/story/CGlyphAnchor.h"
#include "visitors/Visitor.h"
#include "visitors/text/GlyphAnchorLayoutVisitor.h"
#include "visitors/text/GlyphAnchorVisitor.h"

#include <set>

namespace {

std::wstring Text(unsigned id)
{
    return OCResString(id).AsCString();
}

// Finds the first page object with an anchor name.
class AnchorFinder : public Visitor {
public:
    explicit AnchorFinder(const std::wstring& name) : Visitor(VISIT_HIDDEN_PANELS, true), m_name(name) {}
    int VisitDrawObject(Visited<DrawObject> object) override
    {
        if (object->GetAnchorName() == m_name) {
            found = object.Get();
            return WALK_STOP;
        }
        return WALK_CONTINUE;
    }
    DrawObject* found = nullptr;

private:
    const std::wstring& m_name;
};

// Gathers every anchor name of the objects walked.
class AnchorNames : public Visitor {
public:
    AnchorNames() : Visitor(VISIT_HIDDEN_PANELS | VISIT_NONPRINTING_LAYERS, true) {}
    int VisitDrawObject(Visited<DrawObject> object) override
    {
        if (!object->GetAnchorName().empty())
            names.insert(object->GetAnchorName());
        return WALK_CONTINUE;
    }
    std::set<std::wstring> names;
};

std::wstring Printf(unsigned id, const std::wstring& value)
{
    std::wstring format = Text(id);
    const size_t at = format.find(L"%s");
    if (at != std::wstring::npos)
        format.replace(at, 2, value);
    return format;
}

} // namespace

int CountSitePages(KendrelDoc* document)
{
    int count = 0;
    for (int s = 0; document && s < document->GetSpreadCount(); ++s)
        count += document->GetSpread(s) ? document->GetSpread(s)->GetPageCount() : 0;
    return count;
}

Spread* FindSitePage(KendrelDoc* document, int pageIndex, int& position)
{
    if (!document || pageIndex < 0)
        return nullptr;
    for (int s = 0; s < document->GetSpreadCount(); ++s) {
        Spread* spread = document->GetSpread(s);
        if (!spread)
            continue;
        if (pageIndex < spread->GetPageCount()) {
            position = pageIndex;
            return spread;
        }
        pageIndex -= spread->GetPageCount();
    }
    return nullptr;
}

std::wstring GetSitePageName(KendrelDoc* document, int pageIndex)
{
    int position = 0;
    const Spread* spread = FindSitePage(document, pageIndex, position);
    return spread ? spread->GetWebPageProperties().GetEffectiveName() : std::wstring();
}

bool IsHyperlinkTargetValid(KendrelDoc* document, const Hyperlink& link)
{
    if (!document)
        return true;
    switch (link.GetType()) {
    case Hyperlink::kPage:
    case Hyperlink::kAnchor: {
        const int page = link.GetPageId();
        return page >= 0 && page < CountSitePages(document);
    }
    case Hyperlink::kHtmlPage: {
        WebSiteProperties* site = WebSiteProperties::Of(*document);
        return site && site->FindHtmlPageById(link.GetPageId());
    }
    default:
        return true;
    }
}

namespace {

// The page of the site that shows the box of a page spread, and the box's
// top-left corner from that page's; false off the site's pages.
bool PlaceOnPage(KendrelDoc* document, const Spread* spread, const CRect& box, CPoint& position, int& pageIndex)
{
    int before = 0;
    for (int s = 0; s < document->GetSpreadCount(); ++s) {
        Spread* page = document->GetSpread(s);
        if (!page)
            continue;
        if (page == spread) {
            const int at = page->FindPageIndexOfRect(box);
            if (at < 0)
                return false;
            const CRect rect = page->GetPageRectAt(at);
            pageIndex = before + at;
            position = CPoint(box.left - rect.left, box.top - rect.top);
            return true;
        }
        before += page->GetPageCount();
    }
    return false;
}

} // namespace

bool FindAnchorLocation(KendrelDoc* document, const std::wstring& anchorName, CPoint& position, int& pageIndex)
{
    if (!document || anchorName.empty())
        return false;
    AnchorFinder finder(anchorName);
    finder.VisitDocument(document);
    if (finder.found)
        return PlaceOnPage(document, dynamic_cast<Spread*>(finder.found->GetSpread()), finder.found->GetSpreadBounds(),
                           position, pageIndex);
    // An anchor in text: where its glyph stands in the frame that shows it.
    GlyphAnchorVisitor named(anchorName);
    named.VisitDocument(document);
    const GlyphAnchorVisitor::Entry* glyph = named.GetAnchor(0);
    if (!glyph)
        return false;
    GlyphAnchorLayoutVisitor placed;
    placed.VisitDocument(document);
    for (const GlyphAnchorLayoutVisitor::Entry& entry : placed.GetAnchors())
        if (entry.glyph == glyph->glyph) {
            const CPoint at = entry.object->GetTotalTransform().Applied(
                CPoint(static_cast<int32_t>(entry.rect.left), static_cast<int32_t>(entry.rect.top)));
            return PlaceOnPage(document, dynamic_cast<Spread*>(entry.object->GetSpread()), CRect(at, at), position,
                               pageIndex);
        }
    return false;
}

std::wstring MakeUniqueAnchorName(KendrelDoc* document)
{
    if (!document)
        return {};
    AnchorNames collect;
    collect.VisitDocument(document);
    GlyphAnchorVisitor inText;
    inText.VisitDocument(document);
    for (int i = 0; i < inText.GetAnchorCount(); ++i)
        collect.names.insert(inText.GetAnchor(i)->glyph->GetName());
    std::wstring base;
    if (!OCResString::Lookup(1131, base))
        base = L"Anchor";
    for (int n = 1;; ++n) {
        std::wstring candidate = base + std::to_wstring(n);
        if (!collect.names.count(candidate))
            return candidate;
    }
}

std::wstring DescribeHyperlink(KendrelDoc* document, const IHyperlink* link, bool brief, bool noLinkText)
{
    if (!document || !link || link->GetType() == Hyperlink::kNone)
        return noLinkText ? Text(6468) : std::wstring();
    const auto* full = dynamic_cast<const Hyperlink*>(link);
    const std::wstring linkString = full ? full->GetLinkString() : link->GetURL();
    switch (link->GetType()) {
    case Hyperlink::kURL:
        return brief ? std::wstring() : Text(6474) + linkString;
    case Hyperlink::kPage: {
        const std::wstring name = GetSitePageName(document, link->GetPageId());
        return brief ? name : Text(6469) + name;
    }
    case Hyperlink::kEmail:
        return Text(6467) + linkString;
    case Hyperlink::kFile: {
        const auto* resource = link->GetFileResource();
        const std::filesystem::path file = resource ? resource->GetFileName() : std::filesystem::path();
        return brief ? OCFromPath(file.filename()) : Text(6464) + OCFromPath(file);
    }
    case Hyperlink::kAnchor: {
        const size_t hash = linkString.find(L'#');
        const std::wstring reference = hash == std::wstring::npos ? std::wstring() : linkString.substr(hash);
        return brief ? reference : Text(6462) + GetSitePageName(document, link->GetPageId()) + reference;
    }
    case Hyperlink::kImage:
        return brief ? linkString : Text(6466) + linkString;
    case Hyperlink::kNavElement: {
        static const unsigned kActions[] = {6492, 6489, 6488, 6490, 6491, 7257};
        const int action = full ? full->GetNavAction() : 0;
        return Text(kActions[action >= 0 && action < 6 ? action : 0]);
    }
    case Hyperlink::kTitleOnly:
        return brief || !full ? std::wstring() : Printf(6473, full->GetTitle());
    case Hyperlink::kUserData: {
        if (brief || !full)
            return {};
        switch (full->GetUserDataIndex()) {
        case 8: return Text(6116);
        case 9: return Text(6121);
        case 19: return Text(6133);
        case 21: return Text(6140);
        default: return {};
        }
    }
    case Hyperlink::kDatabaseField:
        return brief ? std::wstring() : Printf(6463, linkString);
    case Hyperlink::kSmartObject:
        return brief || !full ? std::wstring() : Text(6472) + full->GetOvwName();
    case Hyperlink::kFeedItems:
        return brief ? std::wstring() : linkString;
    default:
        // E-commerce and feed links are described by their own subsystems.
        return {};
    }
}
