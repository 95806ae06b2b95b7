#include "app/idle/IdleScheduler.h"

#include "app/idle/IIdleProcessing.h"

#include <algorithm>

bool IdleScheduler::OnIdle(long count)
{
    if (count == 0) {
        if (m_passes.updateCommandStates)
            m_passes.updateCommandStates(0);
        return true;
    }
    if (m_passes.documents && m_passes.documents())
        return true;
    if (m_passes.studioTabs)
        m_passes.studioTabs();
    // A handler may remove itself while it runs: walk a copy.
    const std::vector<IIdleProcessing*> handlers = m_handlers;
    for (IIdleProcessing* handler : handlers) {
        if (std::find(m_handlers.begin(), m_handlers.end(), handler) == m_handlers.end())
            continue;
        if (handler->OnIdleProcessing())
            return true;
    }
    if (m_passes.navBarPreviews)
        m_passes.navBarPreviews();
    if (m_passes.objectPreviews)
        m_passes.objectPreviews();
    if (m_passes.menus)
        m_passes.menus(count);
    if (m_passes.memory)
        m_passes.memory();
    return m_passes.updateCommandStates ? m_passes.updateCommandStates(count) : false;
}

void IdleScheduler::AddIdleHandler(IIdleProcessing* handler)
{
    if (!handler || std::find(m_handlers.begin(), m_handlers.end(), handler) != m_handlers.end())
        return;
    m_handlers.push_back(handler);
}

void IdleScheduler::RemoveIdleHandler(IIdleProcessing* handler)
{
    m_handlers.erase(std::remove(m_handlers.begin(), m_handlers.end(), handler), m_handlers.end());
}
