#include "document/sitetree/WebTreeExternalLink.h"

#include "attributes/Hyperlink.h"
#include "attributes/HyperlinkTarget.h"
#include "document/core/PropertyBagHelpers.h"
#include "document/sitetree/WebSiteProperties.h"
#include "document/sitetree/WebTreeVisitor.h"
#include "web/objects/navtree/HyperlinkTree.h"
#include "platform/classlib/CArchive.h"
#include "platform/classlib/OCFF.h"

#include <algorithm>

VT_IMPLEMENT_SERIAL(WebTreeExternalLink, WebTree, VERSIONABLE_SCHEMA | 10)

namespace {

class LargestLinkIndex : public WebTreeVisitor {
public:
    using WebTreeVisitor::WebTreeVisitor;
    int VisitExternalLink(WebTreeExternalLink* link) override
    {
        largest = std::max(largest, link->GetLinkIndex());
        return 0;
    }
    int largest = 0;
};

} // namespace

WebTreeExternalLink::WebTreeExternalLink() = default;

WebTreeExternalLink::WebTreeExternalLink(KendrelDoc* document)
{
    if (document)
        AssignLinkIndex(document);
}

WebTreeExternalLink::~WebTreeExternalLink() = default;

void WebTreeExternalLink::SetHyperlink(std::unique_ptr<Hyperlink> link)
{
    m_link = std::move(link);
}

void WebTreeExternalLink::AssignLinkIndex(KendrelDoc* document)
{
    LargestLinkIndex largest(document);
    largest.VisitSite();
    m_index = std::max(largest.largest + 1, 1);
}

int WebTreeExternalLink::GetLinkIndex(KendrelDoc* document)
{
    if (document && m_index == -1)
        AssignLinkIndex(document);
    return m_index;
}

int WebTreeExternalLink::AcceptSiteVisitor(WebTreeVisitor& visitor)
{
    return visitor.VisitExternalLink(this);
}

void WebTreeExternalLink::Serialize(CArchive& ar)
{
    int schema = kSchema;
    OCFF::SerializeSchema(ar, schema);
    WebTree::Serialize(ar);
    if (ar.IsStoring()) {
        Hyperlink empty;
        (m_link ? *m_link : empty).Serialize(ar);
        OCFF::SerializeAsDWord(ar, m_index);
        return;
    }
    m_link = std::make_unique<Hyperlink>();
    if (schema >= 1) {
        m_link->Serialize(ar);
    } else {
        // The older form: address, kind and target text.
        std::wstring address;
        int32_t kind = 0;
        std::wstring targetText;
        OCFF::Serialize(ar, address);
        OCFF::SerializeAsDWord(ar, kind);
        OCFF::Serialize(ar, targetText);
        HyperlinkTarget target;
        target.SetFromTargetString(targetText);
        switch (kind) {
        case 1: m_link->SetURL(address); break;
        case 3: m_link->SetEmail(address); break;
        case 5: m_link->SetAnchor(address); break;
        case 13: m_link->SetSmartObject(address); break;
        default: break;
        }
        m_link->SetTarget(target);
    }
    if (schema >= 2)
        OCFF::SerializeAsDWord(ar, m_index);
}

bool WebTreeExternalLink::GetProperties(IClassProperty* bag) const
{
    WebTree::GetProperties(bag);
    WritePropertyObject(bag, L"Hyperlink", m_link.get());
    PropWriteInt(bag, L"ID", m_index, -1);
    return true;
}

bool WebTreeExternalLink::SetProperties(IClassProperty* bag)
{
    if (!WebTree::SetProperties(bag))
        return false;
    if (bag->GetChild(L"Hyperlink")) {
        Hyperlink* link = nullptr;
        int error = 0;
        if (ReadPropertyObject(bag, L"Hyperlink", link, nullptr, error))
            m_link.reset(link);
    }
    int32_t index = m_index;
    PropReadInt(bag, L"ID", index, -1);
    m_index = index;
    return true;
}

// The node's own link; the entry keeps the node's title over the link's.
std::unique_ptr<HyperlinkTree> WebTreeExternalLink::MakeHyperlinkTree(KendrelDoc* document) const
{
    std::unique_ptr<HyperlinkTree> node = WebTree::MakeHyperlinkTree(document);
    node->SetLink(m_link.get());
    node->SetTitle(GetTitle());
    node->SetOffSite(true);
    return node;
}
