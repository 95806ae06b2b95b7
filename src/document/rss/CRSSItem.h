#pragma once
// One item of an RSS channel (an article, or a podcast's episode): its
// texts, the page it links to and its enclosure (a file with its size and
// MIME type). Links are null when unset.
#include "attributes/Hyperlink.h"
#include "document/rss/RSSEntry.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class IClassProperty;

class CRSSItem : public RSSEntry {
public:
    CRSSItem();
    ~CRSSItem();
    CRSSItem(const CRSSItem& other);
    CRSSItem& operator=(const CRSSItem& other);

    const Hyperlink* GetItemLink() const { return m_itemLink.get(); }
    // The item takes the link over and hands back the one it had.
    std::unique_ptr<Hyperlink> ExchangeItemLink(std::unique_ptr<Hyperlink> link);
    const Hyperlink* GetEnclosure() const { return m_enclosure.get(); }
    std::unique_ptr<Hyperlink> ExchangeEnclosure(std::unique_ptr<Hyperlink> link);

    int32_t GetEnclosureFileSize() const { return m_enclosureFileSize; }
    void SetEnclosureFileSize(int32_t size) { m_enclosureFileSize = size; }
    const std::wstring& GetEnclosureMimeType() const { return m_enclosureMimeType; }
    void SetEnclosureMimeType(std::wstring type) { m_enclosureMimeType = std::move(type); }

    // An episode's length in seconds; none when not given.
    std::optional<int64_t> GetDuration() const { return m_duration; }
    void SetDuration(std::optional<int64_t> seconds) { m_duration = seconds; }
    // Seconds since 1970 in UTC; a new item is dated now.
    std::optional<int64_t> GetPublicationDate() const { return m_publicationDate; }
    void SetPublicationDate(std::optional<int64_t> utcSeconds) { m_publicationDate = utcSeconds; }
    const std::wstring& GetAuthorEmail() const { return m_authorEmail; }
    void SetAuthorEmail(std::wstring text) { m_authorEmail = std::move(text); }

    // Named properties. The duration and the date are always written, empty
    // when not given.
    void GetProperties(IClassProperty* bag) const;
    void SetProperties(IClassProperty* bag);

private:
    std::unique_ptr<Hyperlink> m_itemLink;
    std::unique_ptr<Hyperlink> m_enclosure;
    int32_t m_enclosureFileSize = 0;
    std::wstring m_enclosureMimeType;
    std::optional<int64_t> m_duration;
    std::optional<int64_t> m_publicationDate;
    std::wstring m_authorEmail;
};
