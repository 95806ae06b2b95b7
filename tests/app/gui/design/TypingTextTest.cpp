// Typing into a text frame through the program's window with real key
// input: the frame drawn with the frame tool takes the text typed next,
// undo from the Edit menu takes it away, and the saved site keeps it.
// (The application object comes from the global environment of this test
// program, set up once in DesignPageTest.cpp.)
#include "app/gui/CMainFrame.h"
#include "app/gui/DesignServices.h"
#include "app/gui/KDMdiClient.h"
#include "app/gui/PageViewFactory.h"
#include "app/startup/StartupRegistrations.h"
#include "document/Layer.h"
#include "document/Selection.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "document/tile/TileEngine.h"
#include "objects/text/Frame.h"
#include "platform/story/CStory.h"
#include "support/TempDir.h"
#include "tools/Tool.h"
#include "view/KendrelView.h"
#include "view/gui/KendrelViewWindow.h"

#include "../QuietPrompt.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <cstdlib>

namespace {

void Pump(int rounds)
{
    for (int i = 0; i < rounds; ++i) {
        wxTheApp->ProcessPendingEvents();
        wxYield();
        wxMilliSleep(20);
    }
}

// Waits for the program to get there, for at most a few seconds.
template <class Condition>
bool PumpUntil(Condition done)
{
    for (int i = 0; i < 150 && !done(); ++i)
        Pump(1);
    return done();
}

// The first text frame of a document's pages.
Frame* FirstFrame(const KendrelDoc& doc)
{
    for (int s = 0; s < doc.GetSpreadCount(); ++s) {
        Spread* spread = doc.GetSpread(s);
        for (int l = 0; spread && l < spread->GetLayerCount(); ++l)
            for (Tree* t = spread->GetLayer(l)->GetFirstChild(); t; t = t->GetNextSibling())
                if (auto* frame = dynamic_cast<Frame*>(DrawObject::AsDrawObject(t)))
                    return frame;
    }
    return nullptr;
}

std::wstring TextOf(const Frame* frame)
{
    return frame && frame->GetStory(0) ? frame->GetStory(0)->GetText() : L"<no text>";
}

} // namespace

TEST(TypingText, AFrameDrawnWithTheFrameToolTakesTypedTextThatUndoesAndIsSaved)
{
    if (!std::getenv("DISPLAY"))
        GTEST_SKIP() << "no display";
    RegisterAllClasses();
    QuietPrompt prompt;
    PageViewFactory pageViews;
    vt::test::TempDir dir;
    SetDocumentViewFactory(&pageViews);
    auto* frame = new CMainFrame("Veltora");
    frame->SetSize(0, 0, 1200, 900);
    frame->Show();
    InstallDesignServices(frame, false);
    Pump(5);
    const auto run = [&](unsigned id) {
        wxCommandEvent event(wxEVT_MENU, CMainFrame::MenuIdOf(id));
        event.SetEventObject(frame);
        frame->ProcessWindowEvent(event);
        Pump(2);
    };

    ASSERT_TRUE(frame->NewDocument());
    Pump(5);
    auto* window = dynamic_cast<KendrelViewWindow*>(frame->GetMdiClient()->GetActiveViewWindow());
    ASSERT_NE(window, nullptr);
    KendrelView& view = window->GetView();
    KendrelDoc* doc = view.GetDocument();
    run(41686); // the whole page in the window
    Spread* spread = view.GetCurrentSpread();
    const CRect page = spread->GetPageRect(0);
    const auto onPage = [&](double x, double y) {
        const CPoint at(page.left + int32_t(page.Width() * x), page.top + int32_t(page.Height() * y));
        const CPoint client = view.PaperToClient(view.GetTileEngine()->GetSpreadToViewTransform(spread).Applied(at));
        return window->GetCanvas()->ClientToScreen(wxPoint(client.x, client.y));
    };

    // A text frame drawn with the frame tool.
    run(40719);
    wxUIActionSimulator input;
    input.MouseMove(onPage(0.2, 0.2));
    Pump(2);
    input.MouseDown();
    input.MouseMove(onPage(0.4, 0.3));
    input.MouseMove(onPage(0.7, 0.4));
    Pump(3);
    input.MouseUp();
    ASSERT_TRUE(PumpUntil([&] { return FirstFrame(*doc) != nullptr; })) << "the frame";
    Frame* textFrame = FirstFrame(*doc);
    EXPECT_EQ(view.GetSelection()->GetSingleObject(), textFrame);
    ASSERT_TRUE(PumpUntil([&] { return view.GetTool() && view.GetTool()->IsKindOf(CRuntimeClass::FromName("FrameEditTool")); }))
        << "the frame edit tool takes over";

    // Typed on the keyboard, through the display server.
    window->GetCanvas()->SetFocus();
    Pump(2);
    input.Text("Hello");
    EXPECT_TRUE(PumpUntil([&] { return TextOf(textFrame) == L"Hello"; })) << "typed: " << std::string(wxString(TextOf(textFrame)).utf8_str());
    input.Char(WXK_BACK);
    input.Char(WXK_LEFT);
    input.Text("y");
    EXPECT_TRUE(PumpUntil([&] { return TextOf(textFrame) == L"Helyl"; })) << "edited: " << std::string(wxString(TextOf(textFrame)).utf8_str());

    // One undo step per word typed: Undo takes the edits back in turn.
    run(57643);
    run(57643);
    run(57643);
    EXPECT_EQ(TextOf(textFrame), L"");
    run(57644);
    EXPECT_EQ(TextOf(textFrame), L"Hello");
    run(57644);
    run(57644);
    EXPECT_EQ(TextOf(textFrame), L"Helyl");

    const auto file = dir / "typed.vtp";
    ASSERT_TRUE(doc->OnSaveDocument(file));
    KendrelDoc reopened;
    ASSERT_TRUE(reopened.OnOpenDocument(file));
    EXPECT_EQ(TextOf(FirstFrame(reopened)), L"Helyl");

    doc->SetModifiedFlag(false);
    frame->Destroy();
    Pump(2);
    SetDocumentViewFactory(nullptr);
}
