// The program's window used as a person uses it: a new site, shapes drawn
// with the mouse (through the display server, as real input), a move, undo
// and redo from the menus, then save, reopen and publish.
#include "app/gui/CMainFrame.h"
#include "app/gui/DesignServices.h"
#include "app/gui/KDMdiClient.h"
#include "app/gui/KendrelApp.h"
#include "app/gui/PageButtonsPane.h"
#include "app/gui/PageNumberPane.h"
#include "app/gui/UndoHistory.h"
#include "app/gui/PageViewFactory.h"
#include "app/startup/StartupRegistrations.h"
#include "document/core/IDocumentPrompt.h"
#include "document/DocModelMultiple.h"
#include "document/PagePosition.h"
#include "document/Layer.h"
#include "document/Selection.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "document/tile/TileEngine.h"
#include "objects/DrawObject.h"
#include "platform/gui/WxTestEnvironment.h"
#include "support/TempDir.h"
#include "tools/Tool.h"
#include "view/KendrelView.h"
#include "view/gui/KendrelViewWindow.h"
#include "web/export/engine/SitePublisher.h"
#include "web/site/edit/HyperlinkEditHelper.h"
#include "platform/common/cmd/OCCmdStack.h"
#include "attributes/Hyperlink.h"
#include "commands/objects/DropShadowParams.h"
#include "objects/shapes/HotSpot.h"

#include "../HyperlinkDialogAnswer.h"
#include "../QuietPrompt.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/aui/auibar.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/textctrl.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <cstdlib>

namespace fs = std::filesystem;

namespace {

// The program's application object, driven by the test.
const auto* const g_env = ::testing::AddGlobalTestEnvironment(new vt::test::WxTestEnvironment(new KendrelApp()));

// Lets the program handle what the display server sent.
void Settle(int rounds = 5)
{
    for (int i = 0; i < rounds; ++i) {
        wxTheApp->ProcessPendingEvents();
        wxYield();
        wxMilliSleep(20);
    }
}

// Lets the program work until the condition holds, for at most a few
// seconds (a loaded machine delivers input late).
template <class Condition>
bool SettleUntil(Condition done)
{
    for (int i = 0; i < 150 && !done(); ++i)
        Settle(1);
    return done();
}

class DesignPageTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { RegisterAllClasses(); }
    void SetUp() override
    {
        SetDocumentViewFactory(&pageViews);
        frame = new CMainFrame("Veltora");
        frame->SetSize(0, 0, 1200, 900);
        frame->Show();
        static bool installed = false;
        if (!installed)
            InstallDesignServices(frame, false);
        installed = true;
        Settle();
    }
    void TearDown() override
    {
        for (KendrelDoc* document : frame->GetDocuments())
            document->SetModifiedFlag(false);
        frame->Destroy();
        Settle(2);
        SetDocumentViewFactory(nullptr);
    }
    void Run(unsigned commandId)
    {
        wxCommandEvent event(wxEVT_MENU, CMainFrame::MenuIdOf(commandId));
        event.SetEventObject(frame);
        frame->ProcessWindowEvent(event);
        Settle(2);
    }
    KendrelViewWindow* ViewWindow() const
    {
        return dynamic_cast<KendrelViewWindow*>(frame->GetMdiClient()->GetActiveViewWindow());
    }
    // A point of the current page, as a fraction of its width and height, in canvas pixels.
    wxPoint OnPage(double x, double y) const
    {
        KendrelView& view = ViewWindow()->GetView();
        Spread* spread = view.GetCurrentSpread();
        const CRect page = spread->GetPageRect(0);
        const CPoint at(page.left + int32_t(page.Width() * x), page.top + int32_t(page.Height() * y));
        const CPoint client =
            view.PaperToClient(view.GetTileEngine()->GetSpreadToViewTransform(spread).Applied(at));
        return {client.x, client.y};
    }
    // A press at `from`, a drag to `to` and a release, in the canvas's pixels.
    void Drag(wxPoint from, wxPoint to)
    {
        wxWindow* canvas = ViewWindow()->GetCanvas();
        wxUIActionSimulator input;
        input.MouseMove(canvas->ClientToScreen(from));
        Settle(2);
        input.MouseDown();
        // The pointer is already away when the program asks whether a drag started.
        input.MouseMove(canvas->ClientToScreen((from + to) / 2));
        input.MouseMove(canvas->ClientToScreen(to));
        Settle(3);
        input.MouseUp();
        Settle(3);
    }

