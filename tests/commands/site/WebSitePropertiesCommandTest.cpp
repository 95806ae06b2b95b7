// Site-wide settings changed group by group in one step, exchanged with the
// document on do, undo and redo.
#include "../SameSaved.h"

#include "attributes/WebPageProperties.h"
#include "commands/site/DocColoursCmd.h"
#include "commands/site/WebSitePropertiesCmd.h"
#include "document/records/DocColours.h"
#include "document/records/WebBackgroundInfo.h"
#include "document/sitetree/WebSiteProperties.h"
#include "document/sitetree/WebTree.h"
#include "platform/common/config/OCAttributesMgr.h"
#include "platform/graphics/CRGBColour.h"

#include <gtest/gtest.h>

#include <functional>

using vt::test::CmdDoc;

namespace {

void RunSite(CmdDoc& d, WebSitePropertiesCmd* command)
{
    d.Run(Kernel::CPtr<DocumentCmd>(command));
}

} // namespace

TEST(WebSitePropertiesCommand, TheBaseAddressEndsInASlashAndUndoGivesBackTheOldOneExactly)
{
    const struct {
        const wchar_t* given;
        const wchar_t* stored;
    } rows[] = {
        {L"https://shop.example", L"https://shop.example/"},
        {L"https://shop.example/", L"https://shop.example/"},
        {L"C:\\site\\", L"C:\\site\\"},
        {L"", L""},
    };
    for (const auto& row : rows) {
        CmdDoc d(1);
        d.doc.GetSiteSettings().siteBaseUrl = L"https://old.example";
        auto* command = new WebSitePropertiesCmd(&d.doc);
        command->SetBaseUrl(row.given, true, false);
        RunSite(d, command);
        EXPECT_EQ(d.doc.GetSiteSettings().siteBaseUrl, row.stored);
        EXPECT_TRUE(d.doc.GetSiteSettings().forceAbsoluteLinks);
        ASSERT_TRUE(d.Stack().Undo());
        EXPECT_EQ(d.doc.GetSiteSettings().siteBaseUrl, L"https://old.example");
        EXPECT_FALSE(d.doc.GetSiteSettings().forceAbsoluteLinks);
        ASSERT_TRUE(d.Stack().Redo());
        EXPECT_EQ(d.doc.GetSiteSettings().siteBaseUrl, row.stored);
    }
}

TEST(WebSitePropertiesCommand, ANewPageExtensionRenamesOnlyThePagesThatCarriedTheOldOne)
{
    CmdDoc d(3);
    const wchar_t* names[] = {L"index.html", L"about.HTML", L"old.htm"};
    for (int i = 0; i < 3; ++i)
        d.doc.GetSpread(i)->GetWebPageProperties().SetFileName(names[i]);
    auto files = [&] {
        std::vector<std::wstring> all;
        for (int i = 0; i < 3; ++i)
            all.push_back(d.doc.GetSpread(i)->GetWebPageProperties().GetFileName());
        return all;
    };
    const std::string before = d.Saved();
    auto* command = new WebSitePropertiesCmd(&d.doc);
    command->SetPageFileExtension(L"php");
    RunSite(d, command);
    vt::test::UndoRedoTwice(
        d, before, d.Saved(),
        [&] {
            EXPECT_EQ(files(), (std::vector<std::wstring>{L"index.php", L"about.php", L"old.htm"}));
            EXPECT_EQ(d.doc.GetSiteSettings().pageFileExt, L"php");
        },
        [&] {
            EXPECT_EQ(files(), (std::vector<std::wstring>{L"index.html", L"about.HTML", L"old.htm"}));
            EXPECT_EQ(d.doc.GetSiteSettings().pageFileExt, L"html");
        });
}

TEST(WebSitePropertiesCommand, PlainGroupsAreExchangedAndUndone)
{
    CmdDoc d(1);
    const std::string before = d.Saved();
    auto* command = new WebSitePropertiesCmd(&d.doc, L"Site settings");
    command->SetAnalytics(true, SiteSettings::GoogleAnalytics, L"name", L"hash", L"<script/>");
    command->SetAuthorInfo(L"Ann", L"(c) Ann", true, false);
    command->SetLanguage(L"de");
    command->SetSearchInfo(L"A shop", L"shop");
    command->SetSearchEngineOptions(7, 1, 9);
    command->SetResourceFileNameRules(true, true, true);
    command->SetOptimise(3);
    command->SetCentre(false);
    command->SetTextAsPictures(false);
    command->SetSiteDisplay(true);
    command->SetSiteName(L"Ann's shop");
    EXPECT_EQ(command->GetDescription(0), L"Site settings");
    RunSite(d, command);
    const SiteSettings& site = d.doc.GetSiteSettings();
    vt::test::UndoRedoTwice(
        d, before, d.Saved(),
        [&] {
            EXPECT_TRUE(site.analytics);
            EXPECT_EQ(site.analyticsFrag, L"<script/>");
            EXPECT_EQ(site.webAuthor, L"Ann");
            EXPECT_FALSE(site.webGeneratorTag);
            EXPECT_EQ(site.webLanguage, L"de");
            EXPECT_EQ(site.searchWords, L"shop");
            EXPECT_EQ(site.sitemapPriority, 9);
            EXPECT_TRUE(site.makeResFileNamesLowerCase);
            EXPECT_EQ(d.doc.GetDocSettings().GetInt(L"WebSiteOptimise", 0), 3);
            EXPECT_FALSE(d.doc.GetWebSiteCentre());
            EXPECT_FALSE(d.doc.GetWebTextAsPictures());
            EXPECT_TRUE(d.doc.GetWebSiteDisplay());
            EXPECT_EQ(site.siteName, L"Ann's shop");
        },
        [&] {
            EXPECT_FALSE(site.analytics);
            EXPECT_TRUE(site.webAuthor.empty());
            EXPECT_TRUE(site.webGeneratorTag);
            EXPECT_EQ(site.sitemapPriority, 5);
            EXPECT_TRUE(d.doc.GetWebSiteCentre());
            EXPECT_TRUE(d.doc.GetWebTextAsPictures());
            EXPECT_FALSE(d.doc.GetWebSiteDisplay());
            EXPECT_TRUE(site.siteName.empty());
        });
}

