#include "objects/tables/CalendarBuilder.h"

#include "objects/tables/CalendarTableObject.h"
#include "platform/kernel/CVariant.h"
#include "platform/story/AttNumbers.h"
#include "platform/story/CGlyphAttsDelta.h"
#include "platform/story/CStory.h"
#include "tables/CalendarDates.h"
#include "tables/GlyphFieldCalendarDate.h"

#include <algorithm>

bool CalendarBuilder::CreateTable(KendrelDoc* target)
{
    return m_calendar->CreateTable(target, GetRowCount(), GetColumnCount());
}

void CalendarBuilder::Restructure(bool)
{
    Change change(m_calendar);
    m_calendar->Resize(GetRowCount(), GetColumnCount());
    const int rows = GetRowCount();
    for (int y = TitleRows(); y < rows; ++y)
        for (int x = 0; x < GetColumnCount(); ++x)
            ClearCell(x, y);
}

void CalendarBuilder::Build(KendrelDoc* target, const Table::TableFormat* format)
{
    CreateTable(target);
    Restructure(true);
    Designate();
    if (format)
        ApplyTableFormat(format, true);
    const CRect box = m_calendar->GetTable()->GetBBox();
    m_calendar->SetSize(CSize(box.Width(), box.Height()));
    FillText();
    FitFonts();
}

void CalendarBuilder::ApplyTableFormat(const Table::TableFormat* format, bool reapply)
{
    if (!format)
        return;
    Change change(m_calendar);
    m_calendar->SetTableFormat(format, reapply);
}

std::wstring CalendarBuilder::GetTitleText() const
{
    std::wstring text;
    if (m_calendar->GetShowMonthName())
        text = CalendarDates::GetMonthName(m_calendar->GetMonth());
    if (m_calendar->GetShowMonthName() && m_calendar->GetShowYear())
        text += L' ';
    if (m_calendar->GetShowYear())
        text += std::to_wstring(m_calendar->GetYear());
    return text;
}

bool CalendarBuilder::HasTitleRow() const
{
    return m_calendar->GetShowMonthName() || m_calendar->GetShowYear();
}

int CalendarBuilder::DesignationOf(int weekday, int weekdayKind)
{
    if (weekday == 5)
        return weekdayKind + 3;
    if (weekday == 6)
        return weekdayKind + 6;
    return weekdayKind;
}

std::wstring CalendarBuilder::WeekdayName(int weekday, int length)
{
    std::wstring name = CalendarDates::GetDayName(weekday);
    if (length > 0 && size_t(length) < name.size())
        name.resize(size_t(length));
    return name;
}

int CalendarBuilder::FirstDayOffset() const
{
    return CalendarDates::GetFirstDayColumn(m_calendar->GetYear(), m_calendar->GetMonth(), m_calendar->GetStartDay());
}

int CalendarBuilder::DaysInMonth() const
{
    return CalendarDates::DaysInMonth(m_calendar->GetYear(), m_calendar->GetMonth());
}

Table::CCell* CalendarBuilder::Cell(int column, int row) const
{
    CTableProxy* table = m_calendar->GetTable();
    if (column < 0 || row < 0 || column >= table->GetLimX() || row >= table->GetLimY())
        return nullptr;
    return table->GetCell(column, row);
}

void CalendarBuilder::SetCellText(int column, int row, const std::wstring& text) const
{
    if (Table::CCell* cell = Cell(column, row))
        cell->SetText(text);
}

void CalendarBuilder::SetDateField(int column, int row, int dayIndex) const
{
    Table::CCell* cell = Cell(column, row);
    if (!cell)
        return;
    cell->Clear();
    if (Story::CStory* story = cell->GetStory())
        story->InsertPlaceHolder(0, new GlyphFieldCalendarDate(dayIndex, m_calendar->GetShowOrdinals()));
}

void CalendarBuilder::ClearCell(int column, int row) const
{
    if (Table::CCell* cell = Cell(column, row))
        cell->Clear();
}

void CalendarBuilder::Designate(int column, int row, int designation) const
{
    if (Table::CCell* cell = Cell(column, row))
        cell->SetDesignation(designation);
}

int CalendarBuilder::GetMinFontHeight(Table::CCell& cell, int height)
{
    // No text may be taller than the box it is written in.
    const int room = cell.GetTextRect().Height();
    return room > 0 ? std::min(height, room) : height;
}

int CalendarBuilder::FitFontHeight(Table::CCell& cell, int height) const
{
    // Text sizes are hundredths of a point: ten document units each.
    return m_calendar->FitCellText(cell, height / 10, false) * 10;
}

void CalendarBuilder::ApplyFontHeight(Table::CCell& cell, int height)
{
    Story::CStory* story = cell.GetStory();
    if (!story || height <= 0)
        return;
    Story::CGlyphAttsDelta delta;
    delta.Add(Story::GlyphAttNo::kSize, CVariant(int32_t(height / 10)));
    story->ApplyDelta(0, story->GetLength(), delta);
}

void CalendarBuilder::FitTitle(int cellHeight, int cellWidth) const
{
    Table::CCell* title = TitleRows() ? Cell(0, 0) : nullptr;
    if (!title)
        return;
    int h = std::min(cellHeight, cellWidth) * 7 / 10;
    h = GetMinFontHeight(*title, h);
    h = FitFontHeight(*title, h);
    ApplyFontHeight(*title, h);
}

void CalendarBuilder::Recompose() const
{
    m_calendar->Recompose();
}
