#include "document/sitetree/WebSiteProperties.h"

#include "attributes/WebPageProperties.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "document/core/PropertyBagHelpers.h"
#include "document/sitetree/WebSiteDocPage.h"
#include "document/sitetree/WebTreeExternalLink.h"
#include "document/sitetree/WebTreeHtmlPage.h"
#include "document/sitetree/WebTreeVisitor.h"
#include "platform/classlib/CArchive.h"
#include "platform/classlib/OCFF.h"

#include <algorithm>
#include <memory>

VT_IMPLEMENT_SERIAL(WebSiteProperties, CObject, VERSIONABLE_SCHEMA | 10)

WebSiteProperties* WebSiteProperties::Of(const KendrelDoc& document)
{
    return dynamic_cast<WebSiteProperties*>(document.GetSiteStructure());
}

WebSiteProperties* WebSiteProperties::Ensure(KendrelDoc& document)
{
    if (WebSiteProperties* site = Of(document))
        return site;
    auto site = std::make_unique<WebSiteProperties>();
    for (int i = 0; i < document.GetSpreadCount(); ++i)
        if (Spread* spread = document.GetSpread(i))
            site->m_root.AppendChild(new WebSiteDocPage(&spread->GetWebPageProperties()));
    WebSiteProperties* result = site.get();
    document.SetSiteStructure(std::move(site));
    return result;
}

WebTree* WebSiteProperties::GetHomePage()
{
    WebTree* first = m_root.GetFirstChildNode();
    if (m_homeUid == 0 && first)
        m_homeUid = first->GetUid();
    return GetStoredHomePage();
}

WebTree* WebSiteProperties::GetStoredHomePage()
{
    WebTree* first = m_root.GetFirstChildNode();
    if (m_homeUid == 0)
        return first;
    // Resolved by identifier each time: a remembered pointer would outlive
    // a deleted node.
    WebTree* found = nullptr;
    for (WebTree* c = first; c && !found; c = c->GetNextSiblingNode())
        found = c->FindByUid(m_homeUid);
    return found ? found : first;
}

void WebSiteProperties::SetHomePage(WebTree* node)
{
    m_homeUid = node ? node->GetUid() : 0;
}

void WebSiteProperties::InsertNode(WebTree* node, WebTree* relative, bool asChild, bool atEnd, bool after)
{
    if (!node)
        return;
    if (!relative)
        m_root.PrependChild(node);
    else if (asChild && atEnd)
        relative->AppendChild(node);
    else if (asChild)
        relative->PrependChild(node);
    else if (after)
        relative->InsertAfter(node);
    else
        relative->InsertBefore(node);
}

void WebSiteProperties::RemoveNode(WebTree* node)
{
    if (node && node != &m_root)
        node->Unlink();
}

namespace {

class FindPageVisitor : public WebTreeVisitor {
public:
    explicit FindPageVisitor(const WebPageProperties* properties) : m_properties(properties) {}
    int VisitPage(WebSiteDocPage* page) override
    {
        if (page->GetPageProperties() != m_properties)
            return 0;
        found = page;
        return 1;
    }
    WebSiteDocPage* found = nullptr;

private:
    const WebPageProperties* m_properties;
};

class HtmlPageVisitor : public WebTreeVisitor {
public:
    explicit HtmlPageVisitor(int id) : m_id(id) {}
    int VisitHtmlPage(WebTreeHtmlPage* page) override
    {
        largest = std::max(largest, page->GetId());
        if (page->GetId() == m_id && !found)
            found = page;
        return 0;
    }
    WebTreeHtmlPage* found = nullptr;
    int largest = 0;

private:
    int m_id;
};

} // namespace

WebSiteDocPage* WebSiteProperties::FindPage(const WebPageProperties* properties)
{
    if (!properties)
        return nullptr;
    FindPageVisitor visitor(properties);
    visitor.VisitNode(m_root.GetFirstChildNode());
    return visitor.found;
}

WebTree* WebSiteProperties::FindNode(uint64_t uid)
{
    for (WebTree* c = m_root.GetFirstChildNode(); c; c = c->GetNextSiblingNode())
        if (WebTree* found = c->FindByUid(uid))
            return found;
    return nullptr;
}

WebTreeHtmlPage* WebSiteProperties::FindHtmlPageById(int id)
{
    HtmlPageVisitor visitor(id);
    visitor.VisitNode(m_root.GetFirstChildNode());
    return visitor.found;
}

int WebSiteProperties::NextHtmlPageId()
{
    HtmlPageVisitor visitor(-1);
    visitor.VisitNode(m_root.GetFirstChildNode());
    return std::max(visitor.largest + 1, 1);
}

