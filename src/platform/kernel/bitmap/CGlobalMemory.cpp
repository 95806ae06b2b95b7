#include "platform/kernel/bitmap/CGlobalMemory.h"

namespace Kernel {

uint8_t* CGlobalMemory::Lock()
{
    ++m_lockCount;
    return m_bytes.data();
}

void CGlobalMemory::Unlock()
{
    if (m_lockCount > 0)
        --m_lockCount;
}

bool CGlobalMemory::Resize(size_t size)
{
    if (m_lockCount > 0)
        return false;
    m_bytes.resize(size);
    return true;
}

} // namespace Kernel
