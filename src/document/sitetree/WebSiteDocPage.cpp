#include "document/sitetree/WebSiteDocPage.h"

#include "attributes/WebPageProperties.h"
#include "document/core/PropertyBagHelpers.h"
#include "document/sitetree/WebTreeVisitor.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "web/objects/navtree/HyperlinkTree.h"
#include "platform/classlib/CArchive.h"
#include "platform/classlib/OCFF.h"
#include "platform/common/props/OCClassPropertySession.h"

VT_IMPLEMENT_SERIAL(WebSiteDocPage, WebTree, VERSIONABLE_SCHEMA | 10)

WebSiteDocPage::WebSiteDocPage() = default;
WebSiteDocPage::WebSiteDocPage(WebPageProperties* properties) : m_properties(properties) {}
WebSiteDocPage::~WebSiteDocPage() = default;

void WebSiteDocPage::SetPageProperties(WebPageProperties* properties)
{
    if (m_owned && m_owned.get() != properties)
        m_owned.reset();
    m_properties = properties;
}

const std::wstring& WebSiteDocPage::GetTitle() const
{
    return m_properties ? m_properties->GetPageName() : WebTree::GetTitle();
}

void WebSiteDocPage::SetTitle(const std::wstring& title)
{
    if (m_properties)
        m_properties->SetPageName(title);
    else
        WebTree::SetTitle(title);
}

int WebSiteDocPage::AcceptSiteVisitor(WebTreeVisitor& visitor)
{
    return visitor.VisitPage(this);
}

void WebSiteDocPage::Serialize(CArchive& ar)
{
    int schema = kSchema;
    OCFF::SerializeSchema(ar, schema);
    WebTree::Serialize(ar);
    // Whether the properties were written with their spread already: then
    // the record holds a reference to them, else the object itself.
    bool shared = ar.IsStoring() && m_properties && ar.IsObjectMapped(m_properties);
    OCFF::SerializeAsBool(ar, shared);
    if (ar.IsStoring()) {
        ar.WriteObject(m_properties);
        return;
    }
    m_owned.reset();
    m_properties = nullptr;
    if (shared) {
        m_properties = static_cast<WebPageProperties*>(ar.ReadReference(RUNTIME_CLASS(WebPageProperties)));
    } else {
        m_owned.reset(static_cast<WebPageProperties*>(ar.ReadNewObject(RUNTIME_CLASS(WebPageProperties))));
        m_properties = m_owned.get();
    }
}

bool WebSiteDocPage::GetProperties(IClassProperty* bag) const
{
    WebTree::GetProperties(bag);
    if (!m_properties)
        return true;
    auto* session = dynamic_cast<OCClassPropertySession*>(bag->GetSession());
    if (session && session->HoldsObject(m_properties))
        WritePropertyReference(bag->AddProperty(L"PageProperties"), m_properties);
    else
        WritePropertyObject(bag, L"PageProperties", m_properties);
    return true;
}

bool WebSiteDocPage::SetProperties(IClassProperty* bag)
{
    if (!WebTree::SetProperties(bag))
        return false;
    IClassProperty* child = bag->GetChild(L"PageProperties");
    if (!child)
        return true;
    if (auto* shared = ReadPropertyReference<WebPageProperties>(child)) {
        m_owned.reset();
        m_properties = shared;
        return true;
    }
    WebPageProperties* read = nullptr;
    int error = 0;
    if (!ReadPropertyObject(bag, L"PageProperties", read, nullptr, error))
        return true; // a page without properties is matched to no spread
    m_owned.reset(read);
    m_properties = read;
    return true;
}

// A link to the page's spread, when the document still has it.
std::unique_ptr<HyperlinkTree> WebSiteDocPage::MakeHyperlinkTree(KendrelDoc* document) const
{
    std::unique_ptr<HyperlinkTree> node = WebTree::MakeHyperlinkTree(document);
    if (!document || !m_properties)
        return node;
    for (int i = 0; i < document->GetSpreadCount(); ++i) {
        const Spread* spread = document->GetSpread(i);
        if (spread && &spread->GetWebPageProperties() == m_properties) {
            node->SetPage(i);
            node->SetTarget(HyperlinkTarget(HyperlinkTarget::kDefault));
            break;
        }
    }
    return node;
}
