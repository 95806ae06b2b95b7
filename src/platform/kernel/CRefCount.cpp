#include "platform/kernel/CRefCount.h"

namespace Kernel {

long CRefCount::Release() const noexcept
{
    const long left = m_count.fetch_sub(1, std::memory_order_acq_rel) - 1;
    if (left == 0)
        delete this;
    return left;
}

} // namespace Kernel
