// The Site Manager on a real window: the tab it opens at, edits typed into
// a tab corrected or refused, a tab's edits written when it is left and
// again on Close, and what it remembers for the next opening.
#include "../../../commands/CommandTestDoc.h"

#include "app/sitemanager/MasterPageManager.h"
#include "app/sitemanager/SiteManagerMemory.h"
#include "app/sitemanager/SiteManagerTabs.h"
#include "app/sitemanager/gui/WebPageManagerGeneral.h"
#include "app/sitemanager/gui/WebBaseManagerBackground.h"
#include "app/sitemanager/gui/WebMasterManagerGeneral.h"
#include "app/sitemanager/gui/WebPageManagerNaming.h"
#include "app/sitemanager/gui/WebPageManagerRedirect.h"
#include "app/sitemanager/gui/WebPageManagerSearch.h"
#include "app/sitemanager/gui/WebPageManagerSearchEng.h"
#include "app/sitemanager/gui/WebPageManagerSecurity.h"
#include "app/sitemanager/gui/WebPageManagerSound.h"
#include "attributes/SpreadSecurityAttributes.h"
#include "app/sitemanager/gui/WebSiteManager.h"
#include "cmdtargets/ICommandPrompt.h"
#include "attributes/Hyperlink.h"
#include "attributes/WebPageProperties.h"
#include "document/records/WebBackgroundInfo.h"
#include "platform/graphics/CColour.h"
#include "platform/gui/WxTestEnvironment.h"
#include "support/TempDir.h"
#include "web/export/resources/DocResources.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/treectrl.h>

using vt::test::CmdDoc;

namespace {

const auto* const g_wx = ::testing::AddGlobalTestEnvironment(new vt::test::WxTestEnvironment);

bool HaveDisplay() { return std::getenv("DISPLAY") != nullptr; }

template <class Tab>
Tab* FindTab(WebSiteManager& manager)
{
    for (WebSiteManagerPage* tab : manager.GetTabs())
        if (auto* found = dynamic_cast<Tab*>(tab))
            return found;
    return nullptr;
}

} // namespace

TEST(WebSiteManager, OpensAtTheAskedTabAndRemembersTheLastOne)
{
    if (!HaveDisplay())
        GTEST_SKIP() << "no display";
    SiteManagerMemory::Shared() = SiteManagerMemory{};
    CmdDoc d(3);
    {
        WebSiteManager manager(nullptr, d.doc, {1}, -1);
        ASSERT_NE(manager.GetCurrentTab(), nullptr);
        EXPECT_EQ(manager.GetCurrentTab()->GetTemplateId(), WebPageManagerGeneral::kTemplate)
            << "nothing shown before: the first entry";
        EXPECT_EQ(manager.GetCurrentTab()->GetTitle(), L"Page Properties");
        ASSERT_TRUE(manager.SelectTab(FindTab<WebPageManagerNaming>(manager)));
        // Collapse the page group; Close remembers it.
        wxTreeItemIdValue cookie;
        const wxTreeItemId head = manager.GetTree()->GetFirstChild(manager.GetTree()->GetRootItem(), cookie);
        manager.GetTree()->Collapse(head);
        manager.CloseManager();
    }
    EXPECT_FALSE(SiteManagerMemory::Shared().groupExpanded[0]);
    EXPECT_TRUE(SiteManagerMemory::Shared().HasRect());
    WebSiteManager again(nullptr, d.doc, {1}, -1);
    EXPECT_EQ(again.GetCurrentTab()->GetTemplateId(), WebPageManagerNaming::kTemplate);
    WebSiteManager atStart(nullptr, d.doc, {1}, 0);
    EXPECT_EQ(atStart.GetCurrentTab()->GetTemplateId(), WebPageManagerGeneral::kTemplate);
}

