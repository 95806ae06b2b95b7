#include "objects/tables/CalendarBuilderMultiColumn.h"

#include "objects/tables/CalendarTableObject.h"
#include "platform/table/CCell.h"
#include "tables/CalendarDates.h"

#include <algorithm>
#include <vector>

int CalendarBuilderMultiColumn::DateColumnPercent() const
{
    return GetCalendar()->GetShowOrdinals() ? 15 : 10;
}

int CalendarBuilderMultiColumn::NameColumnPercent() const
{
    const int length = GetCalendar()->GetDayLength();
    return length == 1 ? 10 : length == 3 ? 15 : 20;
}

std::vector<double> CalendarBuilderMultiColumn::ColumnPercents() const
{
    const double a = DateColumnPercent();
    const double c = NameColumnPercent();
    const double e = (105 - 2 * (a + c)) / 2;
    const double f = 100 / ((a + c + e) * m_groups + 5.0 * (m_groups - 1));
    std::vector<double> widths;
    for (int g = 0; g < m_groups; ++g) {
        widths.insert(widths.end(), {a * f, c * f, e * f});
        if (g + 1 < m_groups)
            widths.push_back(5 * f);
    }
    return widths;
}

int CalendarBuilderMultiColumn::DayAt(int row, int group) const
{
    const int day = (row - TitleRows()) + DayRows() * group;
    return day >= 0 && day < DaysInMonth() ? day : -1;
}

int CalendarBuilderMultiColumn::WeekdayOfDay(int day) const
{
    const CalendarTableObject& c = *GetCalendar();
    return (CalendarDates::GetFirstDayColumn(c.GetYear(), c.GetMonth(), 0) + day) % 7;
}

void CalendarBuilderMultiColumn::Restructure(bool setColumnWidths)
{
    Change change(GetCalendar());
    CalendarBuilder::Restructure(false);
    if (!setColumnWidths)
        return;
    CTableProxy& table = *GetCalendar()->GetTable();
    const double width = table.GetBBox().Width();
    // Running sums, truncated to whole units, so the last edge stays put.
    double sum = 0;
    int previous = table.GetPosX(0);
    const std::vector<double> percents = ColumnPercents();
    for (size_t x = 0; x < percents.size() && int(x) < table.GetLimX(); ++x) {
        sum += percents[x];
        const int edge = table.GetPosX(0) + int(width * sum / 100);
        table.SetColWidth(int(x), std::max(Table::CTable::kMinSize, edge - previous));
        previous = table.GetPosX(int(x) + 1);
    }
    GetCalendar()->Recompose();
}

void CalendarBuilderMultiColumn::Designate()
{
    Change change(GetCalendar());
    if (TitleRows())
        CalendarBuilder::Designate(0, 0, kTitle);
    for (int row = TitleRows(); row < GetRowCount(); ++row)
        for (int column = 0; column < GetColumnCount(); ++column) {
            const int k = column % 4;
            const int day = DayAt(row, column / 4);
            if (k == 3 || day < 0) {
                CalendarBuilder::Designate(column, row, kTitle);
                continue;
            }
            const int kinds[3] = {kWeekdayNumber, kWeekdayHeading, kWeekdayNote};
            CalendarBuilder::Designate(column, row, DesignationOf(WeekdayOfDay(day), kinds[k]));
        }
}

void CalendarBuilderMultiColumn::FillText()
{
    Change change(GetCalendar());
    if (TitleRows())
        SetCellText(0, 0, GetTitleText());
    for (int group = 0; group < m_groups; ++group)
        for (int row = TitleRows(); row < GetRowCount(); ++row) {
            const int day = DayAt(row, group);
            const int x = 4 * group;
            if (day >= 0) {
                SetDateField(x, row, day);
                SetCellText(x + 1, row, WeekdayName(WeekdayOfDay(day), GetCalendar()->GetDayLength()));
            } else {
                ClearCell(x, row);
                ClearCell(x + 1, row);
            }
            ClearCell(x + 2, row);
            if (group == 0 && m_groups > 1)
                ClearCell(3, row);
        }
    Recompose();
}

void CalendarBuilderMultiColumn::FitFonts()
{
    Change change(GetCalendar());
    const CRect box = GetCalendar()->GetTable()->GetBBox();
    const int H = box.Height() / std::max(1, GetRowCount());
    const int W = box.Width() / std::max(1, GetColumnCount());
    FitTitle(H, W);
    const int last = DaysInMonth() - 1;
    int heights[3] = {H * 7 / 10, H * 7 / 10, H * 7 / 10};
    for (int group = 0; group < m_groups; ++group)
        for (int row = TitleRows(); row < GetRowCount(); ++row) {
            const int day = DayAt(row, group);
            if (day < 0)
                continue;
            for (int k = 0; k < 3; ++k) {
                Table::CCell* cell = Cell(4 * group + k, row);
                if (!cell)
                    continue;
                heights[k] = GetMinFontHeight(*cell, heights[k]);
                const bool fit = k == 0 ? FitsEveryDate() || day == last : k == 1 && day == last;
                if (fit)
                    heights[k] = FitFontHeight(*cell, heights[k]);
            }
        }
    for (int group = 0; group < m_groups; ++group)
        for (int row = TitleRows(); row < GetRowCount(); ++row)
            for (int k = 0; k < 3; ++k)
                if (Table::CCell* cell = Cell(4 * group + k, row))
                    ApplyFontHeight(*cell, heights[k]);
    Recompose();
}
