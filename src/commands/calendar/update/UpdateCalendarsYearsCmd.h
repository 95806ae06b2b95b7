#pragma once
// Moves every calendar of a document to a new year, keeping the years
// between them (a calendar a year after the most common one stays a year
// after the new one), and shows the new year in every "Calendar Year" field.
#include "commands/DocumentCmd.h"

class KendrelDoc;

class UpdateCalendarsYearsCmd : public DocumentCmd {
public:
    UpdateCalendarsYearsCmd(KendrelDoc* document, int year, bool askToReapply = false, bool reapply = false)
        : m_document(document), m_newYear(year), m_ask(askToReapply), m_reapply(reapply)
    {
    }

    std::wstring GetDescription(int) const override { return L"Calendar Years"; }
    // The walk records each calendar's change as its own command after this
    // one: redo and undo bring the calendars back through those, and
    // change only the year fields themselves.
    void Do() override;
    void Redo() override { SetYearFields(m_newYear); }
    void Undo() override { SetYearFields(m_oldYear); }
    int GetOldYear() const { return m_oldYear; }

private:
    void SetYearFields(int year);

    KendrelDoc* m_document; // not owned
    int m_newYear;
    int m_oldYear = 0;
    bool m_ask;
    bool m_reapply;
};
