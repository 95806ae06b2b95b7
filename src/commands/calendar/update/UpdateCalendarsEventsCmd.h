#pragma once
// Writes the holidays of a region and the personal events into every
// calendar of a document again. The calendars' changes are recorded as
// their own commands after this one, so undo and redo have nothing more to do.
#include "commands/DocumentCmd.h"

class KendrelDoc;

class UpdateCalendarsEventsCmd : public DocumentCmd {
public:
    UpdateCalendarsEventsCmd(KendrelDoc* document, bool holidays, bool personal, int locale)
        : m_document(document), m_holidays(holidays), m_personal(personal), m_locale(locale)
    {
    }

    std::wstring GetDescription(int) const override { return L"Calendar Events"; }
    void Do() override;
    void Redo() override {}
    void Undo() override {}

private:
    KendrelDoc* m_document; // not owned
    bool m_holidays;
    bool m_personal;
    int m_locale;
};
