#include "../ViewTestSupport.h"
#include "../../platform/gui/WxTestEnvironment.h"

#include "platform/graphics/CScreenRC.h"
#include "platform/system/RegisteredMessage.h"
#include "view/ViewEvents.h"
#include "view/ViewHints.h"
#include "view/gui/CColourSwatchWndEx.h"
#include "view/gui/KendrelViewWindow.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/uiaction.h>

#include <thread>
#include <vector>

using vt::test::ViewDoc;

namespace {

const auto* const g_env = ::testing::AddGlobalTestEnvironment(new vt::test::WxTestEnvironment);

} // namespace

TEST(KendrelViewWindow, SizesTheViewPaintsItsPictureAndForwardsTheMouse)
{
    ViewDoc d;
    auto* frame = new wxFrame(nullptr, wxID_ANY, "view", wxDefaultPosition, wxSize(500, 400));
    auto* window = new KendrelViewWindow(frame, *d.view);
    frame->SetClientSize(500, 400);
    window->SetSize(frame->GetClientSize());
    frame->Show();
    const wxSize canvas = window->GetCanvas()->GetClientSize();
    EXPECT_EQ(d.view->GetClientWidth(), canvas.x);
    EXPECT_EQ(d.view->GetClientHeight(), canvas.y);

    d.view->SetCurrentTool(&d.tool);
    d.tool.log.clear();
    wxMouseEvent down(wxEVT_LEFT_DOWN);
    down.SetPosition(wxPoint(30, 40));
    down.SetLeftDown(true);
    down.SetShiftDown(true);
    window->GetCanvas()->GetEventHandler()->ProcessEvent(down);
    EXPECT_TRUE(d.tool.Saw("down"));
    EXPECT_EQ(KendrelViewWindow::FlagsOf(down), ViewEvent::kLButton | ViewEvent::kShift);
    wxMouseEvent up(wxEVT_LEFT_UP);
    up.SetPosition(wxPoint(30, 40));
    window->GetCanvas()->GetEventHandler()->ProcessEvent(up);
    EXPECT_FALSE(window->GetCanvas()->HasCapture());

    window->GetCanvas()->Refresh();
    window->GetCanvas()->Update();
    for (int i = 0; i < 200 && d.view->IsLayoutDeferred(); ++i) {
        wxYield();
        wxMilliSleep(5);
    }
    EXPECT_FALSE(d.view->IsLayoutDeferred()) << "the first paint laid the view out";
    EXPECT_EQ(d.view->GetBackBuffer()->GetWidth(), canvas.x);
    window->ShowRulers(true);
    EXPECT_EQ(d.view->GetClientWidth(), window->GetCanvas()->GetClientSize().x) << "the rulers take their room";

    // A drag from the rulers' corner onto the page puts the origin there.
    const wxPoint target = window->GetCanvas()->GetPosition() + wxPoint(100, 80);
    const wxPoint inCorner = target - window->GetRulerCorner()->GetPosition();
    wxMouseEvent press(wxEVT_LEFT_DOWN);
    press.SetPosition(wxPoint(2, 2));
    window->GetRulerCorner()->GetEventHandler()->ProcessEvent(press);
    wxMouseEvent release(wxEVT_LEFT_UP);
    release.SetPosition(inCorner);
    window->GetRulerCorner()->GetEventHandler()->ProcessEvent(release);
    EXPECT_EQ(d.view->PaperToClient(d.view->GetRulerOrigin()), CPoint(100, 80));
    // The window goes before its view.
    delete frame;
}

TEST(CColourSwatchWndEx, MouseReachesThePickerAndPicksReachTheSink)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "swatch");
    std::vector<ColourSwatchModel::Message> sent;
    auto* swatch = new CColourSwatchWndEx(frame, [&](const ColourSwatchModel::Message& m) { sent.push_back(m); });
    swatch->SetSize(100, 50);
    frame->Show();
    wxMouseEvent down(wxEVT_LEFT_DOWN);
    down.SetPosition(wxPoint(5, 30));
    swatch->GetEventHandler()->ProcessEvent(down);
    wxMouseEvent up(wxEVT_LEFT_UP);
    up.SetPosition(wxPoint(5, 30));
    swatch->GetEventHandler()->ProcessEvent(up);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].number, ColourSwatchModel::kMsgColour);
    EXPECT_EQ(sent[1].wParam, 0u) << "black";
    EXPECT_FALSE(swatch->HasCapture());
    frame->Destroy();
    wxTheApp->ProcessPendingEvents();
}

