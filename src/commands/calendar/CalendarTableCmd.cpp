#include "commands/calendar/CalendarTableCmd.h"

#include "commands/CmdHints.h"
#include "commands/CmdTransaction.h"
#include "document/Selection.h"
#include "objects/tables/CalendarBuilder.h"
#include "objects/tables/CalendarTableObject.h"
#include "objects/tables/CalendarTableStep.h"
#include "objects/tables/CalendarTextVisitor.h"
#include "tables/CalendarOptions.h"

#include <algorithm>

namespace {

CalendarTableCmd::AskReapply g_askReapply = nullptr;

CalendarTableObject* CalendarIn(const Selection* selection)
{
    return selection && selection->GetCount() > 0 ? dynamic_cast<CalendarTableObject*>(selection->GetObjectAt(0))
                                                   : nullptr;
}

} // namespace

unsigned CalendarTableCmd::LevelOf(Setting setting)
{
    switch (setting) {
    case kCalendarType:
    case kLimitToFiveWeeks:
    case kYear:
    case kMonth:
    case kStartDay:
    case kShowMonthName:
    case kShowYear:
        return 2;
    default:
        return 4;
    }
}

CalendarTableCmd::CalendarTableCmd(KendrelDoc* document) : m_document(document)
{
    m_new.fill(-1);
    m_old.fill(-1);
}

void CalendarTableCmd::Set(Setting setting, int value)
{
    if (setting < 0 || setting >= kSettingCount)
        return;
    m_new[setting] = value;
    m_level = std::min(m_level, LevelOf(setting));
}

void CalendarTableCmd::SetTableFormat(const Table::TableFormat* format)
{
    m_format = format ? format->Clone() : nullptr;
    m_level = std::min(m_level, 3u);
}

void CalendarTableCmd::SetBinding(int binding)
{
    m_binding = binding;
    m_level = std::min(m_level, 3u);
}

void CalendarTableCmd::SetAskReapply(AskReapply ask)
{
    g_askReapply = ask;
}

int CalendarTableCmd::GetSetting(const CalendarTableObject& c, Setting setting)
{
    switch (setting) {
    case kLocale: return c.GetLocale();
    case kPublicHolidays: return c.GetPublicHolidays() ? 1 : 0;
    case kPersonalEvents: return c.GetPersonalEvents() ? 1 : 0;
    case kCalendarType: return c.GetLayoutKind();
    case kLimitToFiveWeeks: return c.GetLimitToFiveWeeks() ? 1 : 0;
    case kYear: return c.GetYear();
    case kMonth: return c.GetMonth();
    case kStartDay: return c.GetStartDay();
    case kDayLen: return c.GetDayLength();
    case kRoomForText: return c.GetRoomForText() ? 1 : 0;
    case kShowMonthName: return c.GetShowMonthName() ? 1 : 0;
    case kShowYear: return c.GetShowYear() ? 1 : 0;
    case kShowOrdinals: return c.GetShowOrdinals() ? 1 : 0;
    default: return -1;
    }
}

void CalendarTableCmd::PutSetting(CalendarTableObject& c, Setting setting, int value)
{
    const bool on = value == 1;
    switch (setting) {
    case kLocale: c.SetLocale(value); break;
    case kPublicHolidays: c.SetPublicHolidays(on); break;
    case kPersonalEvents: c.SetPersonalEvents(on); break;
    case kCalendarType: c.SetLayoutKind(value); break;
    case kLimitToFiveWeeks: c.SetLimitToFiveWeeks(on); break;
    case kYear: c.SetYearMonth(value, c.GetMonth()); break;
    case kMonth: c.SetYearMonth(c.GetYear(), value); break;
    case kStartDay: c.SetStartDay(value); break;
    case kDayLen: c.SetDayLength(value); break;
    case kRoomForText: c.SetRoomForText(on); break;
    case kShowMonthName: c.SetShowMonthName(on); break;
    case kShowYear: c.SetShowYear(on); break;
    case kShowOrdinals: c.SetShowOrdinals(on); break;
    default: break;
    }
}

CalendarTableObject* CalendarTableCmd::FindCalendar() const
{
    return CalendarIn(GetSelection());
}

void CalendarTableCmd::DoSelection(Selection& selection)
{
    SetSelection(selection);
    CalendarTableObject* calendar = FindCalendar();
    if (!calendar)
        return;
    for (int s = 0; s < kSettingCount; ++s)
        if (m_new[size_t(s)] != -1)
            m_old[size_t(s)] = GetSetting(*calendar, Setting(s));
    Redo();
}

