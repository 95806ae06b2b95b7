// The main frame's documents in tabs, its window commands, the restart list
// kept at the end of a session, and the splash.
#include "app/KDDocManager.h"
#include "app/MultiDocTemplate.h"
#include "app/gui/FileOpenDlg.h"
#include "app/gui/FontReviewDlg.h"
#include "app/preview/PreviewPixels.h"
#include "platform/common/archive/OCCompressionArchive.h"
#include "platform/gui/WxTestEnvironment.h"
#include "app/gui/CMainFrame.h"
#include "app/gui/FrameDisabler.h"
#include "app/gui/FrameRestartSession.h"
#include "app/gui/KDMdiClient.h"
#include "app/gui/MoreWindowsDlg.h"
#include "app/gui/PageFindReplaceDlg.h"
#include "app/gui/PageViewFactory.h"
#include "app/gui/SplashWnd.h"
#include "app/gui/WxCommandIds.h"
#include "app/restart/RestartData.h"
#include "app/startup/StartupRegistrations.h"
#include "document/core/IDocumentPrompt.h"
#include "document/core/KendrelDoc.h"
#include "view/KendrelView.h"
#include "platform/system/OCAppRegistry.h"
#include "support/TempDir.h"

#include "QuietPrompt.h"

#include <cairo-pdf.h>
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dnd.h>
#include <wx/image.h>
#include <wx/imagjpeg.h>
#include <wx/listbox.h>
#include <wx/listctrl.h>
#include <wx/menu.h>
#include <wx/modalhook.h>
#include <wx/mstream.h>

namespace fs = std::filesystem;

namespace {


class MainFrameTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { RegisterAllClasses(); }
    void SetUp() override
    {
        frame = new CMainFrame("Veltora");
        frame->Show();
    }
    void TearDown() override
    {
        for (KendrelDoc* document : frame->GetDocuments())
            document->SetModifiedFlag(false);
        frame->Destroy();
        wxTheApp->ProcessPendingEvents();
    }
    bool Enabled(unsigned commandId)
    {
        wxUpdateUIEvent event(CMainFrame::MenuIdOf(commandId));
        event.SetEventObject(frame);
        frame->ProcessWindowEvent(event);
        return event.GetEnabled();
    }
    void Run(unsigned commandId)
    {
        wxCommandEvent event(wxEVT_MENU, CMainFrame::MenuIdOf(commandId));
        event.SetEventObject(frame);
        frame->ProcessWindowEvent(event);
    }

    QuietPrompt prompt;
    CMainFrame* frame = nullptr;
};

} // namespace

TEST_F(MainFrameTest, EachDocumentHasATabAndCloseAllButThisKeepsTheActiveOne)
{
    ASSERT_TRUE(frame->NewDocument());
    EXPECT_FALSE(Enabled(40496)) << "one document: nothing else to close";
    ASSERT_TRUE(frame->NewDocument());
    ASSERT_TRUE(frame->NewDocument());
    EXPECT_EQ(frame->GetMdiClient()->GetPageCount(), 3u);
    EXPECT_EQ(frame->GetTitle(), "Site3 - Veltora");

    Run(34200); // the window list's first entry
    EXPECT_EQ(frame->GetTitle(), "Site1 - Veltora");
    Run(34230); // an entry without a window does nothing
    EXPECT_EQ(frame->GetTitle(), "Site1 - Veltora");

    ASSERT_TRUE(Enabled(40496));
    Run(40496);
    ASSERT_EQ(frame->GetDocuments().size(), 1u);
    EXPECT_EQ(frame->GetDocument()->GetTitle(), L"Site1");
    EXPECT_EQ(frame->GetDocTemplate().GetDocuments().size(), 1u) << "closed tabs close their documents";
}

TEST_F(MainFrameTest, AModalTaskDisablesTheOtherWindowsUntilItEnds)
{
    wxWindow* client = frame->GetMdiClient();
    {
        FrameDisabler disabler(frame, client); // the document area keeps working
        EXPECT_FALSE(frame->IsThisEnabled());
        EXPECT_TRUE(client->IsThisEnabled());
    }
    EXPECT_TRUE(frame->IsThisEnabled());
    {
        FrameDisabler all(frame, nullptr);
        EXPECT_FALSE(frame->IsThisEnabled());
        EXPECT_FALSE(client->IsThisEnabled());
    }
    EXPECT_TRUE(frame->IsThisEnabled());
    EXPECT_TRUE(client->IsThisEnabled());
    FrameDisabler none(nullptr, nullptr); // no main frame: nothing to do
}

