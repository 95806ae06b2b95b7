#include "app/RecentFileDisplay.h"

#include <cwchar>

namespace {

std::wstring FileName(const std::wstring& path)
{
    const auto slash = path.find_last_of(L'/');
    return slash == std::wstring::npos ? path : path.substr(slash + 1);
}

std::wstring Title(const std::wstring& name, bool hideExtension)
{
    if (!hideExtension)
        return name;
    const auto dot = name.find_last_of(L'.');
    return dot == std::wstring::npos || dot == 0 ? name : name.substr(0, dot);
}

} // namespace

std::wstring RecentFileDisplayName(const std::wstring& path, const std::wstring& currentFolder, int maxLength,
                                   bool atLeastName, bool hideExtension)
{
    const std::wstring name = FileName(path);
    const std::wstring folder = path.substr(0, path.size() - name.size());
    const std::wstring title = Title(name, hideExtension);
    if (!currentFolder.empty() && folder == currentFolder)
        return title;
    if (maxLength < 0)
        return path;

    const std::wstring full = folder + title;
    if (static_cast<int>(full.size()) <= maxLength)
        return full;
    if (maxLength < static_cast<int>(title.size()))
        return atLeastName ? title : std::wstring();

    // The root and the first folder stay.
    size_t volume = folder.empty() ? 0 : 1;
    if (folder.size() > 3) {
        const auto next = folder.find(L'/', volume);
        volume = next == std::wstring::npos ? folder.size() : next;
    }
    const std::wstring head = full.substr(0, volume);
    if (maxLength < static_cast<int>(head.size() + 4 + title.size() + 1))
        return title;
    // Whole folders go from the left until the rest fits.
    std::wstring rest = full.substr(volume);
    while (static_cast<int>(head.size() + 4 + rest.size()) > maxLength) {
        const auto next = rest.find(L'/', 1);
        if (next == std::wstring::npos)
            break;
        rest = rest.substr(next);
    }
    return head + L"/..." + rest;
}

std::wstring RecentFileMenuPrefix(int n)
{
    n %= 16;
    wchar_t text[16];
    if (n < 10)
        std::swprintf(text, 16, L"&%d ", n);
    else if (n == 10)
        return L"1&0 ";
    else
        std::swprintf(text, 16, L"%d ", n);
    return text;
}
