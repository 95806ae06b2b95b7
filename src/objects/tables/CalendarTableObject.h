#pragma once
// A table that holds one month: the calendar's settings (month, year, first
// weekday, layout kind, what is shown) and the geometry of its layouts:
// which cell holds which day, and which cell ranges are the title, the day
// names, the dates, the weekends and the note columns.
//
// Layout kinds: 0 weekdays across the top, 1 weekdays down the left, 2 one
// block with a row per day, 3 to 5 two to four such blocks side by side. In
// a block, column 0 holds the date, 1 the day name, 2 the day's text; block
// b starts at column 4b.
#include "objects/tables/TableObject.h"

#include <map>
#include <memory>
#include <vector>

class CalendarAutoFormat;
class CalendarBuilder;

class CalendarTableObject : public TableObject {
    VT_DECLARE_SERIAL(CalendarTableObject)
public:
    static constexpr int kSchema = 8;
    static constexpr int kKinds = 6;

    // This month of the local calendar, weeks from Monday, weekdays across.
    CalendarTableObject();
    CalendarTableObject(const CalendarTableObject& other);
    ~CalendarTableObject() override;

    std::unique_ptr<DrawObject> Duplicate() const override { return std::make_unique<CalendarTableObject>(*this); }
    void CopyFrom(const DrawObject& source) override;
    // The table and every setting (the day-name length is not compared).
    virtual void CopyCalendarTableFrom(const CalendarTableObject& other);
    bool IsSameAs(const DrawObject& other, unsigned flags) const override;
    int Accept(VisitorObject* visitor) override;
    bool IsCalendar() const override { return true; }

    // --- Settings ---
    int GetLayoutKind() const { return m_kind; }
    void SetLayoutKind(int kind) { m_kind = kind; }
    int GetYear() const { return m_year; }
    int GetMonth() const { return m_month; }
    void SetYearMonth(int year, int month);
    int GetStartDay() const { return m_startDay; }
    void SetStartDay(int weekday) { m_startDay = ((weekday % 7) + 7) % 7; }
    int GetDayLength() const { return m_dayLength; }
    void SetDayLength(int length) { m_dayLength = length; }
    bool GetRoomForText() const { return m_roomForText; }
    void SetRoomForText(bool on) { m_roomForText = on; }
    bool GetShowMonthName() const { return m_showMonthName; }
    void SetShowMonthName(bool on) { m_showMonthName = on; }
    bool GetShowYear() const { return m_showYear; }
    void SetShowYear(bool on) { m_showYear = on; }
    bool GetShowOrdinals() const { return m_showOrdinals; }
    void SetShowOrdinals(bool on) { m_showOrdinals = on; }
    bool GetLimitToFiveWeeks() const { return m_limitToFive; }
    void SetLimitToFiveWeeks(bool on) { m_limitToFive = on; }
    bool GetPublicHolidays() const { return m_publicHolidays; }
    void SetPublicHolidays(bool on) { m_publicHolidays = on; }
    bool GetPersonalEvents() const { return m_personalEvents; }
    void SetPersonalEvents(bool on) { m_personalEvents = on; }
    int GetLocale() const { return m_locale; }
    void SetLocale(int locale) { m_locale = locale; }
    const std::wstring& GetFormatName() const { return m_formatName; }
    // Formats of cell kinds kept from older calendars (0 title ... 5 notes).
    const std::map<int, std::unique_ptr<CalendarAutoFormat>>& GetAutoFormats() const { return m_autoFormats; }
    // Replaces the format of the kind (removes it for null).
    void SetAutoFormat(int part, std::unique_ptr<CalendarAutoFormat> format);

    // --- Building ---
    // The builder of the layout kind: kept while it is of the kind's class,
    // made anew otherwise; the one there is for an unknown kind.
    CalendarBuilder* GetBuilder();
    // A new calendar's whole build in the document, with the format given.
    void BuildInto(KendrelDoc* document, const Table::TableFormat* format = nullptr);

