#include "objects/tables/CalendarTableObject.h"

#include "document/core/PropertyBagHelpers.h"
#include "objects/tables/CalendarBuilderMultiColumn.h"
#include "objects/tables/CalendarBuilderSingleColumn.h"
#include "objects/tables/CalendarBuilderSquareDaysLeft.h"
#include "objects/tables/CalendarEventDeleter.h"
#include "objects/tables/CalendarTableStep.h"
#include "objects/pictures/PictureNames.h"
#include "platform/classlib/CArchive.h"
#include "platform/classlib/CArchiveException.h"
#include "platform/classlib/OCFF.h"
#include "platform/kernel/CVariant.h"
#include "platform/story/AttNumbers.h"
#include "platform/story/CColumn.h"
#include "platform/story/CGlyphAttsDelta.h"
#include "platform/story/CStory.h"
#include "tables/CalendarAutoFormat.h"
#include "tables/CalendarDates.h"
#include "tables/CalendarFieldSelector.h"
#include "tables/GlyphFieldCalendarEvent.h"
#include "visitors/VisitorObject.h"

#include <ctime>
#include <typeinfo>

VT_IMPLEMENT_SERIAL(CalendarTableObject, TableObject, VERSIONABLE_SCHEMA | 10)

CalendarTableObject::CalendarTableObject()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    m_month = local.tm_mon;
    m_year = local.tm_year + 1900;
}

CalendarTableObject::CalendarTableObject(const CalendarTableObject& other)
    : TableObject(other), m_locale(other.m_locale), m_publicHolidays(other.m_publicHolidays),
      m_personalEvents(other.m_personalEvents), m_kind(other.m_kind), m_year(other.m_year), m_month(other.m_month),
      m_startDay(other.m_startDay), m_dayLength(other.m_dayLength), m_roomForText(other.m_roomForText),
      m_showMonthName(other.m_showMonthName), m_showYear(other.m_showYear), m_showOrdinals(other.m_showOrdinals),
      m_limitToFive(other.m_limitToFive), m_formatName(other.m_formatName)
{
    for (const auto& [part, format] : other.m_autoFormats)
        m_autoFormats[part] = format->Clone();
}

void CalendarTableObject::SetAutoFormat(int part, std::unique_ptr<CalendarAutoFormat> format)
{
    if (format)
        m_autoFormats[part] = std::move(format);
    else
        m_autoFormats.erase(part);
}

CalendarTableObject::~CalendarTableObject() = default;

void CalendarTableObject::CopyFrom(const DrawObject& source)
{
    if (const auto* other = dynamic_cast<const CalendarTableObject*>(&source))
        CopyCalendarTableFrom(*other);
    else
        TableObject::CopyFrom(source);
}

void CalendarTableObject::CopyCalendarTableFrom(const CalendarTableObject& other)
{
    if (&other == this)
        return;
    TableObject::CopyFrom(other);
    m_locale = other.m_locale;
    m_publicHolidays = other.m_publicHolidays;
    m_personalEvents = other.m_personalEvents;
    m_limitToFive = other.m_limitToFive;
    m_kind = other.m_kind;
    m_year = other.m_year;
    m_month = other.m_month;
    m_startDay = other.m_startDay;
    m_dayLength = other.m_dayLength;
    m_roomForText = other.m_roomForText;
    m_showMonthName = other.m_showMonthName;
    m_showYear = other.m_showYear;
    m_showOrdinals = other.m_showOrdinals;
    m_formatName = other.m_formatName;
    m_builder.reset();
}

CalendarBuilder* CalendarTableObject::GetBuilder()
{
    CalendarBuilder* b = m_builder.get();
    switch (m_kind) {
    case 0:
        if (!b || typeid(*b) != typeid(CalendarBuilderSquareDaysTop))
            m_builder = std::make_unique<CalendarBuilderSquareDaysTop>(this);
        break;
    case 1:
        if (!b || typeid(*b) != typeid(CalendarBuilderSquareDaysLeft))
            m_builder = std::make_unique<CalendarBuilderSquareDaysLeft>(this);
        break;
    case 2:
        if (!b || typeid(*b) != typeid(CalendarBuilderSingleColumn))
            m_builder = std::make_unique<CalendarBuilderSingleColumn>(this);
        break;
    case 3:
    case 4:
    case 5:
        m_builder = std::make_unique<CalendarBuilderMultiColumn>(this, m_kind - 1);
        break;
    default:
        break;
    }
    return m_builder.get();
}

