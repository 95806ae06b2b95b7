#include "tools/select/PageResizeDrag.h"

#include <algorithm>

namespace {

// The lower bound wins when the bounds cross.
int32_t Limit(int32_t value, int32_t low, int32_t high)
{
    return std::max(low, std::min(value, high));
}

} // namespace

void PageResizeDrag::Begin(int handle, CPoint press, const CRect& margin, CSize pageSize, const Limits& limits)
{
    m_handle = handle;
    m_press = press;
    m_margin = margin;
    m_page = pageSize;
    m_limits = limits;
    // Until the first step the dragged edges stay where they are.
    m_offset = {MovesLeft(handle) ? margin.left : margin.right, MovesTop(handle) ? margin.top : margin.bottom};
}

bool PageResizeDrag::Update(CPoint current)
{
    const bool vertical = MovesTop(m_handle) || MovesBottom(m_handle);
    const bool horizontal = MovesLeft(m_handle) || MovesRight(m_handle);
    const bool movedX = current.x != m_press.x;
    const bool movedY = current.y != m_press.y;
    if ((vertical && horizontal && !movedX && !movedY) || (vertical && !horizontal && !movedY) ||
        (horizontal && !vertical && !movedX) || (!vertical && !horizontal))
        return false;
    const Limits& l = m_limits;
    if (MovesTop(m_handle))
        m_offset.y = Limit(current.y, m_margin.bottom - l.maxHeight, m_margin.bottom - l.minHeight);
    else if (MovesBottom(m_handle))
        m_offset.y = Limit(current.y, m_margin.top + l.minHeight, m_margin.top + l.maxHeight);
    if (MovesLeft(m_handle))
        m_offset.x = Limit(current.x, m_margin.right - l.maxWidth, m_margin.right - l.minWidth);
    else if (MovesRight(m_handle))
        m_offset.x = Limit(current.x, m_margin.left + l.minWidth, m_margin.left + l.maxWidth);
    return true;
}

CRect PageResizeDrag::GetFeedbackRect() const
{
    CRect r = m_margin;
    if (MovesTop(m_handle))
        r.top = m_offset.y;
    if (MovesBottom(m_handle))
        r.bottom = m_offset.y;
    if (MovesLeft(m_handle))
        r.left = m_offset.x;
    if (MovesRight(m_handle))
        r.right = m_offset.x;
    return r;
}

std::optional<CSize> PageResizeDrag::GetNewSize(CPoint current) const
{
    if (current == m_press)
        return std::nullopt;
    int64_t w = m_page.cx;
    int64_t h = m_page.cy;
    // Measured from the press, so that the page grows or shrinks by the
    // pointer's travel whichever edge it took and wherever the margins lie.
    if (MovesTop(m_handle))
        h = m_page.cy - (int64_t(m_offset.y) - m_press.y);
    else if (MovesBottom(m_handle))
        h = m_page.cy + (int64_t(m_offset.y) - m_press.y);
    if (MovesLeft(m_handle))
        w = m_page.cx - (int64_t(m_offset.x) - m_press.x);
    else if (MovesRight(m_handle))
        w = m_page.cx + (int64_t(m_offset.x) - m_press.x);
    const auto clamp = [](int64_t v, int32_t low, int32_t high) {
        return static_cast<int32_t>(std::clamp<int64_t>(v, low, high));
    };
    return CSize{clamp(w, m_limits.minWidth, m_limits.maxWidth), clamp(h, m_limits.minHeight, m_limits.maxHeight)};
}
