#include "platform/story/CEventRouter.h"

#include <algorithm>

namespace Story {

uint64_t CEventRouter::Connect(Handler handler)
{
    if (!handler)
        return 0;
    m_handlers.push_back({m_next, std::move(handler)});
    return m_next++;
}

bool CEventRouter::Disconnect(uint64_t id)
{
    auto it = std::find_if(m_handlers.begin(), m_handlers.end(), [id](const Entry& e) { return e.id == id; });
    if (it == m_handlers.end())
        return false;
    m_handlers.erase(it);
    return true;
}

size_t CEventRouter::GetHandlerCount() const
{
    return m_handlers.size();
}

void CEventRouter::Fire(const Args& args)
{
    // A handler may change the list: call by id, skipping those gone meanwhile.
    std::vector<uint64_t> ids;
    ids.reserve(m_handlers.size());
    for (const Entry& e : m_handlers)
        ids.push_back(e.id);
    for (uint64_t id : ids) {
        auto it = std::find_if(m_handlers.begin(), m_handlers.end(), [id](const Entry& e) { return e.id == id; });
        if (it == m_handlers.end())
            continue;
        Handler handler = it->handler;  // the entry may go while it runs
        handler(args);
    }
}

} // namespace Story
