#include "web/site/text/WebFormat.h"

#include <algorithm>
#include <cstdio>

std::wstring FormatHttpDate(const std::tm& time)
{
    static const wchar_t* const kMonths[] = {L"Jan", L"Feb", L"Mar", L"Apr", L"May", L"Jun",
                                             L"Jul", L"Aug", L"Sep", L"Oct", L"Nov", L"Dec"};
    const int month = std::clamp(time.tm_mon, 0, 11);
    wchar_t buffer[64];
    std::swprintf(buffer, 64, L"%02d %ls %04d %02d:%02d:%02d GMT", time.tm_mday, kMonths[month],
                  time.tm_year + 1900, time.tm_hour, time.tm_min, time.tm_sec);
    return buffer;
}

void SplitString(std::wstring_view text, std::wstring_view delimiters, std::vector<std::wstring>& out)
{
    out.clear();
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find_first_of(delimiters, start);
        if (end == std::wstring_view::npos)
            end = text.size();
        if (end > start)
            out.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
}

int JpegQualityFromPercent(int value, bool invert)
{
    if (invert)
        value = 100 - value;
    return std::clamp(value, 1, 100);
}

const wchar_t* GetGenericFontFamilyName(int kind)
{
    static const wchar_t* const kNames[] = {L"Cursive", L"Fantasy", L"Monospace", L"Sans-Serif", L"Serif"};
    return kind >= 0 && kind < 5 ? kNames[kind] : L"";
}

const wchar_t* GetGenericFontFamilySample(int kind)
{
    static const wchar_t* const kSamples[] = {L"Comic Sans MS", L"Impact", L"Courier New", L"Arial",
                                              L"Times New Roman"};
    return kind >= 0 && kind < 5 ? kSamples[kind] : L"";
}

const wchar_t* const* GetSiteLanguageCodes()
{
    static const wchar_t* const kCodes[] = {L"en-gb", L"en-us", L"en-ca", L"en-au", L"en-nz", L"en-ie",
                                            L"en-za", L"fr",    L"fr-be", L"fr-ca", L"es",    L"de",
                                            L"it",    L"nl",    nullptr};
    return kCodes;
}
