#include "platform/common/OCReusableWorkerThread.h"
#include "platform/common/OCRecursiveLock.h"
#include "platform/common/OCWorkerThread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

using namespace std::chrono_literals;

namespace {

class LoopingThread : public OCWorkerThread {
public:
    ~LoopingThread() override { StopAndWait(); }
    std::atomic<int> runs{0}, aborts{0}, exits{0};
    std::atomic<bool> started{false};
    std::atomic<int>* exitCount = nullptr;

protected:
    void Run() override
    {
        ++runs;
        started = true;
        while (!IsAborting())
            std::this_thread::sleep_for(1ms);
    }
    void OnAbort() override { ++aborts; }
    void OnExit() override
    {
        ++exits;
        if (exitCount)
            ++*exitCount;
        Notify(1);
    }
};

class ShortThread : public OCWorkerThread {
public:
    ~ShortThread() override { StopAndWait(); }
    std::atomic<int> runs{0};

protected:
    void Run() override
    {
        ++runs;
        throw std::runtime_error("job failed"); // must not take the process down
    }
};

} // namespace

TEST(OCWorkerThread, StartAbortWaitAndRestart)
{
    LoopingThread t;
    std::atomic<int> notified{0};
    t.SetNotifyTarget([&](int code, OCWorkerThread* from) {
        if (code == 1 && from == &t)
            ++notified;
    });
    ASSERT_TRUE(t.Start());
    EXPECT_FALSE(t.Start()); // still running
    while (!t.started)
        std::this_thread::sleep_for(1ms);
    EXPECT_TRUE(t.IsExecuting());
    EXPECT_FALSE(t.WaitUntilFinished(20)); // it only stops when asked
    t.Abort();
    EXPECT_TRUE(t.WaitUntilFinished(OCWorkerThread::kInfinite));
    EXPECT_FALSE(t.IsExecuting());
    EXPECT_FALSE(t.IsAborting()); // the request ended with the run
    EXPECT_EQ(t.aborts, 1);
    EXPECT_EQ(t.exits, 1);
    EXPECT_EQ(notified, 1);

    // The same object runs again after a stop.
    t.started = false;
    ASSERT_TRUE(t.Start());
    while (!t.started)
        std::this_thread::sleep_for(1ms);
    t.Abort();
    EXPECT_TRUE(t.WaitUntilFinished());
    EXPECT_EQ(t.runs, 2);
}

TEST(OCWorkerThread, AJobThatThrowsStillFinishes)
{
    ShortThread t;
    ASSERT_TRUE(t.Start());
    EXPECT_TRUE(t.WaitUntilFinished(5000));
    EXPECT_EQ(t.runs, 1);
    EXPECT_TRUE(t.Start());
    EXPECT_TRUE(t.WaitUntilFinished(5000));
    EXPECT_EQ(t.runs, 2);
}

TEST(OCWorkerThread, DestroyingARunningThreadStopsIt)
{
    std::atomic<int> exits{0};
    auto t = std::make_unique<LoopingThread>();
    t->exitCount = &exits;
    ASSERT_TRUE(t->Start());
    t.reset(); // must neither hang nor terminate the process
    EXPECT_EQ(exits, 1);
}

namespace {

class CountingWorker : public OCReusableWorkerThread {
public:
    ~CountingWorker() override { Destroy(); }
    std::atomic<int> passes{0};
    std::atomic<bool> sawAbort{false};
    std::atomic<bool> block{false};

protected:
    void DoWork() override
    {
        ++passes;
        while (block && !IsAborting())
            std::this_thread::sleep_for(1ms);
        if (IsAborting())
            sawAbort = true;
    }
};

} // namespace

TEST(OCReusableWorkerThread, RunsJobsInOrderAndPassesOnWake)
{
    CountingWorker w;
    std::vector<int> order;
    std::mutex orderLock;
    for (int i = 0; i < 5; ++i)
        w.Post([&, i] { std::lock_guard l(orderLock); order.push_back(i); });
    ASSERT_TRUE(w.Start());
    w.Wake();
    ASSERT_TRUE(w.WaitUntilIdle(5000));
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(w.passes, 1);

    // An aborted pass ends early; the next wake runs normally.
    w.block = true;
    w.Wake();
    while (w.passes < 2)
        std::this_thread::sleep_for(1ms);
    w.Abort();
    ASSERT_TRUE(w.WaitUntilIdle(5000));
    EXPECT_TRUE(w.sawAbort);
    EXPECT_FALSE(w.IsAborting());
    w.block = false;
    w.sawAbort = false;
    w.Wake();
    ASSERT_TRUE(w.WaitUntilIdle(5000));
    EXPECT_EQ(w.passes, 3);
    EXPECT_FALSE(w.sawAbort);

    w.Destroy();
    EXPECT_FALSE(w.IsStarted());
}

TEST(OCRecursiveLock, SameThreadReentersOthersWait)
{
    OCCriticalSection cs;
    OCRecursiveLock outer(cs);
    {
        OCRecursiveLock inner(cs); // the same thread takes it again
        EXPECT_TRUE(inner.IsLocked());
    }
    std::atomic<bool> otherGotIt{true};
    std::thread([&] {
        OCRecursiveLock tryLock(cs, false);
        otherGotIt = tryLock.IsLocked();
    }).join();
    EXPECT_FALSE(otherGotIt);
    outer.Unlock();
    std::thread([&] {
        OCRecursiveLock tryLock(&cs, false);
        otherGotIt = tryLock.IsLocked();
    }).join();
    EXPECT_TRUE(otherGotIt);
    OCRecursiveLock none(nullptr);
    EXPECT_FALSE(none.IsLocked());
}
