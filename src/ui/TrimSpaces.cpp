#include "ui/TrimSpaces.h"

#include <algorithm>
#include <cwctype>

std::wstring TrimSpaces(std::wstring text)
{
    const auto notSpace = [](wchar_t c) { return !std::iswspace(static_cast<wint_t>(c)); };
    text.erase(text.begin(), std::find_if(text.begin(), text.end(), notSpace));
    text.erase(std::find_if(text.rbegin(), text.rend(), notSpace).base(), text.end());
    return text;
}