TEST_F(MainFrameTest, TheDocumentTabsShowFromTheSecondDocumentOn)
{
    OCRegistry* user = OCAppRegistry::Instance().GetRegistry(0);
    ASSERT_NE(user, nullptr);
    user->Set(L"", L"Publications Toolbar", 1);
    frame->NewDocument();
    frame->ShowPublicationsToolbar();
    EXPECT_EQ(frame->GetMdiClient()->GetTabCtrlHeight(), 0);
    frame->NewDocument();
    EXPECT_GT(frame->GetMdiClient()->GetTabCtrlHeight(), 0);
    user->Set(L"", L"Publications Toolbar", 0);
    frame->ShowPublicationsToolbar();
    EXPECT_EQ(frame->GetMdiClient()->GetTabCtrlHeight(), 0);
    user->DeleteValue(L"", L"Publications Toolbar");
}

TEST_F(MainFrameTest, TheMenusAndBarsComeFromTheTables)
{
    wxMenuBar* bar = frame->GetMenuBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_NE(bar->FindItem(wxID_NEW), nullptr);
    EXPECT_NE(bar->FindItem(CMainFrame::MenuIdOf(40538)), nullptr) << "publish to a folder";
    EXPECT_NE(bar->FindItem(CMainFrame::MenuIdOf(40886)), nullptr) << "insert a table of contents";
    EXPECT_NE(frame->GetContextToolBar(), nullptr);
    EXPECT_FALSE(frame->GetAuiManager().GetPane("bar59443").IsShown()) << "the View bar starts hidden";
    EXPECT_TRUE(frame->GetAuiManager().GetPane("bar59404").IsFloating()) << "the Table bar starts floating";
    EXPECT_TRUE(frame->GetAuiManager().GetPane("bar59392").IsShown());
}

TEST_F(MainFrameTest, OpenDocumentsComeBackAfterTheSessionEnds)
{
    vt::test::TempDir dir;
    OCRegistry registry(L"Test", {dir / "user.conf"}, false);
    frame->NewDocument();
    KendrelDoc* saved = frame->GetDocument();
    ASSERT_TRUE(saved->DoSave(dir / "saved.vtp", true));
    frame->NewDocument();
    KendrelDoc* untitled = frame->GetDocument();
    untitled->SetModifiedFlag(true);
    const std::wstring title = untitled->GetTitle();
    {
        FrameRestartSession session(frame);
        RestartData(registry).SaveRestartDocuments(session);
    }
    EXPECT_TRUE(frame->GetDocuments().empty()) << "the session's end closes everything without asking";

    auto* next = new CMainFrame("Veltora");
    {
        FrameRestartSession session(next);
        EXPECT_TRUE(RestartData(registry).RecoverRestartDocuments(session));
    }
    const auto documents = next->GetDocuments();
    ASSERT_EQ(documents.size(), 2u);
    EXPECT_EQ(documents[0]->GetPathName(), dir / "saved.vtp");
    EXPECT_FALSE(documents[0]->IsModified());
    EXPECT_TRUE(documents[1]->GetPathName().empty());
    EXPECT_EQ(documents[1]->GetTitle(), title);
    EXPECT_TRUE(documents[1]->IsModified());
    for (KendrelDoc* document : documents)
        document->SetModifiedFlag(false);
    next->Destroy();
}

TEST(SplashWnd, AClickHidesTheSplashAndIsSwallowedAndASecondShowMakesNoSecondWindow)
{
    SplashWnd::SetWanted(true);
    SplashWnd::ShowSplash(nullptr);
    SplashWnd* first = SplashWnd::GetShowing();
    ASSERT_NE(first, nullptr);
    SplashWnd::ShowSplash(nullptr);
    EXPECT_EQ(SplashWnd::GetShowing(), first);

    wxMouseEvent move(wxEVT_MOTION);
    EXPECT_FALSE(SplashWnd::PreTranslateMessage(move));
    wxMouseEvent click(wxEVT_LEFT_DOWN);
    EXPECT_TRUE(SplashWnd::PreTranslateMessage(click));
    EXPECT_EQ(SplashWnd::GetShowing(), nullptr);
    EXPECT_FALSE(SplashWnd::IsWanted());
    EXPECT_FALSE(SplashWnd::PreTranslateMessage(click)) << "without a splash every event passes";
    wxTheApp->ProcessPendingEvents();
}

