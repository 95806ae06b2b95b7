#include "web/visitors/WebAbsoluteLinkVisitor.h"

#include "attributes/Hyperlink.h"
#include "document/core/KendrelDoc.h"
#include "platform/common/OCResString.h"
#include "web/visitors/ISiteBaseUrlPrompt.h"

namespace {

ISiteBaseUrlPrompt* g_prompt = nullptr;

constexpr unsigned kBaseUrlPromptText = 6206;

// Kinds of link that point into the site and so can be written absolute.
bool IsAbsoluteLinkType(int32_t type)
{
    switch (type) {
    case Hyperlink::kPage:
    case Hyperlink::kFile:
    case Hyperlink::kAnchor:
    case Hyperlink::kImage:
    case Hyperlink::kHtmlPage:
    case Hyperlink::kNavElement:
    case Hyperlink::kFeed:
        return true;
    default:
        return false;
    }
}

} // namespace

void SetSiteBaseUrlPrompt(ISiteBaseUrlPrompt* prompt)
{
    g_prompt = prompt;
}

ISiteBaseUrlPrompt* GetSiteBaseUrlPrompt()
{
    return g_prompt;
}

bool WebAbsoluteLinkVisitor::NeedsAbsolute(const Hyperlink* link)
{
    if (!link || !link->GetForceAbsolute() || !IsAbsoluteLinkType(link->GetType()))
        return false;
    m_needsAbsolute = true;
    return true;
}

int WebAbsoluteLinkVisitor::VisitDocument(KendrelDoc* document)
{
    if (document && document->GetSiteSettings().forceAbsoluteLinks)
        m_needsAbsolute = true;
    return Run();
}

int WebAbsoluteLinkVisitor::OnHyperlink(const Hyperlink* link)
{
    NeedsAbsolute(link);
    return WALK_CONTINUE;
}

int WebAbsoluteLinkVisitor::OnHyperlinkIfSet(const Hyperlink* link)
{
    if (link && link->GetForceAbsolute())
        m_needsAbsolute = true;
    return WALK_CONTINUE;
}

bool WebAbsoluteLinkVisitor::EnsureSiteBaseUrl(bool force)
{
    KendrelDoc* document = GetDocument();
    if (!document)
        return false;
    if (!document->GetSiteSettings().siteBaseUrl.empty())
        return true;
    if (!force) {
        VisitDocument(document);
        if (!m_needsAbsolute)
            return true;
    }
    return g_prompt && g_prompt->AskSiteBaseUrl(*document, OCResString(kBaseUrlPromptText));
}
