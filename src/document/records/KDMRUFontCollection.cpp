#include "document/records/KDMRUFontCollection.h"

#include "platform/system/OCRegistry.h"

#include <algorithm>
#include <cmath>

KDMRUFontCollection::KDMRUFontCollection(IsAvailable available, OnChange changed)
    : m_available(std::move(available)), m_changed(std::move(changed))
{
}

void KDMRUFontCollection::SetUsageMode(bool on, int weight)
{
    m_weighting = on;
    m_newWeight = weight;
    if (on)
        m_weights.assign(m_fonts.size(), weight);
    else
        m_weights.clear();
}

void KDMRUFontCollection::SetMaxCount(int n)
{
    m_maxCount = n;
    if (n >= 0 && static_cast<size_t>(n) < m_fonts.size()) {
        m_fonts.resize(n);
        if (m_weights.size() > static_cast<size_t>(n))
            m_weights.resize(n);
    }
}

bool KDMRUFontCollection::AddFontByName(const std::wstring& font)
{
    if (!Available(font))
        return false;
    return AddWeighted(font, m_newWeight);
}

bool KDMRUFontCollection::AddWeighted(const std::wstring& font, int weight)
{
    auto it = std::find(m_fonts.begin(), m_fonts.end(), font);
    if (it == m_fonts.end()) {
        m_fonts.insert(m_fonts.begin(), font);
        if (m_weighting) {
            m_weights.insert(m_weights.begin(), weight);
            Sort();
        }
        if (m_maxCount > 0 && m_fonts.size() > static_cast<size_t>(m_maxCount))
            SetMaxCount(m_maxCount);
    } else if (m_weighting) {
        const size_t i = it - m_fonts.begin();
        if (m_weights[i] < weight) {
            m_weights[i] = weight;
            Sort();
        }
    } else {
        std::rotate(m_fonts.begin(), it, it + 1);
    }
    Announce();
    return true;
}

void KDMRUFontCollection::Sort()
{
    if (!m_weighting)
        return;
    std::vector<std::pair<std::wstring, int>> pairs;
    for (size_t i = 0; i < m_fonts.size(); ++i)
        if (Available(m_fonts[i]))
            pairs.emplace_back(m_fonts[i], m_weights[i]);
    // Stable: among equal weights the more recent stays in front.
    std::stable_sort(pairs.begin(), pairs.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    m_fonts.clear();
    m_weights.clear();
    for (auto& [font, weight] : pairs) {
        m_fonts.push_back(std::move(font));
        m_weights.push_back(weight);
    }
}

void KDMRUFontCollection::RemoveMissingFonts()
{
    for (size_t i = m_fonts.size(); i-- > 0;)
        if (!Available(m_fonts[i])) {
            m_fonts.erase(m_fonts.begin() + i);
            if (m_weighting)
                m_weights.erase(m_weights.begin() + i);
        }
}

void KDMRUFontCollection::RecountLowerHalf(int from, int to, bool sort)
{
    if (!m_weighting || m_weights.size() < 2)
        return;
    const size_t start = static_cast<size_t>(std::ceil(m_maxCount * 0.5));
    for (size_t i = start; i < m_weights.size(); ++i)
        if (m_weights[i] == from)
            m_weights[i] = to;
    if (sort)
        Sort();
}

void KDMRUFontCollection::RemoveBelowWeight(int weight)
{
    if (!m_weighting)
        return;
    for (size_t i = m_fonts.size(); i-- > 0;)
        if (m_weights[i] < weight) {
            m_fonts.erase(m_fonts.begin() + i);
            m_weights.erase(m_weights.begin() + i);
        }
}

namespace {
KDMRUFontCollection* g_appFonts = nullptr;
}

KDMRUFontCollection* KDMRUFontCollection::GetApp()
{
    return g_appFonts;
}

void KDMRUFontCollection::SetApp(KDMRUFontCollection* collection)
{
    g_appFonts = collection;
}

void KDMRUFontCollection::Load(const OCRegistry& settings)
{
    const std::wstring stored = settings.GetString(kSection, kValue);
    m_fonts.clear();
    size_t from = 0;
    while (from < stored.size() && (m_maxCount <= 0 || m_fonts.size() < size_t(m_maxCount))) {
        size_t end = stored.find(L'\n', from);
        if (end == std::wstring::npos)
            end = stored.size();
        std::wstring name = stored.substr(from, end - from);
        from = end + 1;
        if (!name.empty() && std::find(m_fonts.begin(), m_fonts.end(), name) == m_fonts.end())
            m_fonts.push_back(std::move(name));
    }
    if (m_weighting)
        m_weights.assign(m_fonts.size(), m_newWeight);
    Announce();
}

bool KDMRUFontCollection::Save(OCRegistry& settings) const
{
    std::wstring stored;
    for (const std::wstring& name : m_fonts)
        stored += (stored.empty() ? L"" : L"\n") + name;
    return settings.Set(kSection, kValue, std::wstring_view(stored));
}
