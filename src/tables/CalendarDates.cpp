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

bool IsValidDate(int year, int month, int day)
{
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month - 1);
}

namespace {

// Days from 1 March of year 0 of the proleptic calendar; the civil form of
// the day count keeps every month's length out of the arithmetic.
long long DaysFromCivil(long long y, unsigned m, unsigned d)
{
    y -= m <= 2;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = unsigned(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe;
}

} // namespace

int DayNumber(int year, int month, int day)
{
    return int(DaysFromCivil(year, unsigned(month), unsigned(day)) - DaysFromCivil(1899, 12, 30));
}

void DateOfDayNumber(int dayNumber, int& year, int& month, int& day)
{
    const long long z = dayNumber + DaysFromCivil(1899, 12, 30);
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = unsigned(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    day = int(doy - (153 * mp + 2) / 5 + 1);
    month = int(mp < 10 ? mp + 3 : mp - 9);
    year = int(yoe + era * 400 + (month <= 2 ? 1 : 0));
}

int WeekdayOfDayNumber(int dayNumber)
{
    // Day 0 was a Saturday.
    return int((((dayNumber + 6) % 7) + 7) % 7) + 1;
}

} // namespace CalendarDates