    // A new document of several pages in the active view; null when it has no multi-page model.
    KendrelDoc* NewDocumentWithPages(int pages)
    {
        if (!frame->NewDocument())
            return nullptr;
        Settle();
        KendrelDoc* doc = ViewWindow()->GetView().GetDocument();
        auto* model = dynamic_cast<DocModelMultiple*>(doc->GetDocModel());
        if (!model)
            return nullptr;
        while (model->GetPageCount() < pages)
            model->InsertPages(model->GetPageCount(), nullptr, doc->GetMasterSpread(0));
        return doc;
    }

    void Click(wxPoint at)
    {
        wxUIActionSimulator input;
        input.MouseMove(ViewWindow()->GetCanvas()->ClientToScreen(at));
        Settle(2);
        input.MouseDown();
        input.MouseUp();
        Settle(3);
    }

    QuietPrompt prompt;
    PageViewFactory pageViews;
    CMainFrame* frame = nullptr;
    vt::test::TempDir dir;
};

} // namespace

TEST_F(DesignPageTest, ANewSiteGetsShapesDrawnMovedUndoneSavedReopenedAndPublished)
{
    if (!std::getenv("DISPLAY"))
        GTEST_SKIP() << "no display";
    ASSERT_TRUE(frame->NewDocument());
    Settle();
    KendrelViewWindow* window = ViewWindow();
    ASSERT_NE(window, nullptr);
    KendrelView& view = window->GetView();
    KendrelDoc* doc = view.GetDocument();
    ASSERT_NE(doc, nullptr);
    const int before = doc->CountObjects();

    Run(41686); // the whole page in the window
    Spread* spread = view.GetCurrentSpread();
    ASSERT_NE(spread, nullptr);
    const CRect page = spread->GetPageRect(0);

    // A rectangle and an ellipse from the QuickShape tools, a text frame from the frame tool.
    const auto objects = [&](int count) { return SettleUntil([&] { return doc->CountObjects() == before + count; }); };
    Run(41430);
    // The "Context" bar shows the QuickShape tool's controls (Reset Parameters).
    const auto contextHas = [&](unsigned id) {
        wxAuiToolBar* bar = frame->GetContextToolBar();
        return bar && bar->FindTool(CMainFrame::MenuIdOf(id)) != nullptr;
    };
    EXPECT_TRUE(SettleUntil([&] { return contextHas(41135); }));
    EXPECT_TRUE(contextHas(41567)) << "the bar's own buttons stay";
    Drag(OnPage(0.1, 0.1), OnPage(0.6, 0.3));
    ASSERT_TRUE(objects(1)) << "the rectangle";
    Run(41403);
    Drag(OnPage(0.55, 0.4), OnPage(0.9, 0.6));
    ASSERT_TRUE(objects(2)) << "the ellipse";
    Run(40719);
    Drag(OnPage(0.1, 0.7), OnPage(0.5, 0.9));
    ASSERT_TRUE(objects(3)) << "the text frame";
    DrawObject* frameObject = view.GetSelection()->GetSingleObject();
    ASSERT_NE(frameObject, nullptr);
    const CRect framed = frameObject->GetSpreadBounds();
    EXPECT_NEAR(framed.left, page.left + page.Width() / 10, page.Width() / 50) << "where the drag began";
    EXPECT_NEAR(framed.bottom, page.top + page.Height() * 9 / 10, page.Height() / 50) << "where it ended";

    // Undo and redo from the Edit menu.
    Run(57643); // Undo
    EXPECT_EQ(doc->CountObjects(), before + 2);
    Run(57644); // Redo
    EXPECT_EQ(doc->CountObjects(), before + 3);
    // The Undo button's history: the newest steps first; two lines chosen undo two steps.
    const std::vector<std::wstring> undoLines = UndoHistory::Lines(&view, true);
    ASSERT_GE(undoLines.size(), 3u);
    EXPECT_EQ(undoLines[0], L"Insert Text Frame");
    EXPECT_TRUE(UndoHistory::Lines(&view, false).empty()) << "nothing to redo";
    EXPECT_EQ(UndoHistory::Run(&view, true, 2), 2);
    EXPECT_EQ(doc->CountObjects(), before + 1);
    EXPECT_EQ(UndoHistory::Lines(&view, false).size(), 2u);
    EXPECT_EQ(UndoHistory::Run(&view, false, 5), 2) << "no more than the list holds";
    EXPECT_EQ(doc->CountObjects(), before + 3);
    Settle(2);

    // The ellipse dragged with the pointer tool: dropped a few pixels from a
    // guide, its left edge lands on the guide.
    Run(41175);
    if (!KendrelView::IsSnapping())
        Run(41227); // View, Snapping
    ASSERT_TRUE(KendrelView::IsSnapping());
    Click(OnPage(0.72, 0.5));
    ASSERT_TRUE(SettleUntil([&] { return view.GetSelection()->GetSingleObject() != nullptr; }));
    wxMilliSleep(800); // so that the press of the drag is no double-click
    DrawObject* ellipse = view.GetSelection()->GetSingleObject();
    ASSERT_NE(ellipse, nullptr);
    const CRect was = ellipse->GetSpreadBounds();
    // Its popup menu comes from the program's menu data, the clipboard's commands enabled.
    std::vector<ViewMenuItem> menu = view.BuildPopupMenu(view.GetTool()->GetContextMenu(CPoint(-1, -1)));
    ASSERT_NE(ViewMenuItem::Find(menu, 57634), nullptr);
    EXPECT_TRUE(ViewMenuItem::Find(menu, 57634)->enabled) << "Copy";
    EXPECT_EQ(ViewMenuItem::Find(menu, 41159), nullptr) << "no Revert to Master Page for a page's own shape";
    const int32_t guide = page.left + page.Width() / 5;
    spread->GetTopLayer()->AddGuide(true, guide);
    const auto clientX = [&](int32_t x) {
        return view.PaperToClient(view.GetTileEngine()->GetSpreadToViewTransform(spread).Applied(CPoint(x, was.top))).x;
    };
    const wxPoint grab = OnPage(0.72, 0.5);
    Drag(grab, grab + wxPoint(clientX(guide) - clientX(was.left) + 3, 0));
    SettleUntil([&] { return ellipse->GetSpreadBounds() != was; });
    const CRect moved = ellipse->GetSpreadBounds();
    EXPECT_LT(moved.left, was.left) << "the drag moved it left";
    EXPECT_EQ(moved.left, guide) << "snapped to the guide";
    EXPECT_EQ(moved.Width(), was.Width());
    Run(57643);
    EXPECT_EQ(ellipse->GetSpreadBounds(), was) << "the move undoes";
    Run(57644);
    EXPECT_EQ(ellipse->GetSpreadBounds(), moved);

    // A picture of the window for the README, when asked for.
    if (const char* shot = std::getenv("VT_SCREENSHOT")) {
        wxClientDC screen(frame);
        const wxSize size = frame->GetClientSize();
        wxBitmap bitmap(size);
        wxMemoryDC memory(bitmap);
        memory.Blit(0, 0, size.x, size.y, &screen, 0, 0);
        memory.SelectObject(wxNullBitmap);
        bitmap.SaveFile(shot, wxBITMAP_TYPE_PNG);
    }

    const fs::path file = dir / "designed.vtp";
    ASSERT_TRUE(doc->OnSaveDocument(file));
    KendrelDoc reopened;
    ASSERT_TRUE(reopened.OnOpenDocument(file));
    EXPECT_EQ(reopened.CountObjects(), before + 3);

    const PublishResult published = PublishSiteToFolder(&reopened, dir / "site", HTMLExportSettings());
    EXPECT_TRUE(published.exported);
    EXPECT_TRUE(fs::exists(dir / "site" / "index.html"));
}