void CalendarTableCmd::Write(const std::array<int, kSettingCount>& values)
{
    CalendarTableObject* calendar = FindCalendar();
    if (!calendar)
        return;
    NotifyViews(CmdHint::kHideFeedback);
    for (int s = 0; s < kSettingCount; ++s)
        if (m_new[size_t(s)] != -1 && values[size_t(s)] != -1)
            PutSetting(*calendar, Setting(s), values[size_t(s)]);
    NotifyViews(CmdHint::kShowFeedback);
}

void CalendarTableCmd::Redo()
{
    Write(m_new);
}

void CalendarTableCmd::Undo()
{
    Write(m_old);
}

bool CalendarTableCmd::ApplyCalendarChange(Kernel::CPtr<CalendarTableCmd> command, Selection& selection,
                                           CmdTransaction& transaction, bool ask, bool reapply)
{
    CalendarTableObject* calendar = CalendarIn(&selection);
    if (!command || !calendar)
        return reapply;
    if (ask && g_askReapply)
        reapply = g_askReapply();
    transaction.DoSelectionCmd(command, selection);
    const unsigned level = command->GetRebuildLevel();
    // The builder of the layout the command left.
    CalendarBuilder* builder = calendar->GetBuilder();
    if (builder && level <= 2)
        builder->Restructure(false);
    if (builder && level <= 3)
        builder->Designate();
    if (builder && level <= 4) {
        const Table::TableFormat* format = command->GetTableFormat();
        if (!format && reapply)
            format = calendar->GetTableFormat();
        builder->ApplyTableFormat(format, reapply);
        builder->FillText();
        if (reapply)
            builder->FitFonts();
        if (command->GetBinding() != -1) {
            CalendarTableStep::Scope step(calendar);
            calendar->SetBinding(command->GetBinding());
        }
    }
    CalendarTextVisitor(calendar->GetPublicHolidays(), calendar->GetPersonalEvents(), calendar->GetLocale())
        .VisitCalendarTableObject(calendar);
    return reapply;
}

void CalendarTableCmd::ReadOptions(const CalendarTableObject& c, CalendarOptions& options)
{
    options.region = c.GetLocale();
    options.publicHolidays = c.GetPublicHolidays();
    options.personalEvents = c.GetPersonalEvents();
    options.calendarType = c.GetLayoutKind();
    options.year = c.GetYear();
    options.month = c.GetMonth();
    options.startDay = c.GetStartDay();
    options.SetRoomForText(c.GetRoomForText());
    options.limitToFiveWeeks = c.GetLimitToFiveWeeks();
    options.showMonthName = c.GetShowMonthName();
    options.showYear = c.GetShowYear();
    options.SetDayLen(c.GetDayLength());
    options.SetShowOrdinals(c.GetShowOrdinals());
    options.binding = c.GetTableBinding();
    options.SetTableFormat(c.GetTableFormat());
}

Kernel::CPtr<CalendarTableCmd> CalendarTableCmd::FromOptions(KendrelDoc* document, const CalendarTableObject& c,
                                                             const CalendarOptions& o)
{
    Kernel::CPtr<CalendarTableCmd> command(new CalendarTableCmd(document));
    if (o.region != c.GetLocale() || o.publicHolidays != c.GetPublicHolidays() ||
        o.personalEvents != c.GetPersonalEvents()) {
        command->Set(kLocale, o.region);
        command->Set(kPublicHolidays, o.publicHolidays);
        command->Set(kPersonalEvents, o.personalEvents);
    }
    const std::pair<Setting, int> wanted[] = {
        {kCalendarType, o.calendarType},     {kLimitToFiveWeeks, o.limitToFiveWeeks},
        {kYear, o.year},                     {kMonth, o.month},
        {kStartDay, o.startDay},             {kDayLen, o.GetDayLen()},
        {kRoomForText, o.GetRoomForText()},  {kShowMonthName, o.showMonthName},
        {kShowYear, o.showYear},             {kShowOrdinals, o.GetShowOrdinals()},
    };
    for (const auto& [setting, value] : wanted)
        if (GetSetting(c, setting) != value)
            command->Set(setting, value);
    const Table::TableFormat* current = c.GetTableFormat();
    if (o.format && (!current || !o.format->MatchesGuid(current->GetGuid())))
        command->SetTableFormat(o.format.get());
    command->SetBinding(o.binding);
    return command;
}

void CalendarTableCmd::ApplyOptions(KendrelDoc* document, CalendarTableObject& calendar, const CalendarOptions& options)
{
    Kernel::CPtr<CalendarTableCmd> command = FromOptions(document, calendar, options);
    Selection selection(document, &calendar);
    CmdTransaction transaction;
    transaction.Open(document, L"Edit Calendar");
    ApplyCalendarChange(command, selection, transaction, true, false);
    transaction.Close();
}
