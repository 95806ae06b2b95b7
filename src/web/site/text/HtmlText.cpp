#include "web/site/text/HtmlText.h"

#include "platform/common/OCCodePage.h"
#include "platform/common/OCResString.h"

#include <cstdio>
#include <cstdlib>
#include <cwchar>

const HtmlEntityMap& GetHtmlEntityMap()
{
    static const HtmlEntityMap map = {
        {L'&', L"&amp;"},      {L'<', L"&lt;"},     {L'>', L"&gt;"},
        {L'"', L"&quot;"},     {L'\'', L"&#39;"},   {L'\u00A0', L"&nbsp;"},
        {L'\u00A3', L"&#163;"}, {L'\r', L"&#13;"},  {L'\n', L"&#10;"},
    };
    return map;
}

const std::vector<CodePageChoice>& GetCodePageChoices()
{
    static const std::vector<CodePageChoice> choices = [] {
        std::vector<CodePageChoice> list;
        auto add = [&list](unsigned id, const wchar_t* label, int codePage) {
            list.push_back({OCResString::TextOr(id, label), codePage});
        };
        add(6236, L"UTF-8 (Default)", 65001);
        const wchar_t* const iso[] = {L"ISO 8859-1 (Western Europe)", L"ISO 8859-2 (Central Europe)",
                                      L"ISO 8859-3 (Latin 3)",        L"ISO 8859-4 (Baltic)",
                                      L"ISO 8859-5 (Cyrillic)",       L"ISO 8859-6 (Arabic)",
                                      L"ISO 8859-7 (Greek)",          L"ISO 8859-8 (Hebrew)",
                                      L"ISO 8859-9 (Latin 5)"};
        for (int i = 0; i < 9; ++i)
            add(6226 + static_cast<unsigned>(i), iso[i], 28591 + i);
        add(6235, L"ISO 8859-15 (Latin 9)", 28605);
        const wchar_t* const windows[] = {L"windows-1250 (Central European)", L"windows-1251 (Cyrillic)",
                                          L"windows-1252 (Western European)", L"windows-1253 (Greek)",
                                          L"windows-1254 (Turkish)",          L"windows-1255 (Hebrew)",
                                          L"windows-1256 (Arabic)",           L"windows-1257 (Baltic)",
                                          L"windows-1258 (Vietnamese)"};
        for (int i = 0; i < 9; ++i)
            add(6216 + static_cast<unsigned>(i), windows[i], 1250 + i);
        add(6212, L"Japanese (Shift-JIS)", 932);
        add(6214, L"Korean (Unified Hangeul Code)", 949);
        add(6213, L"Simplified Chinese (GB2312)", 936);
        add(6215, L"Traditional Chinese (Big5)", 950);
        return list;
    }();
    return choices;
}

const wchar_t* GetCharsetName(int codePage)
{
    switch (codePage) {
    case 932: return L"shift_jis";
    case 936: return L"gb2312";
    case 949: return L"ks_c_5601-1987";
    case 950: return L"big5";
    case 1250: return L"windows-1250";
    case 1251: return L"windows-1251";
    case 1252: return L"windows-1252";
    case 1253: return L"windows-1253";
    case 1254: return L"windows-1254";
    case 1255: return L"windows-1255";
    case 1256: return L"windows-1256";
    case 1257: return L"windows-1257";
    case 1258: return L"windows-1258";
    case 28591: return L"iso-8859-1";
    case 28592: return L"iso-8859-2";
    case 28593: return L"iso-8859-3";
    case 28594: return L"iso-8859-4";
    case 28595: return L"iso-8859-5";
    case 28596: return L"iso-8859-6";
    case 28597: return L"iso-8859-7";
    case 28598: return L"iso-8859-8";
    case 28599: return L"iso-8859-9";
    case 28605: return L"iso-8859-15";
    default: return L"UTF-8";
    }
}

bool CodePageHoldsChar(int codePage, wchar_t ch)
{
    return OCCodePage::Holds(codePage, ch);
}

