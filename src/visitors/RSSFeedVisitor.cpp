#include "visitors/RSSFeedVisitor.h"

#include "document/core/KendrelDoc.h"
#include "document/rss/CRSSFeeds.h"

int RSSFeedVisitor::VisitDocumentFeeds(KendrelDoc* document)
{
    auto* feeds = document ? dynamic_cast<CRSSFeeds*>(document->GetRSSFeeds()) : nullptr;
    return feeds ? VisitRSSFeeds(feeds) : 0;
}

int RSSFeedVisitor::VisitRSSFeeds(CRSSFeeds* feeds)
{
    int r = 0;
    for (int i = 0; i < feeds->GetFeedCount(); ++i)
        r = VisitRSSFeed(feeds->GetFeed(i));
    return r;
}

int RSSFeedVisitor::VisitRSSFeed(CRSSFeed* feed)
{
    int r = 0;
    for (int i = 0; i < feed->GetChannelCount(); ++i)
        r = VisitRSSChannel(feed->GetChannel(i));
    return r;
}

int RSSFeedVisitor::VisitRSSChannel(CRSSChannel* channel)
{
    int r = 0;
    for (int i = 0; i < channel->GetItemCount(); ++i)
        r = VisitRSSItem(channel->GetItem(i));
    return r;
}

int RSSFeedVisitor::VisitRSSItem(CRSSItem*)
{
    return 0;
}
