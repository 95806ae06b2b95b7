#pragma once
// A movable block of memory that is locked while its bytes are used, the
// home of a packed device-independent bitmap (header, palette, bits).

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Kernel {

class CGlobalMemory {
public:
    explicit CGlobalMemory(size_t size = 0) : m_bytes(size) {}

    // The bytes; every Lock is matched by one Unlock.
    uint8_t* Lock();
    void Unlock();
    int LockCount() const { return m_lockCount; }

    size_t Size() const { return m_bytes.size(); }
    // Only while unlocked: the block may move.
    bool Resize(size_t size);
    uint8_t* Data() { return m_bytes.data(); }
    const uint8_t* Data() const { return m_bytes.data(); }

private:
    std::vector<uint8_t> m_bytes;
    int m_lockCount = 0;
};

inline uint8_t* GlobalLock(CGlobalMemory* memory) { return memory ? memory->Lock() : nullptr; }
inline void GlobalUnlock(CGlobalMemory* memory)
{
    if (memory)
        memory->Unlock();
}

} // namespace Kernel
