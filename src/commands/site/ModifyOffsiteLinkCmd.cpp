#include "commands/site/ModifyOffsiteLinkCmd.h"

#include "attributes/Hyperlink.h"
#include "document/sitetree/WebTreeExternalLink.h"

#include <utility>

ModifyOffsiteLinkCmd::ModifyOffsiteLinkCmd(KendrelDoc* document, WebTreeExternalLink* node)
    : WebTreeCmd(document, node), m_linkNode(node)
{
}

ModifyOffsiteLinkCmd::~ModifyOffsiteLinkCmd() = default;

void ModifyOffsiteLinkCmd::SetTitle(const std::wstring& title)
{
    m_groups |= kTitle;
    m_title = title;
}

void ModifyOffsiteLinkCmd::SetLink(std::unique_ptr<Hyperlink> link)
{
    m_groups |= kLink;
    m_link = std::move(link);
}

void ModifyOffsiteLinkCmd::Apply()
{
    WebTreeCmd::Apply();
    if (!m_linkNode)
        return;
    if (m_groups & kTitle) {
        std::wstring was = m_linkNode->GetTitle();
        m_linkNode->SetTitle(m_title);
        m_title = std::move(was);
    }
    if (m_groups & kLink) {
        // The node hands over no ownership: it keeps a copy of its former
        // link for the next exchange.
        std::unique_ptr<Hyperlink> was = m_linkNode->GetHyperlink() ? m_linkNode->GetHyperlink()->Clone() : nullptr;
        m_linkNode->SetHyperlink(std::move(m_link));
        m_link = std::move(was);
    }
    Hint();
}
