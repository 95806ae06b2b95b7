#include "web/site/urls/WebUrls.h"

#include "platform/common/OCFormatString.h"
#include "platform/common/OCResString.h"
#include "platform/common/OCStringConv.h"
#include "platform/net/OCHttp.h"
#include "web/site/text/WebNames.h"

#include <algorithm>
#include <cstdlib>
#include <cwctype>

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
    return OCResString::TextOr(25029, L"http://") + std::wstring(path);
}

std::wstring GetDefaultPageFileName(std::wstring_view pageExtension)
{
    return L"index." + std::wstring(pageExtension.empty() ? std::wstring_view(L"htm") : pageExtension);
}

const std::vector<std::wstring>& GetChangeFrequencyChoices()
{
    static const std::vector<std::wstring> choices = {
        OCResString::TextOr(5670, L"Always"), OCResString::TextOr(5675, L"Hourly"),  OCResString::TextOr(5671, L"Daily"), OCResString::TextOr(5679, L"Weekly"),
        OCResString::TextOr(5676, L"Monthly"), OCResString::TextOr(5680, L"Yearly"), OCResString::TextOr(5677, L"Never"),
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

std::wstring Utf8ToText(std::string_view bytes)
{
    const size_t end = bytes.find('\0');
    return OCFromUtf8(bytes.substr(0, end));
}

std::wstring CanonicalizeUrl(std::wstring_view url)
{
    std::wstring out;
    for (wchar_t ch : url) {
        if (ch == L' ')
            out += L"%20";
        else
            out += ch;
    }
    return out;
}

std::wstring EscapeUrl(std::wstring_view url)
{
    return PercentEncodeUnsafe(url);
}

std::wstring PathFromUrl(std::wstring_view url)
{
    if (OCAsciiLower(url.substr(0, 5)) != L"file:")
        return std::wstring(url);
    std::wstring_view rest = url.substr(5);
    if (rest.substr(0, 2) == L"//") {
        rest.remove_prefix(2);
        // Only this computer's files: "file:///x" or "file://localhost/x".
        if (OCAsciiLower(rest.substr(0, 10)) == L"localhost/")
            rest.remove_prefix(9);
        else if (rest.empty() || rest[0] != L'/')
            return std::wstring(url);
    }
    std::string bytes;
    const std::string utf8 = OCToUtf8(rest);
    for (size_t i = 0; i < utf8.size(); ++i) {
        auto hex = [](char c) -> int {
            if (c >= '0' && c <= '9')
                return c - '0';
            if (c >= 'a' && c <= 'f')
                return c - 'a' + 10;
            if (c >= 'A' && c <= 'F')
                return c - 'A' + 10;
            return -1;
        };
        if (utf8[i] == '%' && i + 2 < utf8.size() && hex(utf8[i + 1]) >= 0 && hex(utf8[i + 2]) >= 0) {
            const char decoded = static_cast<char>(hex(utf8[i + 1]) * 16 + hex(utf8[i + 2]));
            // A decoded NUL would cut the path short where the caller does not see it.
            if (decoded == '\0')
                return std::wstring(url);
            bytes += decoded;
            i += 2;
        } else {
            bytes += utf8[i];
        }
    }
    return OCFromUtf8(bytes);
}

long ProbeUrl(std::wstring_view address, int& kind, std::wstring* finalAddress)
{
    kind = 0;
    const std::wstring path = PathFromUrl(address);
    const std::string url = OCToUtf8(path);
    if (OCHttp::IsWebAddress(url)) {
        if (path.size() < 8)
            return 0;
        const size_t slash = path.rfind(L'/');
        if (slash != path.size() - 1 && slash != 6) {
            std::wstring file = path.substr(slash + 1);
            file = file.substr(0, file.find(L'?'));
            const size_t dot = file.rfind(L'.');
            const std::wstring ext = dot == std::wstring::npos ? std::wstring() : file.substr(dot + 1);
            if (!ext.empty() && !IsWebPageExtension(ext))
                return 0;
        }
        kind = 1;
        std::string final;
        const long status = OCHttp::Probe(url, finalAddress ? &final : nullptr);
        if (status != 0 && finalAddress)
            *finalAddress = OCFromUtf8(final);
        return status;
    }
    const size_t dot = path.rfind(L'.');
    const size_t sep = path.find_last_of(L"/\\");
    const std::wstring ext =
        dot == std::wstring::npos || (sep != std::wstring::npos && dot < sep) ? std::wstring() : path.substr(dot + 1);
    if (!ext.empty() && !IsWebPageExtension(ext))
        return 0;
    kind = 2;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(OCToPath(path), ec))
        return 0;
    if (finalAddress)
        *finalAddress = std::wstring(address);
    return 200;
}

bool DownloadUrlToCache(std::wstring_view url, std::filesystem::path& localPath, bool acceptEmpty)
{
    const std::string address = OCToUtf8(url);
    if (!OCHttp::IsWebAddress(address))
        return false;
    const char* cache = std::getenv("XDG_CACHE_HOME");
    const char* home = std::getenv("HOME");
    const std::filesystem::path root = cache && *cache ? std::filesystem::path(cache) / "veltora"
                                       : home && *home ? std::filesystem::path(home) / ".cache" / "veltora"
                                                       : std::filesystem::temp_directory_path() / "veltora";
    std::error_code ec;
    std::filesystem::create_directories(root / "downloads", ec);
    // Named after the address, never by a name the server chooses.
    const std::filesystem::path target = root / "downloads" / (std::to_string(std::hash<std::string>{}(address)) + ".dl");
    if (!OCHttp::Download(address, target))
        return false;
    const uintmax_t size = std::filesystem::file_size(target, ec);
    if (!acceptEmpty && (ec || size == 0))
        return false;
    localPath = target;
    return true;
}

void SplitSitePath(std::wstring_view sitePath, std::wstring& folderText, std::wstring& name)
{
    const size_t sep = sitePath.find_last_of(L"/\\");
    if (sep == std::wstring_view::npos) {
        folderText.clear();
        name = std::wstring(sitePath);
        return;
    }
    folderText = std::wstring(sitePath.substr(0, sep + 1));
    name = std::wstring(sitePath.substr(sep + 1));
}

bool ConfirmLowerCaseName(bool warn, std::wstring& name, const std::function<int(const std::wstring& question)>& ask,
                          bool* hadUpperCase)
{
    std::wstring lower = name;
    for (wchar_t& ch : lower)
        ch = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(ch)));
    if (!warn || lower == name)
        return true;
    if (hadUpperCase)
        *hadUpperCase = true;
    if (!ask)
        return true;
    const std::wstring question = OCFormatString(
        OCResString::TextOr(6936, L"%s\r\nThis file or directory name contains upper-case characters.\r\nDo you want to convert it to "
                   L"lower-case?"),
        name);
    const int answer = ask(question);
    if (answer < 0)
        return false;
    if (answer > 0)
        name = lower;
    return true;
}

