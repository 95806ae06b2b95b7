// The File menu's publishing commands in the running toolkit: a site
// document saved to disk is opened in the main window and published to a
// folder through the menu command, with the real progress window.

#include "app/gui/CMainFrame.h"
#include "app/gui/FileCmdTarget.h"
#include "app/gui/WxPublishPrompt.h"
#include "app/startup/StartupRegistrations.h"
#include "attributes/Hyperlink.h"
#include "document/Layer.h"
#include "document/Page.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "objects/shapes/HotSpot.h"
#include "platform/classlib/CCmdUI.h"
#include "web/export/engine/SitePublisher.h"
#include "web/export/preflight/HtmlExportVerifier.h"
#include "web/export/properties/SiteExportProperties.h"
#include "web/export/publish/PublishFolderChoice.h"
#include "web/export/publish/gui/HTMLExportFolderDlg.h"
#include "attributes/WebPageProperties.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/menu.h>
#include <wx/modalhook.h>

#include <fstream>
#include <optional>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// Answers the folder question and keeps what the result window would show;
// the progress window is the real one.
class ScriptedPrompt : public WxPublishPrompt {
public:
    explicit ScriptedPrompt(wxWindow* parent) : WxPublishPrompt(parent) {}
    bool ChooseFolder(KendrelDoc& document, const std::vector<std::wstring>& pageNames,
                      PublishFolderChoice& choice) override
    {
        offeredFolder = choice.folder;
        offeredPages = pageNames;
        ++folderQuestions;
        if (askTheDialog)
            return WxPublishPrompt::ChooseFolder(document, pageNames, choice);
        if (answerFolder.empty())
            return false;
        choice.folder = answerFolder;
        choice.allPages = !answerPages;
        if (answerPages)
            choice.pages = *answerPages;
        return true;
    }
    bool StepProgress(int done, int total) override
    {
        ++steps;
        lastTotal = total;
        const bool going = WxPublishPrompt::StepProgress(done, total);
        return going && !(cancelAt && done >= *cancelAt);
    }
    // The site properties as the dialog would store them.
    bool EditSiteProperties(KendrelDoc& document) override
    {
        ++propertyQuestions;
        if (!acceptProperties)
            return false;
        SiteExportProperties properties = SiteExportProperties::Load(document);
        properties.baseUrl = siteAddress;
        return properties.Apply(document);
    }
    bool ConfigureQuickPublish(KendrelDoc&, CFTPInfo&) override
    {
        ++quickConfigurations;
        return false;
    }
    bool ConfirmExportProblems(const std::vector<HtmlExportProblem>& problems) override
    {
        ++problemQuestions;
        problemsShown = DescribeProblems(problems);
        return proceedDespiteProblems;
    }
    void ShowResult(ResultKind kind, const PublishResult& result) override
    {
        shownKinds.push_back(kind);
        shown = DescribeResult(kind, result);
        exported = result.exported;
        written = result.writtenFiles;
    }

    // The program's folder dialog asks instead of the answers below.
    bool askTheDialog = false;
    fs::path answerFolder;
    std::optional<std::vector<int>> answerPages;
    std::vector<std::wstring> offeredPages;
    bool acceptProperties = true;
    std::wstring siteAddress;
    int propertyQuestions = 0;
    bool proceedDespiteProblems = false;
    int problemQuestions = 0;
    int quickConfigurations = 0;
    std::wstring problemsShown;
    fs::path offeredFolder;
    int folderQuestions = 0;
    int steps = 0;
    int lastTotal = 0;
    std::optional<int> cancelAt;
    std::vector<ResultKind> shownKinds;
    std::wstring shown;
    bool exported = false;
    std::vector<std::wstring> written;
};

std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::set<std::wstring> FilesBelow(const fs::path& folder)
{
    std::set<std::wstring> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            files.insert(fs::relative(entry.path(), folder).generic_wstring());
    return files;
}

