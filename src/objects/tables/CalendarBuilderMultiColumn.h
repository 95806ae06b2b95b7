#pragma once
// The month as a list of days cut into 2, 3 or 4 groups side by side; each
// group has a date, a weekday-name and a notes column, and a spacer column
// before the next group.
#include "objects/tables/CalendarBuilder.h"

class CalendarBuilderMultiColumn : public CalendarBuilder {
public:
    CalendarBuilderMultiColumn(CalendarTableObject* calendar, int groups) : CalendarBuilder(calendar), m_groups(groups)
    {
    }

    int GetGroupCount() const { return m_groups; }
    void Restructure(bool setColumnWidths) override;
    void FillText() override;
    void FitFonts() override;
    void Designate() override;
    int GetRowCount() const override { return (32 + m_groups - 1) / m_groups + TitleRows(); }
    int GetColumnCount() const override { return 4 * m_groups - 1; }

protected:
    // Column widths in percent of the calendar's width, left to right.
    virtual std::vector<double> ColumnPercents() const;
    // Whether every date cell decides the dates' height (else the last day's).
    virtual bool FitsEveryDate() const { return false; }
    int DayRows() const { return GetRowCount() - TitleRows(); }
    // The 0-based day of a body cell of column group `group`; -1 past the month.
    int DayAt(int row, int group) const;
    // The weekday (0 Monday) of a 0-based day.
    int WeekdayOfDay(int day) const;
    int DateColumnPercent() const;
    int NameColumnPercent() const;

private:
    int m_groups;
};