void WebSiteProperties::OnSpreadInserted(KendrelDoc& document, Spread& spread, int index)
{
    // Listed already (the document tells the tree of its own spreads).
    if (FindPage(&spread.GetWebPageProperties()))
        return;
    PlaceSpreadNode(document, new WebSiteDocPage(&spread.GetWebPageProperties()), index);
}

void WebSiteProperties::PlaceSpreadNode(KendrelDoc& document, WebTree* node, int index)
{
    WebTree* before = nullptr;
    if (index > 0)
        if (Spread* previous = document.GetSpread(index - 1))
            before = FindPage(&previous->GetWebPageProperties());
    if (before)
        InsertNode(node, before, false, false, true);
    else if (index > 0)
        m_root.AppendChild(node); // the spread before has no page: keep the new one listed
    else
        InsertNode(node, nullptr, false, false, false);
}

void WebSiteProperties::LiftChildren(WebTree* node)
{
    WebTree* anchor = node->GetPrevSiblingNode();
    WebTree* parent = node->GetParentNode();
    while (WebTree* child = node->GetFirstChildNode()) {
        if (anchor)
            anchor->InsertAfter(child);
        else
            parent->PrependChild(child);
        anchor = child;
    }
}

void WebSiteProperties::OnSpreadRemoving(Spread& spread)
{
    if (WebSiteDocPage* node = FindPage(&spread.GetWebPageProperties())) {
        RemoveNode(node);
        delete node;
    }
}

void WebSiteProperties::OnPageSpreadInserted(KendrelDoc& document, ISpread& spread, int index)
{
    auto* page = dynamic_cast<Spread*>(&spread);
    if (!page)
        return;
    const WebPageProperties* properties = &page->GetWebPageProperties();
    if (FindPage(properties))
        return;
    auto held = m_held.find(properties->GetInstanceId());
    if (held == m_held.end()) {
        OnSpreadInserted(document, *page, index);
        return;
    }
    HeldNode back = std::move(held->second);
    m_held.erase(held);
    WebTree* node = back.node.release();
    PlaceSpreadNode(document, node, index);
    if (back.home)
        SetHomePage(node);
}

void WebSiteProperties::OnPageSpreadRemoving(KendrelDoc& /*document*/, ISpread& spread)
{
    auto* page = dynamic_cast<Spread*>(&spread);
    WebSiteDocPage* node = page ? FindPage(&page->GetWebPageProperties()) : nullptr;
    if (!node)
        return;
    const bool home = GetHomePage() == node;
    // The children are other pages or links: they stay, in the node's place.
    LiftChildren(node);
    RemoveNode(node);
    if (home) {
        m_homeUid = 0; // the first page until this one returns
        GetHomePage();
    }
    m_held[page->GetWebPageProperties().GetInstanceId()] = HeldNode{std::unique_ptr<WebTree>(node), home};
}

void WebSiteProperties::DeleteNodeKeepingChildren(WebTree* node)
{
    if (!node || node == &m_root || !node->GetParent())
        return;
    const bool wasHome = GetHomePage() == node;
    auto eligible = [](WebTree* n) { return n && !dynamic_cast<WebTreeExternalLink*>(n); };
    WebTree* heir = nullptr;
    if (wasHome) {
        for (WebTree* candidate : {node->GetFirstChildNode(), node->GetNextSiblingNode(), node->GetPrevSiblingNode()})
            if (eligible(candidate)) {
                heir = candidate;
                break;
            }
    }
    // The children move into the node's place, in order.
    LiftChildren(node);
    RemoveNode(node);
    delete node;
    if (heir)
        SetHomePage(heir);
}

void WebSiteProperties::Serialize(CArchive& ar)
{
    int schema = kSchema;
    OCFF::SerializeSchema(ar, schema);
    m_root.Serialize(ar);
    if (ar.IsLoading()) {
        m_root.RelinkChildren();
        m_homeUid = 0; // not archived: the first page is the home page
    }
}

bool WebSiteProperties::GetProperties(IClassProperty* bag) const
{
    if (!PutChildProperties(bag, L"RootPage", m_root))
        return false;
    IClassProperty* home = bag->AddProperty(L"HomePage");
    WebTree::WriteUid(home, L"uid", m_homeUid);
    return true;
}

bool WebSiteProperties::SetProperties(IClassProperty* bag)
{
    if (!GetChildProperties(bag, L"RootPage", m_root))
        return false;
    m_root.RelinkChildren();
    if (IClassProperty* home = bag->GetChild(L"HomePage"))
        WebTree::ReadUid(home, L"uid", m_homeUid);
    return true;
}
