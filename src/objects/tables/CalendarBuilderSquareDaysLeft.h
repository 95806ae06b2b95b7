#pragma once
// The month grid turned on its side: the weekday names down the left, one
// column per week.
#include "objects/tables/CalendarBuilderSquareDaysTop.h"

class CalendarBuilderSquareDaysLeft : public CalendarBuilderSquareDaysTop {
public:
    using CalendarBuilderSquareDaysTop::CalendarBuilderSquareDaysTop;

    int GetRowCount() const override { return 7 + TitleRows(); }
    int GetColumnCount() const override { return WeekRows() + 1; }

protected:
    void HeadingCell(int i, int& column, int& row) const override
    {
        column = 0;
        row = TitleRows() + i;
    }
    void DayCell(int week, int i, int& column, int& row) const override
    {
        column = week + 1;
        row = TitleRows() + i;
    }
};
