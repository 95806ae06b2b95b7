// The site's RSS feeds are saved in the document's "RSS" fork: every field
// of feeds, channels and items, with their links, survives save and reopen;
// a document without feeds (or a package without the fork) opens without.
#include "DocumentFileSupport.h"

#include "attributes/Hyperlink.h"
#include "attributes/RegisterAttributeClasses.h"
#include "document/RegisterDocumentClasses.h"
#include "document/rss/CRSSFeeds.h"
#include "objects/pictures/RegisterPictureClasses.h"
#include "platform/common/props/OCClassPropertySession.h"
#include "support/TempDir.h"

#include <set>
#include <gtest/gtest.h>

namespace fs = std::filesystem;
using vt::test::BuildSite;
using vt::test::RecordingPrompt;

namespace {

std::unique_ptr<Hyperlink> FeedUrl(const wchar_t* address)
{
    auto link = std::make_unique<Hyperlink>();
    link->SetURL(address);
    return link;
}

class DocumentRSSFeeds : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        RegisterAttributeClasses();
        RegisterDocumentClasses();
        RegisterPictureClasses();
    }

    // Two feeds: a podcast with two episodes, every field set, and a plain
    // feed whose channel and item keep their defaults.
    static std::unique_ptr<CRSSFeeds> MakeFeeds()
    {
        auto feeds = std::make_unique<CRSSFeeds>();
        CRSSFeed* podcast = feeds->AddFeed();
        podcast->GetOutputFile().SetSavedPath(L"feeds/");
        podcast->GetOutputFile().SetFileName(L"rss_1.xml");
        CRSSChannel* channel = podcast->AddChannel();
        channel->SetType(CRSSChannel::PodCast);
        channel->SetDescription(L"Weekly <talk> & news");
        channel->ExchangeSiteLink(FeedUrl(L"https://example.org/"));
        channel->ExchangeImageLink(FeedUrl(L"https://example.org/cover.png"));
        channel->SetLangCode(L"en-gb");
        channel->SetExplicit(0);
        channel->SetCategory(L"Talk");
        channel->SetITunesSubCategory(56); // the last category, past the first name table
        channel->SetBlock(true);
        channel->SetAuthorName(L"Ana");
        channel->SetWebmaster(L"ana@example.org");
        channel->SetCopyright(L"(c) Ana");
        channel->SetKeywords(L"talk,news");
        channel->SetSummary(L"Talks.");
        for (int i = 0; i < 2; ++i) {
            CRSSItem* item = channel->AddItem();
            item->SetTitle(L"Episode " + std::to_wstring(i + 1));
            item->SetDescription(L"About " + std::to_wstring(i));
            item->ExchangeItemLink(FeedUrl(L"https://example.org/e1"));
            item->ExchangeEnclosure(FeedUrl(L"https://example.org/e1.mp3"));
            item->SetEnclosureFileSize(1234567 + i);
            item->SetEnclosureMimeType(L"audio/mpeg");
            item->SetDuration(3600 + i);
            item->SetPublicationDate(1700000000 + i);
            item->SetExplicit(1);
            item->SetCategory(L"Cat");
            item->SetBlock(true);
            item->SetAuthorEmail(L"b@example.org");
            item->SetAuthorName(L"Bo");
            item->SetKeywords(L"k");
            item->SetSummary(L"s");
        }
        CRSSItem* bare = feeds->AddFeed()->AddChannel()->AddItem();
        bare->SetDuration(std::nullopt);
        bare->SetPublicationDate(std::nullopt);
        return feeds;
    }

    static void ExpectSameLink(const Hyperlink* a, const Hyperlink* b)
    {
        ASSERT_EQ(a == nullptr, b == nullptr);
        if (a) {
            EXPECT_EQ(a->GetURL(), b->GetURL());
        }
    }

    static void ExpectSameItem(const CRSSItem& a, const CRSSItem& b)
    {
        ExpectSameLink(a.GetItemLink(), b.GetItemLink());
        ExpectSameLink(a.GetEnclosure(), b.GetEnclosure());
        EXPECT_EQ(a.GetTitle(), b.GetTitle());
        EXPECT_EQ(a.GetDescription(), b.GetDescription());
        EXPECT_EQ(a.GetEnclosureFileSize(), b.GetEnclosureFileSize());
        EXPECT_EQ(a.GetEnclosureMimeType(), b.GetEnclosureMimeType());
        EXPECT_EQ(a.GetDuration(), b.GetDuration());
        EXPECT_EQ(a.GetPublicationDate(), b.GetPublicationDate());
        EXPECT_EQ(a.GetExplicit(), b.GetExplicit());
        EXPECT_EQ(a.GetCategory(), b.GetCategory());
        EXPECT_EQ(a.GetBlock(), b.GetBlock());
        EXPECT_EQ(a.GetAuthorEmail(), b.GetAuthorEmail());
        EXPECT_EQ(a.GetAuthorName(), b.GetAuthorName());
        EXPECT_EQ(a.GetKeywords(), b.GetKeywords());
        EXPECT_EQ(a.GetSummary(), b.GetSummary());
    }

    static void ExpectSameFeeds(const CRSSFeeds& a, const CRSSFeeds& b)
    {
        ASSERT_EQ(a.GetFeedCount(), b.GetFeedCount());
        for (int f = 0; f < a.GetFeedCount(); ++f) {
            const CRSSFeed& fa = *a.GetFeed(f);
            const CRSSFeed& fb = *b.GetFeed(f);
            EXPECT_EQ(fa.GetUIDHash(), fb.GetUIDHash());
            EXPECT_EQ(fa.GetOutputFile().GetStoredPath(), fb.GetOutputFile().GetStoredPath());
            ASSERT_EQ(fa.GetChannelCount(), fb.GetChannelCount());
            for (int c = 0; c < fa.GetChannelCount(); ++c) {
                const CRSSChannel& ca = *fa.GetChannel(c);
                const CRSSChannel& cb = *fb.GetChannel(c);
                ExpectSameLink(ca.GetSiteLink(), cb.GetSiteLink());
                ExpectSameLink(ca.GetImageLink(), cb.GetImageLink());
                EXPECT_EQ(ca.GetType(), cb.GetType());
                EXPECT_EQ(ca.GetTitle(), cb.GetTitle());
                EXPECT_EQ(ca.GetDescription(), cb.GetDescription());
                EXPECT_EQ(ca.GetLangCode(), cb.GetLangCode());
                EXPECT_EQ(ca.GetExplicit(), cb.GetExplicit());
                EXPECT_EQ(ca.GetCategory(), cb.GetCategory());
                EXPECT_EQ(ca.GetITunesSubCategory(), cb.GetITunesSubCategory());
                EXPECT_EQ(ca.GetBlock(), cb.GetBlock());
                EXPECT_EQ(ca.GetAuthorName(), cb.GetAuthorName());
                EXPECT_EQ(ca.GetWebmaster(), cb.GetWebmaster());
                EXPECT_EQ(ca.GetCopyright(), cb.GetCopyright());
                EXPECT_EQ(ca.GetKeywords(), cb.GetKeywords());
                EXPECT_EQ(ca.GetSummary(), cb.GetSummary());
                ASSERT_EQ(ca.GetItemCount(), cb.GetItemCount());
                for (int i = 0; i < ca.GetItemCount(); ++i)
                    ExpectSameItem(*ca.GetItem(i), *cb.GetItem(i));
            }
        }
    }

    vt::test::TempDir dir;
    RecordingPrompt prompt;
};

