#include "platform/common/OCReusableWorkerThread.h"
#include "platform/kernel/diagnostics/Diagnostics.h"

#include <chrono>
#include <cstdio>
#include <exception>

OCReusableWorkerThread::~OCReusableWorkerThread()
{
    Destroy();
}

bool OCReusableWorkerThread::Start()
{
    std::lock_guard lock(m_lock);
    if (m_thread.joinable())
        return true;
    m_stopping = false;
    try {
        m_thread = std::thread(&OCReusableWorkerThread::Loop, this);
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

void OCReusableWorkerThread::Wake()
{
    {
        std::lock_guard lock(m_lock);
        m_wakePending = true;
    }
    m_wake.notify_one();
}

void OCReusableWorkerThread::Post(std::function<void()> job)
{
    {
        std::lock_guard lock(m_lock);
        m_jobs.push_back(std::move(job));
    }
    m_wake.notify_one();
}

void OCReusableWorkerThread::Abort()
{
    m_abort.store(true, std::memory_order_release);
}

bool OCReusableWorkerThread::IsStarted() const
{
    std::lock_guard lock(m_lock);
    return m_thread.joinable();
}

bool OCReusableWorkerThread::WaitUntilIdle(int milliseconds)
{
    std::unique_lock lock(m_lock);
    if (!m_thread.joinable())
        return m_jobs.empty() && !m_wakePending; // nothing will run until Start
    if (m_thread.get_id() == std::this_thread::get_id())
        return false;
    const auto idle = [this] { return !m_busy && m_jobs.empty() && !m_wakePending; };
    if (milliseconds < 0) {
        m_idle.wait(lock, idle);
        return true;
    }
    return m_idle.wait_for(lock, std::chrono::milliseconds(milliseconds), idle);
}

void OCReusableWorkerThread::Destroy()
{
    std::thread thread;
    {
        std::lock_guard lock(m_lock);
        if (!m_thread.joinable())
            return;
        if (m_thread.get_id() == std::this_thread::get_id()) {
            m_stopping = true; // the loop ends after this job
            m_thread.detach();
            return;
        }
        m_stopping = true;
        m_jobs.clear();
        m_wakePending = false;
        thread = std::move(m_thread);
    }
    m_abort.store(true, std::memory_order_release);
    m_wake.notify_all();
    thread.join();
    m_abort.store(false, std::memory_order_release);
    m_idle.notify_all();
}

void OCReusableWorkerThread::Loop()
{
    std::unique_lock lock(m_lock);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stopping || m_wakePending || !m_jobs.empty(); });
        if (m_stopping)
            break;
        std::function<void()> job;
        bool pass = false;
        if (!m_jobs.empty()) {
            job = std::move(m_jobs.front());
            m_jobs.pop_front();
        } else {
            m_wakePending = false;
            pass = true;
        }
        m_busy = true;
        lock.unlock();
        try {
            if (pass)
                DoWork();
            else
                job();
        } catch (const std::exception& e) {
            Diagnostics::Log(Diagnostics::Level::Warning, Diagnostics::Category::Threads,
                             std::string("job ended by an exception: ") + e.what());
        } catch (...) {
            Diagnostics::Log(Diagnostics::Level::Warning, Diagnostics::Category::Threads, "job ended by an exception");
        }
        job = nullptr;
        lock.lock();
        m_busy = false;
        if (pass && !m_stopping)
            m_abort.store(false, std::memory_order_release);
        if (m_jobs.empty() && !m_wakePending)
            m_idle.notify_all();
    }
    m_busy = false;
    m_idle.notify_all();
}
