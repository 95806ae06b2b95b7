#include "platform/system/RegisteredMessage.h"
#include "platform/gui/OUIMessageMap.h"
#include "platform/gui/OUIMessageTarget.h"

#include "platform/gui/WxTestEnvironment.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/thread.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace {

const auto* const g_wx = ::testing::AddGlobalTestEnvironment(new vt::test::WxTestEnvironment);

RegisteredMessage g_rowMsg{L"VtUiTest_ScrollToRow"};
RegisteredMessage g_resumeMsg{L"VtUiTest_ResumeSaves"};
// Another module's copy of the first message.
RegisteredMessage g_rowMsgCopy{L"VtUiTest_ScrollToRow"};

// A window whose base class handles both messages and whose derived class
// replaces one handler.
class BaseWindow : public wxWindow {
public:
    explicit BaseWindow(wxWindow* parent) : wxWindow(parent, wxID_ANY), m_map(this)
    {
        m_map.Add(g_rowMsg, [this](uintptr_t w, intptr_t) {
            rows.push_back(static_cast<int>(w));
            onGuiThread = onGuiThread && wxThread::IsMain();
            return intptr_t(1);
        });
        m_map.Add(g_resumeMsg, [](uintptr_t, intptr_t l) { return l + 100; });
    }
    std::vector<int> rows;
    bool onGuiThread = true;

protected:
    OUIMessageMap m_map;
};

class DerivedWindow : public BaseWindow {
public:
    explicit DerivedWindow(wxWindow* parent) : BaseWindow(parent)
    {
        m_map.Add(g_resumeMsg, [](uintptr_t, intptr_t l) { return l + 200; });
    }
};

class MessageTest : public ::testing::Test {
protected:
    void SetUp() override { frame = new wxFrame(nullptr, wxID_ANY, "test"); }
    void TearDown() override
    {
        frame->Destroy();
        wxTheApp->ProcessIdle(); // lets the frame go
    }
    wxFrame* frame = nullptr;
};

TEST_F(MessageTest, SendRunsTheNewestHandlerForTheMessage)
{
    auto* base = new BaseWindow(frame);
    auto* derived = new DerivedWindow(frame);
    OUIMessageTarget toBase(base), toDerived(derived);
    EXPECT_EQ(toBase.Send(g_resumeMsg, 0, 5), 105);
    EXPECT_EQ(toDerived.Send(g_resumeMsg, 0, 5), 205);
    EXPECT_EQ(toDerived.Send(g_rowMsgCopy, 7, 0), 1); // sent with another copy of the constant
    EXPECT_EQ(derived->rows, std::vector<int>{7});
    EXPECT_EQ(toDerived.Send(RegisterWindowMessageW(L"VtUiTest_Unhandled")), 0);
    EXPECT_EQ(OUIMessageTarget().Send(g_rowMsg), 0); // a handle to no window
}

TEST_F(MessageTest, PostedMessagesArriveLaterInOrderOnTheGuiThread)
{
    auto* window = new BaseWindow(frame);
    const OUIMessageTarget target(window);
    std::vector<std::thread> workers;
    std::atomic<int> posted{0};
    for (int t = 0; t < 3; ++t)
        workers.emplace_back([target, t, &posted] {
            for (int i = 0; i < 50; ++i)
                posted += target.Post(g_rowMsg, static_cast<uintptr_t>(t * 1000 + i), 0) ? 1 : 0;
        });
    for (auto& w : workers)
        w.join();
    EXPECT_EQ(posted, 150);
    EXPECT_TRUE(window->rows.empty()); // nothing runs before the loop does
    ASSERT_TRUE(vt::test::PumpUntil([&] { return window->rows.size() == 150; }));
    EXPECT_TRUE(window->onGuiThread);
    // Each worker's messages keep their order.
    std::vector<int> last(3, -1);
    for (int row : window->rows) {
        EXPECT_GT(row % 1000, last[row / 1000]);
        last[row / 1000] = row % 1000;
    }
}

TEST_F(MessageTest, NothingReachesADestroyedWindow)
{
    auto* window = new BaseWindow(frame);
    const OUIMessageTarget target(window);
    const OUIMessageTarget second(window); // handles of one window share its state
    ASSERT_TRUE(target.Post(g_rowMsg, 1, 0));
    window->Destroy(); // the queued message goes with it
    EXPECT_FALSE(target.IsWindow());
    EXPECT_FALSE(second.IsWindow());
    EXPECT_FALSE(target.Post(g_rowMsg, 2, 0));
    EXPECT_EQ(target.Send(g_resumeMsg, 0, 1), 0);
    wxTheApp->ProcessPendingEvents();
}

TEST_F(MessageTest, SendFromAWorkerWaitsForTheGuiThread)
{
    auto* window = new BaseWindow(frame);
    const OUIMessageTarget target(window);
    std::atomic<intptr_t> result{-1};
    std::thread worker([&] { result = target.Send(g_resumeMsg, 0, 11); });
    ASSERT_TRUE(vt::test::PumpUntil([&] { return result.load() != -1; }));
    worker.join();
    EXPECT_EQ(result, 111);

    // The window goes away while the worker waits: the wait ends with 0.
    result = -1;
    std::thread waiting([&] { result = target.Send(g_resumeMsg, 0, 11); });
    // Wait, without running queued events, until the worker's call is queued.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!wxTheApp->HasPendingEvents() && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(wxTheApp->HasPendingEvents());
    window->Destroy();
    waiting.join();
    EXPECT_EQ(result, 0);
}

} // namespace