TEST(WebSitePropertiesCommand, HintsOnlyForWhatChanged)
{
    CmdDoc d(1);
    // Only the code page: no hint at all.
    d.log.Take();
    auto* encoding = new WebSitePropertiesCmd(&d.doc);
    encoding->SetEncoding(65001, false, true, true, true);
    RunSite(d, encoding);
    for (int hint : {57, 21})
        EXPECT_EQ(d.log.Count(hint), 0) << hint;
    EXPECT_FALSE(d.doc.GetSiteSettings().writeByteOrderMark);

    // No group: nothing changes and nothing is said.
    const std::string before = d.Saved();
    d.log.Take();
    RunSite(d, new WebSitePropertiesCmd(&d.doc));
    EXPECT_TRUE(vt::test::SameSaved(d.Saved(), before));
    for (int hint : {57, 21})
        EXPECT_EQ(d.log.Count(hint), 0) << hint;
}

TEST(WebSitePropertiesCommand, TheHomePageMovesAndUndoGivesItBack)
{
    CmdDoc d(3);
    WebSiteProperties* site = WebSiteProperties::Ensure(d.doc);
    WebTree* first = site->GetRoot().GetFirstChildNode();
    ASSERT_NE(first, nullptr);
    WebTree* second = first->GetNextSiblingNode();
    ASSERT_NE(second, nullptr);
    site->SetHomePage(first);
    d.log.Take();
    auto* command = new WebSitePropertiesCmd(&d.doc);
    command->SetHomePage(second);
    command->SetHomePage(nullptr); // leaves the group as it is
    RunSite(d, command);
    EXPECT_EQ(site->GetHomePage(), second);
    EXPECT_EQ(d.log.Count(WebSitePropertiesCmd::kHomePageChanged), 1);
    ASSERT_TRUE(d.Stack().Undo());
    EXPECT_EQ(site->GetHomePage(), first);
    ASSERT_TRUE(d.Stack().Redo());
    EXPECT_EQ(site->GetHomePage(), second);
}

TEST(WebSitePropertiesCommand, SiteColoursWithTheirBackgroundAndLinksComeBackWholeOnUndo)
{
    CmdDoc d(1);
    auto start = std::make_unique<DocColours>();
    auto startBackground = std::make_unique<WebBackgroundInfo>();
    const OrvelGDI::CRGBColour grey(0x808080);
    startBackground->SetBackgroundColour(&grey);
    start->ReplaceBackgroundInfo(std::move(startBackground));
    d.doc.SetKeyedObject(L"DocColours", std::move(start));
    // The first colour hint makes the mode spread (a known fault of the
    // document): send one first, so the saved forms differ only by the edit.
    d.doc.OnHint(WebSitePropertiesCmd::kColoursChanged, nullptr);
    const std::string before = d.Saved();

    DocColours given;
    given.SetUnderlineLinks(true);
    auto background = std::make_unique<WebBackgroundInfo>();
    const OrvelGDI::CRGBColour red(0x0000FF), green(0x00FF00);
    background->SetBackgroundColour(&red);
    auto* command = new WebSitePropertiesCmd(&d.doc);
    command->SetDocColours(given);
    command->SetBackground(std::move(background));
    command->SetHyperlinkColours(false, &green, nullptr, nullptr, nullptr);
    d.log.Take();
    RunSite(d, command);
    EXPECT_GE(d.log.Count(WebSitePropertiesCmd::kColoursChanged), 2);
    auto current = [&] { return DocColoursCmd::CurrentColours(d.doc); };
    vt::test::UndoRedoTwice(
        d, before, d.Saved(),
        [&] {
            ASSERT_NE(current(), nullptr);
            ASSERT_NE(current()->GetBackgroundInfo(), nullptr);
            EXPECT_TRUE(*current()->GetBackgroundInfo()->GetBackgroundColour() == red);
            EXPECT_FALSE(current()->GetUnderlineLinks());
            ASSERT_NE(current()->GetLinkColour(DocColours::kHyperlink), nullptr);
            EXPECT_TRUE(*current()->GetLinkColour(DocColours::kHyperlink) == green);
        },
        [&] {
            ASSERT_NE(current(), nullptr);
            ASSERT_NE(current()->GetBackgroundInfo(), nullptr);
            ASSERT_NE(current()->GetBackgroundInfo()->GetBackgroundColour(), nullptr);
            EXPECT_TRUE(*current()->GetBackgroundInfo()->GetBackgroundColour() == grey);
        });
}
