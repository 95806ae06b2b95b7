#include "app/frame/FrameProgress.h"

void FrameProgress::ShowProgress(const ProgressHint& hint)
{
    if (!m_pane)
        return;
    if (m_depth == 0) {
        m_pane->Create(hint);
        m_position = 0;
    }
    ++m_depth;
}

void FrameProgress::EndProgress()
{
    if (!m_pane || m_depth == 0)
        return;
    if (--m_depth == 0)
        m_pane->Remove();
}

void FrameProgress::SetProgressRange(const ProgressHint& hint)
{
    if (m_pane && m_depth > 0)
        m_pane->SetRange(hint.rangeLow, hint.rangeHigh, hint.position);
}

void FrameProgress::SetProgressPos(const ProgressHint& hint)
{
    if (!m_pane || m_depth == 0)
        return;
    if (hint.position != 0 && hint.position <= m_position)
        return;
    m_position = hint.position;
    m_pane->SetPosition(m_position);
}

void FrameProgress::StepProgress()
{
    if (m_pane && m_depth > 0)
        m_pane->Step();
}
