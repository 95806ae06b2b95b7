// Page file names: no two pages of the site write one file, and typed file
// names keep or get a valid extension.
#include "attributes/WebPageProperties.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "document/sitetree/WebSiteProperties.h"
#include "document/sitetree/WebTreeHtmlPage.h"
#include "web/site/files/FileNameExtensionRule.h"
#include "web/site/files/PageFileNameChecker.h"

#include <gtest/gtest.h>

TEST(PageFileNameChecker, PagesAndHtmlPagesClashWhateverTheCase)
{
    KendrelDoc doc;
    for (int i = 0; i < 2; ++i)
        doc.InsertSpread(new Spread);
    doc.GetSpread(1)->GetWebPageProperties().GetWebSiteDirConn().SetSavedPath(L"News/");
    doc.GetSpread(1)->GetWebPageProperties().SetFileName(L"Latest.html");
    WebSiteProperties* structure = WebSiteProperties::Ensure(doc);
    ASSERT_NE(structure, nullptr);
    auto* html = new WebTreeHtmlPage(&doc, structure->NextHtmlPageId());
    html->GetOutputFile().SetSavedPath(L"shop/");
    html->GetOutputFile().SetFileName(L"order.html");
    structure->InsertNode(html, nullptr, true, true, false);

    const PageFileNameChecker checker(doc);
    const std::wstring home = doc.GetPageFileName(0);
    ASSERT_FALSE(home.empty());
    std::wstring message;
    struct Case {
        int ignoredPage;
        const WebTreeHtmlPage* ignoredHtml;
        const wchar_t* folder;
        const wchar_t* name;
        bool unique;
    } cases[] = {
        {-1, nullptr, L"", home.c_str(), false},        // the home page's own default name
        {0, nullptr, L"", home.c_str(), true},          // ... unless it is the page being renamed
        {-1, nullptr, L"news/", L"LATEST.HTML", false}, // folders and names ignore case
        {-1, nullptr, L"news", L"latest.html", false},  // a folder without its slash is the same
        {-1, nullptr, L"", L"latest.html", true},       // another folder
        {-1, nullptr, L"SHOP/", L"Order.html", false},  // an HTML page of the site tree
        {-1, html, L"shop/", L"order.html", true},
    };
    for (const Case& c : cases) {
        message.clear();
        EXPECT_EQ(checker.CheckUnique(c.ignoredPage, c.ignoredHtml, c.name, c.folder, &message), c.unique)
            << c.folder << c.name;
        EXPECT_EQ(message.empty(), c.unique);
    }
    checker.CheckUnique(-1, nullptr, L"order.html", L"shop/", &message);
    EXPECT_EQ(message, L"There is already a page that creates the HTML file shop/order.html");
}

TEST(FileNameExtensionRule, KeepsOrGivesAValidExtensionAfterAsking)
{
    struct Case {
        const wchar_t* current;  // null: the extension may change
        const wchar_t* allowed;
        const wchar_t* defaultExtension;
        const wchar_t* typed;
        bool answer;
        bool accepted;
        const wchar_t* result;
        bool asked;
        const wchar_t* silentResult;  // without asking
    } cases[] = {
        {L"photo.JPG", L"", L"", L"holiday.png", true, true, L"holiday.jpg", true, L"holiday.jpg"},
        {L"photo.JPG", L"", L"", L"holiday.png", false, false, L"holiday.png", true, L"holiday.jpg"},
        {L"photo.JPG", L"", L"", L"Holiday.Jpg", true, true, L"Holiday.Jpg", false, L"Holiday.Jpg"},
        {nullptr, L"htm;HTML, php", L"", L"page.txt", true, true, L"page.htm", true, L"page.htm"},
        {nullptr, L"htm;html", L"shtml", L"page", true, true, L"page.shtml", true, L"page.shtml"},
        {nullptr, L"htm;html", L"shtml", L"page.shtml", true, true, L"page.shtml", false, L"page.shtml"},
        {nullptr, L"htm;html", L"", L"a.b.HTML", true, true, L"a.b.HTML", false, L"a.b.HTML"},
        {nullptr, L"htm;html", L"", L"page.txt", false, false, L"page.txt", true, L"page.htm"},
        {nullptr, L"", L"", L"anything.xyz", true, true, L"anything.xyz", false, L"anything.xyz"},
    };
    for (const Case& c : cases) {
        const FileNameExtensionRule rule = c.current ? FileNameExtensionRule(c.current, false, c.allowed, c.defaultExtension)
                                                     : FileNameExtensionRule(c.allowed, c.defaultExtension);
        std::wstring name = c.typed;
        std::wstring question;
        const bool accepted = rule.Validate(name, [&](const std::wstring& q) {
            question = q;
            return c.answer;
        });
        EXPECT_EQ(accepted, c.accepted) << c.typed;
        EXPECT_EQ(name, c.result) << c.typed;
        EXPECT_EQ(!question.empty(), c.asked) << c.typed;
        if (c.asked) {
            EXPECT_NE(question.find(std::wstring(c.silentResult) + L" ?"), std::wstring::npos);
        }
        // Silent: every proposal is taken.
        std::wstring silent = c.typed;
        EXPECT_TRUE(rule.Validate(silent, nullptr));
        EXPECT_EQ(silent, c.silentResult);
    }
    EXPECT_EQ(FileNameExtensionRule(L"a,,B;", L"").GetAllowed(), (std::vector<std::wstring>{L"a", L"b"}));
}
