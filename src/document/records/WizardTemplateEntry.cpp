#include "document/records/WizardTemplateEntry.h"

#include <cwchar>
#include <cwctype>

float ParseCatalogueVersion(const wchar_t* text)
{
    if (!text)
        return 0;
    float value = 0;
    return std::swscanf(text, L"%f", &value) == 1 ? value : 0;
}

bool ParseShowIfEmpty(const wchar_t* text)
{
    if (!text || !*text)
        return true;
    const wchar_t* expected = L"true";
    for (; *text && *expected; ++text, ++expected)
        if (std::towlower(*text) != static_cast<wint_t>(*expected))
            return false;
    return !*text && !*expected;
}
