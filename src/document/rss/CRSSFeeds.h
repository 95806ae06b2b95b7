#pragma once
// The site's RSS feeds, which the document keeps (KendrelDoc::SetRSSFeeds)
// and saves in its "RSS" fork.
#include "document/rss/CRSSFeed.h"
#include "platform/classlib/CObject.h"
#include "platform/kernel/IPropHandler.h"

#include <memory>
#include <vector>

class CRSSFeeds : public CObject, public virtual IPropHandler {
    VT_DECLARE_SERIAL(CRSSFeeds)

public:
    CRSSFeeds() = default;
    // Deep copies: the feed manager edits a copy of the list.
    CRSSFeeds(const CRSSFeeds& other);
    CRSSFeeds& operator=(const CRSSFeeds& other);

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
    // The first feed with exactly that identifier; null when none.
    CRSSFeed* FindFeed(const std::wstring& uidHash) const;
    void Clear() { m_feeds.clear(); }

    // One child per feed, in order.
    bool GetProperties(IClassProperty* bag) const override;
    bool SetProperties(IClassProperty* bag) override;
    const char* GetRuntimeClassName() const override { return "CRSSFeeds"; }

private:
    std::vector<std::unique_ptr<CRSSFeed>> m_feeds;
};