TEST_F(DesignPageTest, ThePagePaneGoesToAPageTypedByNameOrNumber)
{
    if (!std::getenv("DISPLAY"))
        GTEST_SKIP() << "no display";
    KendrelDoc* doc = NewDocumentWithPages(3);
    ASSERT_NE(doc, nullptr);
    KendrelView& view = ViewWindow()->GetView();
    doc->GetSpreadFromModel(1)->SetSitePageName(L"About Us");
    Settle();

    PageNumberPane* pane = frame->GetPageNumberPane();
    ASSERT_NE(pane, nullptr);
    pane->Update(&view);
    ASSERT_TRUE(pane->BeginEdit());
    ASSERT_NE(pane->GetEdit(), nullptr);
    pane->GetEdit()->SetValue("about us");
    EXPECT_TRUE(pane->EndEdit(true));
    EXPECT_EQ(pane->GetEdit(), nullptr);
    EXPECT_EQ(view.GetCurrentSpread(), doc->GetSpreadFromModel(1));
    EXPECT_EQ(frame->GetStatusBar()->GetStatusText(4), "About Us") << "the pane shows the page it went to";

    ASSERT_TRUE(pane->BeginEdit());
    pane->GetEdit()->SetValue("3");
    EXPECT_TRUE(pane->EndEdit(true));
    EXPECT_EQ(view.GetCurrentSpread(), doc->GetSpreadFromModel(2));

    ASSERT_TRUE(pane->BeginEdit());
    pane->GetEdit()->SetValue("Nowhere");
    EXPECT_FALSE(pane->EndEdit(true)) << "a name of no page keeps the page";
    EXPECT_EQ(view.GetCurrentSpread(), doc->GetSpreadFromModel(2));
}