TEST(WxCommandIds, ProgramCommandsMapToToolkitIdsAndBack)
{
    struct Case {
        unsigned command;
        int wxId;
    };
    const Case cases[] = {
        {57600, wxID_NEW}, {57601, wxID_OPEN}, {57665, wxID_EXIT}, {57616, 5900}, {57631, 5915}, {0x8000, 6000}, {40538, 6000 + 40538 - 0x8000},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WxCommandIds::ToWx(c.command), c.wxId) << c.command;
        EXPECT_EQ(WxCommandIds::FromWx(c.wxId), c.command) << c.command;
    }
    EXPECT_EQ(WxCommandIds::FromWx(wxID_OK), 0u) << "the toolkit's own ids are not program commands";
    EXPECT_EQ(WxCommandIds::ToWx(57632), wxID_NONE);
}

TEST(FileOpenDlg, APackageShowsItsStoredPictureAndAPatternShowsNone)
{
    vt::test::TempDir dir;
    OCRegistry settings(L"Test", {dir / "user.conf"}, false);
    FileOpenDlg dialog(nullptr, KDDocManager::OpenFilters(false), true, true, &settings);

    wxImage picture(40, 30);
    picture.SetRGB(wxRect(0, 0, 40, 30), 200, 30, 30);
    wxMemoryOutputStream out;
    ASSERT_TRUE(picture.SaveFile(out, wxBITMAP_TYPE_JPEG));
    std::string bytes(out.GetLength(), '\0');
    out.CopyTo(bytes.data(), bytes.size());
    const fs::path package = dir / "site.vtp";
    {
        OCCompressionArchive archive;
        ASSERT_TRUE(archive.CreateArchive(package));
        ASSERT_TRUE(archive.AddBinary("preview.jpg", std::move(bytes)));
        ASSERT_TRUE(archive.CloseArchive());
    }
    const auto preview = FileOpenDlg::MakePreview(package);
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->width, 40);

    dialog.Highlight(package);
    EXPECT_EQ(dialog.GetPreviewText(), "Loading Preview");
    EXPECT_TRUE(vt::test::PumpUntil([&] { return dialog.GetPreviewText().empty(); }));
    dialog.Highlight(dir / "*.vtp");
    EXPECT_TRUE(vt::test::PumpUntil([&] { return dialog.GetPreviewText() == "No Preview"; }));
    EXPECT_EQ(FileOpenDlg::MakePreview(dir / "user.conf"), nullptr) << "a file that is no package has none";
    const fs::path pdf = dir / "flyer.pdf";
    cairo_surface_t* page = cairo_pdf_surface_create(pdf.c_str(), 300, 600);
    cairo_surface_destroy(page); // one blank page
    const auto first = FileOpenDlg::MakePreview(pdf);
    ASSERT_NE(first, nullptr) << "a PDF shows its first page";
    EXPECT_EQ(first->height, 100);
    EXPECT_EQ(first->width, 50);
}

TEST_F(MainFrameTest, APageViewShowsEachDocumentAndClosingTheViewClosesItsDocument)
{
    PageViewFactory pageViews;
    SetDocumentViewFactory(&pageViews);
    ASSERT_TRUE(frame->NewDocument());
    ASSERT_TRUE(frame->NewDocument());
    KendrelView* view = PageViewFactory::ViewOf(frame->GetMdiClient()->GetActiveViewWindow());
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(Enabled(41524)) << "commands that need a page view are on";
    frame->UpdateAllViews(0);
    frame->CloseView(*view);
    EXPECT_EQ(frame->GetDocuments().size(), 1u);
    EXPECT_EQ(frame->GetTitle(), "Site1 - Veltora");
    SetDocumentViewFactory(nullptr);
}

namespace {

// Answers every modal dialog at once and keeps the names of those asked.
class ModalAnswers : public wxModalDialogHook {
public:
    ModalAnswers() { Register(); }
    ~ModalAnswers() override { Unregister(); }
    std::vector<std::string> shown;

protected:
    int Enter(wxDialog* dialog) override
    {
        shown.push_back(dialog->GetName().ToStdString());
        return wxID_OK;
    }
    void Exit(wxDialog*) override {}
};

} // namespace

