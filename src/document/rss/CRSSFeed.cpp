#include "document/rss/CRSSFeed.h"

#include "document/core/PropertyBagHelpers.h"
#include "document/rss/RSSRecordIO.h"

#include <algorithm>
#include <atomic>
#include <chrono>

CRSSFeed::CRSSFeed()
{
    // Milliseconds since start-up as a signed 32-bit number; a feed made in the
    // same millisecond as the one before takes the next number, so that two
    // feeds never share an identifier.
    static std::atomic<int64_t> last{0};
    const int64_t ticks = std::chrono::duration_cast<std::chrono::milliseconds>(
                              std::chrono::steady_clock::now().time_since_epoch())
                              .count();
    int64_t previous = last.load();
    int64_t chosen = 0;
    do
        chosen = std::max(ticks, previous + 1);
    while (!last.compare_exchange_weak(previous, chosen));
    m_uidHash = std::to_wstring(static_cast<int32_t>(static_cast<uint32_t>(chosen)));
}

CRSSFeed::~CRSSFeed() = default;

CRSSFeed::CRSSFeed(const CRSSFeed& other)
{
    *this = other;
}

CRSSFeed& CRSSFeed::operator=(const CRSSFeed& other)
{
    if (this == &other)
        return *this;
    m_uidHash = other.m_uidHash;
    m_outputFile = other.m_outputFile;
    m_channels.clear();
    for (const auto& channel : other.m_channels)
        m_channels.push_back(std::make_unique<CRSSChannel>(*channel));
    return *this;
}

void CRSSFeed::GetProperties(IClassProperty* bag) const
{
    PropWriteString(bag, L"UIDHash", m_uidHash);
    PutChildProperties(bag, L"OutputFile", m_outputFile);
    for (const auto& channel : m_channels)
        channel->GetProperties(bag->AddProperty(IClassProperty::ITEM_TAG));
}

void CRSSFeed::SetProperties(IClassProperty* bag)
{
    PropReadString(bag, L"UIDHash", m_uidHash);
    if (bag->GetChild(L"OutputFile"))
        GetChildProperties(bag, L"OutputFile", m_outputFile);
    RSSRecordIO::ReadList<CRSSChannel>(bag, nullptr, m_channels,
                                       [](CRSSChannel& channel, IClassProperty* node) { channel.SetProperties(node); });
}
