#include "visitors/calendar/CalendarsSetYearVisitor.h"

#include "commands/CmdTransaction.h"
#include "commands/objects/EditObjectCmd.h"
#include "document/Selection.h"
#include "commands/calendar/CalendarTableCmd.h"
#include "objects/tables/CalendarTableObject.h"
#include "objects/text/CalendarObject.h"

CalendarsSetYearVisitor::CalendarsSetYearVisitor(int referenceYear, int targetYear, bool askToReapply, bool reapply)
    : Visitor(0, true), m_referenceYear(referenceYear), m_targetYear(targetYear), m_ask(askToReapply),
      m_reapply(reapply)
{
}

CalendarsSetYearVisitor::~CalendarsSetYearVisitor() = default;

int CalendarsSetYearVisitor::VisitDocument(KendrelDoc* document)
{
    m_changed = 0;
    m_document = document;
    m_transaction = std::make_unique<CmdTransaction>();
    m_transaction->Open(document, L"Update Calendars");
    const int r = Visitor::VisitDocument(document);
    m_transaction->Close();
    m_transaction.reset();
    return r;
}

int CalendarsSetYearVisitor::VisitCalendarObject(Visited<CalendarObject> calendar)
{
    const int year = m_targetYear + (calendar->GetYear() - m_referenceYear);
    if (year == calendar->GetYear())
        return WALK_CONTINUE;
    std::unique_ptr<DrawObject> edited = calendar->Duplicate();
    static_cast<CalendarObject&>(*edited).SetYear(year);
    Kernel::CPtr<EditObjectCmd> command(new EditObjectCmd(calendar, std::move(edited), L"Update Calendars"));
    Selection selection(m_document, calendar);
    if (m_transaction)
        m_transaction->DoSelectionCmd(command, selection);
    else
        command->DoSelection(selection);
    ++m_changed;
    return WALK_CONTINUE;
}

int CalendarsSetYearVisitor::VisitCalendarTableObject(Visited<CalendarTableObject> calendar)
{
    const int year = m_targetYear + (calendar->GetYear() - m_referenceYear);
    if (year == calendar->GetYear())
        return WALK_CONTINUE;
    KendrelDoc* document = m_document ? m_document : calendar->GetDocument();
    Kernel::CPtr<CalendarTableCmd> command(new CalendarTableCmd(document));
    command->Set(CalendarTableCmd::kYear, year);
    Selection selection(document, calendar);
    CmdTransaction own;
    CmdTransaction* transaction = m_transaction.get();
    if (!transaction) {
        own.Open(document);
        transaction = &own;
    }
    // The question is asked for the first calendar only; its answer serves all.
    m_reapply = CalendarTableCmd::ApplyCalendarChange(command, selection, *transaction, m_ask, m_reapply);
    m_ask = false;
    ++m_changed;
    return WALK_CONTINUE;
}