TEST(WebSiteManager, TabEditsShowCorrectedAndAreWrittenWhenTheTabIsLeft)
{
    if (!HaveDisplay())
        GTEST_SKIP() << "no display";
    SiteManagerMemory::Shared() = SiteManagerMemory{};
    CmdDoc d(3);
    WebSiteManager manager(nullptr, d.doc, {1}, 0);
    auto* general = FindTab<WebPageManagerGeneral>(manager);
    ASSERT_EQ(manager.GetCurrentTab(), general);
    wxGrid* grid = general->GetGrid();
    ASSERT_EQ(grid->GetNumberRows(), 3);
    EXPECT_TRUE(grid->GetCellValue(1, 0).Contains(L"\u2611")) << "the page opened for is ticked";
    EXPECT_TRUE(grid->IsReadOnly(0, WebPageManagerGeneral::kNavigationCol)) << "the home page's navigation";

    EXPECT_TRUE(general->EditCell(1, WebPageManagerGeneral::kWidthCol, L"5"));
    EXPECT_EQ(grid->GetCellValue(1, WebPageManagerGeneral::kWidthCol), L"10");
    const wxString height = grid->GetCellValue(1, WebPageManagerGeneral::kHeightCol);
    EXPECT_FALSE(general->EditCell(1, WebPageManagerGeneral::kHeightCol, L"tall"));
    EXPECT_EQ(grid->GetCellValue(1, WebPageManagerGeneral::kHeightCol), height) << "refused text goes";
    EXPECT_TRUE(general->EditCell(2, WebPageManagerGeneral::kAlignmentCol, L"Centred"));
    EXPECT_EQ(d.doc.GetSpread(2)->GetWebPageProperties().GetCentre(), 0) << "nothing written while shown";

    auto* naming = FindTab<WebPageManagerNaming>(manager);
    ASSERT_TRUE(manager.SelectTab(naming));
    EXPECT_EQ(d.doc.GetSpread(2)->GetWebPageProperties().GetCentre(), 2);
    EXPECT_EQ(d.doc.GetSpread(1)->GetPageRect(0).Width(), 10 * 750);
    EXPECT_FALSE(naming->GetGrid()->IsReadOnly(1, WebPageManagerNaming::kNameCol));
    EXPECT_TRUE(naming->GetGrid()->IsReadOnly(1, WebPageManagerNaming::kTitleCol))
        << "the title follows the page name";
    EXPECT_TRUE(naming->EditCell(1, WebPageManagerNaming::kTitleOptionCol, L"Specify HTML title"));
    EXPECT_FALSE(naming->GetGrid()->IsReadOnly(1, WebPageManagerNaming::kTitleCol));
    EXPECT_TRUE(naming->EditCell(1, WebPageManagerNaming::kTitleCol, L"Our offers"));
    EXPECT_FALSE(naming->EditCell(0, WebPageManagerNaming::kFileCol, L"../outside.html"));

    manager.CloseManager();
    const WebPageProperties& page = d.doc.GetSpread(1)->GetWebPageProperties();
    EXPECT_TRUE(page.GetUseTitle());
    EXPECT_EQ(page.GetTitleText(), L"Our offers");
    // Two visits, two steps: the naming, then the general one.
    ASSERT_TRUE(d.Stack().Undo());
    EXPECT_FALSE(page.GetUseTitle());
    EXPECT_EQ(d.doc.GetSpread(2)->GetWebPageProperties().GetCentre(), 2);
    ASSERT_TRUE(d.Stack().Undo());
    EXPECT_EQ(d.doc.GetSpread(2)->GetWebPageProperties().GetCentre(), 0);
}

namespace {

struct DeleteYes : ICommandPrompt {
    bool ChoosePictures(bool, PictureChoice&) override { return false; }
    bool ChooseTextFile(std::filesystem::path&) override { return false; }
    bool ChooseColour(uint32_t&) override { return false; }
    bool ConfirmDeletePage(DeletePageChoice& choice) override
    {
        asked = choice.pageName;
        return true;
    }
    std::wstring asked;
};

} // namespace

TEST(WebSiteManager, DisplayShowsTheRowsPageAndDeleteWritesTheTabFirst)
{
    if (!HaveDisplay())
        GTEST_SKIP() << "no display";
    SiteManagerMemory::Shared() = SiteManagerMemory{};
    CmdDoc d(3);
    WebSiteManager manager(nullptr, d.doc, {}, 0);
    std::vector<int> shown;
    manager.SetPageShower([&shown](int index) { shown.push_back(index); });
    auto* general = FindTab<WebPageManagerGeneral>(manager);
    general->ShowRow(2);
    EXPECT_EQ(shown, std::vector<int>{2});

    EXPECT_TRUE(general->EditCell(0, WebPageManagerGeneral::kAlignmentCol, L"Left"));
    const std::wstring doomed = d.doc.GetSpread(2)->GetWebPageProperties().GetPageName();
    EXPECT_FALSE(general->DeleteRow(2)) << "no prompt installed: cancelled";
    DeleteYes yes;
    SetCommandPrompt(&yes);
    const bool deleted = general->DeleteRow(2);
    SetCommandPrompt(nullptr);
    EXPECT_TRUE(deleted);
    EXPECT_EQ(yes.asked, doomed);
    EXPECT_EQ(d.doc.GetSpreadCount(), 2);
    EXPECT_EQ(general->GetGrid()->GetNumberRows(), 2) << "the rows are filled again";
    EXPECT_TRUE(manager.PagesChanged());
    EXPECT_EQ(d.doc.GetSpread(0)->GetWebPageProperties().GetCentre(), 1) << "the edits were written first";
    ASSERT_TRUE(d.Stack().Undo());
    EXPECT_EQ(d.doc.GetSpreadCount(), 3);
    EXPECT_EQ(d.doc.GetSpread(0)->GetWebPageProperties().GetCentre(), 1) << "a step of its own";
}