// A three-page site stored as a document file: each page has a clickable
// area leading to the next page.
fs::path SaveFixtureSite(const fs::path& folder)
{
    RegisterAllClasses();
    KendrelDoc doc;
    doc.OnNewDocument();
    while (doc.GetSpreadCount() < 3) {
        auto* spread = new Spread;
        doc.InsertSpread(spread);
        spread->InsertPage(nullptr, nullptr);
        spread->LayoutPages(600000, 450000, false);
    }
    for (int i = 0; i < 3; ++i) {
        auto* spot = new HotSpot;
        spot->InitialiseInRect(CRect(75000, 75000, 150000, 150000));
        Hyperlink next;
        next.SetPage((i + 1) % 3);
        spot->SetHyperlink(&next);
        spot->SetObjectName(L"Next");
        Spread* page = doc.GetSpread(i);
        if (Layer* layer = page->GetFirstLayer())
            layer->AppendChild(spot);
        else
            page->AppendChild(spot);
    }
    doc.GetSiteSettings().siteName = L"Fixture site";
    const fs::path file = folder / "fixture.vtd";
    EXPECT_TRUE(doc.DoSave(file, true));
    return file;
}

class PublishCommandsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        frame = new CMainFrame("Publishing");
        prompt = std::make_unique<ScriptedPrompt>(frame);
        frame->GetFileCommands().SetPrompt(prompt.get());
        frame->Show();
    }
    void TearDown() override
    {
        frame->GetFileCommands().SetPrompt(nullptr);
        frame->Destroy();
        wxTheApp->ProcessPendingEvents();
    }
    // The menu command as the menu sends it.
    void RunMenuCommand(int id)
    {
        wxCommandEvent event(wxEVT_MENU, CMainFrame::MenuIdOf(static_cast<unsigned>(id)));
        event.SetEventObject(frame->GetMenuBar()->GetMenu(0));
        frame->ProcessWindowEvent(event);
    }
    bool IsEnabled(int id)
    {
        CCmdUI ui(static_cast<uint32_t>(id));
        ui.DoUpdate(&frame->GetFileCommands(), true);
        return ui.m_enabled.value_or(false);
    }

    vt::test::TempDir temp;
    CMainFrame* frame = nullptr;
    std::unique_ptr<ScriptedPrompt> prompt;
};

TEST_F(PublishCommandsTest, TheOpenedSitePublishesToAFolderFromTheFileMenu)
{
    const fs::path document = SaveFixtureSite(temp.Path());
    ASSERT_TRUE(frame->OpenDocument(document));
    ASSERT_NE(frame->GetMenuBar()->FindItem(CMainFrame::MenuIdOf(FileCmdTarget::ID_PUBLISH_FOLDER)), nullptr);
    EXPECT_TRUE(IsEnabled(FileCmdTarget::ID_PUBLISH_FOLDER));

    prompt->answerFolder = temp.Path() / "out";
    RunMenuCommand(FileCmdTarget::ID_PUBLISH_FOLDER);

    ASSERT_EQ(prompt->shownKinds.size(), 1u);
    EXPECT_TRUE(prompt->exported) << std::string(prompt->shown.begin(), prompt->shown.end());
    EXPECT_GE(prompt->steps, 3) << "the progress window followed the pages";
    EXPECT_EQ(prompt->lastTotal, 3);
    const std::set<std::wstring> written(prompt->written.begin(), prompt->written.end());
    EXPECT_EQ(FilesBelow(temp.Path() / "out"), written);
    for (const char* page : {"index.html", "page2.html", "page3.html"})
        ASSERT_TRUE(fs::exists(temp.Path() / "out" / page)) << page;
    EXPECT_NE(ReadFile(temp.Path() / "out" / "index.html").find("href=\"page2.html\""), std::string::npos);
    // The folder is offered again next time.
    EXPECT_EQ(frame->GetDocument()->GetSiteSettings().lastPublishFolder, (temp.Path() / "out").wstring());
    RunMenuCommand(FileCmdTarget::ID_PUBLISH_FOLDER);
    EXPECT_EQ(prompt->offeredFolder, temp.Path() / "out");
}

TEST_F(PublishCommandsTest, TheChosenPagesAloneArePublished)
{
    ASSERT_TRUE(frame->OpenDocument(SaveFixtureSite(temp.Path())));
    prompt->answerFolder = temp.Path() / "out";
    prompt->answerPages = std::vector<int>{1};
    RunMenuCommand(FileCmdTarget::ID_PUBLISH_FOLDER);
    EXPECT_EQ(prompt->offeredPages.size(), 3u);
    ASSERT_TRUE(prompt->exported);
    EXPECT_TRUE(fs::exists(temp.Path() / "out" / "page2.html"));
    EXPECT_FALSE(fs::exists(temp.Path() / "out" / "index.html"));
    EXPECT_FALSE(fs::exists(temp.Path() / "out" / "page3.html"));
    // Its link still leads to the next page's usual file.
    EXPECT_NE(ReadFile(temp.Path() / "out" / "page2.html").find("href=\"page3.html\""), std::string::npos);
}