TEST_F(DesignPageTest, TheStatusBarPageButtonsStepAndJumpByTheDocumentsBinding)
{
    if (!std::getenv("DISPLAY"))
        GTEST_SKIP() << "no display";
    KendrelDoc* doc = NewDocumentWithPages(4);
    ASSERT_NE(doc, nullptr);
    KendrelView& view = ViewWindow()->GetView();
    auto* model = dynamic_cast<DocModelMultiple*>(doc->GetDocModel());
    view.GoToPage(1);
    Settle();

    PageButtonsPane* buttons = frame->GetPageButtons();
    ASSERT_NE(buttons, nullptr);
    buttons->Update(&view);
    const auto enabled = [&](uint32_t id) { return buttons->GetButton(id)->IsEnabled(); };
    const auto tip = [&](uint32_t id) { return buttons->GetButton(id)->GetToolTipText(); };
    EXPECT_FALSE(enabled(40977)) << "on the first page nothing is before it";
    EXPECT_FALSE(enabled(40976));
    EXPECT_TRUE(enabled(41161));
    EXPECT_TRUE(enabled(41162));
    EXPECT_EQ(tip(40977), "First Page");
    EXPECT_EQ(tip(40976), "Previous Page");
    EXPECT_EQ(tip(41161), "Next Page");
    EXPECT_EQ(tip(41162), "Last Page");

    // A click on the button itself, as the user makes it.
    wxCommandEvent click(wxEVT_BUTTON, buttons->GetButton(41161)->GetId());
    click.SetEventObject(buttons->GetButton(41161));
    buttons->GetButton(41161)->ProcessWindowEvent(click);
    EXPECT_EQ(view.GetCurrentSpread(), doc->GetSpreadFromModel(1));
    EXPECT_TRUE(buttons->Press(41162));
    EXPECT_EQ(view.GetCurrentSpread(), doc->GetSpreadFromModel(3));
    EXPECT_FALSE(enabled(41162)) << "the buttons follow the page they went to";
    EXPECT_TRUE(buttons->Press(40976));
    EXPECT_EQ(view.GetCurrentSpread(), doc->GetSpreadFromModel(2));

    // Right-to-left: the left end is the last page and the left step goes on.
    model->SetBinding(DocModel::kRightToLeft);
    buttons->Update(&view);
    EXPECT_EQ(tip(40977), "Last Page");
    EXPECT_EQ(tip(40976), "Next Page");
    EXPECT_EQ(tip(41162), "First Page");
    EXPECT_TRUE(buttons->Press(40976));
    EXPECT_EQ(view.GetCurrentSpread(), doc->GetSpreadFromModel(3));
    EXPECT_TRUE(buttons->Press(41162));
    EXPECT_EQ(view.GetCurrentSpread(), doc->GetSpreadFromModel(0));
    EXPECT_FALSE(buttons->Press(41162)) << "already at the first page";

    buttons->Update(nullptr);
    EXPECT_FALSE(enabled(40976)) << "no view, no paging";
    EXPECT_FALSE(buttons->Press(40976));
}