std::wstring EncodeHtmlText(const HtmlEntityMap& map, std::wstring_view text, int codePage,
                            bool breakAfterHyphens, bool encodeSemicolons)
{
    std::wstring out;
    out.reserve(text.size() + text.size() / 8);
    for (wchar_t ch : text) {
        auto found = map.find(ch);
        if (found != map.end()) {
            out += found->second;
        } else if (encodeSemicolons && ch == L';') {
            out += L"&#59;";
        } else if (codePage == 65001 || static_cast<unsigned>(ch) < 0x80 || OCCodePage::Holds(codePage, ch)) {
            // Control characters other than tab are not allowed in HTML text.
            if (static_cast<unsigned>(ch) < 0x20 && ch != L'\t')
                out += L' ';
            else
                out += ch;
        } else {
            wchar_t buffer[16];
            std::swprintf(buffer, 16, L"&#x%X;", static_cast<unsigned>(ch));
            out += buffer;
        }
        if (breakAfterHyphens && ch == L'-')
            out += L"<wbr>";
    }
    return out;
}

namespace {

// A number after "&#": hexadecimal after "x" or "X", else decimal, as HTML
// reads it ("&#010;" is a line feed, not an octal 8). Anything but digits,
// or a value no character has, gives 0.
unsigned long ReadReferenceNumber(std::wstring_view digits)
{
    int base = 10;
    if (!digits.empty() && (digits[0] == L'x' || digits[0] == L'X')) {
        base = 16;
        digits.remove_prefix(1);
    }
    if (digits.empty() || digits.size() > 8)
        return 0;
    unsigned long number = 0;
    for (wchar_t c : digits) {
        int value;
        if (c >= L'0' && c <= L'9')
            value = c - L'0';
        else if (base == 16 && c >= L'a' && c <= L'f')
            value = c - L'a' + 10;
        else if (base == 16 && c >= L'A' && c <= L'F')
            value = c - L'A' + 10;
        else
            return 0;
        number = number * static_cast<unsigned long>(base) + static_cast<unsigned long>(value);
    }
    // Surrogate halves are no characters of their own.
    if (number >= 0xD800 && number <= 0xDFFF)
        return 0;
    return number;
}

} // namespace

std::wstring DecodeHtmlText(const HtmlEntityMap& map, std::wstring_view text)
{
    std::wstring out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const wchar_t ch = text[i];
        if (ch != L'&') {
            out += ch;
            ++i;
            continue;
        }
        if (i + 1 >= text.size())
            break;
        if (text[i + 1] == L'#') {
            if (i + 2 >= text.size())
                break;
            const size_t semi = text.find(L';', i + 2);
            const size_t end = semi == std::wstring_view::npos ? text.size() : semi;
            const unsigned long number = ReadReferenceNumber(text.substr(i + 2, end - (i + 2)));
            if (number != 0 && number <= 0x10FFFF) {
                out += static_cast<wchar_t>(number);
                i = semi == std::wstring_view::npos ? text.size() : semi + 1;
            } else {
                out += ch;
                ++i;
            }
            continue;
        }
        bool matched = false;
        for (const auto& [character, entity] : map) {
            if (text.compare(i, entity.size(), entity) == 0) {
                out += character;
                i += entity.size();
                matched = true;
                break;
            }
        }
        if (!matched) {
            out += ch;
            ++i;
        }
    }
    return out;
}

namespace {

std::wstring EscapeMarkup(std::wstring_view text, const wchar_t* apostrophe)
{
    std::wstring out;
    out.reserve(text.size() + 8);
    for (wchar_t ch : text) {
        switch (ch) {
        case L'"': out += L"&quot;"; break;
        case L'&': out += L"&amp;"; break;
        case L'\'': out += apostrophe; break;
        case L'<': out += L"&lt;"; break;
        case L'>': out += L"&gt;"; break;
        default: out += ch;
        }
    }
    return out;
}

} // namespace

std::wstring EscapeXmlText(std::wstring_view text)
{
    return EscapeMarkup(text, L"&apos;");
}

std::wstring EscapeHtmlAttribute(std::wstring_view text)
{
    return EscapeMarkup(text, L"&#39;");
}

void NormaliseLineEnds(std::wstring& text)
{
    std::wstring out;
    out.reserve(text.size() + 8);
    for (size_t i = 0; i < text.size(); ++i) {
        const wchar_t ch = text[i];
        if (ch == L'\r') {
            out += L"\r\n";
            if (i + 1 < text.size() && text[i + 1] == L'\n')
                ++i;
        } else if (ch == L'\n') {
            out += L"\r\n";
        } else {
            out += ch;
        }
    }
    text.swap(out);
}
