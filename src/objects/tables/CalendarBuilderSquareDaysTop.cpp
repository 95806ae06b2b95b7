#include "objects/tables/CalendarBuilderSquareDaysTop.h"

#include "objects/tables/CalendarTableObject.h"
#include "platform/table/CCell.h"
#include "tables/CalendarDates.h"

#include <algorithm>

int CalendarBuilderSquareDaysTop::WeekRows() const
{
    const CalendarTableObject& c = *GetCalendar();
    return CalendarDates::GetWeekRowCount(c.GetYear(), c.GetMonth(), c.GetStartDay(), c.GetLimitToFiveWeeks());
}

void CalendarBuilderSquareDaysTop::HeadingCell(int i, int& column, int& row) const
{
    column = i;
    row = TitleRows();
}

void CalendarBuilderSquareDaysTop::DayCell(int week, int i, int& column, int& row) const
{
    column = i;
    row = TitleRows() + 1 + week;
}

int CalendarBuilderSquareDaysTop::DayOf(int week, int i) const
{
    int m = 1 - FirstDayOffset() + week * 7 + i;
    // Days that do not fit five weeks wrap into the empty cells at the start.
    if (GetCalendar()->GetLimitToFiveWeeks() && m < 0)
        m += WeekRows() * 7;
    return m;
}

void CalendarBuilderSquareDaysTop::Designate()
{
    Change change(GetCalendar());
    if (TitleRows())
        CalendarBuilder::Designate(0, 0, kTitle);
    const int start = GetCalendar()->GetStartDay();
    for (int i = 0; i < 7; ++i) {
        const int g = (start + i) % 7;
        int column = 0;
        int row = 0;
        HeadingCell(i, column, row);
        CalendarBuilder::Designate(column, row, DesignationOf(g, kWeekdayHeading));
        for (int w = 0; w < WeekRows(); ++w) {
            DayCell(w, i, column, row);
            CalendarBuilder::Designate(column, row, DesignationOf(g, kWeekdayNumber));
        }
    }
}

void CalendarBuilderSquareDaysTop::FillText()
{
    Change change(GetCalendar());
    if (TitleRows())
        SetCellText(0, 0, GetTitleText());
    const int start = GetCalendar()->GetStartDay();
    const int days = DaysInMonth();
    for (int i = 0; i < 7; ++i) {
        int column = 0;
        int row = 0;
        HeadingCell(i, column, row);
        SetCellText(column, row, WeekdayName((i + start) % 7, GetCalendar()->GetDayLength()));
    }
    for (int w = 0; w < WeekRows(); ++w)
        for (int i = 0; i < 7; ++i) {
            int column = 0;
            int row = 0;
            DayCell(w, i, column, row);
            const int m = DayOf(w, i);
            if (m >= 1 && m <= days)
                SetDateField(column, row, m - 1);
            else
                ClearCell(column, row);
        }
    Recompose();
}

void CalendarBuilderSquareDaysTop::FitFonts()
{
    Change change(GetCalendar());
    CalendarTableObject& calendar = *GetCalendar();
    const CRect box = calendar.GetTable()->GetBBox();
    const int H = box.Height() / std::max(1, GetRowCount());
    const int W = box.Width() / std::max(1, GetColumnCount());
    FitTitle(H, W);

    int h1 = H * 9 / 20;
    for (int i = 0; i < 7; ++i) {
        int column = 0;
        int row = 0;
        HeadingCell(i, column, row);
        if (Table::CCell* cell = Cell(column, row)) {
            h1 = GetMinFontHeight(*cell, h1);
            h1 = FitFontHeight(*cell, h1);
        }
    }
    for (int i = 0; i < 7; ++i) {
        int column = 0;
        int row = 0;
        HeadingCell(i, column, row);
        if (Table::CCell* cell = Cell(column, row))
            ApplyFontHeight(*cell, h1);
    }

    int h2 = std::min((calendar.GetRoomForText() ? 6 : 9) * H / 20, h1);
    const int days = DaysInMonth();
    for (int w = 0; w < WeekRows(); ++w)
        for (int i = 0; i < 7; ++i) {
            int column = 0;
            int row = 0;
            DayCell(w, i, column, row);
            Table::CCell* cell = Cell(column, row);
            if (!cell)
                continue;
            h2 = GetMinFontHeight(*cell, h2);
            // The last day has the widest number: it decides for all.
            if (DayOf(w, i) == days)
                h2 = FitFontHeight(*cell, h2);
        }
    for (int w = 0; w < WeekRows(); ++w)
        for (int i = 0; i < 7; ++i) {
            int column = 0;
            int row = 0;
            DayCell(w, i, column, row);
            if (Table::CCell* cell = Cell(column, row)) {
                ApplyFontHeight(*cell, h2);
                if (calendar.GetRoomForText())
                    cell->SetVAlignType(Table::CCell::kAlignTop);
            }
        }
    Recompose();
}