TEST(KendrelViewWindow, MadeForADocumentItOwnsAnActiveViewThatGoesWithIt)
{
    ViewDoc d;
    // The hook stays for the program's other windows; it only notes the last helper.
    static std::weak_ptr<void> attached;
    static const bool hooked = [] {
        KendrelViewWindow::AddAttachHook([](KendrelViewWindow&) {
            auto helper = std::make_shared<int>(1);
            attached = helper;
            return std::shared_ptr<void>(helper);
        });
        return true;
    }();
    ASSERT_TRUE(hooked);
    auto* frame = new wxFrame(nullptr, wxID_ANY, "document", wxDefaultPosition, wxSize(400, 300));
    KendrelViewWindow* window = KendrelViewWindow::Create(frame, d.doc);
    window->SetSize(frame->GetClientSize());
    KendrelView& view = window->GetView();
    EXPECT_NE(&view, d.view.get());
    EXPECT_TRUE(view.IsActive());
    EXPECT_TRUE(view.IsInitialUpdateDone());
    EXPECT_NE(view.GetSelection(), nullptr);
    EXPECT_FALSE(attached.expired()) << "the attached helper lives with the window";
    const size_t before = d.hints.hints.size();
    delete frame;
    EXPECT_TRUE(attached.expired());
    d.doc.OnHint(ViewHint::kRepaint, nullptr);
    EXPECT_EQ(d.hints.hints.size(), before + 1) << "the document still works: the view left its handlers";
}

TEST(KendrelViewWindow, WorkersPostToItFromTheirThreadsAndTheViewHandlesThemOnTheGuiThread)
{
    ViewDoc d;
    auto* frame = new wxFrame(nullptr, wxID_ANY, "view", wxDefaultPosition, wxSize(500, 400));
    auto* window = new KendrelViewWindow(frame, *d.view);
    frame->Show();
    IWorkerMessageWindow& worker = *window;
    EXPECT_TRUE(worker.IsWindow());
    const uint32_t resume = RegisteredMessages::BitmapSubsample_ResumeSaves;
    std::vector<intptr_t> heard;
    std::thread::id heardOn;
    d.view->SetWorkerMessageHandler(resume, [&](intptr_t value) {
        heard.push_back(value);
        heardOn = std::this_thread::get_id();
    });
    auto* box = d.AddBox(0, CRect(10000, 10000, 50000, 40000), 0xFF0000);
    // A picture gone from the document by the time its message arrives is left alone.
    auto* gone = new vt::test::ColourBox(CRect(0, 0, 1000, 1000), 0x00FF00);
    std::thread poster([&] {
        worker.PostMessage(RegisteredMessages::BitmapSubsample_InvalidateBitmapRect, reinterpret_cast<intptr_t>(box));
        worker.PostMessage(RegisteredMessages::BitmapSubsample_InvalidateBitmapRect, reinterpret_cast<intptr_t>(gone));
        worker.PostMessage(resume, 7);
        worker.PostMessage(resume, 8);
    });
    poster.join();
    delete gone;
    EXPECT_TRUE(heard.empty()) << "nothing runs on the worker's thread";
    for (int i = 0; i < 200 && heard.size() < 2; ++i) {
        wxYield();
        wxMilliSleep(5);
    }
    EXPECT_EQ(heard, (std::vector<intptr_t>{7, 8}));
    EXPECT_EQ(heardOn, std::this_thread::get_id());
    // A message nobody registered for is not taken.
    EXPECT_FALSE(d.view->OnWorkerMessage(resume + 1000, 0));
    d.view->SetWorkerMessageHandler(resume, nullptr);
    EXPECT_FALSE(d.view->OnWorkerMessage(resume, 0));
    delete frame;
}
