#include "text/gui/FindReplaceHistory.h"

#include "platform/common/OCStringConv.h"
#include "platform/system/OCRegistry.h"

#include <wx/string.h>

#include <algorithm>

FindReplaceHistory& FindReplaceHistory::Instance()
{
    static FindReplaceHistory history;
    return history;
}

void FindReplaceHistory::Add(std::vector<std::wstring>& history, const std::wstring& text)
{
    if (text.empty())
        return;
    // The combo boxes find entries ignoring case, so "Word" replaces "word".
    const wxString wanted(text);
    const auto same = std::find_if(history.begin(), history.end(),
                                   [&](const std::wstring& entry) { return wanted.IsSameAs(wxString(entry), false); });
    if (same != history.end())
        history.erase(same);
    if (history.size() >= kHistorySize)
        history.resize(kHistorySize - 1);
    history.insert(history.begin(), text);
}

std::vector<std::uint8_t> FindReplaceHistory::Encode(const std::vector<std::wstring>& list)
{
    std::vector<std::uint8_t> bytes;
    for (const std::wstring& entry : list) {
        const std::string utf8 = OCToUtf8(entry);
        const auto size = std::uint32_t(utf8.size());
        for (int shift = 0; shift < 32; shift += 8)
            bytes.push_back(std::uint8_t(size >> shift));
        bytes.insert(bytes.end(), utf8.begin(), utf8.end());
    }
    return bytes;
}

std::vector<std::wstring> FindReplaceHistory::Decode(const std::vector<std::uint8_t>& bytes)
{
    std::vector<std::wstring> list;
    size_t at = 0;
    while (bytes.size() - at >= 4 && list.size() < kHistorySize) {
        std::uint32_t size = 0;
        for (int i = 0; i < 4; ++i)
            size |= std::uint32_t(bytes[at + i]) << (8 * i);
        at += 4;
        if (size > bytes.size() - at)
            break;
        const std::string utf8(reinterpret_cast<const char*>(bytes.data() + at), size);
        at += size;
        std::wstring entry = OCFromUtf8(utf8);
        if (!entry.empty())
            list.push_back(std::move(entry));
    }
    return list;
}

void FindReplaceHistory::Load(const OCRegistry& settings, std::wstring_view section)
{
    std::vector<std::uint8_t> bytes;
    m_find = settings.Get(section, L"FindStrings", bytes) ? Decode(bytes) : std::vector<std::wstring>();
    bytes.clear();
    m_replace = settings.Get(section, L"ReplaceStrings", bytes) ? Decode(bytes) : std::vector<std::wstring>();
    Options options;
    options.matchCase = settings.GetInt(section, L"MatchCase", 0) != 0;
    options.wholeWord = settings.GetInt(section, L"MatchWholeWord", 0) != 0;
    options.pattern = settings.GetInt(section, L"RegExp", 0) != 0;
    options.find = settings.GetString(section, L"Find");
    options.replace = settings.GetString(section, L"Replace");
    // A selection must name an entry of its history, else the text stands.
    const auto selection = [](int value, const std::vector<std::wstring>& history) {
        return value >= 0 && size_t(value) < history.size() ? value : -1;
    };
    options.findSel = selection(settings.GetInt(section, L"iFindComboSel", -1), m_find);
    options.replaceSel = selection(settings.GetInt(section, L"iReplaceComboSel", -1), m_replace);
    const int range = settings.GetInt(section, L"iRangeSel", kRangeCurrentStory);
    if (range == kRangeAllStories || range == kRangeCurrentStory || range == kRangeSelection)
        options.range = range;
    m_options = std::move(options);
    m_optionsValid = true;
    m_loaded = true;
}

bool FindReplaceHistory::Save(OCRegistry& settings, std::wstring_view section) const
{
    if (!m_loaded)
        return false;
    // One write of the settings file for all of it.
    OCRegistry::Batch batch(settings);
    const std::vector<std::uint8_t> find = Encode(m_find);
    const std::vector<std::uint8_t> replace = Encode(m_replace);
    bool ok = settings.SetBinary(section, L"FindStrings", find.data(), find.size());
    ok = settings.SetBinary(section, L"ReplaceStrings", replace.data(), replace.size()) && ok;
    ok = settings.Set(section, L"MatchCase", m_options.matchCase ? 1 : 0) && ok;
    ok = settings.Set(section, L"MatchWholeWord", m_options.wholeWord ? 1 : 0) && ok;
    ok = settings.Set(section, L"RegExp", m_options.pattern ? 1 : 0) && ok;
    ok = settings.Set(section, L"iFindComboSel", m_options.findSel) && ok;
    ok = settings.Set(section, L"Find", std::wstring_view(m_options.find)) && ok;
    ok = settings.Set(section, L"iReplaceComboSel", m_options.replaceSel) && ok;
    ok = settings.Set(section, L"Replace", std::wstring_view(m_options.replace)) && ok;
    ok = settings.Set(section, L"iRangeSel", m_options.range) && ok;
    return ok;
}

void FindReplaceHistory::Clear()
{
    *this = FindReplaceHistory();
}
