// The site's RSS feeds, a channel's links and an item's link and enclosure:
// each swapped in by its command and given back exactly by undo.
#include "../CommandTestDoc.h"

#include "commands/site/RSSChannelCmd.h"
#include "commands/site/RSSFeedsCmd.h"
#include "commands/site/RSSItemCmd.h"
#include "document/rss/CRSSFeeds.h"

#include <gtest/gtest.h>

using vt::test::CmdDoc;

namespace {

std::unique_ptr<Hyperlink> Url(const wchar_t* url)
{
    auto link = std::make_unique<Hyperlink>();
    link->SetURL(url);
    return link;
}

} // namespace

TEST(RSSCommands, UndoGivesTheDocumentBackTheVeryFeedsItHad)
{
    CmdDoc d(1);
    auto first = std::make_unique<CRSSFeeds>();
    first->AddFeed()->AddChannel();
    CRSSFeeds* had = first.get();
    d.doc.SetRSSFeeds(std::move(first));
    auto next = std::make_unique<CRSSFeeds>();
    CRSSFeeds* made = next.get();
    auto* command = new RSSFeedsCmd(&d.doc, std::move(next));
    EXPECT_EQ(command->GetDescription(0), L"Edit RSS Feeds");
    d.Run(Kernel::CPtr<DocumentCmd>(command));
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(d.doc.GetRSSFeeds(), made);
        ASSERT_TRUE(d.Stack().Undo());
        EXPECT_EQ(d.doc.GetRSSFeeds(), had);
        ASSERT_TRUE(d.Stack().Redo());
    }
}

TEST(RSSCommands, AChannelsLinksSwapAndACommandWithoutASetterChangesNothing)
{
    CmdDoc d(1);
    CRSSChannel channel;
    channel.ExchangeSiteLink(Url(L"https://example.org/old"));
    const Hyperlink* old = channel.GetSiteLink();

    auto* site = new RSSChannelCmd(&channel);
    auto link = Url(L"https://example.org/new");
    const Hyperlink* given = link.get();
    site->SetSiteLink(std::move(link));
    d.Run(Kernel::CPtr<DocumentCmd>(site));
    auto* image = new RSSChannelCmd(&channel);
    image->SetImageLink(Url(L"https://example.org/logo.png"));
    d.Run(Kernel::CPtr<DocumentCmd>(image));
    const Hyperlink* logo = channel.GetImageLink();
    d.Run(Kernel::CPtr<DocumentCmd>(new RSSChannelCmd(&channel)));
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(channel.GetSiteLink(), given);
        ASSERT_NE(logo, nullptr);
        EXPECT_EQ(channel.GetImageLink(), logo);
        for (int i = 0; i < 3; ++i)
            ASSERT_TRUE(d.Stack().Undo());
        EXPECT_EQ(channel.GetSiteLink(), old);
        EXPECT_EQ(channel.GetImageLink(), nullptr);
        for (int i = 0; i < 3; ++i)
            ASSERT_TRUE(d.Stack().Redo());
    }
}

TEST(RSSCommands, ANullEnclosureTakesItsSizeAndTypeAlongAndUndoGivesAllThreeBack)
{
    CmdDoc d(1);
    CRSSItem item;
    item.ExchangeEnclosure(Url(L"https://example.org/talk.mp3"));
    item.SetEnclosureFileSize(4096);
    item.SetEnclosureMimeType(L"audio/mpeg");
    const Hyperlink* enclosure = item.GetEnclosure();

    auto* command = new RSSItemCmd(&item);
    command->SetEnclosure(nullptr, 0, L"");
    d.Run(Kernel::CPtr<DocumentCmd>(command));
    auto* link = new RSSItemCmd(&item);
    link->SetItemLink(Url(L"https://example.org/talk"));
    d.Run(Kernel::CPtr<DocumentCmd>(link));
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(item.GetEnclosure(), nullptr);
        EXPECT_EQ(item.GetEnclosureFileSize(), 0);
        EXPECT_EQ(item.GetEnclosureMimeType(), L"");
        ASSERT_NE(item.GetItemLink(), nullptr);
        ASSERT_TRUE(d.Stack().Undo());
        ASSERT_TRUE(d.Stack().Undo());
        EXPECT_EQ(item.GetEnclosure(), enclosure);
        EXPECT_EQ(item.GetEnclosureFileSize(), 4096);
        EXPECT_EQ(item.GetEnclosureMimeType(), L"audio/mpeg");
        EXPECT_EQ(item.GetItemLink(), nullptr);
        ASSERT_TRUE(d.Stack().Redo());
        ASSERT_TRUE(d.Stack().Redo());
    }
}
