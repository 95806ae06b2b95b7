#include "view/PageNumberEntry.h"

#include "document/Spread.h"
#include "document/core/KendrelDoc.h"

#include <algorithm>
#include <cwctype>

namespace PageNumberEntry {

namespace {

std::wstring Folded(std::wstring text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](wchar_t c) { return static_cast<wchar_t>(std::towlower(c)); });
    return text;
}

std::wstring Trimmed(const std::wstring& text)
{
    const size_t first = text.find_first_not_of(L" \t");
    if (first == std::wstring::npos)
        return {};
    return text.substr(first, text.find_last_not_of(L" \t") - first + 1);
}

} // namespace

Completions NamedPages(const KendrelDoc& document)
{
    Completions names;
    const Spread* previous = nullptr;
    for (int i = 0, count = document.GetPageCount(); i < count; ++i) {
        const Spread* spread = document.GetSpreadFromModel(i);
        if (!spread || spread == previous)
            continue;
        previous = spread;
        const std::wstring name = spread->GetSitePageName();
        if (name.empty())
            continue;
        const auto same = std::find_if(names.begin(), names.end(), [&](const auto& e) { return e.first == name; });
        if (same != names.end())
            same->second = i + 1;
        else
            names.emplace_back(name, i + 1);
    }
    return names;
}

int PageOf(const std::wstring& text, const Completions& names, int pageCount)
{
    const std::wstring typed = Trimmed(text);
    if (typed.empty())
        return 0;
    const std::wstring folded = Folded(typed);
    for (const auto& [name, page] : names)
        if (Folded(name) == folded)
            return page;
    if (!std::all_of(typed.begin(), typed.end(), [](wchar_t c) { return c >= L'0' && c <= L'9'; }) || typed.size() > 9)
        return 0;
    const int number = std::stoi(typed);
    return number >= 1 && number <= pageCount ? number : 0;
}

} // namespace PageNumberEntry