TEST_F(PublishCommandsTest, ACancelledFolderChoicePublishesNothing)
{
    ASSERT_TRUE(frame->OpenDocument(SaveFixtureSite(temp.Path())));
    RunMenuCommand(FileCmdTarget::ID_EXPORT_HTML);
    EXPECT_EQ(prompt->folderQuestions, 1);
    EXPECT_TRUE(prompt->shownKinds.empty());
    EXPECT_EQ(FilesBelow(temp.Path()), std::set<std::wstring>{L"fixture.vtd"});
}

namespace {

// Types a folder into the program's folder dialog and presses OK (its checks
// answered yes), or cancels it; keeps whether that dialog was the one shown.
class FolderDialogAnswer : public wxModalDialogHook {
public:
    FolderDialogAnswer() { Register(); }
    ~FolderDialogAnswer() override { Unregister(); }
    fs::path folder;
    int folderDialogs = 0;
    int otherDialogs = 0;
    bool allPagesOffered = false;

protected:
    int Enter(wxDialog* dialog) override
    {
        auto* chooser = dynamic_cast<HTMLExportFolderDlg*>(dialog);
        if (!chooser) {
            ++otherDialogs;
            return wxID_CANCEL;
        }
        ++folderDialogs;
        allPagesOffered = chooser->GetAllPagesCtrl()->GetValue();
        if (folder.empty())
            return wxID_CANCEL;
        chooser->SetAsk({[](const std::wstring&) {}, [](const std::wstring&) { return true; }});
        chooser->GetFolderCtrl()->SetValue(folder.wstring());
        if (!chooser->CheckAndConfirm())
            return wxID_CANCEL;
        chooser->Commit();
        return wxID_OK;
    }
    void Exit(wxDialog*) override {}
};

} // namespace

// The menu command asks through the program's folder dialog: its folder is
// published to and becomes the site's stored folder.
TEST_F(PublishCommandsTest, TheFolderDialogChoosesWhereTheMenuCommandPublishes)
{
    HTMLExportFolderDlg::ForgetRemembered();
    ASSERT_TRUE(frame->OpenDocument(SaveFixtureSite(temp.Path())));
    prompt->askTheDialog = true;
    FolderDialogAnswer answer;
    RunMenuCommand(FileCmdTarget::ID_PUBLISH_FOLDER);
    EXPECT_EQ(answer.folderDialogs, 1);
    EXPECT_TRUE(prompt->shownKinds.empty()) << "cancelled: nothing published";

    answer.folder = temp.Path() / "chosen";
    RunMenuCommand(FileCmdTarget::ID_PUBLISH_FOLDER);
    EXPECT_EQ(answer.folderDialogs, 2);
    EXPECT_EQ(answer.otherDialogs, 0);
    EXPECT_TRUE(answer.allPagesOffered) << "a site never published offers all pages";
    ASSERT_TRUE(prompt->exported) << std::string(prompt->shown.begin(), prompt->shown.end());
    for (const char* page : {"index.html", "page2.html", "page3.html"})
        EXPECT_TRUE(fs::exists(temp.Path() / "chosen" / page)) << page;
    KendrelDoc* document = frame->GetDocument();
    EXPECT_EQ(document->GetSiteSettings().lastPublishFolder, (temp.Path() / "chosen").wstring());
}

TEST_F(PublishCommandsTest, ExportAsHtmlTakesTheSitePropertiesChecksTheSiteThenPublishes)
{
    ASSERT_TRUE(frame->OpenDocument(SaveFixtureSite(temp.Path())));
    KendrelDoc* document = frame->GetDocument();
    prompt->answerFolder = temp.Path() / "out";

    // A cancel in the site properties ends it before anything is asked.
    prompt->acceptProperties = false;
    RunMenuCommand(FileCmdTarget::ID_EXPORT_HTML);
    EXPECT_EQ(prompt->propertyQuestions, 1);
    EXPECT_EQ(prompt->folderQuestions, 0);

    // Page 2 takes the home page's file: the check says so, and "No" stops.
    document->GetSpread(1)->GetWebPageProperties().SetFileName(L"index.html");
    prompt->acceptProperties = true;
    prompt->siteAddress = L"https://example.org/";
    RunMenuCommand(FileCmdTarget::ID_EXPORT_HTML);
    EXPECT_EQ(document->GetSiteSettings().siteBaseUrl, L"https://example.org/");
    EXPECT_EQ(prompt->problemQuestions, 1);
    EXPECT_NE(prompt->problemsShown.find(L"\"index.html\""), std::wstring::npos);
    EXPECT_EQ(prompt->folderQuestions, 0);
    EXPECT_FALSE(fs::exists(temp.Path() / "out"));

    // "Yes" publishes as the check said.
    prompt->proceedDespiteProblems = true;
    RunMenuCommand(FileCmdTarget::ID_EXPORT_HTML);
    EXPECT_EQ(prompt->folderQuestions, 1);
    ASSERT_TRUE(prompt->exported);
    EXPECT_TRUE(fs::exists(temp.Path() / "out" / "indexa.html"));
}

