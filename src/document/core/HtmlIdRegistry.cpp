#include "document/core/HtmlIdRegistry.h"

#include <climits>

HtmlIdRegistry::PrefixEntry& HtmlIdRegistry::FindOrAddPrefix(const std::wstring& prefix, int firstCounter)
{
    for (auto& entry : m_entries) {
        if (entry.prefix == prefix)
            return entry;
    }
    m_entries.push_back({prefix, firstCounter < 1 ? 1 : firstCounter});
    return m_entries.back();
}

bool HtmlIdRegistry::HasPrefix(const std::wstring& prefix) const
{
    for (const auto& entry : m_entries) {
        if (entry.prefix == prefix)
            return true;
    }
    return false;
}

std::wstring HtmlIdRegistry::MakeUniqueName(const std::wstring& prefix)
{
    PrefixEntry& entry = FindOrAddPrefix(prefix);
    for (;;) {
        std::wstring id = prefix + std::to_wstring(entry.next);
        if (entry.next < INT_MAX)
            ++entry.next;
        if (m_used.insert(id).second)
            return id;
    }
}

long long HtmlIdRegistry::CanonicalNumber(const std::wstring& id, const std::wstring& prefix)
{
    if (id.size() <= prefix.size() || id.compare(0, prefix.size(), prefix) != 0)
        return -1;
    const std::wstring digits = id.substr(prefix.size());
    if (digits.size() > 10 || (digits.size() > 1 && digits[0] == L'0'))
        return -1;
    long long value = 0;
    for (wchar_t ch : digits) {
        if (ch < L'0' || ch > L'9')
            return -1;
        value = value * 10 + (ch - L'0');
    }
    return value <= INT_MAX ? value : -1;
}

void HtmlIdRegistry::RegisterHtmlId(const std::wstring& id, const std::wstring& ownPrefix)
{
    if (id.empty())
        return;
    m_used.insert(id);
    if (!ownPrefix.empty())
        FindOrAddPrefix(ownPrefix);
    for (auto& entry : m_entries) {
        const long long number = CanonicalNumber(id, entry.prefix);
        if (number < 0)
            continue;
        if (number >= entry.next)
            entry.next = number < INT_MAX ? static_cast<int>(number + 1) : INT_MAX;
        return;
    }
}

void HtmlIdRegistry::Clear()
{
    m_entries.clear();
    m_used.clear();
}
