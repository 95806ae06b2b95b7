#pragma once
// One RSS feed of the site: its channels in order.
#include "document/rss/CRSSChannel.h"

#include <memory>
#include <vector>

class CRSSFeed {
public:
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
    std::vector<std::unique_ptr<CRSSChannel>> m_channels;
};
