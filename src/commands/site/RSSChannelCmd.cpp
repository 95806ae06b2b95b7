#include "commands/site/RSSChannelCmd.h"

#include "document/rss/CRSSChannel.h"

RSSChannelCmd::~RSSChannelCmd() = default;

void RSSChannelCmd::SetSiteLink(std::unique_ptr<Hyperlink> link)
{
    m_kind = kSiteLink;
    m_link = std::move(link);
}

void RSSChannelCmd::SetImageLink(std::unique_ptr<Hyperlink> link)
{
    m_kind = kImageLink;
    m_link = std::move(link);
}

void RSSChannelCmd::Redo()
{
    if (!m_channel)
        return;
    if (m_kind == kSiteLink)
        m_link = m_channel->ExchangeSiteLink(std::move(m_link));
    else if (m_kind == kImageLink)
        m_link = m_channel->ExchangeImageLink(std::move(m_link));
}
