#pragma once
// A walk over the site's RSS feeds: each feed, each of its channels, each
// channel's items, in order. Passes that care about links in feeds (the link
// enumeration, the resource lists, the link updates) override the channel
// and item operations. Each walk goes to the end and answers the last result.
class CRSSChannel;
class CRSSFeed;
class CRSSFeeds;
class CRSSItem;
class KendrelDoc;

class RSSFeedVisitor {
public:
    virtual ~RSSFeedVisitor() = default;

    // The document's feed list; 0 when it has none.
    virtual int VisitDocumentFeeds(KendrelDoc* document);
    virtual int VisitRSSFeeds(CRSSFeeds* feeds);
    virtual int VisitRSSFeed(CRSSFeed* feed);
    virtual int VisitRSSChannel(CRSSChannel* channel);
    virtual int VisitRSSItem(CRSSItem* item);
};
