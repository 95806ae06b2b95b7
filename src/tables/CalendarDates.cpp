#include "tables/CalendarDates.h"

#include "platform/common/OCResString.h"

namespace CalendarDates {

namespace {

constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr unsigned kMonthIds[12] = {3722, 2687, 3925, 1318, 3947, 3739, 3738, 1393, 5630, 4514, 4219, 2119};
const wchar_t* const kMonthNames[12] = {L"January", L"February", L"March",     L"April",   L"May",      L"June",
                                        L"July",    L"August",   L"September", L"October", L"November", L"December"};
constexpr unsigned kDayIds[7] = {4017, 6046, 7184, 5972, 3030, 5527, 5816};
const wchar_t* const kDayNames[7] = {L"Monday", L"Tuesday",  L"Wednesday", L"Thursday",
                                     L"Friday", L"Saturday", L"Sunday"};

} // namespace

bool IsLeapYear(int year)
{
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DaysInMonth(int year, int month)
{
    if (month < 0 || month > 11)
        return 0;
    return kDays[month] + (month == 1 && IsLeapYear(year) ? 1 : 0);
}

int GetFirstDayColumn(int year, int month, int firstWeekday)
{
    const long long y = year - 1;
    long long d = y + y / 4 - y / 100 + y / 400;
    for (int m = 0; m < month && m < 12; ++m)
        d += kDays[m];
    if (month > 1 && IsLeapYear(year))
        ++d;
    // d mod 7 = 0 is a Monday; the result is kept in 0..6 for any input.
    return int((((d - firstWeekday) % 7) + 7) % 7);
}

int GetWeekRowCount(int year, int month, int firstWeekday, bool limitToFive, int daysPerWeek)
{
    if (daysPerWeek <= 0)
        return 0;
    const int n = GetFirstDayColumn(year, month, firstWeekday) + DaysInMonth(year, month);
    const int rows = DivRoundUp(n, daysPerWeek);
    return rows == 6 && limitToFive ? 5 : rows;
}

std::wstring GetMonthName(int month)
{
    return month >= 0 && month < 12 ? OCResString::TextOr(kMonthIds[month], kMonthNames[month]) : std::wstring();
}

std::wstring GetDayName(int weekday)
{
    return weekday >= 0 && weekday < 7 ? OCResString::TextOr(kDayIds[weekday], kDayNames[weekday]) : std::wstring();
}

int DivRoundUp(int a, int b)
{
    return a / b + (a % b != 0 ? 1 : 0);
}

} // namespace CalendarDates