// Start-up gives the link editing the program's Hyperlink dialog: an
// object's link is set and taken off through it, each one undo step.
TEST_F(DesignPageTest, AnObjectsLinkIsEditedThroughTheHyperlinkDialog)
{
    if (!std::getenv("DISPLAY"))
        GTEST_SKIP() << "no display";
    ASSERT_TRUE(frame->NewDocument());
    KendrelDoc* doc = frame->GetDocument();
    auto* spot = new HotSpot;
    spot->InitialiseInRect(CRect(75000, 75000, 150000, 150000));
    doc->GetSpread(0)->GetTopLayer()->AppendChild(spot);
    Selection selection(doc, spot);
    HyperlinkDialogAnswer answers;
    answers.newWindow = true;
    const int steps = doc->GetUndoStack()->GetSize();

    ASSERT_TRUE(HyperlinkEditHelper(*doc).EditObjectHyperlink(selection));
    EXPECT_EQ(answers.opened, 1);
    ASSERT_NE(spot->GetHyperlink(), nullptr);
    EXPECT_EQ(spot->GetHyperlink()->GetType(), Hyperlink::kURL);
    EXPECT_EQ(spot->GetHyperlink()->GetLinkString(), L"https://example.org/");
    EXPECT_EQ(spot->GetHyperlink()->GetTarget().GetKind(), HyperlinkTarget::kNew);
    EXPECT_EQ(doc->GetUndoStack()->GetSize(), steps + 1);

    answers.answer = HyperlinkDlg::kRemoveLink;
    ASSERT_TRUE(HyperlinkEditHelper(*doc).EditObjectHyperlink(selection));
    EXPECT_EQ(spot->GetHyperlink(), nullptr);
    doc->GetUndoStack()->Undo();
    ASSERT_NE(spot->GetHyperlink(), nullptr) << "undo gives the link back";
    EXPECT_EQ(spot->GetHyperlink()->GetLinkString(), L"https://example.org/");
}

// The shadow tool's "Context" bar in the running program: its lock list and
// number boxes are real controls that change the selected shape's shadow.
TEST_F(DesignPageTest, TheShadowBarsListAndBoxesChangeTheShapesShadow)
{
    if (!std::getenv("DISPLAY"))
        GTEST_SKIP() << "no display";
    KendrelDoc* doc = NewDocumentWithPages(1);
    ASSERT_NE(doc, nullptr);
    KendrelView& view = ViewWindow()->GetView();
    const int before = doc->CountObjects();
    Run(41686);
    Run(41430);
    Drag(OnPage(0.2, 0.2), OnPage(0.6, 0.4));
    ASSERT_TRUE(SettleUntil([&] { return doc->CountObjects() == before + 1; }));
    DrawObject* shape = view.GetSelection()->GetSingleObject();
    ASSERT_NE(shape, nullptr);

    Run(41448); // the shadow tool
    wxAuiToolBar* bar = frame->GetContextToolBar();
    ASSERT_NE(bar, nullptr);
    wxChoice* lock = nullptr;
    ASSERT_TRUE(SettleUntil([&] {
        lock = dynamic_cast<wxChoice*>(bar->FindControl(CMainFrame::MenuIdOf(41200)));
        return lock != nullptr;
    }));
    EXPECT_EQ(lock->GetCount(), 5u);
    lock->SetSelection(2);
    wxCommandEvent choose(wxEVT_CHOICE, lock->GetId());
    choose.SetInt(2);
    choose.SetEventObject(lock);
    lock->ProcessWindowEvent(choose);
    EXPECT_EQ(DropShadowParams(shape).lock, 2) << "a shadow cast from the right edge";

    // The bar is laid out again for that kind: the Y shear box replaces distance and angle.
    wxTextCtrl* shear = nullptr;
    ASSERT_TRUE(SettleUntil([&] {
        shear = dynamic_cast<wxTextCtrl*>(bar->FindControl(CMainFrame::MenuIdOf(41207)));
        return shear != nullptr;
    }));
    EXPECT_EQ(bar->FindControl(CMainFrame::MenuIdOf(41195)), nullptr);
    auto* opacity = dynamic_cast<wxTextCtrl*>(bar->FindControl(CMainFrame::MenuIdOf(41202)));
    ASSERT_NE(opacity, nullptr);
    opacity->ChangeValue("70");
    wxCommandEvent enter(wxEVT_TEXT_ENTER, opacity->GetId());
    enter.SetEventObject(opacity);
    opacity->ProcessWindowEvent(enter);
    EXPECT_NEAR(DropShadowParams(shape).opacity, 0.7, 1.0 / 255);
    EXPECT_EQ(opacity->GetValue(), "70%");
    // The bar grew to hold its controls: none went into the overflow menu.
    Settle(2);
    for (unsigned id : {41200u, 41202u, 41207u}) {
        EXPECT_TRUE(bar->GetToolFits(CMainFrame::MenuIdOf(id))) << id;
        // Nothing disables them: the tool answers them through the controls themselves.
        ASSERT_NE(bar->FindControl(CMainFrame::MenuIdOf(id)), nullptr) << id;
        EXPECT_TRUE(bar->FindControl(CMainFrame::MenuIdOf(id))->IsEnabled()) << id;
    }
}
