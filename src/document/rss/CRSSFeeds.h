#pragma once
// The site's RSS feeds, which the document keeps (KendrelDoc::SetRSSFeeds).
#include "document/rss/CRSSFeed.h"
#include "platform/classlib/CObject.h"

#include <memory>
#include <vector>

class CRSSFeeds : public CObject {
public:
    int GetFeedCount() const { return static_cast<int>(m_feeds.size()); }
    // Null outside the list.
    CRSSFeed* GetFeed(int index) const
    {
        return index >= 0 && index < GetFeedCount() ? m_feeds[static_cast<size_t>(index)].get() : nullptr;
    }
    CRSSFeed* AddFeed()
    {
        m_feeds.push_back(std::make_unique<CRSSFeed>());
        return m_feeds.back().get();
    }
    void Clear() { m_feeds.clear(); }

private:
    std::vector<std::unique_ptr<CRSSFeed>> m_feeds;
};
