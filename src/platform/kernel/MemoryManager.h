#pragma once
// The memory manager keeps the caches that can be rebuilt (effect bitmaps,
// subsampled pictures, loaded assets) within a cap. Each such object is an
// IDisposable: its use is reported with Touch, and when the sizes of all
// touched objects add up to more than the cap, ManageMemory asks the least
// recently used ones to let go (Dispose) until the total fits again.
//
// Objects are disposed on the thread that calls ManageMemory (the GUI
// thread's idle time); an object being destroyed on another thread meanwhile
// waits until its Dispose has returned. A class whose Dispose uses its own
// members therefore calls MemoryManager::Detach(this) first in its
// destructor, before those members go.

#include <cstddef>
#include <cstdint>

namespace MemoryManager {

class IDisposable {
public:
    IDisposable() = default;
    IDisposable(const IDisposable&) {}
    IDisposable& operator=(const IDisposable&) { return *this; }
    // Leaves the manager's lists.
    virtual ~IDisposable();

    // Asked to free what can be made again.
    virtual void Dispose() = 0;
    virtual void Dump() const {}
    virtual bool HoldsMemory() const { return GetSize() > 0; }
    virtual std::uint32_t GetChecksum() const { return 0; }
    // Bytes held now.
    virtual std::size_t GetSize() const { return 0; }
};

// Marks the object as just used and takes its current size.
void Touch(IDisposable* object);
// Forgets the object (its destructor does this).
void Detach(IDisposable* object);
// Disposes least recently used objects while the usage is above the cap.
void ManageMemory();

std::uint64_t GetMemoryUsage();
std::uint64_t GetMemoryCap();
// 0 restores the default: a quarter of the machine's memory, between
// 256 MiB and 4 GiB.
void SetMemoryCap(std::uint64_t bytes);

} // namespace MemoryManager
