// A page's web properties, group by group, exchanged with the page on do,
// undo and redo; the saved site is the same after each undo and redo.
#include "../SameSaved.h"

#include "attributes/Hyperlink.h"
#include "attributes/WebPageProperties.h"
#include "commands/site/WebPagePropertiesCmd.h"

#include <gtest/gtest.h>

#include <functional>

using vt::test::CmdDoc;

TEST(WebPagePropertiesCommand, EachGroupDoneUndoneAndRedone)
{
    Hyperlink elsewhere;
    elsewhere.SetURL(L"https://elsewhere.example/");
    const struct {
        const char* name;
        std::function<void(WebPagePropertiesCmd&)> set;
        std::function<void(const WebPageProperties&)> check;
        int hints57;
    } rows[] = {
        {"page name", [](WebPagePropertiesCmd& c) { c.SetPageName(L"Welcome"); },
         [](const WebPageProperties& p) { EXPECT_EQ(p.GetPageName(), L"Welcome"); }, 1},
        {"title, file name and language",
         [](WebPagePropertiesCmd& c) {
             c.SetTitle(true, L"Our shop");
             c.SetFileName(L"shop.html");
             c.SetLanguage(L"fr");
         },
         [](const WebPageProperties& p) {
             EXPECT_TRUE(p.GetUseTitle());
             EXPECT_EQ(p.GetTitleText(), L"Our shop");
             EXPECT_EQ(p.GetFileName(), L"shop.html");
             EXPECT_EQ(p.GetWebLanguage(), L"fr");
         },
         0},
        {"search and sitemap",
         [](WebPagePropertiesCmd& c) {
             c.SetSearchInfo(L"About the shop", L"shop, goods", false);
             c.SetSearchEngineOptions(7, 2, 9);
             c.SetCentre(1);
         },
         [](const WebPageProperties& p) {
             EXPECT_EQ(p.GetDescription(), L"About the shop");
             EXPECT_FALSE(p.GetIncludeSiteKeywords());
             EXPECT_EQ(p.GetSearchEngineFlags(), 7u);
             EXPECT_EQ(p.GetSitemapPriority(), 9);
             EXPECT_EQ(p.GetCentre(), 1);
         },
         0},
        {"redirect", [&](WebPagePropertiesCmd& c) { c.SetRedirect(&elsewhere, 5, 1, 800, 600); },
         [](const WebPageProperties& p) {
             ASSERT_NE(p.GetRedirectLink(), nullptr);
             EXPECT_EQ(p.GetRedirectLink()->GetURL(), L"https://elsewhere.example/");
             EXPECT_EQ(p.GetRedirectInterval(), 5);
             EXPECT_EQ(p.GetRedirectScreenWidth(), 800);
         },
         0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        CmdDoc d(2);
        const WebPageProperties& page = d.doc.GetSpread(1)->GetWebPageProperties();
        const std::string before = d.Saved();
        auto* command = new WebPagePropertiesCmd(&d.doc, 1);
        row.set(*command);
        d.log.Take();
        d.Run(Kernel::CPtr<DocumentCmd>(command));
        EXPECT_EQ(d.log.Count(57), row.hints57);
        row.check(page);
        const std::string after = d.Saved();
        EXPECT_NE(after, before);
        for (int round = 0; round < 2; ++round) {
            ASSERT_TRUE(d.Stack().Undo());
            EXPECT_TRUE(vt::test::SameSaved(d.Saved(), before)) << "undo, round " << round;
            ASSERT_TRUE(d.Stack().Redo());
            EXPECT_TRUE(vt::test::SameSaved(d.Saved(), after)) << "redo, round " << round;
            row.check(page);
        }
    }
}

TEST(WebPagePropertiesCommand, APageThatIsNotThereIsLeftAlone)
{
    CmdDoc d(1);
    const std::string before = d.Saved();
    auto* command = new WebPagePropertiesCmd(&d.doc, 7);
    command->SetPageName(L"Nowhere");
    d.Run(Kernel::CPtr<DocumentCmd>(command));
    EXPECT_TRUE(vt::test::SameSaved(d.Saved(), before));
    EXPECT_EQ(command->GetDescription(0), L"Set Web Page Properties");
}
