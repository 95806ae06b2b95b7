#include "commands/site/WebPageCmd.h"

#include "document/core/KendrelDoc.h"
#include "document/core/PagesHint.h"
#include "document/sitetree/WebSiteProperties.h"
#include "document/sitetree/WebTreeExternalLink.h"
#include "document/sitetree/WebTreeHtmlPage.h"

std::wstring WebPageCmd::DescribeNode(const WebTree* node, const wchar_t* verb)
{
    const wchar_t* what = dynamic_cast<const WebTreeExternalLink*>(node) ? L" Offsite Link"
                          : dynamic_cast<const WebTreeHtmlPage*>(node) ? L" HTML Page"
                                                                         : L" Web Page";
    return std::wstring(verb) + what;
}

bool WebPageCmd::PlaceNode(WebSiteProperties& site, WebTree* node, WebTree* target, bool asChild, bool last,
                           bool after)
{
    if (!node)
        return false;
    for (Tree* t = target; t; t = t->GetParent())
        if (t == node)
            return false;
    // Out first: the tree refuses to append a node that is already below
    // the target at any depth.
    node->Unlink();
    site.InsertNode(node, target, asChild, last, after);
    return true;
}

WebSiteProperties* WebPageCmd::Site() const
{
    return m_document ? WebSiteProperties::Ensure(*m_document) : nullptr;
}

void WebPageCmd::Hint(int hint, CObject* object) const
{
    if (m_document)
        m_document->OnHint(hint, object);
}

void WebPageCmd::PagesHint(int hint) const
{
    if (!m_document)
        return;
    ::PagesHint pages(m_document, false, m_pageIndex, 1);
    m_document->OnHint(hint, &pages);
}