TEST(WebSiteManager, ThePageTabsMasterPagesColumnChoosesAPagesMastersWrittenOnLeaving)
{
    if (!HaveDisplay())
        GTEST_SKIP() << "no display";
    SiteManagerMemory::Shared() = SiteManagerMemory{};
    CmdDoc d(3);
    WebSiteManager manager(nullptr, d.doc, {2}, 0);
    auto* general = FindTab<WebPageManagerGeneral>(manager);
    ASSERT_NE(general, nullptr);
    wxGrid* grid = general->GetGrid();
    EXPECT_EQ(grid->GetColLabelValue(WebPageManagerGeneral::kMastersCol), L"Master Pages");
    EXPECT_EQ(grid->GetCellValue(1, WebPageManagerGeneral::kMastersCol), L"Contents, Master A");
    constexpr int32_t own = MasterPageManager::kContents;
    std::vector<int32_t> offered;
    general->SetMasterChooser([&](std::vector<int32_t>& order) {
        offered = order;
        order = {0, own};
        return true;
    });
    general->ChooseMasters(1);
    EXPECT_EQ(offered, (std::vector<int32_t>{own, 0})) << "the chooser starts from the page's masters";
    EXPECT_EQ(grid->GetCellValue(1, WebPageManagerGeneral::kMastersCol), L"Master A, Contents");
    general->SetMasterChooser([&](std::vector<int32_t>& order) {
        offered = order;
        order = {own};
        return true;
    });
    general->FooterMasters();
    EXPECT_TRUE(offered.empty()) << "the footer starts from nothing";
    EXPECT_EQ(grid->GetCellValue(2, WebPageManagerGeneral::kMastersCol), L"(none)") << "the ticked page";
    EXPECT_EQ(MasterPageManager::PageOrder(*d.doc.GetSpread(1)), (std::vector<int32_t>{own, 0}))
        << "nothing written while shown";

    manager.CloseManager();
    EXPECT_EQ(MasterPageManager::PageOrder(*d.doc.GetSpread(1)), (std::vector<int32_t>{0, own}));
    EXPECT_EQ(MasterPageManager::PageOrder(*d.doc.GetSpread(2)), (std::vector<int32_t>{own}));
    EXPECT_EQ(MasterPageManager::PageOrder(*d.doc.GetSpread(0)), (std::vector<int32_t>{own, 0}));
}

TEST(WebSiteManager, TheMasterTabSizesColoursShowsAndDeletesMasterPages)
{
    if (!HaveDisplay())
        GTEST_SKIP() << "no display";
    SiteManagerMemory::Shared() = SiteManagerMemory{};
    CmdDoc d(2);
    MasterPageManager(d.doc).AddMaster();
    WebSiteManager manager(nullptr, d.doc, {0}, 8);
    auto* masters = FindTab<WebMasterManagerGeneral>(manager);
    ASSERT_EQ(manager.GetCurrentTab(), masters) << "start number 8 opens the master tab";
    EXPECT_EQ(masters->GetTitle(), L"Master Page Properties");
    wxGrid* grid = masters->GetGrid();
    ASSERT_EQ(grid->GetNumberRows(), 2);
    EXPECT_TRUE(grid->GetCellValue(1, 0).Contains(L"Master B"));
    int shown = -1;
    manager.SetMasterShower([&](int index) { shown = index; });
    masters->ShowRow(1);
    EXPECT_EQ(shown, 1);

    EXPECT_TRUE(masters->EditCell(0, WebMasterManagerGeneral::kWidthCol, L"640"));
    std::vector<std::wstring> asked;
    bool yes = false;
    masters->SetAsker([&](const std::wstring& question) {
        asked.push_back(question);
        return yes;
    });
    EXPECT_FALSE(masters->DeleteRow(1));
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], WebMasterManagerGeneral::DeleteQuestion(L"Master B"));
    EXPECT_EQ(d.doc.GetMasterSpreadCount(), 2) << "answered No";
    yes = true;
    ASSERT_TRUE(masters->DeleteRow(1));
    EXPECT_EQ(d.doc.GetMasterSpreadCount(), 1);
    EXPECT_EQ(grid->GetNumberRows(), 1) << "the rows are filled again";
    EXPECT_EQ(d.doc.GetMasterSpread(0)->GetPageRect(0).Width(), 640 * 750) << "the edit written before deleting";
    ASSERT_TRUE(d.Stack().Undo());
    EXPECT_EQ(d.doc.GetMasterSpreadCount(), 2) << "the deletion is its own step";
}