void CalendarTableObject::BuildInto(KendrelDoc* document, const Table::TableFormat* format)
{
    if (CalendarBuilder* builder = GetBuilder())
        builder->Build(document, format);
}

bool CalendarTableObject::IsSameAs(const DrawObject& other, unsigned flags) const
{
    if (!TableObject::IsSameAs(other, flags))
        return false;
    const auto* o = dynamic_cast<const CalendarTableObject*>(&other);
    return o && m_month == o->m_month && m_year == o->m_year && m_startDay == o->m_startDay &&
           m_roomForText == o->m_roomForText && m_showMonthName == o->m_showMonthName && m_kind == o->m_kind &&
           m_showOrdinals == o->m_showOrdinals && m_showYear == o->m_showYear &&
           m_publicHolidays == o->m_publicHolidays && m_personalEvents == o->m_personalEvents &&
           m_limitToFive == o->m_limitToFive && m_locale == o->m_locale && m_formatName == o->m_formatName &&
           std::equal(m_autoFormats.begin(), m_autoFormats.end(), o->m_autoFormats.begin(), o->m_autoFormats.end(),
                      [](const auto& a, const auto& b) { return a.first == b.first && *a.second == *b.second; });
}

int CalendarTableObject::Accept(VisitorObject* visitor)
{
    return visitor ? visitor->VisitCalendarTableObject(this) : WALK_STOP;
}

int CalendarTableObject::SetDayEvents(int day, const std::vector<std::wstring>& holidays,
                                      const std::vector<std::wstring>& personal, int size)
{
    int column = 0;
    int row = 0;
    if (!GetCellOfDay(day, column, row))
        return 0;
    CalendarTableStep::Scope step(this);
    Table::CCell* cell = GetTable()->GetCell(column, row);
    Story::CStory* story = cell ? cell->GetStory() : nullptr;
    if (!story)
        return 0;
    CTableProxy& table = *GetTable();
    const int rowHeight = table.GetRowHeight(table.GetBreakEnd(column, row, Table::CCell::kBottom));
    // The events are fitted to the day's cell as it was: the row keeps its height.
    auto keepRow = [&] {
        const int last = table.GetBreakEnd(column, row, Table::CCell::kBottom);
        if (table.GetRowHeight(last) == rowHeight)
            return;
        table.SetRowHeight(last, rowHeight);
        const CRect box = table.GetBBox();
        SetSize(CSize(box.Width(), box.Height()));
        Recompose();
    };
    CalendarEventDeleter::DeleteEvents(nullptr, *cell);
    auto append = [&](bool user, const std::wstring& text) {
        if (story->GetLength() > 0)
            story->InsertText(story->GetLength(), std::wstring(1, Story::CStory::kParagraphEnd));
        story->InsertPlaceHolder(story->GetLength(), new GlyphFieldCalendarEvent(user, text));
    };
    for (const std::wstring& text : holidays)
        append(false, text);
    for (const std::wstring& text : personal)
        append(true, text);
    if (holidays.empty() && personal.empty())
        return 0;
    CalendarEventSelector events;
    events.SelectIn(*cell);
    const auto& ranges = events.GetRanges();
    if (ranges.empty())
        return 0;
    if (size == 0) {
        const CVariant* start = story->GetGlyphAtts(ranges.front().from)->Get(Story::GlyphAttNo::kSize);
        size = start ? start->ToInt() : 1200;
    }
    keepRow();
    size = FitTextSize(*cell, ranges.front().from, ranges.back().to, size, true);
    Story::CGlyphAttsDelta delta;
    delta.Add(Story::GlyphAttNo::kSize, CVariant(int32_t(size)));
    for (const auto& range : ranges)
        story->ApplyDelta(range.from, range.to, delta);
    cell->Compose();
    keepRow();
    return size;
}

void CalendarTableObject::SetYearMonth(int year, int month)
{
    m_year = year;
    m_month = ((month % 12) + 12) % 12;
}

bool CalendarTableObject::HasTitleRow() const
{
    return !GetTable()->IsEmpty() && GetTable()->GetBreakEnd(0, 0, Table::CCell::kRight) > 0;
}

int CalendarTableObject::RowsPerBlock() const
{
    switch (m_kind) {
    case 2: return 31;
    case 3: return 16;
    case 4: return 11;
    default: return 8;
    }
}