TEST_F(DocumentRSSFeeds, EveryFieldSurvivesSaveAndReopen)
{
    const fs::path path = dir / "site.vtp";
    KendrelDoc doc;
    BuildSite(doc, 2, 1);
    std::unique_ptr<CRSSFeeds> feeds = MakeFeeds();
    const CRSSFeeds expected(*feeds);
    ASSERT_NE(expected.GetFeed(0), feeds->GetFeed(0)) << "a deep copy";
    doc.SetRSSFeeds(std::move(feeds));
    ASSERT_TRUE(doc.OnSaveDocument(path));

    KendrelDoc back;
    ASSERT_TRUE(back.OnOpenDocument(path));
    auto* read = dynamic_cast<CRSSFeeds*>(back.GetRSSFeeds());
    ASSERT_NE(read, nullptr);
    ExpectSameFeeds(expected, *read);
    EXPECT_EQ(read->GetFeed(1)->GetChannel(0)->GetItem(0)->GetExplicit(), -1);
    EXPECT_EQ(read->FindFeed(expected.GetFeed(0)->GetUIDHash()), read->GetFeed(0));
    EXPECT_TRUE(prompt.messages.empty());

    // Saved again unchanged, the feeds read back the same once more.
    const fs::path again = dir / "again.vtp";
    ASSERT_TRUE(back.OnSaveDocument(again));
    KendrelDoc third;
    ASSERT_TRUE(third.OnOpenDocument(again));
    ASSERT_NE(dynamic_cast<CRSSFeeds*>(third.GetRSSFeeds()), nullptr);
    ExpectSameFeeds(expected, *dynamic_cast<CRSSFeeds*>(third.GetRSSFeeds()));
}

