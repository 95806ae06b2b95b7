#include "web/site/actions/WebActionJs.h"

#include "platform/common/OCFormatString.h"

namespace {

bool IsAsciiAlnum(wchar_t c)
{
    return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z') || (c >= L'0' && c <= L'9');
}

} // namespace

std::wstring WebActionJs::EscapeString(std::wstring_view text)
{
    std::wstring out;
    out.reserve(text.size() + 8);
    for (wchar_t c : text) {
        switch (c) {
        case L'\\': out += L"\\\\"; break;
        case L'\'': out += L"\\'"; break;
        case L'"': out += L"\\\""; break;
        case L'\r': out += L"\\r"; break;
        case L'\n': out += L"\\n"; break;
        // "</script>" and "<!--" must never appear inside a script element.
        case L'<': out += L"\\x3C"; break;
        case L'>': out += L"\\x3E"; break;
        case 0x2028: out += L"\\u2028"; break;
        case 0x2029: out += L"\\u2029"; break;
        default:
            if (c < 0x20 || c == 0x7F)
                out += OCFormatString(L"\\x%02X", static_cast<unsigned>(c));
            else
                out += c;
        }
    }
    return out;
}

std::wstring WebActionJs::QuoteString(std::wstring_view text)
{
    return L"'" + EscapeString(text) + L"'";
}

std::wstring WebActionJs::SelectorId(std::wstring_view id)
{
    std::wstring css;
    css.reserve(id.size() + 4);
    for (wchar_t c : id) {
        if (!(IsAsciiAlnum(c) || c == L'_' || c == L'-' || c > 0x7F))
            css += L'\\';
        css += c;
    }
    return EscapeString(css);
}

bool WebActionJs::IsNameText(std::wstring_view text)
{
    if (text.empty())
        return false;
    for (wchar_t c : text)
        if (!(IsAsciiAlnum(c) || c == L'_' || c == L'$'))
            return false;
    return true;
}
