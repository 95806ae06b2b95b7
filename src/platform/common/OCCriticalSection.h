#pragma once
// A lock that the thread holding it may take again (each Lock needs its
// Unlock). Usable with std::lock_guard and std::unique_lock.

#include <mutex>

class OCCriticalSection {
public:
    OCCriticalSection() = default;
    OCCriticalSection(const OCCriticalSection&) = delete;
    OCCriticalSection& operator=(const OCCriticalSection&) = delete;

    void Lock() { m_mutex.lock(); }
    bool TryLock() { return m_mutex.try_lock(); }
    void Unlock() { m_mutex.unlock(); }

    void lock() { Lock(); }
    bool try_lock() { return TryLock(); }
    void unlock() { Unlock(); }

private:
    std::recursive_mutex m_mutex;
};
