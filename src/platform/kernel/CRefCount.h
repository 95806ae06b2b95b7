#pragma once
// Intrusive reference counting: an object that derives from CRefCount is
// deleted when the last Kernel::CPtr to it goes away. Counting is atomic, so
// references may be taken and dropped on any thread. A copy of an object
// starts with its own count of zero.

#include <boost/intrusive_ptr.hpp>

#include <atomic>
#include <cstddef>

class CArchive;
class IClassProperty;

namespace Kernel {

class CRefCount {
public:
    CRefCount() noexcept = default;
    CRefCount(const CRefCount&) noexcept {}
    CRefCount& operator=(const CRefCount&) noexcept { return *this; }
    virtual ~CRefCount() = default;

    // Each answers the count after the change; Release deletes the object
    // when that reaches zero.
    long AddRef() const noexcept { return m_count.fetch_add(1, std::memory_order_relaxed) + 1; }
    long Release() const noexcept;
    long GetRefCount() const noexcept { return m_count.load(std::memory_order_acquire); }
    bool IsShared() const noexcept { return GetRefCount() > 1; }

    // Bytes of memory the object holds beyond itself (pixels, buffers), for
    // the memory manager; 0 unless a class says otherwise.
    virtual std::size_t Measure() const { return 0; }

    // The count is not part of an object's stored state: these write and
    // read nothing, and exist so that derived classes can call their base.
    void Serialize(CArchive&) {}
    bool GetProperties(IClassProperty*) const { return true; }
    bool SetProperties(IClassProperty*) { return true; }

private:
    mutable std::atomic<long> m_count{0};
};

inline void intrusive_ptr_add_ref(const CRefCount* p) noexcept { p->AddRef(); }
inline void intrusive_ptr_release(const CRefCount* p) noexcept { p->Release(); }

// The counted pointer of the program: Kernel::CPtr<CLtBitmap>.
template <class T>
using CPtr = boost::intrusive_ptr<T>;

} // namespace Kernel
