#include "commands/calendar/update/UpdateCalendarsYearsCmd.h"

#include "document/core/KendrelDoc.h"
#include "text/WizardFieldVisitors.h"
#include "visitors/calendar/CalendarsGetYearVisitor.h"
#include "visitors/calendar/CalendarsSetYearVisitor.h"

void UpdateCalendarsYearsCmd::Do()
{
    if (!m_document)
        return;
    CalendarsGetYearVisitor years;
    years.VisitDocument(m_document);
    m_oldYear = years.GetMostCommonYear();
    CalendarsSetYearVisitor(m_oldYear, m_newYear, m_ask, m_reapply).VisitDocument(m_document);
    SetYearFields(m_newYear);
}

void UpdateCalendarsYearsCmd::SetYearFields(int year)
{
    if (m_document && m_document->GetStoryRoot())
        ReplaceWizardFieldGlyph::SetAll(*m_document->GetStoryRoot(), L"Calendar Year", std::to_wstring(year));
}
