#include "objects/tables/CalendarTableStep.h"

#include "commands/CmdHints.h"
#include "commands/CmdTransaction.h"
#include "document/Selection.h"
#include "objects/pictures/ArchivedBytes.h"
#include "objects/tables/CalendarTableObject.h"

#include <set>

void CalendarTableStep::DoSelection(Selection& selection)
{
    SetSelection(selection);
    if (!m_calendar || m_other)
        return;
    // A copy through the table's record: cloned stories leave their fields out.
    std::unique_ptr<CObject> read =
        ObjectFromArchivedBytes(ArchivedBytes(*m_calendar->GetTable()), RUNTIME_CLASS(CTableProxy));
    Kernel::CPtr<CTableProxy> held;
    if (auto* copy = dynamic_cast<CTableProxy*>(read.get())) {
        read.release();
        held = copy;
    } else {
        // A table some class of which cannot be read back: a clone still
        // keeps undo whole.
        Kernel::CPtr<Table::CTable> clone = m_calendar->GetTable()->Clone();
        held = static_cast<CTableProxy*>(clone.get());
    }
    held->SetRoot(nullptr);
    m_other = m_calendar->ExchangeTable(held);
}

void CalendarTableStep::Exchange()
{
    if (!m_calendar || !m_other)
        return;
    NotifyViews(CmdHint::kHideFeedback);
    m_other = m_calendar->ExchangeTable(m_other);
    NotifyViews(CmdHint::kShowFeedback);
}

namespace {

// Calendars with an open step: the GUI thread's only.
std::set<CalendarTableObject*>& OpenSteps()
{
    static std::set<CalendarTableObject*> open;
    return open;
}

} // namespace

CalendarTableStep::Scope::Scope(CalendarTableObject* calendar)
{
    KendrelDoc* document = calendar ? calendar->GetDocument() : nullptr;
    if (!document || !OpenSteps().insert(calendar).second)
        return;
    m_calendar = calendar;
    m_transaction = std::make_unique<CmdTransaction>();
    m_transaction->Open(document);
    Selection selection(document, calendar);
    m_transaction->DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new CalendarTableStep(calendar)), selection);
}

CalendarTableStep::Scope::~Scope()
{
    if (m_transaction)
        m_transaction->Close();
    if (m_calendar)
        OpenSteps().erase(m_calendar);
}
