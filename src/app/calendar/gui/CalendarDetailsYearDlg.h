#pragma once
// The "Calendars" page of the user details: the year all the document's
// calendars move to, and whether they show public holidays and personal
// events. OK prepares one "Update Calendars" command; the sheet's owner runs
// it with the other pages' commands.
#include "platform/kernel/CRefCount.h"

#include <wx/panel.h>

class KendrelDoc;
class OCRegistry;
class UpdateCalendarsCmd;
class wxCheckBox;
class wxRadioButton;
class wxSpinCtrl;

class CalendarDetailsYearDlg : public wxPanel {
public:
    // The switches are read from and written to `settings` (the program's
    // when null; not owned).
    CalendarDetailsYearDlg(wxWindow* parent, KendrelDoc* document, OCRegistry* settings = nullptr);

    int GetYear() const;
    // The radio that matches the year: 0 this year, 1 next year, -1 neither.
    int GetYearChoice() const;
    void OnYearChoice(int choice);
    void OnYearSpin();
    // Prepares the command and writes the switches back.
    void OnOK();
    Kernel::CPtr<UpdateCalendarsCmd> GetCommand() const { return m_command; }
    // Whether the page belongs in the sheet: the document has a calendar.
    static bool IsWanted(KendrelDoc* document);
    // The events dialog for the document (modal).
    void OnEvents();

    wxSpinCtrl* GetYearCtrl() const { return m_year; }
    wxCheckBox* GetHolidaysCtrl() const { return m_holidays; }
    wxCheckBox* GetEventsCtrl() const { return m_events; }

private:
    KendrelDoc* m_document; // not owned
    OCRegistry* m_settings; // not owned
    int m_thisYear;
    wxSpinCtrl* m_year;
    wxRadioButton* m_thisRadio;
    wxRadioButton* m_nextRadio;
    wxRadioButton* m_noneRadio;
    wxCheckBox* m_holidays;
    wxCheckBox* m_events;
    Kernel::CPtr<UpdateCalendarsCmd> m_command;
};
