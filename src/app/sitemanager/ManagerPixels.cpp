#include "app/sitemanager/ManagerPixels.h"

#include <algorithm>
#include <cwchar>

namespace {

bool LeadingNumber(const std::wstring& text, long long& value)
{
    wchar_t* end = nullptr;
    value = std::wcstoll(text.c_str(), &end, 10);
    return end != text.c_str();
}

} // namespace

bool ManagerPixels::ParseInPlace(const std::wstring& text, int32_t& value)
{
    long long number = 0;
    if (!LeadingNumber(text, number) || number == 0)
        return false;
    value = static_cast<int32_t>(std::clamp<long long>(number, kMin, kMax));
    return true;
}

bool ManagerPixels::ParseFooter(const std::wstring& text, int32_t& value)
{
    long long number = 0;
    if (!LeadingNumber(text, number) || number < kMin || number > kMax)
        return false;
    value = static_cast<int32_t>(number);
    return true;
}
