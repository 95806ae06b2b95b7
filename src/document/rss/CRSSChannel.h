#pragma once
// One channel of an RSS feed: its texts, the site page it stands for, its
// image, its podcast settings and its items in order. Links are null when
// unset.
#include "attributes/Hyperlink.h"
#include "document/rss/CRSSItem.h"
#include "document/rss/RSSEntry.h"

#include <memory>
#include <vector>

class IClassProperty;

class CRSSChannel : public RSSEntry {
public:
    enum ChannelType : int32_t { RSSFeed = 0, PodCast = 1 };
    // Podcast directory categories 1 to 56 (0: none).
    static constexpr int32_t kCategoryCount = 56;

    CRSSChannel();
    ~CRSSChannel();
    CRSSChannel(const CRSSChannel& other);
    CRSSChannel& operator=(const CRSSChannel& other);

    const Hyperlink* GetSiteLink() const { return m_siteLink.get(); }
    // The channel takes the link over and hands back the one it had.
    std::unique_ptr<Hyperlink> ExchangeSiteLink(std::unique_ptr<Hyperlink> link);
    const Hyperlink* GetImageLink() const { return m_imageLink.get(); }
    std::unique_ptr<Hyperlink> ExchangeImageLink(std::unique_ptr<Hyperlink> link);

    int GetItemCount() const { return static_cast<int>(m_items.size()); }
    // Null outside the list.
    CRSSItem* GetItem(int index) const;
    CRSSItem* AddItem();

    int32_t GetType() const { return m_type; }
    // Sets the type and the matching new title ("New Podcast", else "New RSS Feed").
    void SetType(int32_t type);
    const std::wstring& GetLangCode() const { return m_langCode; }
    void SetLangCode(std::wstring code) { m_langCode = std::move(code); }
    int32_t GetITunesSubCategory() const { return m_subCategory; }
    void SetITunesSubCategory(int32_t value) { m_subCategory = value; }
    const std::wstring& GetWebmaster() const { return m_webmaster; }
    void SetWebmaster(std::wstring text) { m_webmaster = std::move(text); }
    const std::wstring& GetCopyright() const { return m_copyright; }
    void SetCopyright(std::wstring text) { m_copyright = std::move(text); }

    void GetProperties(IClassProperty* bag) const;
    void SetProperties(IClassProperty* bag);

private:
    std::unique_ptr<Hyperlink> m_siteLink;
    std::unique_ptr<Hyperlink> m_imageLink;
    std::vector<std::unique_ptr<CRSSItem>> m_items;
    int32_t m_type = RSSFeed;
    std::wstring m_langCode;
    int32_t m_subCategory = 0;
    std::wstring m_webmaster;
    std::wstring m_copyright;
};
