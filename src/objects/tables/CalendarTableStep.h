#pragma once
// One undoable step of a calendar rebuild. Its first run puts a copy of the
// calendar's table in place of the table, so that the rebuild changes the
// copy; undo and redo exchange the two tables. Each keeps its own cells and
// texts, so the text steps recorded before and after stay aimed at the
// cells they changed.
#include "commands/SelectionCmd.h"
#include "objects/tables/CTableProxy.h"

class CalendarTableObject;

class CalendarTableStep : public SelectionCmd {
public:
    explicit CalendarTableStep(CalendarTableObject* calendar) : m_calendar(calendar) {}

    std::wstring GetDescription(int) const override { return L"Edit Calendar"; }
    void DoSelection(Selection& selection) override;
    void Undo() override { Exchange(); }
    void Redo() override { Exchange(); }

private:
    void Exchange();

    CalendarTableObject* m_calendar; // not owned
    Kernel::CPtr<CTableProxy> m_other;
};