TEST_F(DocumentRSSFeeds, ADocumentWithoutFeedsOpensWithoutAndDropsTheOldOnes)
{
    const fs::path path = dir / "plain.vtp";
    KendrelDoc doc;
    BuildSite(doc, 1, 0);
    ASSERT_TRUE(doc.OnSaveDocument(path));

    KendrelDoc back;
    back.SetRSSFeeds(MakeFeeds());
    ASSERT_TRUE(back.OnOpenDocument(path));
    EXPECT_EQ(back.GetRSSFeeds(), nullptr) << "the feeds of the document opened before are gone";
    EXPECT_TRUE(prompt.messages.empty());
}

TEST_F(DocumentRSSFeeds, NamedPropertiesFollowTheDefaultsRule)
{
    // A plain save leaves default values out; unknown names and malformed
    // times read as not given.
    CRSSFeeds feeds;
    CRSSItem* item = feeds.AddFeed()->AddChannel()->AddItem();
    item->SetDuration(std::nullopt);
    auto session = OCClassPropertySession::Create();
    IClassProperty* fork = session->GetFork(L"RSS", true);
    ASSERT_TRUE(feeds.GetProperties(fork));
    IClassProperty* feed = fork->GetChildren(IClassProperty::ITEM_TAG).at(0);
    IClassProperty* channel = feed->GetChildren(IClassProperty::ITEM_TAG).at(0);
    EXPECT_FALSE(channel->HasAttribute(L"Type"));
    EXPECT_FALSE(channel->HasAttribute(L"Explicit"));
    IClassProperty* stored = channel->GetChild(L"Items")->GetChildren(IClassProperty::ITEM_TAG).at(0);
    EXPECT_TRUE(stored->HasAttribute(L"Duration")) << "always written";
    EXPECT_TRUE(stored->HasAttribute(L"PublicationDate"));
    EXPECT_FALSE(stored->HasAttribute(L"Title"));

    stored->RemoveAttribute(L"PublicationDate");
    stored->AddAttribute(L"PublicationDate", CVariant(std::wstring(L"2024-13-01T00:00:00Z")));
    stored->RemoveAttribute(L"Duration");
    stored->AddAttribute(L"Duration", CVariant(std::wstring(L"12x")));
    channel->AddAttribute(L"Type", CVariant(std::wstring(L"Newsletter")));
    CRSSFeeds back;
    ASSERT_TRUE(back.SetProperties(fork));
    const CRSSChannel* readChannel = back.GetFeed(0)->GetChannel(0);
    EXPECT_EQ(readChannel->GetType(), CRSSChannel::RSSFeed);
    EXPECT_EQ(readChannel->GetItem(0)->GetPublicationDate(), std::nullopt);
    EXPECT_EQ(readChannel->GetItem(0)->GetDuration(), std::nullopt);
}

} // namespace

namespace {

TEST(RSSFeedIdentity, FeedsMadeTogetherNeverShareAnIdentifier)
{
    // Made in one burst, most fall in the same millisecond.
    std::set<std::wstring> ids;
    for (int i = 0; i < 200; ++i)
        ids.insert(CRSSFeed().GetUIDHash());
    EXPECT_EQ(ids.size(), 200u);
}

} // namespace
