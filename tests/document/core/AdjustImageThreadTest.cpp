#include "document/core/AdjustImageThreadClient.h"
#include "document/core/AdjustImageThreadManager.h"
#include "platform/graphics/pictures/CLtBitmap.h"
#include "platform/raster/CBrightnessContrastParams.h"
#include "platform/raster/CCompositeFilterParams.h"
#include "platform/raster/CHueSaturationParams.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>

namespace {

OrvelGDI::CLtBitmap Grey(int side, uint8_t level)
{
    OrvelGDI::CLtBitmap bmp;
    bmp.Create(side, side, 32);
    for (int y = 0; y < side; ++y) {
        uint8_t* row = bmp.GetRow(y);
        for (int x = 0; x < side; ++x) {
            const uint8_t px[4] = {level, level, level, 255};
            std::memcpy(row + 4 * x, px, 4);
        }
    }
    return bmp;
}

struct Client : AdjustImageThreadClient {
    int results = 0;
    int firstLevel = -1;
    void OnAdjustedImage(std::unique_ptr<Kernel::CBaseBitmap> result) override
    {
        ++results;
        if (result)
            firstLevel = result->GetRow(0)[0];
    }
};

// The main window's side: job ids posted from the worker threads.
struct Mailbox {
    std::mutex lock;
    std::condition_variable arrived;
    std::deque<int> ids;
    void Post(int id)
    {
        std::lock_guard guard(lock);
        ids.push_back(id);
        arrived.notify_all();
    }
    int Next()
    {
        std::unique_lock guard(lock);
        arrived.wait(guard, [&] { return !ids.empty(); });
        const int id = ids.front();
        ids.pop_front();
        return id;
    }
};

} // namespace

TEST(AdjustImageThread, ResultsReachTheirClientsByJobId)
{
    AdjustImageThreadManager manager;
    Mailbox mail;
    manager.SetPoster([&](int id) { mail.Post(id); });
    Client client, cancelled;
    const CBrightnessContrastParams brighter(50, 0);
    const int first = manager.Start(&client, Grey(64, 100), brighter);
    const int second = manager.Start(&cancelled, Grey(64, 100), brighter);
    ASSERT_GT(first, 0);
    ASSERT_GT(second, first);
    manager.CancelClient(&cancelled);

    for (int i = 0; i < 2; ++i) {
        const int id = mail.Next();
        AdjustImageThreadClient* got = manager.Deliver(id);
        EXPECT_EQ(got, id == first ? &client : nullptr);
    }
    EXPECT_EQ(client.results, 1);
    EXPECT_GT(client.firstLevel, 100) << "brightened";
    EXPECT_EQ(cancelled.results, 0) << "a cancelled job ends but delivers nothing";
    EXPECT_TRUE(manager.IsIdle());
    EXPECT_EQ(manager.Deliver(first), nullptr) << "a late message for a job gone";
    EXPECT_EQ(manager.Start(&client, OrvelGDI::CLtBitmap(), brighter), 0) << "no picture, no job";
}

TEST(AdjustImageThread, AtMostTenJobsAndWaitingDeliversThemAll)
{
    AdjustImageThreadManager manager;
    Client client;
    const CBrightnessContrastParams darker(-30, 0);
    const OrvelGDI::CLtBitmap picture = Grey(16, 200);
    for (int i = 0; i < AdjustImageThreadManager::kMaxJobs; ++i)
        ASSERT_GT(manager.Start(&client, picture, darker), 0);
    EXPECT_EQ(manager.Start(&client, picture, darker), 0);
    EXPECT_EQ(manager.GetJobCount(), 10);
    EXPECT_TRUE(manager.WaitForAll());
    EXPECT_EQ(client.results, 10);
    EXPECT_LT(client.firstLevel, 200);
    EXPECT_TRUE(manager.WaitForAll()) << "nothing to wait for";

    manager.Start(&client, picture, darker);
    manager.Start(&client, picture, darker);
    manager.AbortFirst();
    EXPECT_EQ(manager.GetJobCount(), 1);
}

TEST(AdjustImageThread, TheWaitEndsWhenTheLastJobIsDelivered)
{
    AdjustImageThreadManager manager;
    Mailbox mail;
    manager.SetPoster([&](int id) { mail.Post(id); });
    bool ended = false, endedOk = false;
    manager.SetWaiter(
        [&] {
            // The modal loop: messages handled until the wait is ended.
            while (!ended)
                manager.Deliver(mail.Next());
            return endedOk;
        },
        [&](bool ok) {
            ended = true;
            endedOk = ok;
        });
    Client client;
    const CBrightnessContrastParams brighter(10, 0);
    manager.Start(&client, Grey(32, 10), brighter);
    manager.Start(&client, Grey(32, 10), brighter);
    EXPECT_TRUE(manager.WaitForAll());
    EXPECT_EQ(client.results, 2);
}

TEST(AdjustImageThread, ClientGoingAwayCancelsItsJobsInTheSharedManager)
{
    AdjustImageThreadManager& manager = GetAdjustImageThread();
    {
        Client shortLived;
        ASSERT_GT(manager.Start(&shortLived, Grey(32, 10), CBrightnessContrastParams(10, 0)), 0);
    }
    EXPECT_TRUE(manager.WaitForAll()) << "the job ends and is dropped with nobody to deliver to";
    EXPECT_TRUE(manager.IsIdle());
}

TEST(AdjustImageThread, FindAndMergeParameters)
{
    CCompositeFilterParams inner;
    inner.AddParams(CHueSaturationParams());
    CCompositeFilterParams tree;
    tree.AddParams(CBrightnessContrastParams(5, 5));
    tree.AddParams(inner);
    EXPECT_EQ(FindFilterParams(&tree, CFilterParams::kHueSaturation)->GetType(), CFilterParams::kHueSaturation);
    EXPECT_EQ(FindFilterParams(&tree, CFilterParams::kLevels), nullptr);
    EXPECT_EQ(FindFilterParams(nullptr, CFilterParams::kLevels), nullptr);

    const auto merged = MergeFilterParams(CBrightnessContrastParams(40, 0), tree);
    const auto* brightness =
        dynamic_cast<const CBrightnessContrastParams*>(FindFilterParams(merged.get(), CFilterParams::kBrightnessContrast));
    ASSERT_NE(brightness, nullptr);
    EXPECT_EQ(brightness->GetBrightness(), 40);
    EXPECT_NE(FindFilterParams(merged.get(), CFilterParams::kHueSaturation), nullptr) << "the others stay";
    const auto other = MergeFilterParams(CBrightnessContrastParams(40, 0), CHueSaturationParams());
    EXPECT_EQ(other->GetType(), CFilterParams::kHueSaturation);
}
