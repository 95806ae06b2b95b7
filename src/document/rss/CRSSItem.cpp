#include "document/rss/CRSSItem.h"

#include <utility>

CRSSItem::CRSSItem() = default;
CRSSItem::~CRSSItem() = default;

std::unique_ptr<Hyperlink> CRSSItem::ExchangeItemLink(std::unique_ptr<Hyperlink> link)
{
    return std::exchange(m_itemLink, std::move(link));
}

std::unique_ptr<Hyperlink> CRSSItem::ExchangeEnclosure(std::unique_ptr<Hyperlink> link)
{
    return std::exchange(m_enclosure, std::move(link));
}
