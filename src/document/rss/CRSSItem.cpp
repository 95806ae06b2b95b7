#include "document/rss/CRSSItem.h"

#include "document/core/PropertyBagHelpers.h"
#include "document/rss/RSSRecordIO.h"

#include <ctime>
#include <utility>

CRSSItem::CRSSItem() : m_publicationDate(static_cast<int64_t>(std::time(nullptr))) {}
CRSSItem::~CRSSItem() = default;

CRSSItem::CRSSItem(const CRSSItem& other)
{
    *this = other;
}

CRSSItem& CRSSItem::operator=(const CRSSItem& other)
{
    if (this == &other)
        return *this;
    m_itemLink = RSSRecordIO::CopyLink(other.m_itemLink.get());
    m_enclosure = RSSRecordIO::CopyLink(other.m_enclosure.get());
    m_enclosureFileSize = other.m_enclosureFileSize;
    m_enclosureMimeType = other.m_enclosureMimeType;
    RSSEntry::operator=(other);
    m_duration = other.m_duration;
    m_publicationDate = other.m_publicationDate;
    m_authorEmail = other.m_authorEmail;
    return *this;
}

std::unique_ptr<Hyperlink> CRSSItem::ExchangeItemLink(std::unique_ptr<Hyperlink> link)
{
    return std::exchange(m_itemLink, std::move(link));
}

std::unique_ptr<Hyperlink> CRSSItem::ExchangeEnclosure(std::unique_ptr<Hyperlink> link)
{
    return std::exchange(m_enclosure, std::move(link));
}

void CRSSItem::GetProperties(IClassProperty* bag) const
{
    WriteEntry(bag);
    RSSRecordIO::WriteLink(bag, L"ItemLink", m_itemLink.get());
    RSSRecordIO::WriteLink(bag, L"Enclosure", m_enclosure.get());
    PropWriteDword(bag, L"EnclosureFileSize", static_cast<uint32_t>(m_enclosureFileSize), 0);
    PropWriteString(bag, L"EnclosureMimeType", m_enclosureMimeType);
    bag->AddAttribute(L"Duration", CVariant(m_duration ? std::to_wstring(*m_duration) : std::wstring()));
    bag->AddAttribute(L"PublicationDate", CVariant(RSSRecordIO::FormatUtc(m_publicationDate)));
    PropWriteString(bag, L"AuthorEmail", m_authorEmail);
}

void CRSSItem::SetProperties(IClassProperty* bag)
{
    ReadEntry(bag);
    RSSRecordIO::ReadLink(bag, L"ItemLink", m_itemLink);
    RSSRecordIO::ReadLink(bag, L"Enclosure", m_enclosure);
    uint32_t size = static_cast<uint32_t>(m_enclosureFileSize);
    PropReadInt(bag, L"EnclosureFileSize", size, 0u);
    m_enclosureFileSize = static_cast<int32_t>(size);
    PropReadStringOrEmpty(bag, L"EnclosureMimeType", m_enclosureMimeType);
    std::wstring text;
    if (PropReadString(bag, L"Duration", text)) {
        m_duration.reset();
        wchar_t* end = nullptr;
        const long long seconds = text.empty() ? -1 : std::wcstoll(text.c_str(), &end, 10);
        if (seconds >= 0 && end && *end == 0)
            m_duration = seconds;
    }
    if (PropReadString(bag, L"PublicationDate", text))
        m_publicationDate = RSSRecordIO::ParseUtc(text);
    PropReadStringOrEmpty(bag, L"AuthorEmail", m_authorEmail);
}
