#include "app/idle/FocusedViewTracker.h"

bool FocusedViewTracker::SetFocusedView(IFocusableView* view)
{
    if (view == m_view)
        return true;
    if (m_view)
        m_view->ShowOwnedDialogs(false);
    m_view = view;
    if (m_view) {
        m_view->NotifyFocusGained();
        m_view->ShowOwnedDialogs(true);
    }
    return true;
}

void FocusedViewTracker::ClearFocusedView(IFocusableView* view)
{
    if (view == m_view)
        SetFocusedView(nullptr);
}