// The review the missing-fonts notice offers (posted to the main window)
// lists the document's fonts; without a document there is nothing to review.
TEST_F(MainFrameTest, TheFontReviewShowsForTheActiveDocument)
{
    ModalAnswers answers;
    EXPECT_FALSE(Enabled(41470));
    Run(41470);
    EXPECT_TRUE(answers.shown.empty());
    ASSERT_TRUE(frame->NewDocument());
    EXPECT_TRUE(Enabled(41470));
    Run(41470);
    EXPECT_EQ(answers.shown, std::vector<std::string>{"FontReview"});
}

TEST(FontReviewDlg, EachFontShowsWhetherItIsAvailable)
{
    FontReviewDlg dialog(nullptr, {L"Quillon Serif", L"Brannock Sans", L"Tessel Mono"}, {L"Brannock Sans"});
    wxListCtrl* list = dialog.GetList();
    ASSERT_EQ(list->GetItemCount(), 3);
    const std::pair<const char*, const char*> rows[] = {
        {"Quillon Serif", "Located"}, {"Brannock Sans", "Not Available"}, {"Tessel Mono", "Located"}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(list->GetItemText(i, 0), rows[i].first);
        EXPECT_EQ(list->GetItemText(i, 1), rows[i].second) << rows[i].first;
    }
}

namespace {

// Chooses a row of the "More Publications" list and answers OK, or cancels.
class MoreWindowsAnswer : public wxModalDialogHook {
public:
    explicit MoreWindowsAnswer(int row) : m_row(row) { Register(); }
    ~MoreWindowsAnswer() override { Unregister(); }
    std::vector<std::string> rows;
    std::string caption;
    int selectedAtStart = -2;

protected:
    int Enter(wxDialog* dialog) override
    {
        auto* more = dynamic_cast<MoreWindowsDlg*>(dialog);
        if (!more)
            return wxID_CANCEL;
        caption = more->GetTitle().ToStdString();
        for (unsigned i = 0; i < more->GetList()->GetCount(); ++i)
            rows.push_back(more->GetList()->GetString(i).ToStdString());
        selectedAtStart = more->GetChoice();
        if (m_row < 0)
            return wxID_CANCEL;
        more->GetList()->SetSelection(m_row);
        return wxID_OK;
    }
    void Exit(wxDialog*) override {}

private:
    int m_row;
};

} // namespace

TEST_F(MainFrameTest, MorePublicationsListsEveryOpenSiteAndBringsTheChosenOneForward)
{
    EXPECT_TRUE(Enabled(41032));
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(frame->NewDocument());
    const std::vector<KendrelDoc*> documents = frame->GetDocuments();
    ASSERT_EQ(documents.size(), 3u);
    ASSERT_EQ(frame->GetDocument(), documents[2]);
    {
        MoreWindowsAnswer answer(1);
        Run(41032);
        EXPECT_EQ(answer.caption, "More Publications");
        ASSERT_EQ(answer.rows.size(), 3u);
        EXPECT_EQ(answer.rows[1], wxString(documents[1]->GetTitle()).ToStdString());
        EXPECT_EQ(answer.selectedAtStart, 0) << "the first row is chosen to begin with";
    }
    EXPECT_EQ(frame->GetDocument(), documents[1]);
    {
        MoreWindowsAnswer cancel(-1);
        Run(41032);
    }
    EXPECT_EQ(frame->GetDocument(), documents[1]) << "cancel changes nothing";
}

// A site dragged from the desktop onto the window outside a page opens; a
// file that does not open leaves the documents as they were.
TEST_F(MainFrameTest, SitesDroppedOnTheWindowOpen)
{
    vt::test::TempDir dir;
    ASSERT_TRUE(frame->NewDocument());
    ASSERT_TRUE(frame->GetDocument()->DoSave(dir / "dropped.vtp", true));
    ASSERT_TRUE(frame->CloseDocument());
    ASSERT_TRUE(frame->GetDocuments().empty());

    auto* drop = dynamic_cast<wxFileDropTarget*>(frame->GetMdiClient()->GetDropTarget());
    ASSERT_NE(drop, nullptr);
    wxArrayString missing;
    missing.Add(wxString((dir / "missing.vtp").wstring()));
    EXPECT_FALSE(drop->OnDropFiles(10, 10, missing));
    EXPECT_TRUE(frame->GetDocuments().empty());

    wxArrayString names = missing;
    names.Insert(wxString((dir / "dropped.vtp").wstring()), 0);
    EXPECT_TRUE(drop->OnDropFiles(10, 10, names));
    ASSERT_EQ(frame->GetDocuments().size(), 1u);
    EXPECT_EQ(frame->GetDocument()->GetPathName(), dir / "dropped.vtp");
}