TEST(WebSiteManager, TheSearchAndSecurityTabsEditInPlaceAndWriteOnLeaving)
{
    if (!HaveDisplay())
        GTEST_SKIP() << "no display";
    SiteManagerMemory::Shared() = SiteManagerMemory{};
    CmdDoc d(2);
    d.doc.GetSpread(1)->GetWebPageProperties().SetWebLanguage(L"en");
    WebSiteManager manager(nullptr, d.doc, {1}, 0);
    auto* search = FindTab<WebPageManagerSearch>(manager);
    auto* security = FindTab<WebPageManagerSecurity>(manager);
    ASSERT_NE(search, nullptr);
    ASSERT_NE(security, nullptr);

    ASSERT_TRUE(manager.SelectTab(search));
    wxGrid* grid = search->GetGrid();
    EXPECT_EQ(grid->GetCellValue(1, WebPageManagerSearch::kLanguageCol), L"en");
    EXPECT_FALSE(search->EditCell(1, WebPageManagerSearch::kLanguageCol, L"xx-yy")) << "not a suggested code";
    EXPECT_EQ(grid->GetCellValue(1, WebPageManagerSearch::kLanguageCol), L"en");
    EXPECT_TRUE(search->EditCell(1, WebPageManagerSearch::kDescriptionCol, L"Our bread"));
    search->FooterInclude(false);

    ASSERT_TRUE(manager.SelectTab(security));
    const WebPageProperties& page = d.doc.GetSpread(1)->GetWebPageProperties();
    EXPECT_EQ(page.GetDescription(), L"Our bread");
    EXPECT_FALSE(page.GetIncludeSiteKeywords()) << "the footer changed the ticked page";
    EXPECT_TRUE(d.doc.GetSpread(0)->GetWebPageProperties().GetIncludeSiteKeywords());
    grid = security->GetGrid();
    EXPECT_EQ(grid->GetCellValue(0, WebPageManagerSecurity::kGroupCol), L"None");
    EXPECT_TRUE(grid->IsReadOnly(0, WebPageManagerSecurity::kGroupCol));
    EXPECT_TRUE(security->EditCell(0, WebPageManagerSecurity::kProtectedCol, L"1"));
    manager.CloseManager();
    ASSERT_NE(d.doc.GetSpread(0)->GetWebPageProperties().GetSecurityAttributes(), nullptr);
    EXPECT_TRUE(d.doc.GetSpread(0)->GetWebPageProperties().GetSecurityAttributes()->IsProtected());
    ASSERT_TRUE(d.Stack().Undo());
    EXPECT_EQ(d.doc.GetSpread(0)->GetWebPageProperties().GetSecurityAttributes(), nullptr);
}

