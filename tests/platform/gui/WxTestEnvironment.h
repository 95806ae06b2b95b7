#pragma once
// Starts the toolkit once for a test program whose tests create windows
// (they run under the test display), and pumps its queued events.

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/init.h>

#include <chrono>
#include <functional>
#include <thread>

namespace vt::test {

// `app` becomes the toolkit's application; a plain one is started with its
// own OnInit, an application under test is left for the tests to drive.
class WxTestEnvironment : public ::testing::Environment {
public:
    explicit WxTestEnvironment(wxApp* app = nullptr) : m_app(app), m_plain(app == nullptr) {}
    void SetUp() override
    {
        static char name[] = "vt-test";
        static char* argv[] = {name, nullptr};
        int argc = 1;
        wxApp::SetInstance(m_app ? m_app : new wxApp());
        m_started = wxEntryStart(argc, argv);
        if (!m_started)
            GTEST_SKIP() << "no display for the toolkit";
        if (m_plain)
            wxTheApp->OnInit();
    }
    void TearDown() override
    {
        // A toolkit that never started has nothing to clean up; cleaning it
        // up all the same crashes.
        if (!m_started)
            return;
        if (m_plain)
            wxTheApp->OnExit();
        wxEntryCleanup();
    }

private:
    wxApp* m_app;
    bool m_plain;
    bool m_started = false;
};

// Processes queued events until `done` holds or the time runs out.
inline bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(10))
{
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        wxTheApp->ProcessPendingEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

} // namespace vt::test
