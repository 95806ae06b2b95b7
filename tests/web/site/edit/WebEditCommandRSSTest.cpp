// Edits from the rows of the site's feeds: a feed edit replaces the feeds
// and removes the links to feeds that went, all one undoable step; a
// channel's or an article's link is changed after its dialog, and a cancel
// changes nothing.
#include "commands/CommandTestDoc.h"

#include "attributes/Hyperlink.h"
#include "document/rss/CRSSChannel.h"
#include "document/rss/CRSSFeed.h"
#include "document/rss/CRSSFeeds.h"
#include "document/rss/CRSSItem.h"
#include "objects/shapes/HotSpot.h"
#include "platform/story/AttNumbers.h"
#include "platform/story/CGlyphAttsDelta.h"
#include "platform/story/CFactory.h"
#include "platform/story/CStory.h"
#include "text/DocumentStoryRoot.h"
#include "text/HyperLinkAttProxy.h"
#include "text/StoryRoot.h"
#include "web/site/edit/IWebEditHost.h"
#include "web/site/edit/WebEditCommandRSS.h"

#include <gtest/gtest.h>

namespace {

// Answers each feed dialog with what the test prepared.
class FeedHost : public IWebEditHost {
public:
    KendrelDoc* GetDocument() const override { return document; }
    void ShowObject(DrawObject*) override {}
    void ShowSpread(Spread*) override {}
    void ShowPage(Page*) override {}
    unsigned GetEditCommandId(DrawObject*) override { return 0; }
    void PostCommand(unsigned) override {}
    void EditObject(DrawObject*, DrawObject**) override {}
    void EditObjectHyperlink(DrawObject*) override {}
    void EditHtmlId(DrawObject*) override {}
    void EditWebObjectProperties(DrawObject*, int) override {}
    void EditActions(DrawObject*) override {}
    void EditSiteProperties(int) override {}
    void EditPageProperties(Spread*, int) override {}
    void OpenSiteManager(int) override {}
    bool EditFeeds(const std::wstring& name, CRSSFeed*, std::unique_ptr<CRSSFeeds>& edited) override
    {
        asked.push_back(L"feeds " + name);
        edited = std::move(feeds);
        return edited != nullptr;
    }
    bool EditFeedLink(std::unique_ptr<Hyperlink>& link) override
    {
        asked.push_back(L"link " + (link ? link->GetLinkString() : std::wstring(L"none")));
        if (!url)
            return false;
        link = std::make_unique<Hyperlink>();
        link->SetURL(url);
        return true;
    }
    bool EditFeedEnclosure(CRSSItem*, std::unique_ptr<Hyperlink>& enclosure, int32_t& size,
                           std::wstring& type) override
    {
        asked.push_back(L"enclosure");
        enclosure = std::make_unique<Hyperlink>();
        enclosure->SetURL(L"https://example.org/episode.mp3");
        size = 4096;
        type = L"audio/mpeg";
        return true;
    }

