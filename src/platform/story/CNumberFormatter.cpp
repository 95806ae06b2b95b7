#include "platform/story/CNumberFormatter.h"

#include <cwctype>

namespace Story {

namespace NumberFormat {
const wchar_t* const kTypeNames[] = {L"Arabic", L"UpperRoman", L"LowerRoman", L"UpperLetter", L"LowerLetter", L""};
} // namespace NumberFormat

namespace {

std::wstring Decimal(int number, int padDigits)
{
    std::wstring digits = std::to_wstring(number < 0 ? -static_cast<long long>(number) : number);
    if (padDigits > 64)
        padDigits = 64;
    if (static_cast<int>(digits.size()) < padDigits)
        digits.insert(0, static_cast<size_t>(padDigits) - digits.size(), L'0');
    return number < 0 ? L"-" + digits : digits;
}

std::wstring Roman(int number)
{
    static const struct {
        int value;
        const wchar_t* text;
    } kSteps[] = {{1000, L"M"}, {900, L"CM"}, {500, L"D"}, {400, L"CD"}, {100, L"C"}, {90, L"XC"}, {50, L"L"},
                  {40, L"XL"},  {10, L"X"},   {9, L"IX"},  {5, L"V"},    {4, L"IV"},  {1, L"I"}};
    std::wstring text;
    for (const auto& step : kSteps)
        for (; number >= step.value; number -= step.value)
            text += step.text;
    return text;
}

std::wstring Letters(int number)
{
    std::wstring text;
    for (long long n = number; n > 0; n = (n - 1) / 26)
        text.insert(text.begin(), static_cast<wchar_t>(L'A' + (n - 1) % 26));
    return text;
}

std::wstring Lower(std::wstring text)
{
    for (wchar_t& c : text)
        c = static_cast<wchar_t>(std::towlower(c));
    return text;
}

} // namespace

std::wstring CNumberFormatter::Get(int type, int number, int padDigits)
{
    const bool roman = type == NumberFormat::kUpperRoman || type == NumberFormat::kLowerRoman;
    const bool letter = type == NumberFormat::kUpperLetter || type == NumberFormat::kLowerLetter;
    if (number < 1 || (roman && number > 3999) || (!roman && !letter))
        return Decimal(number, padDigits);
    std::wstring text = roman ? Roman(number) : Letters(number);
    return type == NumberFormat::kLowerRoman || type == NumberFormat::kLowerLetter ? Lower(std::move(text)) : text;
}

} // namespace Story
