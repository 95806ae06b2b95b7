#pragma once
// The rows of the site's feeds: a feed (its manager), a channel's site link
// or image, an article's link or podcast episode. Each edit is one undoable
// step; a feed edit also removes the links to feeds it deleted.
#include "web/site/edit/WebEditCommand.h"

#include <string>

class CRSSChannel;
class CRSSFeed;
class CRSSItem;

class WebEditCommandRSSFeed : public WebEditCommand {
public:
    WebEditCommandRSSFeed(std::wstring feedName, CRSSFeed* feed) : m_feedName(std::move(feedName)), m_feed(feed) {}
    std::unique_ptr<WebEditCommand> Clone() const override { return std::make_unique<WebEditCommandRSSFeed>(*this); }
    bool CanEdit() const override { return true; }
    void Edit(IWebEditHost& host) override;
    bool ListsFiles() const override { return true; }
    bool CanEditFromFiles() const override { return true; }
    // Every feed's files: a feed edit may change any of them.
    void VisitFiles(WebFileVisitor& walk) override;

private:
    std::wstring m_feedName;
    CRSSFeed* m_feed; // not owned
};

// A part of a channel or article: its rows list the feeds' files.
class WebEditCommandRSSPart : public WebEditCommand {
public:
    bool CanEdit() const override { return true; }
    bool ListsFiles() const override { return true; }
    bool CanEditFromFiles() const override { return true; }
    bool CanEditFromResources() const override { return true; }
    void VisitFiles(WebFileVisitor& walk) override;

protected:
    explicit WebEditCommandRSSPart(int part) : m_part(part) {}
    int m_part;
};

// Part 1 the channel's site link, 2 its image.
class WebEditCommandRSSChannel : public WebEditCommandRSSPart {
public:
    WebEditCommandRSSChannel(int part, CRSSChannel* channel) : WebEditCommandRSSPart(part), m_channel(channel) {}
    std::unique_ptr<WebEditCommand> Clone() const override { return std::make_unique<WebEditCommandRSSChannel>(*this); }
    void Edit(IWebEditHost& host) override;

private:
    CRSSChannel* m_channel; // not owned
};

// Part 1 the article's link, 2 its podcast episode.
class WebEditCommandRSSItem : public WebEditCommandRSSPart {
public:
    WebEditCommandRSSItem(int part, CRSSItem* item) : WebEditCommandRSSPart(part), m_item(item) {}
    std::unique_ptr<WebEditCommand> Clone() const override { return std::make_unique<WebEditCommandRSSItem>(*this); }
    void Edit(IWebEditHost& host) override;

private:
    CRSSItem* m_item; // not owned
};