std::wstring MakeUniqueAnchorName(const std::vector<std::wstring>& existing)
{
    const std::wstring base = OCResString::TextOr(1131, L"Anchor");
    for (int n = 1;; ++n) {
        std::wstring candidate = base + std::to_wstring(n);
        if (std::find(existing.begin(), existing.end(), candidate) == existing.end())
            return candidate;
    }
}

std::wstring CompactPath(std::wstring_view path, double width, const std::function<double(std::wstring_view)>& measure)
{
    const auto fits = [&](std::wstring_view text) { return measure(text) <= width; };
    if (fits(path))
        return std::wstring(path);
    const wchar_t separator = path.find(L'\\') != std::wstring_view::npos && path.find(L'/') == std::wstring_view::npos
                                  ? L'\\'
                                  : L'/';
    std::vector<std::wstring> parts;
    size_t start = 0;
    for (size_t i = 0; i <= path.size(); ++i)
        if (i == path.size() || path[i] == L'/' || path[i] == L'\\') {
            parts.emplace_back(path.substr(start, i - start));
            start = i + 1;
        }
    const std::wstring ellipsis = L"...";
    const std::wstring& name = parts.back();
    // The first folder, "...", then as many of the last folders as fit.
    for (size_t kept = parts.size() >= 3 ? parts.size() - 1 : 0; kept-- > 1;) {
        std::wstring candidate = parts.front() + separator + ellipsis;
        for (size_t i = parts.size() - kept; i < parts.size(); ++i)
            candidate += separator + parts[i];
        if (fits(candidate))
            return candidate;
    }
    if (parts.size() > 1 && fits(ellipsis + separator + name))
        return ellipsis + separator + name;
    for (size_t length = name.size(); length-- > 0;)
        if (fits(name.substr(0, length) + ellipsis))
            return name.substr(0, length) + ellipsis;
    return ellipsis;
}
