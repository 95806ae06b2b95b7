#pragma once
// Holds an OCCriticalSection for the lifetime of a scope. With `wait` false
// it only tries, and IsLocked() tells whether it got the lock. A null
// section is allowed and locks nothing.

#include "platform/common/OCCriticalSection.h"

class OCRecursiveLock {
public:
    explicit OCRecursiveLock(OCCriticalSection* section, bool wait = true)
        : m_section(section)
    {
        if (m_section)
            m_locked = wait ? (m_section->Lock(), true) : m_section->TryLock();
    }
    explicit OCRecursiveLock(OCCriticalSection& section, bool wait = true)
        : OCRecursiveLock(&section, wait) {}
    ~OCRecursiveLock() { Unlock(); }
    OCRecursiveLock(const OCRecursiveLock&) = delete;
    OCRecursiveLock& operator=(const OCRecursiveLock&) = delete;

    bool IsLocked() const { return m_locked; }
    // Gives the lock back before the end of the scope.
    void Unlock()
    {
        if (m_locked) {
            m_locked = false;
            m_section->Unlock();
        }
    }
    // Takes it again after Unlock.
    void Lock()
    {
        if (!m_locked && m_section) {
            m_section->Lock();
            m_locked = true;
        }
    }

private:
    OCCriticalSection* m_section;
    bool m_locked = false;
};
