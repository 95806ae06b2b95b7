#include "commands/site/RSSFeedsCmd.h"

#include "document/core/KendrelDoc.h"
#include "document/rss/CRSSFeeds.h"

RSSFeedsCmd::RSSFeedsCmd(KendrelDoc* document, std::unique_ptr<CRSSFeeds> feeds)
    : m_document(document), m_feeds(std::move(feeds))
{
}

RSSFeedsCmd::~RSSFeedsCmd() = default;

void RSSFeedsCmd::Redo()
{
    if (m_document)
        m_feeds = m_document->SetRSSFeeds(std::move(m_feeds));
}
