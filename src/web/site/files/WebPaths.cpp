#include "web/site/files/WebPaths.h"

#include "platform/common/OCStringConv.h"
#include "web/site/files/WebFileName.h"

#include <algorithm>
#include <array>
#include <vector>

std::wstring ToBackslashes(std::wstring_view path)
{
    std::wstring out(path);
    std::replace(out.begin(), out.end(), L'/', L'\\');
    return out;
}

std::wstring ToForwardSlashes(std::wstring_view path)
{
    std::wstring out(path);
    std::replace(out.begin(), out.end(), L'\\', L'/');
    return out;
}

std::wstring GetUrlFolder(std::wstring_view url)
{
    const size_t slash = url.rfind(L'/');
    return slash == std::wstring_view::npos ? std::wstring() : std::wstring(url.substr(0, slash + 1));
}

std::wstring GetUrlFileName(std::wstring_view url)
{
    const size_t slash = url.rfind(L'/');
    return std::wstring(slash == std::wstring_view::npos ? url : url.substr(slash + 1));
}

namespace {

std::vector<std::wstring> Segments(std::wstring_view path)
{
    std::vector<std::wstring> out;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find(L'/', start);
        if (end == std::wstring_view::npos)
            end = path.size();
        if (end > start)
            out.emplace_back(path.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

} // namespace

std::wstring GetRelativeUrl(std::wstring_view from, std::wstring_view to)
{
    const std::wstring fromText = ToForwardSlashes(from);
    const std::wstring toText = ToForwardSlashes(to);
    const std::vector<std::wstring> fromFolders = Segments(GetUrlFolder(fromText));
    const std::vector<std::wstring> toParts = Segments(toText);
    const bool toFolder = !toText.empty() && toText.back() == L'/';
    size_t common = 0;
    while (common < fromFolders.size() && common + (toFolder ? 0 : 1) < toParts.size() &&
           fromFolders[common] == toParts[common])
        ++common;
    std::wstring out;
    for (size_t i = common; i < fromFolders.size(); ++i)
        out += L"../";
    for (size_t i = common; i < toParts.size(); ++i) {
        out += toParts[i];
        if (i + 1 < toParts.size() || toFolder)
            out += L'/';
    }
    return out;
}

void EnsureTrailingSlash(std::wstring& path)
{
    if (path.empty())
        return;
    while (!path.empty() && path.back() == L'\\')
        path.pop_back();
    if (path.empty() || path.back() != L'/')
        path += L'/';
}

void RemoveTrailingSlash(std::wstring& path)
{
    if (!path.empty() && path.back() == L'/')
        path.pop_back();
}

std::wstring GetInvalidUrlPathCharacters()
{
    std::wstring set = GetInvalidFileNameCharacters();
    set.erase(std::remove(set.begin(), set.end(), L'/'), set.end());
    return set;
}

bool IsSafeSiteName(std::wstring_view name)
{
    if (name.empty() || name == L"." || name == L"..")
        return false;
    for (wchar_t ch : name) {
        if (ch < 0x20 || ch == 0x7F || ch == L'/' || ch == L'\\' || ch == L':')
            return false;
    }
    if (name.back() == L'.' || name.back() == L' ')
        return false;
    // Device names stay reserved on some servers whatever the extension.
    std::wstring stem = OCAsciiLower(name.substr(0, name.find(L'.')));
    while (!stem.empty() && stem.back() == L' ')
        stem.pop_back();
    static constexpr std::array<std::wstring_view, 4> kDevices = {L"con", L"prn", L"aux", L"nul"};
    if (std::find(kDevices.begin(), kDevices.end(), stem) != kDevices.end())
        return false;
    if (stem.size() == 4 && (stem.compare(0, 3, L"com") == 0 || stem.compare(0, 3, L"lpt") == 0) &&
        stem[3] >= L'0' && stem[3] <= L'9')
        return false;
    return true;
}

std::optional<std::filesystem::path> SafeOutputPath(const std::filesystem::path& outputFolder,
                                                    std::wstring_view sitePath)
{
    const std::wstring path = ToForwardSlashes(sitePath);
    if (path.empty() || path.front() == L'/' || path.back() == L'/' || path.find(L'\0') != std::wstring::npos)
        return std::nullopt;
    std::filesystem::path out = outputFolder;
    size_t start = 0;
    while (start < path.size()) {
        size_t end = path.find(L'/', start);
        if (end == std::wstring::npos)
            end = path.size();
        const std::wstring_view segment = std::wstring_view(path).substr(start, end - start);
        // An empty segment ("a//b") is refused too: it hides a typing slip.
        if (!IsSafeSiteName(segment))
            return std::nullopt;
        out /= OCToPath(segment);
        start = end + 1;
    }
    return out;
}