TEST_F(PublishCommandsTest, QuickPublishWithoutAReadyAccountAsksForTheConfigurationFirst)
{
    ASSERT_TRUE(frame->OpenDocument(SaveFixtureSite(temp.Path())));
    // The configuration command opens it; quick publishing without an
    // account opens it too, and its cancel publishes nothing.
    EXPECT_TRUE(frame->GetFileCommands().DoCommand(FileCmdTarget::ID_QUICK_PUBLISH_CONFIG));
    EXPECT_EQ(prompt->quickConfigurations, 1);
    frame->GetDocument()->GetSiteSettings().lastFtpAccount = L"no such account";
    EXPECT_FALSE(frame->GetFileCommands().QuickPublish());
    EXPECT_EQ(prompt->quickConfigurations, 2);
    EXPECT_TRUE(prompt->shownKinds.empty());
}

TEST_F(PublishCommandsTest, StoppingTheProgressEndsThePublishUnfinished)
{
    ASSERT_TRUE(frame->OpenDocument(SaveFixtureSite(temp.Path())));
    prompt->answerFolder = temp.Path() / "out";
    prompt->cancelAt = 1;
    RunMenuCommand(FileCmdTarget::ID_PUBLISH_FOLDER);
    ASSERT_EQ(prompt->shownKinds.size(), 1u);
    EXPECT_FALSE(prompt->exported);
    EXPECT_FALSE(fs::exists(temp.Path() / "out" / "page3.html"));
    EXPECT_TRUE(frame->GetDocument()->GetSiteSettings().lastPublishFolder.empty());
}

TEST_F(PublishCommandsTest, ThePublishButtonRunsTheKindLastChosenFromItsMenu)
{
    ASSERT_TRUE(frame->OpenDocument(SaveFixtureSite(temp.Path())));
    EXPECT_EQ(FileCmdTarget::GetLastPublishCommand(), unsigned(FileCmdTarget::ID_PUBLISH_WEB));
    // Choosing from the menu directly leaves the button's kind alone.
    RunMenuCommand(FileCmdTarget::ID_PUBLISH_FOLDER);
    EXPECT_EQ(FileCmdTarget::GetLastPublishCommand(), unsigned(FileCmdTarget::ID_PUBLISH_WEB));
    // The publish button and its menu, as the tool bar sends them.
    FileCmdTarget& commands = frame->GetFileCommands();
    EXPECT_TRUE(commands.DoCommand(FileCmdTarget::ID_PUBLISH_FOLDER_MENU));
    EXPECT_EQ(FileCmdTarget::GetLastPublishCommand(), unsigned(FileCmdTarget::ID_PUBLISH_FOLDER));
    const int before = prompt->folderQuestions;
    EXPECT_TRUE(commands.DoCommand(FileCmdTarget::ID_PUBLISH_SITE));
    EXPECT_EQ(prompt->folderQuestions, before + 1) << "the button published to a folder";
    FileCmdTarget::SetLastPublishCommand(FileCmdTarget::ID_PUBLISH_WEB);
}

TEST_F(PublishCommandsTest, PublishingNeedsADocumentWithPages)
{
    frame->CloseDocument();
    EXPECT_FALSE(IsEnabled(FileCmdTarget::ID_PUBLISH_FOLDER));
    EXPECT_FALSE(IsEnabled(FileCmdTarget::ID_PUBLISH_WEB));
    EXPECT_TRUE(IsEnabled(FileCmdTarget::ID_EXPORT_HTML));
    RunMenuCommand(FileCmdTarget::ID_PUBLISH_FOLDER);
    EXPECT_EQ(prompt->folderQuestions, 0);
}

} // namespace
