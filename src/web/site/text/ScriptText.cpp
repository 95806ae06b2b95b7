#include "web/site/text/ScriptText.h"

#include <algorithm>
#include <array>

namespace {

// Shared tail of the literal writers: what must never appear raw in a
// script element, whatever the quoting.
bool AppendScriptSafe(std::wstring& out, const std::wstring_view text, size_t i)
{
    const wchar_t ch = text[i];
    if (ch == L'/' && i > 0 && text[i - 1] == L'<') {
        out += L"\\/";
        return true;
    }
    if (ch == L'\u2028') {
        out += L"\\u2028";
        return true;
    }
    if (ch == L'\u2029') {
        out += L"\\u2029";
        return true;
    }
    return false;
}

std::wstring QuoteSingle(std::wstring_view text, bool full)
{
    std::wstring out = L"'";
    out.reserve(text.size() + 4);
    for (size_t i = 0; i < text.size(); ++i) {
        const wchar_t ch = text[i];
        if (AppendScriptSafe(out, text, i))
            continue;
        if (full && ch == L'\\')
            out += L"\\\\";
        else if (full && ch == L'"')
            out += L"\\\"";
        else if (ch == L'\'')
            out += L"\\'";
        else if (ch == L'\r')
            out += L"\\r";
        else if (ch == L'\n')
            out += L"\\n";
        else
            out += ch;
    }
    out += L'\'';
    return out;
}

} // namespace

std::wstring QuoteJsString(std::wstring_view text)
{
    return QuoteSingle(text, false);
}

std::wstring QuoteJsStringFull(std::wstring_view text)
{
    return QuoteSingle(text, true);
}

std::wstring QuoteJsStringDouble(std::wstring_view text)
{
    std::wstring out = L"\"";
    for (size_t i = 0; i < text.size(); ++i) {
        const wchar_t ch = text[i];
        if (AppendScriptSafe(out, text, i))
            continue;
        if (ch == L'\\')
            out += L"\\\\";
        else if (ch == L'"')
            out += L"\\\"";
        else if (ch == L'+')
            out += L"%2B";
        else
            out += ch;
    }
    out += L'"';
    return out;
}

std::wstring WrapInScriptTag(std::wstring_view code)
{
    std::wstring out = L"<script type=\"text/javascript\">\r\n";
    out += code;
    out += L"\r\n</script>\r\n";
    return out;
}

bool IsValidJsIdentifier(std::wstring_view text)
{
    static constexpr std::array<std::wstring_view, 59> kReserved = {
        L"abstract", L"boolean", L"break", L"byte", L"case", L"catch", L"char", L"class", L"const",
        L"continue", L"debugger", L"default", L"delete", L"do", L"double", L"else", L"enum",
        L"export", L"extends", L"false", L"final", L"finally", L"float", L"for", L"function",
        L"goto", L"if", L"implements", L"import", L"in", L"instanceof", L"int", L"interface",
        L"long", L"native", L"new", L"null", L"package", L"private", L"protected", L"public",
        L"return", L"short", L"static", L"super", L"switch", L"synchronized", L"this", L"throw",
        L"throws", L"transient", L"true", L"try", L"typeof", L"var", L"void", L"volatile",
        L"while", L"with"};
    if (text.empty() || (text[0] >= L'0' && text[0] <= L'9'))
        return false;
    for (wchar_t ch : text) {
        const bool ok = (ch >= L'a' && ch <= L'z') || (ch >= L'A' && ch <= L'Z') ||
                        (ch >= L'0' && ch <= L'9') || ch == L'_' || ch == L'$';
        if (!ok)
            return false;
    }
    return std::find(kReserved.begin(), kReserved.end(), text) == kReserved.end();
}
