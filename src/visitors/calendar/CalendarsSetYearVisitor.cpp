#include "visitors/calendar/CalendarsSetYearVisitor.h"

#include "commands/CmdTransaction.h"
#include "commands/objects/EditObjectCmd.h"
#include "document/Selection.h"
#include "objects/text/CalendarObject.h"

CalendarsSetYearVisitor::CalendarsSetYearVisitor(int referenceYear, int targetYear)
    : Visitor(0, true), m_referenceYear(referenceYear), m_targetYear(targetYear)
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