bool CalendarTableObject::GetCellOfDay(int day, int& column, int& row) const
{
    const int t = TitleRows();
    const int f = CalendarDates::GetFirstDayColumn(m_year, m_month, m_startDay);
    const int week = (day + f) / 7;
    switch (m_kind) {
    case 0:
        column = (day + f) % 7;
        row = (m_limitToFive && week == 5) ? t + 1 : t + week + 1;
        return true;
    case 1:
        row = (day + f) % 7 + t;
        column = (m_limitToFive && week == 5) ? 1 : week + 1;
        return true;
    case 2:
    case 3:
    case 4:
    case 5:
        row = t + day % RowsPerBlock();
        column = (day / RowsPerBlock()) * 4 + 2;
        return true;
    default:
        return false;
    }
}

bool CalendarTableObject::GetDayOfCell(int column, int row, int& day) const
{
    const int t = TitleRows();
    const int f = CalendarDates::GetFirstDayColumn(m_year, m_month, m_startDay);
    const int n = CalendarDates::DaysInMonth(m_year, m_month);
    auto valid = [&](int d) { return d >= 0 && d < n; };
    switch (m_kind) {
    case 0: {
        int d = (row - t - 1) * 7 + column - f;
        if (!valid(d) && m_limitToFive)
            d += 7 * CalendarDates::GetWeekRowCount(m_year, m_month, m_startDay, true, 7);
        if (!valid(d))
            return false;
        day = d;
        return true;
    }
    case 1: {
        const int d = (column - 1) * 7 + row - t - f;
        if (!valid(d))
            return false;
        day = d;
        return true;
    }
    case 2:
    case 3:
    case 4:
    case 5: {
        if (column < 2 || (column - 2) % 4 != 0 || (column - 2) / 4 >= Blocks())
            return false;
        const int d = row - t + ((column - 2) / 4) * RowsPerBlock();
        if (!valid(d) || row < t || row - t >= RowsPerBlock())
            return false;
        day = d;
        return true;
    }
    default:
        return false;
    }
}

bool CalendarTableObject::GetTitleRanges(std::vector<Table::CRange>& ranges) const
{
    if (m_kind < 0 || m_kind >= kKinds)
        return false;
    if (HasTitleRow())
        ranges.emplace_back(0, 0, 1, 1);
    return true;
}

bool CalendarTableObject::GetDayNameRanges(std::vector<Table::CRange>& ranges) const
{
    const int t = TitleRows();
    const int rows = GetTable()->GetLimY();
    switch (m_kind) {
    case 0: ranges.emplace_back(0, t, 7, t + 1); return true;
    case 1: ranges.emplace_back(0, t, 1, rows); return true;
    case 2:
    case 3:
    case 4:
    case 5:
        for (int b = 0; b < Blocks(); ++b)
            ranges.emplace_back(4 * b + 1, t, 4 * b + 2, rows);
        return true;
    default: return false;
    }
}

bool CalendarTableObject::GetDateRanges(std::vector<Table::CRange>& ranges) const
{
    const int t = TitleRows();
    const int rows = GetTable()->GetLimY();
    const int columns = GetTable()->GetLimX();
    switch (m_kind) {
    case 0: ranges.emplace_back(0, t + 1, columns, rows); return true;
    case 1: ranges.emplace_back(1, t, columns, rows); return true;
    case 2:
    case 3:
    case 4:
    case 5:
        for (int b = 0; b < Blocks(); ++b)
            ranges.emplace_back(4 * b, t, 4 * b + 1, rows);
        return true;
    default: return false;
    }
}

bool CalendarTableObject::GetWeekdayRanges(int weekday, std::vector<Table::CRange>& ranges) const
{
    const int t = TitleRows();
    const int rows = GetTable()->GetLimY();
    const int columns = GetTable()->GetLimX();
    const int w = (weekday + 7 - m_startDay) % 7;
    switch (m_kind) {
    case 0: ranges.emplace_back(w, t + 1, w + 1, rows); return true;
    case 1: ranges.emplace_back(1, w + t, columns, w + t + 1); return true;
    case 2:
    case 3:
    case 4:
    case 5: {
        const int g = CalendarDates::GetFirstDayColumn(m_year, m_month, 0);
        const int n = CalendarDates::DaysInMonth(m_year, m_month);
        const int perBlock = RowsPerBlock();
        for (int d = (weekday + 7 - g) % 7; d < n; d += 7) {
            const int b = d / perBlock;
            const int row = t + d % perBlock;
            ranges.emplace_back(4 * b, row, 4 * b + 3, row + 1);
        }
        return true;
    }
    default: return false;
    }
}

