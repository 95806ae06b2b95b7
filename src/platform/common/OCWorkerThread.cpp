#include "platform/common/OCWorkerThread.h"
#include "platform/kernel/diagnostics/Diagnostics.h"

#include <chrono>
#include <cstdio>
#include <exception>

OCWorkerThread::~OCWorkerThread()
{
    if (m_thread.joinable() && m_thread.get_id() == std::this_thread::get_id()) {
        m_thread.detach(); // deleted by its own job: nothing left to wait for
        return;
    }
    m_abort.store(true, std::memory_order_release);
    WaitUntilFinished(kInfinite);
}

bool OCWorkerThread::Start()
{
    std::lock_guard lock(m_lock);
    if (m_running.load(std::memory_order_acquire))
        return false;
    if (m_thread.joinable()) {
        if (m_thread.get_id() == std::this_thread::get_id())
            return false; // a job cannot restart its own thread before it returns
        m_thread.join();
    }
    m_abort.store(false, std::memory_order_release);
    m_running.store(true, std::memory_order_release);
    try {
        m_thread = std::thread(&OCWorkerThread::Body, this);
    } catch (const std::exception&) {
        m_running.store(false, std::memory_order_release);
        return false;
    }
    return true;
}

void OCWorkerThread::Abort()
{
    m_abort.store(true, std::memory_order_release);
    OnAbort();
}

bool OCWorkerThread::WaitUntilFinished(int milliseconds)
{
    std::unique_lock lock(m_lock);
    if (m_thread.joinable() && m_thread.get_id() == std::this_thread::get_id())
        return !m_running.load();
    const auto done = [this] { return !m_running.load(std::memory_order_acquire); };
    if (milliseconds < 0)
        m_finished.wait(lock, done);
    else if (!m_finished.wait_for(lock, std::chrono::milliseconds(milliseconds), done))
        return false;
    if (m_thread.joinable())
        m_thread.join();
    return true;
}

void OCWorkerThread::SetNotifyTarget(NotifyTarget target)
{
    std::lock_guard lock(m_lock);
    m_notify = std::move(target);
}

void OCWorkerThread::Notify(int code)
{
    NotifyTarget target;
    {
        std::lock_guard lock(m_lock);
        target = m_notify;
    }
    if (target)
        target(code, this);
}

void OCWorkerThread::StopAndWait()
{
    if (IsExecuting())
        Abort();
    WaitUntilFinished(kInfinite);
}

void OCWorkerThread::Body()
{
    try {
        Run();
    } catch (const std::exception& e) {
        Diagnostics::Log(Diagnostics::Level::Warning, Diagnostics::Category::Threads,
                         std::string("job ended by an exception: ") + e.what());
    } catch (...) {
        Diagnostics::Log(Diagnostics::Level::Warning, Diagnostics::Category::Threads, "job ended by an exception");
    }
    try {
        OnExit();
    } catch (...) {
        Diagnostics::Log(Diagnostics::Level::Warning, Diagnostics::Category::Threads, "exit notification threw");
    }
    {
        std::lock_guard lock(m_lock);
        m_abort.store(false, std::memory_order_release);
        m_running.store(false, std::memory_order_release);
    }
    m_finished.notify_all();
}
