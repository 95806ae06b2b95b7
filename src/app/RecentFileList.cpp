#include "app/RecentFileList.h"

#include "platform/common/OCStringConv.h"
#include "platform/system/OCRegistry.h"

#include <algorithm>
#include <string>

namespace {

const wchar_t* const kSection = L"Recent File List";

std::wstring EntryName(int index)
{
    return L"File" + std::to_wstring(index + 1);
}

} // namespace

void RecentFileList::Add(const std::filesystem::path& path)
{
    if (path.empty())
        return;
    Remove(path);
    m_paths.insert(m_paths.begin(), path);
    if (static_cast<int>(m_paths.size()) > m_maxCount)
        m_paths.resize(m_maxCount);
}

void RecentFileList::Remove(const std::filesystem::path& path)
{
    std::erase(m_paths, path);
}

void RecentFileList::ReadList(const OCRegistry& registry)
{
    m_paths.clear();
    for (int i = 0; i < m_maxCount; ++i) {
        const std::wstring value = registry.GetString(kSection, EntryName(i));
        if (!value.empty() && std::find(m_paths.begin(), m_paths.end(), OCToPath(value)) == m_paths.end())
            m_paths.push_back(OCToPath(value));
    }
}

bool RecentFileList::WriteList(OCRegistry& registry) const
{
    bool ok = true;
    for (int i = 0; i < m_maxCount; ++i)
        ok = registry.Set(kSection, EntryName(i), i < static_cast<int>(m_paths.size()) ? OCFromPath(m_paths[i]) : L"") && ok;
    return ok;
}