bool CalendarTableObject::GetSaturdayRanges(std::vector<Table::CRange>& ranges) const
{
    return GetWeekdayRanges(5, ranges);
}

bool CalendarTableObject::GetSundayRanges(std::vector<Table::CRange>& ranges) const
{
    return GetWeekdayRanges(6, ranges);
}

bool CalendarTableObject::GetNoteRanges(std::vector<Table::CRange>& ranges) const
{
    if (m_kind < 0 || m_kind >= kKinds)
        return false;
    if (m_kind >= 2)
        for (int b = 0; b < Blocks(); ++b)
            ranges.emplace_back(4 * b + 2, TitleRows(), 4 * b + 3, GetTable()->GetLimY());
    return true;
}

void CalendarTableObject::AddTitleRow()
{
    if (!m_showMonthName && !m_showYear)
        return;
    CTableProxy& table = *GetTable();
    if (!table.InsY(0, 1))
        return;
    if (Table::CCell* cell = table.GetCell(0, 0))
        cell->SetText(L"M");
    table.SetRangeBreaks(Table::CRange(0, 0, table.GetLimX(), 1), true);
    const CRect box = table.GetBBox();
    SetSize(CSize(box.Width(), box.Height()));
    Recompose();
    Invalidate(kGrowInvalidate);
}

void CalendarTableObject::Resize(int rows, int columns)
{
    CTableProxy& table = *GetTable();
    table.SetRangeBreaks(table.GetRange(), false);
    if (table.GetLimX() > columns)
        table.DelX(columns, table.GetLimX() - columns);
    else if (table.GetLimX() < columns)
        table.InsX(table.GetLimX(), columns - table.GetLimX());
    if (table.GetLimY() > rows)
        table.DelY(rows, table.GetLimY() - rows);
    else if (table.GetLimY() < rows)
        table.InsY(table.GetLimY(), rows - table.GetLimY());
    if ((m_showMonthName || m_showYear) && !table.IsEmpty())
        table.SetRangeBreaks(Table::CRange(0, 0, table.GetLimX(), 1), true);
    const CRect box = table.GetBBox();
    SetSize(CSize(box.Width(), box.Height()));
    Recompose();
}

int CalendarTableObject::FitTextSize(Table::CCell& cell, size_t from, size_t to, int size, bool overflowOnly)
{
    Story::CStory* story = cell.GetStory();
    Story::CColumn* column = cell.GetColumn();
    if (!story || !column || size <= 0)
        return size;
    CTableProxy& table = *GetTable();
    const int row = table.GetBreakEnd(cell.GetX(), cell.GetY(), Table::CCell::kBottom);
    const int rowHeight = table.GetRowHeight(row);
    const Story::CStory::AttsState before = story->GetAttsState();
    // While sizes are tried the row must not grow to fit them.
    const bool noGrow = cell.IsNoGrow();
    cell.SetNoGrow(true);
    auto tooBig = [&](int s) {
        Story::CGlyphAttsDelta delta;
        delta.Add(Story::GlyphAttNo::kSize, CVariant(int32_t(s)));
        story->ApplyDelta(from, to, delta);
        cell.Compose();
        if (cell.GetTextHeight() > cell.GetTextRect().Height())
            return true;
        if (overflowOnly)
            return false;
        for (const Story::CLine& line : column->GetLines())
            for (const Story::CLineRun& run : line.runs)
                if (run.left + run.width > column->GetArea().right + 0.5)
                    return true;
        return false;
    };
    int result = size;
    if (tooBig(size)) {
        int hi = size;
        int lo = 0;
        int lastFit = 0;
        for (;;) {
            const int mid = (hi + lo) / 2;
            if (tooBig(mid)) {
                hi = mid;
            } else {
                lo = mid;
                lastFit = mid;
                if (hi - lo <= 100)
                    break;
            }
            if (mid == 0)
                break;
        }
        result = lastFit;
    }
    story->RestoreAttsState(before);
    cell.SetNoGrow(noGrow);
    if (table.GetRowHeight(row) != rowHeight) {
        table.SetRowHeight(row, rowHeight);
        const CRect box = table.GetBBox();
        SetSize(CSize(box.Width(), box.Height()));
    }
    cell.Compose();
    return result;
}

