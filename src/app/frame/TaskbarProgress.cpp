#include "app/frame/TaskbarProgress.h"

#include <algorithm>
#include <cmath>

TaskbarProgress::TaskbarProgress(IProgressPane* inner, Send send) : m_inner(inner), m_send(std::move(send)) {}

TaskbarProgress::~TaskbarProgress()
{
    // A frame closing mid-run leaves no bar on its button.
    if (m_toldVisible && m_send)
        m_send(0, false);
}

double TaskbarProgress::GetFraction() const
{
    if (m_high <= m_low)
        return 0;
    return std::clamp(double(m_position - m_low) / double(m_high - m_low), 0.0, 1.0);
}

void TaskbarProgress::Tell()
{
    const int percent = m_visible ? int(std::floor(GetFraction() * 100)) : -1;
    if (percent == m_toldPercent && m_visible == m_toldVisible)
        return;
    m_toldPercent = percent;
    m_toldVisible = m_visible;
    if (m_send)
        m_send(m_visible ? GetFraction() : 0, m_visible);
}

void TaskbarProgress::Create(const ProgressHint& hint)
{
    if (m_inner)
        m_inner->Create(hint);
    m_low = hint.rangeLow;
    m_high = hint.rangeHigh;
    m_position = hint.position;
    m_step = hint.step;
    m_visible = true;
    Tell();
}

void TaskbarProgress::Remove()
{
    if (m_inner)
        m_inner->Remove();
    m_visible = false;
    Tell();
}

void TaskbarProgress::SetRange(int low, int high, int position)
{
    if (m_inner)
        m_inner->SetRange(low, high, position);
    m_low = low;
    m_high = high;
    m_position = position;
    Tell();
}

void TaskbarProgress::SetPosition(int position)
{
    if (m_inner)
        m_inner->SetPosition(position);
    m_position = position;
    Tell();
}

void TaskbarProgress::Step()
{
    if (m_inner)
        m_inner->Step();
    m_position = std::min(m_high, m_position + m_step);
    Tell();
}