    KendrelDoc* document = nullptr;
    std::unique_ptr<CRSSFeeds> feeds;
    const wchar_t* url = nullptr;
    std::vector<std::wstring> asked;
};

const Story::CHyperLinkAtt* TextLink(const Story::CStory& story, size_t at)
{
    const auto atts = story.GetGlyphAtts(at);
    const auto* link = atts ? dynamic_cast<const Story::CHyperLinkAtt*>(atts->GetAtt(Story::GlyphAttNo::kHyperlink))
                            : nullptr;
    return link && link->HasLink() ? link : nullptr;
}

TEST(WebEditCommandRSS, AFeedEditRemovesTheLinksToFeedsThatWentInTheSameStep)
{
    // The document keeps its texts' stories, as in the program.
    DocumentStoryRoot::Install();
    vt::test::CmdDoc d{1};
    auto feeds = std::make_unique<CRSSFeeds>();
    CRSSFeed* news = feeds->AddFeed();
    d.doc.SetRSSFeeds(std::move(feeds));
    const std::wstring reference = news->GetUIDHash();

    auto* toFeed = new HotSpot;
    toFeed->InitialiseInRect(CRect(0, 0, 7500, 7500));
    Hyperlink feedLink;
    feedLink.SetFeed(reference);
    toFeed->SetHyperlink(&feedLink);
    d.PageSpread(0)->GetTopLayer()->AppendChild(toFeed);
    auto* toSite = new HotSpot;
    toSite->InitialiseInRect(CRect(0, 0, 7500, 7500));
    Hyperlink siteLink;
    siteLink.SetURL(L"https://example.org/");
    toSite->SetHyperlink(&siteLink);
    d.PageSpread(0)->GetTopLayer()->AppendChild(toSite);
    auto* root = dynamic_cast<StoryRoot*>(d.doc.GetStoryRoot());
    ASSERT_NE(root, nullptr);
    Kernel::CPtr<Story::CStory> text = root->GetFactory()->NewStory();
    root->Append(text.get());
    text->SetText(L"Follow our news");
    Story::CStory& story = *text;
    Kernel::CPtr<HyperLinkAttProxy> textLink(new HyperLinkAttProxy(&feedLink));
    Story::CGlyphAttsDelta delta;
    delta.AddAtt(Story::GlyphAttNo::kHyperlink, textLink.get());
    story.ApplyDelta(11, 15, delta);

    FeedHost host;
    host.document = &d.doc;
    WebEditCommandRSSFeed row(L"News", news);
    const int steps = d.Stack().GetSize();
    row.Edit(host);
    EXPECT_EQ(d.Stack().GetSize(), steps) << "cancelled";
    EXPECT_NE(toFeed->GetHyperlink(), nullptr);

    // The user deleted the feed.
    host.feeds = std::make_unique<CRSSFeeds>();
    row.Edit(host);
    EXPECT_EQ(d.Stack().GetSize(), steps + 1);
    EXPECT_EQ(toFeed->GetHyperlink(), nullptr);
    EXPECT_NE(toSite->GetHyperlink(), nullptr) << "other links stay";
    EXPECT_EQ(TextLink(story, 11), nullptr);

    ASSERT_TRUE(d.Stack().Undo());
    ASSERT_NE(toFeed->GetHyperlink(), nullptr);
    EXPECT_EQ(toFeed->GetHyperlink()->GetLinkString(), reference);
    ASSERT_NE(TextLink(story, 11), nullptr);
    EXPECT_EQ(TextLink(story, 11)->GetAddress(), reference);
    EXPECT_EQ(host.asked, (std::vector<std::wstring>{L"feeds News", L"feeds News"}));
}

TEST(WebEditCommandRSS, AChannelsAndAnArticlesLinksChangeAfterTheirDialogs)
{
    vt::test::CmdDoc d{1};
    auto feeds = std::make_unique<CRSSFeeds>();
    CRSSChannel* channel = feeds->AddFeed()->AddChannel();
    CRSSItem* item = channel->AddItem();
    d.doc.SetRSSFeeds(std::move(feeds));
    FeedHost host;
    host.document = &d.doc;
    const int steps = d.Stack().GetSize();

    WebEditCommandRSSChannel site(1, channel);
    site.Edit(host);
    EXPECT_EQ(d.Stack().GetSize(), steps) << "cancelled: no step";
    host.url = L"https://example.org/blog";
    site.Edit(host);
    ASSERT_NE(channel->GetSiteLink(), nullptr);
    EXPECT_EQ(channel->GetSiteLink()->GetLinkString(), L"https://example.org/blog");
    WebEditCommandRSSChannel other(3, channel);
    other.Edit(host);

    WebEditCommandRSSItem episode(2, item);
    episode.Edit(host);
    ASSERT_NE(item->GetEnclosure(), nullptr);
    EXPECT_EQ(item->GetEnclosureFileSize(), 4096);
    EXPECT_EQ(item->GetEnclosureMimeType(), L"audio/mpeg");
    EXPECT_EQ(d.Stack().GetSize(), steps + 2);
    EXPECT_EQ(host.asked, (std::vector<std::wstring>{L"link none", L"link none", L"enclosure"}));
    ASSERT_TRUE(d.Stack().Undo());
    EXPECT_EQ(item->GetEnclosure(), nullptr);
}

} // namespace
