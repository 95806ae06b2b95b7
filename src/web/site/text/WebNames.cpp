#include "web/site/text/WebNames.h"

#include "platform/common/OCStringConv.h"
#include "web/site/text/HtmlText.h"

#include <algorithm>
#include <array>
#include <cwctype>
#include <initializer_list>
#include <utility>

namespace {

bool InList(std::wstring_view extension, std::initializer_list<std::wstring_view> list)
{
    const std::wstring lower = OCAsciiLower(extension);
    return std::find(list.begin(), list.end(), std::wstring_view(lower)) != list.end();
}

bool IsAsciiLetter(wchar_t ch) { return (ch >= L'a' && ch <= L'z') || (ch >= L'A' && ch <= L'Z'); }

} // namespace

bool IsValidHtmlId(std::wstring_view text, bool allowArraySuffix)
{
    if (text.empty())
        return true;
    if (!std::iswalpha(static_cast<wint_t>(text[0])) && !IsAsciiLetter(text[0]))
        return false;
    if (allowArraySuffix && text.size() >= 2 && text.substr(text.size() - 2) == L"[]")
        text.remove_suffix(2);
    for (size_t i = 1; i < text.size(); ++i) {
        const wchar_t ch = text[i];
        const bool ok = std::iswalnum(static_cast<wint_t>(ch)) || IsAsciiLetter(ch) || (ch >= L'0' && ch <= L'9') ||
                        ch == L'-' || ch == L'.' || ch == L':' || ch == L'_';
        if (!ok)
            return false;
    }
    return true;
}

bool IsValidEmailAddress(std::wstring_view text)
{
    const size_t at = text.find(L'@');
    if (at == std::wstring_view::npos)
        return false;
    if (text.substr(0, at).find_first_of(L"()<>@,;:\\\"[]") != std::wstring_view::npos)
        return false;
    return text.find(L'.', at) != std::wstring_view::npos;
}

bool GetMimeTypeForExtension(std::wstring_view extension, std::wstring& mimeType)
{
    static constexpr std::array<std::pair<std::wstring_view, std::wstring_view>, 42> kTable = {{
        {L"aif", L"audio/aiff"}, {L"aifc", L"audio/aiff"}, {L"aiff", L"audio/aiff"},
        {L"asf", L"video/x-ms-asf"}, {L"asr", L"video/x-ms-asf"}, {L"asx", L"video/x-ms-asf"},
        {L"au", L"audio/basic"}, {L"avi", L"video/avi"}, {L"jar", L"application/x-java-archive"},
        {L"lsf", L"video/x-la-asf"}, {L"lsx", L"video/x-la-asf"}, {L"m3u", L"audio/x-mpegurl"},
        {L"m4a", L"audio/x-m4a"}, {L"m4v", L"video/x-m4v"}, {L"mid", L"audio/mid"},
        {L"mov", L"video/quicktime"}, {L"movie", L"video/x-sgi-movie"}, {L"mp2", L"video/mpeg"},
        {L"mp3", L"audio/mpeg"}, {L"mp4", L"video/mp4"}, {L"mpa", L"video/mpeg"}, {L"mpe", L"video/mpeg"},
        {L"mpeg", L"video/mpeg"}, {L"mpg", L"video/mpeg"}, {L"mpv2", L"video/mpeg"},
        {L"pdf", L"application/pdf"}, {L"qt", L"video/quicktime"}, {L"ra", L"audio/x-pn-realaudio"},
        {L"ram", L"audio/x-pn-realaudio"}, {L"rmi", L"audio/mid"}, {L"snd", L"audio/basic"},
        {L"swf", L"application/x-shockwave-flash"}, {L"wav", L"audio/x-wav"}, {L"wax", L"audio/x-ms-wax"},
        {L"wm", L"video/x-ms-wm"}, {L"wma", L"audio/x-ms-wma"}, {L"wmd", L"application/x-ms-wmd"},
        {L"wmv", L"video/x-ms-wmv"}, {L"wmx", L"video/x-ms-wmx"}, {L"wmz", L"application/x-ms-wmz"},
        {L"wvx", L"video/x-ms-wvx"}, {L"zip", L"application/zip"},
    }};
    for (const auto& [ext, mime] : kTable) {
        if (OCAsciiEqualNoCase(ext, extension)) {
            mimeType = mime;
            return true;
        }
    }
    mimeType = L"text/plain";
    return false;
}

bool GetMimeTypeForPath(std::wstring_view path, std::wstring& mimeType)
{
    const size_t dot = path.find_last_of(L'.');
    const size_t slash = path.find_last_of(L"/\\");
    std::wstring_view ext;
    if (dot != std::wstring_view::npos && (slash == std::wstring_view::npos || dot > slash))
        ext = path.substr(dot + 1);
    return GetMimeTypeForExtension(OCAsciiLower(ext), mimeType);
}

