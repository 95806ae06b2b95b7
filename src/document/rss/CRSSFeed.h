#pragma once
// One RSS feed of the site: its identifier, the file it is published to and
// its channels in order (the first carries the feed).
#include "attributes/WebOutputFile.h"
#include "document/rss/CRSSChannel.h"

#include <memory>
#include <string>
#include <vector>

class IClassProperty;

class CRSSFeed {
public:
    // A new feed is named by the clock, as feed buttons and links expect.
    CRSSFeed();
    ~CRSSFeed();
    CRSSFeed(const CRSSFeed& other);
    CRSSFeed& operator=(const CRSSFeed& other);

    int GetChannelCount() const { return static_cast<int>(m_channels.size()); }
    // Null outside the list.
    CRSSChannel* GetChannel(int index) const
    {
        return index >= 0 && index < GetChannelCount() ? m_channels[static_cast<size_t>(index)].get() : nullptr;
    }
    CRSSChannel* AddChannel()
    {
        m_channels.push_back(std::make_unique<CRSSChannel>());
        return m_channels.back().get();
    }

    // Never edited: buttons and links refer to the feed by it.
    const std::wstring& GetUIDHash() const { return m_uidHash; }
    WebOutputFile& GetOutputFile() { return m_outputFile; }
    const WebOutputFile& GetOutputFile() const { return m_outputFile; }

    void GetProperties(IClassProperty* bag) const;
    void SetProperties(IClassProperty* bag);

private:
    std::wstring m_uidHash;
    WebOutputFile m_outputFile;
    std::vector<std::unique_ptr<CRSSChannel>> m_channels;
};