// A page view's floating find box hides while another site's view is in
// front and comes back with its view; a view never searched shows none.
TEST_F(MainFrameTest, TheFindBoxGoesAndComesBackWithItsView)
{
    PageViewFactory pageViews;
    SetDocumentViewFactory(&pageViews);
    ASSERT_TRUE(frame->NewDocument());
    wxWindow* firstWindow = frame->GetMdiClient()->GetActiveViewWindow();
    KendrelView* first = PageViewFactory::ViewOf(firstWindow);
    ASSERT_NE(first, nullptr);
    PageFindReplaceDlg* box = PageFindReplaceDlg::ShowFor(firstWindow, *first->GetDocument(), *first);
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->IsShown());
    EXPECT_NE(frame->GetFocusTracker().GetFocusedView(), nullptr);

    ASSERT_TRUE(frame->NewDocument());
    wxWindow* secondWindow = frame->GetMdiClient()->GetActiveViewWindow();
    ASSERT_NE(secondWindow, firstWindow);
    EXPECT_FALSE(box->IsShown()) << "the first site's box hides behind the second site";
    EXPECT_EQ(PageFindReplaceDlg::Of(secondWindow), nullptr);

    Run(34200); // the first site again
    EXPECT_EQ(frame->GetMdiClient()->GetActiveViewWindow(), firstWindow);
    EXPECT_TRUE(box->IsShown());
    box->Hide(); // closed by the user: it stays closed across switches
    Run(34201);
    Run(34200);
    EXPECT_FALSE(box->IsShown());

    ASSERT_TRUE(frame->CloseDocument()); // the focused view goes with its site
    EXPECT_EQ(frame->GetMdiClient()->GetActiveViewWindow(), secondWindow);
    SetDocumentViewFactory(nullptr);
}

// The File menu shows as many recent sites as "Recently Used Files" asks,
// the latest first; 0 shows none.
TEST_F(MainFrameTest, TheRecentFileMenuShowsTheSettingsNumberOfSites)
{
    OCRegistry* user = OCAppRegistry::Instance().GetRegistry(0);
    ASSERT_NE(user, nullptr);
    vt::test::TempDir dir;
    std::vector<fs::path> sites;
    for (const char* name : {"a.vtp", "b.vtp", "c.vtp"}) {
        ASSERT_TRUE(frame->NewDocument());
        ASSERT_TRUE(frame->GetDocument()->DoSave(dir / name, true));
        sites.push_back(dir / name);
    }
    struct Case {
        int setting;
        size_t shown;
    };
    for (const Case& c : {Case{2, 2}, Case{0, 0}, Case{-3, 0}, Case{40, 3}}) {
        user->Set(L"", L"Recently Used Files", c.setting);
        for (const fs::path& site : sites)
            ASSERT_TRUE(frame->OpenDocument(site)); // open already: comes forward and to the top of the list
        wxMenuBar* bar = frame->GetMenuBar();
        // Sites of other runs may follow ours in the list: a large setting shows at least ours.
        for (unsigned i = 0; i < 4; ++i) {
            if (i < c.shown || static_cast<int>(i) >= c.setting) {
                EXPECT_EQ(bar->FindItem(CMainFrame::MenuIdOf(57616 + i)) != nullptr, i < c.shown) << c.setting << " " << i;
            }
        }
        if (c.shown > 0) {
            const wxMenuItem* top = bar->FindItem(CMainFrame::MenuIdOf(57616));
            ASSERT_NE(top, nullptr);
            EXPECT_TRUE(top->GetItemLabelText().Contains("c.vtp")) << top->GetItemLabelText();
        }
    }
    user->DeleteValue(L"", L"Recently Used Files");
}