TEST(WebSiteManager, TheIndexingTabsSitemapBoxNeedsTheSitesAddress)
{
    if (!HaveDisplay())
        GTEST_SKIP() << "no display";
    SiteManagerMemory::Shared() = SiteManagerMemory{};
    CmdDoc d(2);
    d.doc.GetSiteSettings().searchEngineFlags = 0x1F0;
    WebSiteManager manager(nullptr, d.doc, {1}, 0);
    auto* indexing = FindTab<WebPageManagerSearchEng>(manager);
    ASSERT_NE(indexing, nullptr);
    ASSERT_TRUE(manager.SelectTab(indexing));
    wxGrid* grid = indexing->GetGrid();
    EXPECT_TRUE(grid->IsReadOnly(1, WebPageManagerSearchEng::kTagsCol)) << "the page follows the site";
    EXPECT_TRUE(indexing->EditCell(1, WebPageManagerSearchEng::kOverrideCol, L"1"));
    EXPECT_FALSE(grid->IsReadOnly(1, WebPageManagerSearchEng::kTagsCol));
    EXPECT_TRUE(grid->IsReadOnly(1, WebPageManagerSearchEng::kModifiedCol)) << "no sitemap file";

    indexing->OnSitemapBox(true); // no address and nobody to ask
    EXPECT_FALSE(indexing->GetSitemapBox()->GetValue());
    d.doc.GetSiteSettings().siteBaseUrl = L"https://example.org/";
    indexing->OnSitemapBox(true);
    EXPECT_TRUE(indexing->GetSitemapBox()->GetValue());
    EXPECT_FALSE(grid->IsReadOnly(1, WebPageManagerSearchEng::kModifiedCol));
    manager.CloseManager();
    EXPECT_EQ(d.doc.GetSiteSettings().searchEngineFlags & 0x8, 0x8);
    EXPECT_EQ(d.doc.GetSpread(1)->GetWebPageProperties().GetSearchEngineFlags() & 0x9u, 0x9u);
}

TEST(WebSiteManager, TheBackgroundTabsChooseTypesAndColoursWrittenOnLeaving)
{
    if (!HaveDisplay())
        GTEST_SKIP() << "no display";
    SiteManagerMemory::Shared() = SiteManagerMemory{};
    CmdDoc d(2);
    WebSiteManager manager(nullptr, d.doc, {1}, 0);
    auto* pages = FindTab<WebPageManagerBackground>(manager);
    auto* masters = FindTab<WebMasterManagerBackground>(manager);
    ASSERT_NE(pages, nullptr);
    ASSERT_NE(masters, nullptr);
    ASSERT_TRUE(manager.SelectTab(pages));
    int asked = 0;
    pages->SetColourChooser([&asked](uint32_t& colour) {
        ++asked;
        colour = 0x00FF00;
        return true;
    });
    pages->ChooseColour(1, false);
    EXPECT_EQ(asked, 0) << "the site's background is not chosen here";
    EXPECT_FALSE(pages->EditCell(1, WebBaseManagerBackground::kTypeCol, L"Nonsense"));
    EXPECT_TRUE(pages->EditCell(1, WebBaseManagerBackground::kTypeCol, L"Page"));
    EXPECT_EQ(pages->GetGrid()->GetCellValue(1, WebBaseManagerBackground::kTypeCol), L"Page");
    pages->ChooseColour(1, false);
    EXPECT_EQ(asked, 1);

    ASSERT_TRUE(manager.SelectTab(masters));
    const auto* written =
        dynamic_cast<const WebBackgroundInfo*>(d.doc.GetSpread(1)->GetWebPageProperties().GetBackground());
    ASSERT_NE(written, nullptr);
    EXPECT_EQ(written->GetBackgroundType(), WebBackgroundInfo::kOwn);
    ASSERT_NE(written->GetBackgroundColour(), nullptr);
    EXPECT_EQ(written->GetBackgroundColour()->GetRGB(), 0x00FF00u);
    const auto* first =
        dynamic_cast<const WebBackgroundInfo*>(d.doc.GetSpread(0)->GetWebPageProperties().GetBackground());
    EXPECT_TRUE(!first || first->GetBackgroundType() != WebBackgroundInfo::kOwn);

    EXPECT_TRUE(masters->EditCell(0, WebBaseManagerBackground::kTypeCol, L"Page"));
    manager.CloseManager();
    const auto* master =
        dynamic_cast<const WebBackgroundInfo*>(d.doc.GetMasterSpread(0)->GetWebPageProperties().GetBackground());
    ASSERT_NE(master, nullptr);
    EXPECT_EQ(master->GetBackgroundType(), WebBackgroundInfo::kOwn);
}

