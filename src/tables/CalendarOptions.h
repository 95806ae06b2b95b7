#pragma once
// Every option of a table calendar as the options sheet edits it: the
// calendar's settings, with the day-name length and the room-for-text and
// date choices kept as the sheet's radio indexes.
#include "platform/kernel/CRefCount.h"
#include "platform/table/TableFormat.h"

class CalendarOptions {
public:
    int region = 0;
    bool publicHolidays = false;
    bool personalEvents = false;
    int calendarType = 0;
    int year = 2000;
    int month = 0;
    int startDay = 0;
    int roomForTextChoice = 0; // 0 yes, 1 no
    bool limitToFiveWeeks = false;
    bool showMonthName = false;
    bool showYear = false;
    int dayNameChoice = 0; // 0 initials, 1 abbreviated, 2 full name
    int dateChoice = 0;    // 0 cardinal, 1 ordinal
    int binding = 0;
    Kernel::CPtr<Table::TableFormat> format;

    // Letters of a day name (0: the whole name) and the choice that shows
    // them: 0 gives the full name, 3 abbreviated, anything else initials.
    void SetDayLen(int letters) { dayNameChoice = letters == 0 ? 2 : letters == 3 ? 1 : 0; }
    int GetDayLen() const { return dayNameChoice == 2 ? 0 : dayNameChoice == 1 ? 3 : 1; }
    void SetRoomForText(bool on) { roomForTextChoice = on ? 0 : 1; }
    bool GetRoomForText() const { return roomForTextChoice == 0; }
    void SetShowOrdinals(bool on) { dateChoice = on ? 1 : 0; }
    bool GetShowOrdinals() const { return dateChoice == 1; }
    bool IsSquareType() const { return calendarType == 0 || calendarType == 1; }
    bool IsColumnType() const { return calendarType >= 2 && calendarType <= 5; }
    // A copy of the format (none for null).
    void SetTableFormat(const Table::TableFormat* table) { format = table ? table->Clone() : nullptr; }
};
