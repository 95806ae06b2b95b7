#pragma once
// One row per day: the date, the weekday name and room for notes.
#include "objects/tables/CalendarBuilderMultiColumn.h"

class CalendarBuilderSingleColumn : public CalendarBuilderMultiColumn {
public:
    explicit CalendarBuilderSingleColumn(CalendarTableObject* calendar) : CalendarBuilderMultiColumn(calendar, 1) {}

    int GetRowCount() const override { return DaysInMonth() + TitleRows(); }
    int GetColumnCount() const override { return 3; }

protected:
    std::vector<double> ColumnPercents() const override
    {
        const double a = DateColumnPercent();
        const double c = NameColumnPercent();
        return {a, c, 100 - a - c};
    }
    bool FitsEveryDate() const override { return true; }
};
