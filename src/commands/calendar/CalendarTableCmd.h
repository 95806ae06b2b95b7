#pragma once
// Changes the settings of one calendar table (the first object of its
// selection). The caller sets only what changed; each setting records how
// much of the calendar must then be rebuilt: the structure (2), the cell
// kinds (3), or the format, texts and sizes (4). ApplyCalendarChange runs
// the command and the rebuild in one transaction, so one undo reverts the
// settings and the rebuilt cells together.
#include "commands/SelectionCmd.h"
#include "platform/table/TableFormat.h"

#include <array>
#include <climits>

class CalendarOptions;
class CalendarTableObject;
class CmdTransaction;
class KendrelDoc;

class CalendarTableCmd : public SelectionCmd {
public:
    enum Setting {
        kLocale,
        kPublicHolidays,
        kPersonalEvents,
        kCalendarType,
        kLimitToFiveWeeks,
        kYear,
        kMonth,
        kStartDay,
        kDayLen,
        kRoomForText,
        kShowMonthName,
        kShowYear,
        kShowOrdinals,
        kSettingCount
    };
    static constexpr unsigned kNothingToRebuild = UINT_MAX;
    // The level a change of the setting asks for.
    static unsigned LevelOf(Setting setting);

    explicit CalendarTableCmd(KendrelDoc* document);

    std::wstring GetDescription(int) const override { return L"Edit Calendar"; }
    // Booleans as 0 or 1.
    void Set(Setting setting, int value);
    int GetNewValue(Setting setting) const { return m_new[setting]; }
    // A copy of the format is kept.
    void SetTableFormat(const Table::TableFormat* format);
    const Table::TableFormat* GetTableFormat() const { return m_format.get(); }
    void SetBinding(int binding);
    int GetBinding() const { return m_binding; }
    unsigned GetRebuildLevel() const { return m_level; }

    void DoSelection(Selection& selection) override;
    void Undo() override;
    void Redo() override;

    // Runs the command on the selection through the transaction, then
    // rebuilds the calendar as its level asks and writes the day events
    // again. With `ask`, the user's answer to reapplying the format decides
    // `reapply`; the answer is returned.
    static bool ApplyCalendarChange(Kernel::CPtr<CalendarTableCmd> command, Selection& selection,
                                    CmdTransaction& transaction, bool ask, bool reapply);
    // The question "Do you want to reapply the AutoFormat?" (Yes: true). The
    // program installs it; without it the flag stays as given.
    using AskReapply = bool (*)();
    static void SetAskReapply(AskReapply ask);

    // The options of a calendar, for the options sheet.
    static void ReadOptions(const CalendarTableObject& calendar, CalendarOptions& options);
    // The command that gives the calendar the options: the region and both
    // event switches together when any of them changed, every other setting
    // that changed, the format when the calendar has none or another, and
    // always the binding. Null without a calendar.
    static Kernel::CPtr<CalendarTableCmd> FromOptions(KendrelDoc* document, const CalendarTableObject& calendar,
                                                      const CalendarOptions& options);

    // The options sheet's OK on a calendar: its changes as one step "Edit
    // Calendar", asking whether to reapply the format.
    static void ApplyOptions(KendrelDoc* document, CalendarTableObject& calendar, const CalendarOptions& options);

    static int GetSetting(const CalendarTableObject& calendar, Setting setting);
    static void PutSetting(CalendarTableObject& calendar, Setting setting, int value);

private:
    CalendarTableObject* FindCalendar() const;
    void Write(const std::array<int, kSettingCount>& values);

    KendrelDoc* m_document; // not owned
    unsigned m_level = kNothingToRebuild;
    std::array<int, kSettingCount> m_new;
    std::array<int, kSettingCount> m_old;
    Kernel::CPtr<Table::TableFormat> m_format;
    int m_binding = -1;
};
