#include "app/TerminationSignals.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <csignal>
#include <mutex>
#include <vector>

namespace {

TEST(TerminationSignals, SignalsBecomeRequestsOnTheWatcher)
{
    std::mutex lock;
    std::condition_variable changed;
    std::vector<int> seen;
    ASSERT_TRUE(TerminationSignals::Install([&](int signal) {
        std::lock_guard g(lock);
        seen.push_back(signal);
        changed.notify_all();
    }));
    EXPECT_FALSE(TerminationSignals::Install(nullptr)); // once per process

    ASSERT_EQ(::raise(SIGTERM), 0); // would end the test program without the watcher
    ASSERT_EQ(::raise(SIGHUP), 0);
    {
        std::unique_lock g(lock);
        ASSERT_TRUE(changed.wait_for(g, std::chrono::seconds(5), [&] { return seen.size() == 2; }));
    }
    EXPECT_EQ(seen, (std::vector<int>{SIGTERM, SIGHUP}));

    // After the first request the default comes back, so a hung program can still be ended.
    struct sigaction current {};
    ASSERT_EQ(::sigaction(SIGTERM, nullptr, &current), 0);
    EXPECT_EQ(current.sa_handler, SIG_DFL);
    ASSERT_EQ(::sigaction(SIGINT, nullptr, &current), 0);
    EXPECT_NE(current.sa_handler, SIG_DFL);

    TerminationSignals::Uninstall();
    ASSERT_EQ(::sigaction(SIGINT, nullptr, &current), 0);
    EXPECT_EQ(current.sa_handler, SIG_DFL);
    EXPECT_TRUE(TerminationSignals::Install(nullptr)); // may be installed again
    TerminationSignals::Uninstall();
}

} // namespace