int CalendarTableObject::FitCellText(Table::CCell& cell, int size, bool overflowOnly)
{
    return FitTextSize(cell, 0, cell.GetStory() ? cell.GetStory()->GetLength() : 0, size, overflowOnly);
}

CSize CalendarTableObject::GetNaturalSize() const
{
    const CSize size = GetObjectSize();
    if (size.cx != 0 || size.cy != 0)
        return size;
    switch (m_kind) {
    case 2: return {216000, 720000};
    case 3: return {504000, 360000};
    case 4: return {504000, 216000};
    case 5: return {504000, 144000};
    default: return {216000, 180000};
    }
}

std::wstring CalendarTableObject::GetNameBase() const
{
    return ResText(4044, L"Calendar Table");
}

void CalendarTableObject::Serialize(CArchive& ar)
{
    int schema = kSchema;
    OCFF::SerializeSchema(ar, schema);
    if (ar.IsLoading() && (schema < 0 || schema > kSchema))
        ar.ThrowArchive(CArchiveException::badSchema);
    TableObject::Serialize(ar);
    OCFF::Serialize(ar, m_month);
    OCFF::Serialize(ar, m_year);
    OCFF::Serialize(ar, m_startDay);
    OCFF::Serialize(ar, m_dayLength);
    OCFF::SerializeAsBool(ar, m_roomForText);
    OCFF::SerializeAsBool(ar, m_showMonthName);
    OCFF::Serialize(ar, m_formatName);
    if (schema >= 1) {
        OCFF::Serialize(ar, m_kind);
        OCFF::SerializeAsBool(ar, m_showOrdinals);
    }
    SerializeAutoFormats(ar, schema);
    if (schema >= 5)
        OCFF::SerializeAsBool(ar, m_showYear);
    if (schema >= 6) {
        OCFF::SerializeAsBool(ar, m_publicHolidays);
        OCFF::SerializeAsBool(ar, m_personalEvents);
    }
    if (schema >= 7)
        OCFF::SerializeAsBool(ar, m_limitToFive);
    if (schema >= 8)
        OCFF::Serialize(ar, m_locale);
    if (ar.IsLoading() && (m_month < 0 || m_month > 11 || m_startDay < 0 || m_startDay > 6))
        ar.ThrowArchive(CArchiveException::genericException);
}

void CalendarTableObject::SerializeAutoFormats(CArchive& ar, int schema)
{
    if (ar.IsStoring()) {
        int32_t count = int32_t(m_autoFormats.size());
        OCFF::Serialize(ar, count);
        for (const auto& [part, format] : m_autoFormats) {
            int32_t index = part;
            OCFF::Serialize(ar, index);
            ar.WriteObject(format.get());
        }
        return;
    }
    if (schema == 2 || schema == 3) {
        // Six formats by part: two fills and the two attribute sets each.
        std::unique_ptr<CalendarAutoFormat> read[kKinds];
        for (auto& format : read) {
            format = std::make_unique<CalendarAutoFormat>();
            std::unique_ptr<OrvelGDI::CFill> fill(static_cast<OrvelGDI::CFill*>(ar.ReadObject(OrvelGDI::CFill::GetThisClass())));
            std::unique_ptr<OrvelGDI::CFill> trans(static_cast<OrvelGDI::CFill*>(ar.ReadObject(OrvelGDI::CFill::GetThisClass())));
            Kernel::CPtr<Story::CGlyphAttsDelta> glyph(
                static_cast<Story::CGlyphAttsDelta*>(ar.ReadObject(Story::CGlyphAttsDelta::GetThisClass())));
            Kernel::CPtr<Story::CParaAttsDelta> para(
                static_cast<Story::CParaAttsDelta*>(ar.ReadObject(Story::CParaAttsDelta::GetThisClass())));
            format->SetFill(fill.get());
            format->SetTransparency(trans.get());
            format->SetGlyphAtts(glyph.get());
            format->SetParaAtts(para.get());
        }
        if (schema == 3)
            for (auto& format : read) {
                int32_t align = 0;
                OCFF::Serialize(ar, align);
                if (align < 0 || align > 2)
                    ar.ThrowArchive(CArchiveException::genericException);
                format->SetVAlign(align, true);
            }
        for (int part = 0; part < kKinds; ++part)
            m_autoFormats[part] = std::move(read[part]);
        return;
    }
    if (schema < 4)
        return;
    int32_t count = 0;
    OCFF::Serialize(ar, count);
    if (count < 0 || count > 1000)
        ar.ThrowArchive(CArchiveException::genericException);
    for (int32_t i = 0; i < count; ++i) {
        int32_t part = 0;
        OCFF::Serialize(ar, part);
        std::unique_ptr<CalendarAutoFormat> format(
            static_cast<CalendarAutoFormat*>(ar.ReadObject(CalendarAutoFormat::GetThisClass())));
        if (!format)
            ar.ThrowArchive(CArchiveException::genericException);
        m_autoFormats[part] = std::move(format);
    }
}

