#pragma once
// A month grid with the weekday names across the top: a heading row, then
// one row of seven days per week.
#include "objects/tables/CalendarBuilder.h"

class CalendarBuilderSquareDaysTop : public CalendarBuilder {
public:
    using CalendarBuilder::CalendarBuilder;

    void FillText() override;
    void FitFonts() override;
    void Designate() override;
    int GetRowCount() const override { return WeekRows() + 1 + TitleRows(); }
    int GetColumnCount() const override { return 7; }

protected:
    int WeekRows() const;
    // The heading cell of the i-th weekday of a week, and the cell of
    // weekday i of week w.
    virtual void HeadingCell(int i, int& column, int& row) const;
    virtual void DayCell(int week, int i, int& column, int& row) const;
    // The day (1-based; outside 1..days for none) of weekday i of week w.
    int DayOf(int week, int i) const;
};
