#include "web/site/files/WebFileName.h"

#include <cwctype>

namespace {

bool IsInvalidFileNameChar(wchar_t ch)
{
    return GetInvalidFileNameCharacters().find(ch) != std::wstring::npos;
}

std::wstring RemoveChar(std::wstring text, wchar_t ch)
{
    std::wstring out;
    for (wchar_t c : text) {
        if (c != ch)
            out += c;
    }
    return out;
}

} // namespace

const std::wstring& GetInvalidFileNameCharacters()
{
    static const std::wstring invalid = [] {
        std::wstring set;
        for (wchar_t ch = 1; ch < 0x20; ++ch)
            set += ch;
        set += std::wstring(1, wchar_t(0x7F)) + L"/\\:*?\"<>|";
        // NUL last: a std::wstring holds it, and find() sees it.
        set += wchar_t(0);
        return set;
    }();
    return invalid;
}

std::wstring MakeWebFileName(const WebFileNameFlags& flags, std::wstring_view sourcePath)
{
    const size_t slash = sourcePath.find_last_of(L"/\\");
    const std::wstring_view title = slash == std::wstring_view::npos ? sourcePath : sourcePath.substr(slash + 1);
    std::wstring out;
    for (wchar_t ch : title) {
        if (!IsInvalidFileNameChar(ch))
            out += ch;
    }
    if (flags.removeSymbols) {
        const size_t dot = out.rfind(L'.');
        const bool hasExt = dot != std::wstring::npos && dot > 0;
        std::wstring name = hasExt ? out.substr(0, dot) : out;
        const std::wstring ext = hasExt ? out.substr(dot + 1) : std::wstring();
        bool anyAlnum = false;
        for (wchar_t& ch : name) {
            if (std::iswalnum(static_cast<wint_t>(ch)))
                anyAlnum = true;
            else
                ch = L' ';
        }
        if (anyAlnum)
            out = RemoveChar(name, L' ') + L"." + ext;
    } else if (flags.removeSpaces) {
        out = RemoveChar(out, L' ');
    }
    if (flags.lowerCase) {
        for (wchar_t& ch : out)
            ch = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(ch)));
    }
    return out;
}

std::wstring WithFileExtension(const std::wstring& name, std::wstring_view extension)
{
    const size_t dot = name.rfind(L'.');
    std::wstring stem = (dot == std::wstring::npos || dot == 0) ? name : name.substr(0, dot);
    if (stem.empty())
        stem = L"picture";
    return stem + L"." + std::wstring(extension);
}
