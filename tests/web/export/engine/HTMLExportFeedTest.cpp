// The site's feeds published as RSS 2.0 files inside the site, escaped, with
// absolute links, and a podcast's episode file published with its feed.
#include "SiteFixture.h"

#include "attributes/Hyperlink.h"
#include "document/rss/CRSSFeeds.h"
#include "platform/common/OCStringConv.h"
#include "platform/graphics/pictures/DocResource.h"
#include "support/TempDir.h"
#include "web/export/engine/SitePublisher.h"
#include "web/site/walk/WebFileUpdateVisitor.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace fs = std::filesystem;

namespace {

std::unique_ptr<Hyperlink> PageLink(int page)
{
    auto link = std::make_unique<Hyperlink>();
    link->SetPage(page);
    return link;
}

std::unique_ptr<Hyperlink> UrlLink(const std::wstring& url)
{
    auto link = std::make_unique<Hyperlink>();
    link->SetURL(url);
    return link;
}

TEST(HTMLExportFeeds, FeedsArePublishedAsEscapedRss2FilesInsideTheSite)
{
    SiteFixture site;
    vt::test::TempDir dir;
    auto feeds = std::make_unique<CRSSFeeds>();

    CRSSFeed* news = feeds->AddFeed();
    news->GetOutputFile().SetSavedPath(L"news/");
    news->GetOutputFile().SetFileName(L"rss_1.xml");
    CRSSChannel* channel = news->AddChannel();
    channel->SetTitle(L"News & \"views\" </channel><script>");
    channel->SetDescription(L"It's <b>new</b>");
    channel->SetLangCode(L"en-gb");
    channel->ExchangeSiteLink(PageLink(0));
    CRSSItem* story = channel->AddItem();
    story->SetTitle(L"Second page");
    story->ExchangeItemLink(PageLink(1));
    CRSSItem* hostile = channel->AddItem();
    hostile->SetTitle(L"Script");
    hostile->ExchangeItemLink(UrlLink(L"javascript:alert(1)"));

    // A podcast whose episode is a file of the site.
    CRSSFeed* podcast = feeds->AddFeed();
    podcast->GetOutputFile().SetFileName(L"podcast.xml");
    CRSSChannel* show = podcast->AddChannel();
    show->SetType(CRSSChannel::PodCast);
    show->SetTitle(L"Show");
    const fs::path episodeFile = dir.Path() / "episode one.mp3";
    vt::test::WriteFileBytes(episodeFile, "ID3 episode bytes");
    Kernel::CPtr<OrvelGDI::DocResource> episodeData(new OrvelGDI::DocResource);
    ASSERT_TRUE(episodeData->Create(episodeFile, true));
    CRSSItem* episode = show->AddItem();
    episode->SetTitle(L"One");
    auto enclosure = std::make_unique<Hyperlink>();
    enclosure->SetFile(episodeData.get(), L"media/");
    episode->ExchangeEnclosure(std::move(enclosure));
    episode->SetEnclosureMimeType(L"audio/mpeg");

    // A feed whose folder leaves the site is not written.
    CRSSFeed* escaping = feeds->AddFeed();
    escaping->GetOutputFile().SetSavedPath(L"../../");
    escaping->GetOutputFile().SetFileName(L"evil.xml");
    escaping->AddChannel()->SetTitle(L"Evil");
    site.doc.SetRSSFeeds(std::move(feeds));

    const fs::path out = dir.Path() / "site";
    const PublishResult result = PublishSiteToFolder(&site.doc, out, site.settings);
    ASSERT_TRUE(result.exported);
    EXPECT_EQ(std::set<std::wstring>(result.writtenFiles.begin(), result.writtenFiles.end()), FilesBelow(out));
    EXPECT_FALSE(fs::exists(dir.Path().parent_path() / "evil.xml"));
    EXPECT_FALSE(fs::exists(out / "evil.xml"));

    const std::string rss = ReadText(out / "news" / "rss_1.xml");
    EXPECT_EQ(rss,
              "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\r\n"
              "<rss version=\"2.0\">\r\n"
              "<channel>\r\n"
              "<title>News &amp; &quot;views&quot; &lt;/channel&gt;&lt;script&gt;</title>\r\n"
              "<description>It&apos;s &lt;b&gt;new&lt;/b&gt;</description>\r\n"
              "<link>https://example.org/site/index.html</link>\r\n"
              "<language>en-gb</language>\r\n"
              "<item>\r\n"
              "    <title>Second page</title>\r\n"
              "    <link>https://example.org/site/page2.html</link>\r\n"
              "</item>\r\n"
              "<item>\r\n"
              "    <title>Script</title>\r\n"
              "</item>\r\n"
              "</channel>\r\n"
              "</rss>\r\n");

    const std::string cast = ReadText(out / "podcast.xml");
    EXPECT_NE(cast.find("<rss xmlns:itunes=\"http://www.itunes.com/dtds/podcast-1.0.dtd\" version=\"2.0\">"),
              std::string::npos);
    EXPECT_NE(cast.find("<enclosure url=\"https://example.org/site/media/episode%20one.mp3\" length=\"17\" "
                        "type=\"audio/mpeg\" />\r\n"
                        "    <link>https://example.org/site/media/episode%20one.mp3</link>"),
              std::string::npos)
        << cast;
    EXPECT_EQ(vt::test::ReadFileBytes(out / "media" / "episode one.mp3"), "ID3 episode bytes");

    // The file walk lists each feed's file and the episode.
    WebFileUpdateVisitor walk(&site.doc);
    EXPECT_EQ(walk.Run(), 0);
    std::vector<std::pair<WebFileTreeItem::Kind, std::wstring>> listed;
    for (const auto& entry : walk.GetItems())
        if (entry.item->GetKind() >= WebFileTreeItem::Kind::kRSSFeed &&
            entry.item->GetKind() <= WebFileTreeItem::Kind::kRSSItemEnclosure)
            listed.emplace_back(entry.item->GetKind(), entry.folder + entry.item->GetDisplayText());
    const std::vector<std::pair<WebFileTreeItem::Kind, std::wstring>> expected = {
        {WebFileTreeItem::Kind::kRSSFeed, L"news/rss_1.xml"},
        {WebFileTreeItem::Kind::kRSSFeed, L"podcast.xml"},
        {WebFileTreeItem::Kind::kRSSItemEnclosure, L"media/episode one.mp3"},
        {WebFileTreeItem::Kind::kRSSFeed, L"../../evil.xml"}};
    EXPECT_EQ(listed, expected);

    // Every file is well-formed XML.
    for (const fs::path& file : {out / "news" / "rss_1.xml", out / "podcast.xml"}) {
        const std::string check = "xmllint --noout '" + file.string() + "' 2>/dev/null";
        EXPECT_EQ(std::system(check.c_str()), 0) << file;
    }
}

} // namespace
