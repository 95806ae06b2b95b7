#include "platform/system/RegisteredMessage.h"

uint32_t RegisteredMessageTable::Register(std::wstring_view name)
{
    if (name.empty())
        return 0;
    std::lock_guard guard(m_lock);
    auto found = m_ids.find(std::wstring(name));
    if (found != m_ids.end())
        return found->second;
    if (m_next > kLastRegisteredMessage)
        return 0;
    const uint32_t id = m_next++;
    m_ids.emplace(name, id);
    return id;
}

uint32_t RegisterWindowMessageW(std::wstring_view name)
{
    static RegisteredMessageTable table;
    return table.Register(name);
}
