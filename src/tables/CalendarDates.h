#pragma once
// Calendar arithmetic of the Gregorian calendar: months are 0-based
// (0 = January), weekdays 0-based from Monday.
#include <string>

namespace CalendarDates {

constexpr int GetMonthsPerYear() { return 12; }
constexpr int GetDaysPerWeek() { return 7; }

bool IsLeapYear(int year);
// 0 for a month outside 0..11.
int DaysInMonth(int year, int month);
// The column (0..6) of the month's first day in weeks that begin with `firstWeekday`.
int GetFirstDayColumn(int year, int month, int firstWeekday);
// Week rows the month needs; 6 becomes 5 when limited to five.
int GetWeekRowCount(int year, int month, int firstWeekday, bool limitToFive, int daysPerWeek = 7);
// Names from the string table (English when it lacks them); empty out of range.
std::wstring GetMonthName(int month);
std::wstring GetDayName(int weekday);
// a / b rounded up, for positive values.
int DivRoundUp(int a, int b);

// Day numbers count days from 30 December 1899 (day 0), months 1..12 here.
// False for a date that does not exist.
bool IsValidDate(int year, int month, int day);
int DayNumber(int year, int month, int day);
void DateOfDayNumber(int dayNumber, int& year, int& month, int& day);
// 1 = Sunday ... 7 = Saturday.
int WeekdayOfDayNumber(int dayNumber);

} // namespace CalendarDates
