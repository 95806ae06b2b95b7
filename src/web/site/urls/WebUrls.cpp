#include "web/site/urls/WebUrls.h"

#include "platform/common/OCResString.h"
#include "platform/common/OCStringConv.h"

#include <algorithm>

namespace {

bool HasScheme(std::wstring_view text)
{
    const size_t colon = text.find(L':');
    if (colon == std::wstring_view::npos || colon < 2)
        return false;
    for (size_t i = 0; i < colon; ++i) {
        const wchar_t ch = text[i];
        const bool ok = (ch >= L'a' && ch <= L'z') || (ch >= L'A' && ch <= L'Z') || (i > 0 && ((ch >= L'0' && ch <= L'9') || ch == L'+' || ch == L'-' || ch == L'.'));
        if (!ok)
            return false;
    }
    return true;
}

std::wstring Text(unsigned id, const wchar_t* fallback)
{
    std::wstring text;
    return OCResString::Lookup(id, text) ? text : std::wstring(fallback);
}

} // namespace

bool IsMailtoUrl(std::wstring_view url)
{
    return OCAsciiLower(url).rfind(L"mailto:", 0) == 0;
}

std::wstring GetUrlDomainOrFolder(std::wstring_view path)
{
    const std::wstring lower = OCAsciiLower(path);
    if (HasScheme(path) && lower.find(L"://") != std::wstring::npos) {
        const size_t http = lower.find(L"http://");
        std::wstring rest(http == std::wstring::npos ? path.substr(std::min<size_t>(7, path.size())) : path.substr(http + 7));
        rest = rest.substr(0, rest.find(L'/'));
        const size_t dot = rest.find(L'.');
        if (dot == std::wstring::npos)
            return rest;
        const std::wstring after = rest.substr(dot + 1);
        return after.find(L'.') != std::wstring::npos ? after : rest;
    }
    const size_t slash = path.find_last_of(L"\\/");
    if (slash != std::wstring_view::npos && slash >= 3)
        return std::wstring(path.substr(0, slash + 1));
    return std::wstring(path);
}

std::wstring MakeBrowsableUrl(std::wstring_view path)
{
    if (path.empty())
        return {};
    if (HasScheme(path))
        return std::wstring(path);
    std::error_code ec;
    const std::filesystem::path disk = OCToPath(path);
    if (std::filesystem::is_directory(disk, ec))
        return OCFromPath(disk / "index.html");
    if (path.front() == L'/' || path.front() == L'.' || path.front() == L'~')
        return std::wstring(path);
    return Text(25029, L"http://") + std::wstring(path);
}

std::wstring GetDefaultPageFileName(std::wstring_view pageExtension)
{
    return L"index." + std::wstring(pageExtension.empty() ? std::wstring_view(L"htm") : pageExtension);
}

const std::vector<std::wstring>& GetChangeFrequencyChoices()
{
    static const std::vector<std::wstring> choices = {
        Text(5670, L"Always"), Text(5675, L"Hourly"),  Text(5671, L"Daily"), Text(5679, L"Weekly"),
        Text(5676, L"Monthly"), Text(5680, L"Yearly"), Text(5677, L"Never"),
    };
    return choices;
}

const std::vector<std::wstring>& GetPriorityChoices()
{
    static const std::vector<std::wstring> choices = [] {
        std::vector<std::wstring> list;
        for (int i = 0; i <= 10; ++i)
            list.push_back(SitemapPriority(i));
        return list;
    }();
    return choices;
}

const wchar_t* SitemapChangeFrequency(int index)
{
    static const wchar_t* const kNames[] = {L"always", L"hourly", L"daily", L"weekly", L"monthly", L"yearly", L"never"};
    return index >= 0 && index < 7 ? kNames[index] : L"monthly";
}

std::wstring SitemapPriority(int index)
{
    index = std::clamp(index, 0, 10);
    // Digits, never the locale's decimal mark.
    return index == 10 ? std::wstring(L"1.0") : L"0." + std::to_wstring(index);
}

void ClearPreviewFolder(const std::filesystem::path& folder)
{
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec) || std::filesystem::is_symlink(folder, ec))
        return;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        std::filesystem::remove_all(entry.path(), ec);
}

bool ResetPreviewFolder(const std::filesystem::path& folder)
{
    ClearPreviewFolder(folder);
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    return std::filesystem::is_directory(folder, ec);
}
