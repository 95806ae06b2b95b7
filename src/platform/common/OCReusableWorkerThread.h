#pragma once
// A background thread that stays alive between jobs: each Wake asks for one
// more DoWork pass, and Post queues a job; both run in order on the one
// thread. Abort asks the current pass to stop early (DoWork polls
// IsAborting); the request ends with that pass. Destroy stops the thread,
// dropping jobs not yet begun, and waits for it. A job must not destroy the
// object whose thread runs it.

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

class OCReusableWorkerThread {
public:
    static constexpr int kInfinite = -1;

    OCReusableWorkerThread() = default;
    virtual ~OCReusableWorkerThread();
    OCReusableWorkerThread(const OCReusableWorkerThread&) = delete;
    OCReusableWorkerThread& operator=(const OCReusableWorkerThread&) = delete;

    // Starts the thread when it is not running; it then waits for work.
    bool Start();
    void Wake();
    void Post(std::function<void()> job);
    void Abort();
    bool IsAborting() const { return m_abort.load(std::memory_order_acquire); }
    bool IsStarted() const;
    // True when no pass or job is running or waiting within the time.
    bool WaitUntilIdle(int milliseconds = kInfinite);
    void Destroy();

protected:
    // One pass of the thread's own work; runs on the worker thread.
    virtual void DoWork() {}

private:
    void Loop();

    std::thread m_thread;
    mutable std::mutex m_lock;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<std::function<void()>> m_jobs;
    bool m_wakePending = false;
    bool m_busy = false;
    bool m_stopping = false;
    std::atomic<bool> m_abort{false};
};
