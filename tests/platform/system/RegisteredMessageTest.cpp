#include "platform/system/RegisteredMessage.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

TEST(RegisteredMessage, SameNameSameNumberDifferentNamesDiffer)
{
    const uint32_t a = RegisterWindowMessageW(L"VtTest_A");
    const uint32_t b = RegisterWindowMessageW(L"VtTest_B");
    EXPECT_GE(a, kFirstRegisteredMessage);
    EXPECT_LE(a, kLastRegisteredMessage);
    EXPECT_NE(a, b);
    EXPECT_EQ(RegisterWindowMessageW(L"VtTest_A"), a);
    EXPECT_NE(RegisterWindowMessageW(L"vttest_a"), a); // names are exact
    EXPECT_EQ(RegisterWindowMessageW(L""), 0u);
}

TEST(RegisteredMessage, ConstantsAgreeWithEveryOtherCopyOfTheName)
{
    // A second module's own copy of a message, read before or after the shared one.
    RegisteredMessage ownCopy{L"OrvelVtBitmapSubsample_ResumeSaves"};
    EXPECT_EQ(ownCopy.Id(), RegisteredMessages::BitmapSubsample_ResumeSaves.Id());
    EXPECT_EQ(RegisterWindowMessageW(L"OrvelVtBitmapSubsample_ResumeSaves"),
              static_cast<uint32_t>(RegisteredMessages::BitmapSubsample_ResumeSaves));
    EXPECT_NE(RegisteredMessages::WebToolsListCtrl_KeyDownMsg.Id(),
              RegisteredMessages::WebToolsListCtrl_ChangeFocusMsg.Id());
}

TEST(RegisteredMessage, ThreadsRegisteringTogetherAgree)
{
    constexpr int kThreads = 8;
    constexpr int kNames = 200;
    std::vector<std::vector<uint32_t>> seen(kThreads, std::vector<uint32_t>(kNames));
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t, &seen] {
            for (int i = 0; i < kNames; ++i) {
                const int n = (i + t * 37) % kNames; // each thread in a different order
                seen[t][n] = RegisterWindowMessageW(L"VtTest_Thread_" + std::to_wstring(n));
            }
        });
    }
    for (auto& th : threads)
        th.join();
    std::set<uint32_t> distinct(seen[0].begin(), seen[0].end());
    EXPECT_EQ(distinct.size(), static_cast<size_t>(kNames));
    for (int t = 1; t < kThreads; ++t)
        EXPECT_EQ(seen[t], seen[0]);
}

TEST(RegisteredMessage, UsedUpRangeGivesZeroButKeepsKnownNames)
{
    RegisteredMessageTable table;
    const uint32_t first = table.Register(L"first");
    EXPECT_EQ(first, kFirstRegisteredMessage);
    uint32_t last = 0;
    for (uint32_t i = 1; i <= kLastRegisteredMessage - kFirstRegisteredMessage; ++i)
        last = table.Register(L"n" + std::to_wstring(i));
    EXPECT_EQ(last, kLastRegisteredMessage);
    EXPECT_EQ(table.Register(L"one too many"), 0u);
    EXPECT_EQ(table.Register(L"first"), first);
}

} // namespace