    // Writes the day's events into its cell, each on a line of its own:
    // holidays, then personal events. The old event texts go first. The
    // events take the size given (0: the size they start with), made
    // smaller until they fit the cell; the answer is that size, 0 when no
    // event was written. One undoable step in a document.
    int SetDayEvents(int day, const std::vector<std::wstring>& holidays, const std::vector<std::wstring>& personal,
                     int size);

    // --- Geometry ---
    // The first row's cells are joined into a title.
    bool HasTitleRow() const;
    // The cell of a day (0 for the 1st); false for a layout kind outside 0..5.
    bool GetCellOfDay(int day, int& column, int& row) const;
    // The day a cell shows; false for a cell that shows none.
    bool GetDayOfCell(int column, int row, int& day) const;
    // Each appends the ranges of its part; false for an unknown layout kind.
    bool GetTitleRanges(std::vector<Table::CRange>& ranges) const;
    bool GetDayNameRanges(std::vector<Table::CRange>& ranges) const;
    bool GetDateRanges(std::vector<Table::CRange>& ranges) const;
    bool GetSaturdayRanges(std::vector<Table::CRange>& ranges) const;
    bool GetSundayRanges(std::vector<Table::CRange>& ranges) const;
    bool GetNoteRanges(std::vector<Table::CRange>& ranges) const;

    // A joined title row on top (with "M" in it until the month is written),
    // when the month name or the year is shown.
    void AddTitleRow();
    // The grid made rows by columns, merged cells split; the title row
    // joined again when the month name or year is shown.
    void Resize(int rows, int columns);

    // The largest text size (hundredths of a point) up to `size` at which
    // the text from `from` to `to` of the cell fits the cell as it stands:
    // no taller than the cell and, unless `overflowOnly`, no line wider.
    // A size that fits is answered as it is; otherwise the search stops
    // within a point. The cell's text, row and the object are left as they
    // were: the caller applies the size as an undoable change.
    int FitTextSize(Table::CCell& cell, size_t from, size_t to, int size, bool overflowOnly);
    // The same over the cell's whole text.
    int FitCellText(Table::CCell& cell, int size, bool overflowOnly);

    // --- Page object ---
    CSize GetNaturalSize() const override;
    std::wstring GetTypeName() const override { return {}; }
    std::wstring GetNameBase() const override;
    std::wstring GetKindDisplayName() const override { return GetNameBase(); }
    const char* GetEditToolName() const override { return "CalendarEditTool"; }
    unsigned GetHtmlIdPrefixId() const override { return 3542; }

    // Own version (8), the table object's record, then the settings with the
    // automatic formats (older records carry six of them by position).
    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* bag) const override;
    bool SetProperties(IClassProperty* bag) override;
    using DrawObject::GetProperties;
    using DrawObject::SetProperties;

private:
    void SerializeAutoFormats(CArchive& ar, int schema);
    int TitleRows() const { return HasTitleRow() ? 1 : 0; }
    // Blocks of a block layout (kinds 2..5), and the rows each holds.
    int Blocks() const { return m_kind == 2 ? 1 : m_kind - 1; }
    int RowsPerBlock() const;
    // The weekend day's ranges: weekday 5 or 6.
    bool GetWeekdayRanges(int weekday, std::vector<Table::CRange>& ranges) const;

    int m_locale = 0;
    bool m_publicHolidays = false;
    bool m_personalEvents = false;
    int m_kind = 0;
    int m_year = 2000;
    int m_month = 0;
    int m_startDay = 0;
    int m_dayLength = 1;
    bool m_roomForText = true;
    bool m_showMonthName = true;
    bool m_showYear = true;
    bool m_showOrdinals = false;
    bool m_limitToFive = false;
    std::wstring m_formatName;
    std::map<int, std::unique_ptr<CalendarAutoFormat>> m_autoFormats;
    std::unique_ptr<CalendarBuilder> m_builder;
};
