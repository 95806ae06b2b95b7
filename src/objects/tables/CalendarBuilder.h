#pragma once
// Turns a calendar's settings into its table: rows and columns, the title,
// weekday names and date fields, font sizes and cell kinds (designations,
// which table formats style). Each layout derives its own builder; the
// calendar owns one for its layout kind.
//
// In a document every operation is one undoable step (part of the caller's
// step when a transaction is open); a calendar without a document (a
// preview) is changed directly and nothing is recorded.
#include "objects/tables/CalendarTableStep.h"

#include <memory>
#include <string>

class CalendarTableObject;
class KendrelDoc;
namespace Table {
class CCell;
class TableFormat;
} // namespace Table

class CalendarBuilder {
public:
    // Cell kinds the builders give.
    enum Designation {
        kTitle = 0,
        kWeekdayHeading = 1,
        kWeekdayNumber = 2,
        kWeekdayNote = 3,
        kSaturdayHeading = 4,
        kSaturdayNumber = 5,
        kSaturdayNote = 6,
        kSundayHeading = 7,
        kSundayNumber = 8,
        kSundayNote = 9,
    };

    explicit CalendarBuilder(CalendarTableObject* calendar) : m_calendar(calendar) {}
    virtual ~CalendarBuilder() = default;
    CalendarBuilder(const CalendarBuilder&) = delete;
    CalendarBuilder& operator=(const CalendarBuilder&) = delete;

    // A table of the layout's rows and columns for the document.
    virtual bool CreateTable(KendrelDoc* target);
    // Rows and columns made the layout's, the title row joined, the body cleared.
    virtual void Restructure(bool setColumnWidths);
    virtual void FillText() {}
    virtual void FitFonts() {}
    virtual void Designate() {}
    CalendarTableObject* GetCalendar() const { return m_calendar; }
    virtual int GetRowCount() const { return 0; }
    virtual int GetColumnCount() const { return 0; }

    // The whole build of a new calendar: table, structure, kinds, the
    // format (when given), texts and font sizes.
    void Build(KendrelDoc* target, const Table::TableFormat* format);
    void ApplyTableFormat(const Table::TableFormat* format, bool reapply);
    // The month name, a space when both are shown, the year.
    std::wstring GetTitleText() const;
    bool HasTitleRow() const;

    // The kind of a weekday (0 Monday .. 6 Sunday) for a heading, a date or a
    // note: the weekday's, Saturday's or Sunday's.
    static int DesignationOf(int weekday, int weekdayKind);
    // The weekday's name cut to its first `length` letters (0: whole).
    static std::wstring WeekdayName(int weekday, int length);

protected:
    using Change = CalendarTableStep::Scope;

    int TitleRows() const { return HasTitleRow() ? 1 : 0; }
    int FirstDayOffset() const;
    int DaysInMonth() const;
    // Cell helpers; a missing cell is skipped.
    Table::CCell* Cell(int column, int row) const;
    void SetCellText(int column, int row, const std::wstring& text) const;
    void SetDateField(int column, int row, int dayIndex) const;
    void ClearCell(int column, int row) const;
    void Designate(int column, int row, int designation) const;
    // Text heights in document units.
    static int GetMinFontHeight(Table::CCell& cell, int height);
    int FitFontHeight(Table::CCell& cell, int height) const;
    static void ApplyFontHeight(Table::CCell& cell, int height);
    // The title's height fitted and applied.
    void FitTitle(int cellHeight, int cellWidth) const;
    void Recompose() const;

private:
    CalendarTableObject* m_calendar; // not owned: the calendar owns the builder
};
