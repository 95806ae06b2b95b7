#include "document/rss/CRSSChannel.h"

#include <utility>

CRSSChannel::CRSSChannel() = default;
CRSSChannel::~CRSSChannel() = default;

std::unique_ptr<Hyperlink> CRSSChannel::ExchangeSiteLink(std::unique_ptr<Hyperlink> link)
{
    return std::exchange(m_siteLink, std::move(link));
}

std::unique_ptr<Hyperlink> CRSSChannel::ExchangeImageLink(std::unique_ptr<Hyperlink> link)
{
    return std::exchange(m_imageLink, std::move(link));
}

CRSSItem* CRSSChannel::GetItem(int index) const
{
    return index >= 0 && index < GetItemCount() ? m_items[static_cast<size_t>(index)].get() : nullptr;
}

CRSSItem* CRSSChannel::AddItem()
{
    m_items.push_back(std::make_unique<CRSSItem>());
    return m_items.back().get();
}
