#include "document/rss/CRSSFeeds.h"

#include "document/rss/RSSRecordIO.h"
#include "platform/classlib/OCFF.h"

VT_IMPLEMENT_SERIAL(CRSSFeeds, CObject, VERSIONABLE_SCHEMA | 3)

CRSSFeeds::CRSSFeeds(const CRSSFeeds& other) : IPropHandler(), CObject()
{
    *this = other;
}

CRSSFeeds& CRSSFeeds::operator=(const CRSSFeeds& other)
{
    if (this == &other)
        return *this;
    m_feeds.clear();
    for (const auto& feed : other.m_feeds)
        m_feeds.push_back(std::make_unique<CRSSFeed>(*feed));
    return *this;
}

CRSSFeed* CRSSFeeds::FindFeed(const std::wstring& uidHash) const
{
    for (const auto& feed : m_feeds)
        if (feed->GetUIDHash() == uidHash)
            return feed.get();
    return nullptr;
}

bool CRSSFeeds::GetProperties(IClassProperty* bag) const
{
    for (const auto& feed : m_feeds)
        feed->GetProperties(bag->AddProperty(IClassProperty::ITEM_TAG));
    return true;
}

bool CRSSFeeds::SetProperties(IClassProperty* bag)
{
    RSSRecordIO::ReadList<CRSSFeed>(bag, nullptr, m_feeds,
                                    [](CRSSFeed& feed, IClassProperty* node) { feed.SetProperties(node); });
    return true;
}