bool IsMediaExtension(std::wstring_view e)
{
    return InList(e, {L"aif", L"aifc", L"aiff", L"asf", L"asr", L"asx", L"avi", L"lsf", L"lsx", L"m3u", L"mp2",
                      L"mp3", L"mp4", L"mpa", L"mpe", L"mpeg", L"mpeg4", L"mpg", L"mpv2", L"snd", L"wav", L"wax",
                      L"wma", L"wmd", L"wmv", L"wmz", L"wvx"});
}

bool IsQuickTimeExtension(std::wstring_view e) { return InList(e, {L"mov", L"qt"}); }

bool IsRealMediaExtension(std::wstring_view e) { return InList(e, {L"ra", L"ram", L"rm"}); }

bool IsAudioExtension(std::wstring_view e)
{
    return InList(e, {L"aif", L"aifc", L"aiff", L"au", L"m3u", L"m4a", L"mid", L"mp3", L"ra", L"ram", L"rmi",
                      L"snd", L"wav", L"wax", L"wma", L"midi"});
}

bool IsVideoExtension(std::wstring_view e)
{
    return InList(e, {L"asf", L"asr", L"asx", L"avi", L"lsf", L"lsx", L"m4v", L"mov", L"movie", L"mp2", L"mp4",
                      L"mpa", L"mpe", L"mpeg", L"mpg", L"mpv2", L"qt", L"rv", L"swf", L"wmx", L"wmv", L"wvx"});
}

bool IsWebPageExtension(std::wstring_view e)
{
    return InList(e, {L"html", L"htm", L"asp", L"php", L"xhtml", L"jsp", L"pl", L"shtml", L"aspx"});
}

bool IsSafeLinkUrl(std::wstring_view url)
{
    // The scheme as a browser reads it: leading blanks and controls skipped,
    // tabs and line ends inside it ignored.
    std::wstring scheme;
    size_t i = 0;
    while (i < url.size() && static_cast<unsigned>(url[i]) <= 0x20)
        ++i;
    for (; i < url.size(); ++i) {
        const wchar_t ch = url[i];
        if (ch == L'\t' || ch == L'\r' || ch == L'\n')
            continue;
        if (ch == L':')
            break;
        if (ch == L'/' || ch == L'?' || ch == L'#')
            return true; // no scheme: a relative address
        scheme += static_cast<wchar_t>(std::towlower(static_cast<wint_t>(ch)));
    }
    if (i >= url.size())
        return true;
    static constexpr std::array<std::wstring_view, 8> kAllowed = {L"http", L"https", L"mailto", L"ftp",
                                                                  L"ftps", L"tel", L"sms", L"news"};
    return std::find(kAllowed.begin(), kAllowed.end(), scheme) != kAllowed.end();
}

namespace {

void AppendPercent(std::wstring& out, unsigned char byte)
{
    static const wchar_t* kHex = L"0123456789ABCDEF";
    out += L'%';
    out += kHex[byte >> 4];
    out += kHex[byte & 15];
}

} // namespace

std::wstring PercentEncodeUnsafe(std::wstring_view url)
{
    std::wstring encoded;
    for (wchar_t ch : url) {
        if (ch <= 0x20 || ch == L'"' || ch == L'\'' || ch == L'<' || ch == L'>' || ch == L'`' || ch >= 0x7F) {
            for (unsigned char byte : OCToUtf8(std::wstring_view(&ch, 1)))
                AppendPercent(encoded, byte);
        } else {
            encoded += ch;
        }
    }
    return encoded;
}

std::wstring EscapeUrlAttribute(std::wstring_view url)
{
    if (!IsSafeLinkUrl(url))
        return L"#";
    return EscapeHtmlAttribute(PercentEncodeUnsafe(url));
}

std::wstring EncodeUrlPathSegment(std::wstring_view segment)
{
    std::wstring out;
    for (unsigned char byte : OCToUtf8(segment)) {
        const bool plain = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9') ||
                           byte == '-' || byte == '_' || byte == '.' || byte == '~';
        if (plain)
            out += static_cast<wchar_t>(byte);
        else
            AppendPercent(out, byte);
    }
    return out;
}

std::wstring EncodeUrlPath(std::wstring_view path)
{
    std::wstring out;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find(L'/', start);
        if (end == std::wstring_view::npos)
            end = path.size();
        out += EncodeUrlPathSegment(path.substr(start, end - start));
        if (end < path.size())
            out += L'/';
        start = end + 1;
    }
    return out;
}
