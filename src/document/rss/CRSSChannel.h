#pragma once
// One channel of an RSS feed: the site page it stands for, its image, and
// its items in order. Links are null when unset.
#include "attributes/Hyperlink.h"
#include "document/rss/CRSSItem.h"

#include <memory>
#include <vector>

class CRSSChannel {
public:
    CRSSChannel();
    ~CRSSChannel();

    const Hyperlink* GetSiteLink() const { return m_siteLink.get(); }
    // The channel takes the link over and hands back the one it had.
    std::unique_ptr<Hyperlink> ExchangeSiteLink(std::unique_ptr<Hyperlink> link);
    const Hyperlink* GetImageLink() const { return m_imageLink.get(); }
    std::unique_ptr<Hyperlink> ExchangeImageLink(std::unique_ptr<Hyperlink> link);

    int GetItemCount() const { return static_cast<int>(m_items.size()); }
    // Null outside the list.
    CRSSItem* GetItem(int index) const;
    CRSSItem* AddItem();

private:
    std::unique_ptr<Hyperlink> m_siteLink;
    std::unique_ptr<Hyperlink> m_imageLink;
    std::vector<std::unique_ptr<CRSSItem>> m_items;
};
