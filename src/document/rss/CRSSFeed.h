#pragma once
// One RSS feed of the site: the file it is published as and its channels
// in order.
#include "attributes/WebOutputFile.h"
#include "document/rss/CRSSChannel.h"

#include <memory>
#include <vector>

class CRSSFeed {
public:
    // Folder and file name of the feed's file in the published site.
    WebOutputFile& GetOutputFile() { return m_outputFile; }
    const WebOutputFile& GetOutputFile() const { return m_outputFile; }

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

private:
    WebOutputFile m_outputFile;
    std::vector<std::unique_ptr<CRSSChannel>> m_channels;
};
