#include "document/sitetree/SiteTreeNavSource.h"

#include "attributes/Hyperlink.h"
#include "attributes/WebPageProperties.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "document/sitetree/WebSiteDocPage.h"
#include "document/sitetree/WebSiteProperties.h"
#include "document/sitetree/WebTreeExternalLink.h"
#include "objects/AnchorInfo.h"
#include "objects/DrawObject.h"
#include "text/WebGlyphAnchor.h"
#include "visitors/text/GlyphAnchorVisitor.h"
#include "web/objects/navtree/HyperlinkTree.h"

#include <functional>

SiteTreeNavSource::SiteTreeNavSource(KendrelDoc& document)
    : m_document(document), m_site(WebSiteProperties::Of(document))
{
}

bool SiteTreeNavSource::HasSiteTree() const
{
    return m_site != nullptr;
}

INavSiteSource::Node SiteTreeNavSource::GetRoot() const
{
    return m_site ? &m_site->GetRoot() : nullptr;
}

INavSiteSource::Node SiteTreeNavSource::GetHomePage() const
{
    return m_site ? m_site->GetHomePage() : nullptr;
}

INavSiteSource::Node SiteTreeNavSource::GetParent(Node node) const
{
    return node ? AsNode(node)->GetParentNode() : nullptr;
}

INavSiteSource::Node SiteTreeNavSource::GetFirstChild(Node node) const
{
    return node ? AsNode(node)->GetFirstChildNode() : nullptr;
}

INavSiteSource::Node SiteTreeNavSource::GetNextSibling(Node node) const
{
    return node ? AsNode(node)->GetNextSiblingNode() : nullptr;
}

INavSiteSource::Node SiteTreeNavSource::GetPreviousSibling(Node node) const
{
    return node ? AsNode(node)->GetPrevSiblingNode() : nullptr;
}

bool SiteTreeNavSource::IsInNavigation(Node node) const
{
    return node && AsNode(node)->IsInNavigation();
}

bool SiteTreeNavSource::IsPage(Node node) const
{
    return dynamic_cast<const WebSiteDocPage*>(AsNode(node)) != nullptr;
}

bool SiteTreeNavSource::IsEmptyExternalLink(Node node) const
{
    const auto* link = dynamic_cast<const WebTreeExternalLink*>(AsNode(node));
    if (!link)
        return false;
    const Hyperlink* h = link->GetHyperlink();
    return !h || h->GetType() == Hyperlink::kNone || h->GetType() == Hyperlink::kTitleOnly;
}

std::unique_ptr<HyperlinkTree> SiteTreeNavSource::MakeItem(Node node) const
{
    return node ? AsNode(node)->MakeHyperlinkTree(&m_document) : nullptr;
}

int32_t SiteTreeNavSource::GetPageId(Node page) const
{
    const auto* docPage = dynamic_cast<const WebSiteDocPage*>(AsNode(page));
    if (!docPage || !docPage->GetPageProperties())
        return -1;
    for (int i = 0; i < m_document.GetSpreadCount(); ++i)
        if (const Spread* s = m_document.GetSpread(i); s && &s->GetWebPageProperties() == docPage->GetPageProperties())
            return i;
    return -1;
}

// The objects of the page's spread in walk order, parents before children,
// then the anchors in its text.
void SiteTreeNavSource::ListAnchors(Node page, std::vector<NavAnchor>& anchors) const
{
    anchors.clear();
    const int32_t index = GetPageId(page);
    Spread* spread = index >= 0 ? m_document.GetSpread(index) : nullptr;
    if (!spread)
        return;
    auto add = [&](const std::wstring& name, const AnchorInfo* info, bool inText) {
        NavAnchor anchor;
        anchor.name = name;
        anchor.isTextAnchor = inText;
        if (info) {
            anchor.showInNavigation = info->GetIncludeInNav();
            anchor.title = info->GetTitle();
        }
        anchors.push_back(std::move(anchor));
    };
    std::function<void(Tree*)> walk = [&](Tree* node) {
        for (Tree* t = node->GetFirstChild(); t; t = t->GetNextSibling()) {
            if (auto* object = dynamic_cast<DrawObject*>(t); object && !object->GetAnchorName().empty())
                add(object->GetAnchorName(), object->GetAnchorInfo(false), false);
            walk(t);
        }
    };
    walk(spread);
    // Then the anchors placed in the page's text, in the order of the text.
    GlyphAnchorVisitor inText;
    inText.VisitPageContent(spread);
    for (int i = 0; i < inText.GetAnchorCount(); ++i) {
        const Story::CGlyphAnchor* glyph = inText.GetAnchor(i)->glyph;
        const auto* web = dynamic_cast<const WebGlyphAnchor*>(glyph);
        add(glyph->GetName(), web ? &web->GetAnchorInfo() : nullptr, true);
    }
}

uint64_t SiteTreeNavSource::GetNodeId(Node node) const
{
    return node ? AsNode(node)->GetUid() : 0;
}

INavSiteSource::Node SiteTreeNavSource::FindNode(uint64_t id) const
{
    return m_site && id ? m_site->FindNode(id) : nullptr;
}
