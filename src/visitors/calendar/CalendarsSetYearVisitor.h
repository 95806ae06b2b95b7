#pragma once
// Moves every calendar of a document on to another year, keeping the gaps
// between them: a calendar of the reference year shows the target year, one
// a year later the year after. One undo step takes all of them back.
#include "visitors/Visitor.h"

#include <memory>

class CmdTransaction;

class CalendarsSetYearVisitor : public Visitor {
public:
    // For table calendars: with `askToReapply` the user is asked once per
    // walk whether to reapply their formats; `reapply` is the answer until then.
    CalendarsSetYearVisitor(int referenceYear, int targetYear, bool askToReapply = false, bool reapply = false);
    ~CalendarsSetYearVisitor() override;

    // The walk, inside one transaction on the document.
    int VisitDocument(KendrelDoc* document) override;
    int VisitCalendarObject(Visited<CalendarObject> calendar) override;
    int VisitCalendarTableObject(Visited<CalendarTableObject> calendar) override;

    // Calendars given a new year by the last walk.
    int GetChangedCount() const { return m_changed; }

private:
    int m_referenceYear;
    int m_targetYear;
    KendrelDoc* m_document = nullptr;
    std::unique_ptr<CmdTransaction> m_transaction;
    int m_changed = 0;
    bool m_ask;
    bool m_reapply;
};