bool CalendarTableObject::GetProperties(IClassProperty* bag) const
{
    TableObject::GetProperties(bag);
    PropWriteInt(bag, L"Month", m_month, -1);
    PropWriteInt(bag, L"Year", m_year, -1);
    PropWriteInt(bag, L"StartDay", m_startDay, 0);
    PropWriteInt(bag, L"DayLen", m_dayLength, 1);
    PropWriteBool(bag, L"RoomForText", m_roomForText, true);
    PropWriteBool(bag, L"ShowMonthName", m_showMonthName, true);
    PropWriteInt(bag, L"CalendarType", m_kind, 0);
    PropWriteBool(bag, L"ShowOrdinals", m_showOrdinals, false);
    if (!m_autoFormats.empty()) {
        IClassProperty* list = bag->AddProperty(L"AutoFormats");
        for (const auto& [part, format] : m_autoFormats) {
            IClassProperty* item = list->AddProperty(IClassProperty::ITEM_TAG);
            item->AddProperty(IClassProperty::FIRST_TAG)->AddAttribute(IClassProperty::VALUE_TAG, CVariant(int32_t(part)));
            item->AddProperty(IClassProperty::SECOND_TAG)->WriteObject(format->GetRuntimeClassName(), format.get());
        }
    }
    PropWriteBool(bag, L"ShowYear", m_showYear, true);
    PropWriteBool(bag, L"PublicHolidays", m_publicHolidays, false);
    PropWriteBool(bag, L"PersonalEvents", m_personalEvents, false);
    PropWriteBool(bag, L"LimitToFiveWeeks", m_limitToFive, false);
    PropWriteInt(bag, L"Lcid", m_locale, -1);
    return true;
}

bool CalendarTableObject::SetProperties(IClassProperty* bag)
{
    TableObject::SetProperties(bag);
    int month = m_month;
    PropReadInt(bag, L"Month", month, m_month);
    PropReadInt(bag, L"Year", m_year, m_year);
    SetYearMonth(m_year, month);
    int start = 0;
    PropReadInt(bag, L"StartDay", start, 0);
    SetStartDay(start);
    PropReadInt(bag, L"DayLen", m_dayLength, 1);
    PropReadBool(bag, L"RoomForText", m_roomForText, true);
    PropReadBool(bag, L"ShowMonthName", m_showMonthName, true);
    PropReadInt(bag, L"CalendarType", m_kind, 0);
    PropReadBool(bag, L"ShowOrdinals", m_showOrdinals, false);
    m_autoFormats.clear();
    if (IClassProperty* list = bag->GetChild(L"AutoFormats"))
        for (IClassProperty* item : list->GetChildren(IClassProperty::ITEM_TAG)) {
            IClassProperty* first = item->GetChild(IClassProperty::FIRST_TAG);
            IClassProperty* second = item->GetChild(IClassProperty::SECOND_TAG);
            if (!first || !second || !second->HoldsObject())
                continue;
            IPropHandler* handler = nullptr;
            int error = 0;
            if (!second->ReadObject(handler, nullptr, error)) {
                second->OnReadFailed(error, handler);
                continue;
            }
            auto* format = dynamic_cast<CalendarAutoFormat*>(handler);
            if (!format) {
                second->OnReadFailed(IClassProperty::READ_FAILED, handler);
                continue;
            }
            m_autoFormats[int(first->GetAttributeInt(IClassProperty::VALUE_TAG))].reset(format);
        }
    PropReadBool(bag, L"ShowYear", m_showYear, true);
    PropReadBool(bag, L"PublicHolidays", m_publicHolidays, false);
    PropReadBool(bag, L"PersonalEvents", m_personalEvents, false);
    PropReadBool(bag, L"LimitToFiveWeeks", m_limitToFive, false);
    PropReadInt(bag, L"Lcid", m_locale, m_locale);
    PropReadStringOrEmpty(bag, L"AutoFormat", m_formatName);
    return true;
}