TEST(WebSiteManager, TheSoundTabAsksForTheFileOnceAndCancellingLeavesNoSound)
{
    if (!HaveDisplay())
        GTEST_SKIP() << "no display";
    InstallDocumentResourceTables();
    vt::test::TempDir dir;
    const auto tune = dir.Path() / "tune.wav";
    vt::test::WriteFileBytes(tune, std::string(32, 'x'));
    SiteManagerMemory::Shared() = SiteManagerMemory{};
    CmdDoc d(3);
    WebSiteManager manager(nullptr, d.doc, {1}, 0);
    auto* sound = FindTab<WebPageManagerSound>(manager);
    ASSERT_NE(sound, nullptr);
    ASSERT_TRUE(manager.SelectTab(sound));
    int asked = 0;
    bool give = false;
    sound->SetFileChooser([&](std::filesystem::path& path) {
        ++asked;
        path = tune;
        return give;
    });
    EXPECT_FALSE(sound->EditCell(0, WebPageManagerSound::kIncludeCol, L"1"));
    EXPECT_EQ(sound->GetGrid()->GetCellValue(0, WebPageManagerSound::kIncludeCol), L"") << "cancelled";
    EXPECT_EQ(sound->GetGrid()->GetCellValue(0, WebPageManagerSound::kFileCol), L"None");
    give = true;
    EXPECT_TRUE(sound->EditCell(2, 0, L"")); // tick the third page too
    asked = 0;
    sound->FooterInclude(true);
    EXPECT_EQ(asked, 1) << "one file for all the ticked rows";
    EXPECT_EQ(sound->GetGrid()->GetCellValue(2, WebPageManagerSound::kExportCol), L"tune.wav");
    sound->SetLocationChooser([](std::wstring& folder, std::wstring* name) {
        folder = L"media/";
        if (name)
            *name = L"theme.wav";
        return true;
    });
    sound->ChooseExportLocation(2);
    EXPECT_EQ(sound->GetGrid()->GetCellValue(2, WebPageManagerSound::kExportCol), L"media\\theme.wav");
    sound->ChooseExportLocation(0); // no sound there: nothing asked
    EXPECT_EQ(sound->GetGrid()->GetCellValue(0, WebPageManagerSound::kExportCol), L"None");
    manager.CloseManager();
    for (int page : {1, 2})
        EXPECT_NE(d.doc.GetSpread(page)->GetWebPageProperties().GetSound(), nullptr) << page;
    EXPECT_EQ(d.doc.GetSpread(0)->GetWebPageProperties().GetSound(), nullptr);
}

TEST(WebSiteManager, EveryStartItSaysItHasOpensThatTab)
{
    if (!HaveDisplay())
        GTEST_SKIP() << "no display";
    CmdDoc d(2);
    for (const SiteManagerTab& tab : SiteManagerTabs::All()) {
        SiteManagerMemory::Shared() = SiteManagerMemory{};
        WebSiteManager manager(nullptr, d.doc, {0}, tab.start);
        bool made = false;
        for (const WebSiteManagerPage* page : manager.GetTabs())
            made = made || page->GetTemplateId() == tab.templateId;
        EXPECT_EQ(WebSiteManager::HasTab(tab.start), made) << tab.start;
        if (made) {
            ASSERT_NE(manager.GetCurrentTab(), nullptr);
            EXPECT_EQ(manager.GetCurrentTab()->GetTemplateId(), tab.templateId) << tab.start;
        }
    }
}

TEST(WebSiteManager, TheRedirectTabTakesTheChosenLinkAndItsConditionOnLeaving)
{
    if (!HaveDisplay())
        GTEST_SKIP() << "no display";
    SiteManagerMemory::Shared() = SiteManagerMemory{};
    CmdDoc d(2);
    WebSiteManager manager(nullptr, d.doc, {1}, 2);
    auto* redirect = dynamic_cast<WebPageManagerRedirect*>(manager.GetCurrentTab());
    ASSERT_NE(redirect, nullptr) << "start 2 opens the Redirect tab";
    bool give = false;
    manager.SetLinkChooser([&give](const Hyperlink*, std::unique_ptr<Hyperlink>& chosen) {
        if (!give)
            return false;
        chosen = std::make_unique<Hyperlink>();
        chosen->SetURL(L"https://example.org/new");
        return true;
    });
    redirect->ChooseLink(1);
    EXPECT_EQ(redirect->GetGrid()->GetCellValue(1, WebPageManagerRedirect::kLinkCol), L"No Hyperlink") << "cancelled";
    EXPECT_FALSE(redirect->EditCell(1, WebPageManagerRedirect::kConditionCol, L"Non-mobile device"));
    give = true;
    redirect->ChooseLink(1);
    EXPECT_TRUE(redirect->EditCell(1, WebPageManagerRedirect::kConditionCol, L"Non-mobile device"));
    manager.CloseManager();
    const WebPageProperties& page = d.doc.GetSpread(1)->GetWebPageProperties();
    ASSERT_NE(page.GetRedirectLink(), nullptr);
    EXPECT_EQ(page.GetRedirectLink()->GetURL(), L"https://example.org/new");
    EXPECT_EQ(page.GetRedirectCondition(), 2);
}
