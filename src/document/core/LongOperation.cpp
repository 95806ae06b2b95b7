#include "document/core/LongOperation.h"

#include <algorithm>
#include <limits>

namespace {

// Ranges come from object counts; sums that would overflow saturate instead.
int64_t SaturatingAdd(int64_t a, int64_t b)
{
    if (b > 0 && a > std::numeric_limits<int64_t>::max() - b)
        return std::numeric_limits<int64_t>::max();
    return a + b;
}

} // namespace

LongOperation::LongOperation(std::wstring caption, int64_t minimum, int64_t maximum, int64_t step)
    : m_caption(std::move(caption)),
      m_minimum(minimum),
      m_maximum(std::max(minimum, maximum)),
      m_step(step),
      m_position(minimum)
{
}

void LongOperation::SetRange(int64_t minimum, int64_t maximum, int64_t step)
{
    m_minimum.store(minimum, std::memory_order_relaxed);
    m_maximum.store(std::max(minimum, maximum), std::memory_order_relaxed);
    m_step.store(step, std::memory_order_relaxed);
    m_position.store(minimum, std::memory_order_relaxed);
}

void LongOperation::ExtendRange(int n)
{
    if (n < 1)
        return;
    const int64_t step = std::max<int64_t>(GetStep(), 1);
    const int64_t added = n > std::numeric_limits<int64_t>::max() / step ? std::numeric_limits<int64_t>::max()
                                                                          : n * step;
    m_maximum.store(SaturatingAdd(GetMaximum(), added), std::memory_order_relaxed);
}

void LongOperation::Advance(int64_t n)
{
    if (n <= 0)
        return;
    SetPos(SaturatingAdd(GetPos(), n));
}

void LongOperation::SetPos(int64_t position)
{
    m_position.store(std::clamp(position, GetMinimum(), GetMaximum()), std::memory_order_relaxed);
}

int LongOperation::GetPercent() const
{
    const int64_t minimum = GetMinimum();
    const int64_t span = GetMaximum() - minimum;
    if (span <= 0)
        return 100;
    const long double done = static_cast<long double>(GetPos() - minimum) / static_cast<long double>(span);
    return static_cast<int>(done * 100);
}
