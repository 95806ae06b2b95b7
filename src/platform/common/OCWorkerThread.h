#pragma once
// A background thread that runs one job (Run) per Start. The owner stops it
// with Abort (a request the job polls through IsAborting; it never waits) and
// WaitUntilFinished, and may start the same object again afterwards. A stop
// request is cleared when the run ends and by the next Start.
//
// A derived class whose Run uses its own members must stop the thread in its
// own destructor (StopAndWait); the base destructor stops it too, but by
// then the derived part is gone.

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

class OCWorkerThread {
public:
    static constexpr int kInfinite = -1;
    // Receives the codes the job sends (on the worker thread); a GUI owner
    // forwards them to its own thread.
    using NotifyTarget = std::function<void(int code, OCWorkerThread* thread)>;

    OCWorkerThread() = default;
    virtual ~OCWorkerThread();
    OCWorkerThread(const OCWorkerThread&) = delete;
    OCWorkerThread& operator=(const OCWorkerThread&) = delete;

    // False when a run is still going.
    bool Start();
    // Asks the running job to stop and calls OnAbort on the caller's thread.
    void Abort();
    bool IsAborting() const { return m_abort.load(std::memory_order_acquire); }
    bool IsExecuting() const { return m_running.load(std::memory_order_acquire); }
    // True when no run is going (any more) within the time; from the worker
    // thread itself it answers false at once instead of waiting for itself.
    virtual bool WaitUntilFinished(int milliseconds = kInfinite);

    void SetNotifyTarget(NotifyTarget target);

protected:
    virtual void Run() = 0;
    // On the worker thread, after Run.
    virtual void OnExit() {}
    virtual void OnAbort() {}

    void Notify(int code);
    void StopAndWait();

private:
    void Body();

    std::thread m_thread;
    mutable std::mutex m_lock;
    std::condition_variable m_finished;
    std::atomic<bool> m_abort{false};
    std::atomic<bool> m_running{false};
    NotifyTarget m_notify;
};
