#include "platform/story/CSeeAlsoAtts.h"

#include <algorithm>

namespace Story {

namespace {

// Removes path[depth...] below the level; true when found. Levels left empty go too.
template <typename Level>
bool RemoveBelow(Level& level, const std::vector<std::wstring>& path, size_t depth)
{
    const auto it = level.find(path[depth]);
    if (it == level.end())
        return false;
    if (depth + 1 == path.size()) {
        level.erase(it);
        return true;
    }
    bool found = false;
    if constexpr (std::is_same_v<typename Level::mapped_type, CSeeAlsoAtts::Targets>) {
        auto& targets = it->second;
        const auto target = std::find(targets.begin(), targets.end(), path[depth + 1]);
        found = depth + 2 == path.size() && target != targets.end();
        if (found)
            targets.erase(target);
    } else {
        found = RemoveBelow(it->second, path, depth + 1);
    }
    if (found && it->second.empty())
        level.erase(it);
    return found;
}

} // namespace

void CSeeAlsoAtts::AddSeeAlso(const std::wstring& key, const std::wstring& entry, const std::wstring& subKey,
                              const std::wstring& subEntry, const std::wstring& target)
{
    Targets& targets = m_map[key][entry][subKey][subEntry];
    if (std::find(targets.begin(), targets.end(), target) == targets.end())
        targets.push_back(target);
}

bool CSeeAlsoAtts::RemoveSeeAlso(const std::vector<std::wstring>& path)
{
    return !path.empty() && path.size() <= 5 && RemoveBelow(m_map, path, 0);
}

Kernel::CPtr<CSeeAlsoAtts> CSeeAlsoAtts::Clone() const
{
    Kernel::CPtr<CSeeAlsoAtts> copy(new CSeeAlsoAtts);
    copy->m_map = m_map;
    return copy;
}

} // namespace Story
