#pragma once
// One undoable step of a calendar rebuild. Its first run puts a copy of the
// calendar's table in place of the table, so that the rebuild changes the
// copy; undo and redo exchange the two tables. Each keeps its own cells and
// texts, so the text steps recorded before and after stay aimed at the
// cells they changed.
#include "commands/SelectionCmd.h"
#include "objects/tables/CTableProxy.h"

#include <memory>

class CmdTransaction;
class CalendarTableObject;

class CalendarTableStep : public SelectionCmd {
public:
    // Opens one undoable step on the calendar's document for the life of
    // the scope (part of the caller's step when a transaction is open);
    // nothing without a document, nor inside another scope of the same
    // calendar (that step covers every change made inside it).
    class Scope {
    public:
        explicit Scope(CalendarTableObject* calendar);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        CalendarTableObject* m_calendar = nullptr; // when this scope opened the step
        std::unique_ptr<CmdTransaction> m_transaction;
    };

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
