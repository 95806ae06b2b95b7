#pragma once
// A page of the calendar options sheet: it shows the sheet's options when
// it becomes the current page and takes them back when it is left.
#include <wx/panel.h>

class CalendarOptions;
class CalendarOptionsSheet;

class CalendarOptionsPage : public wxPanel {
public:
    CalendarOptionsPage(wxWindow* parent, CalendarOptionsSheet& sheet);

    virtual void Load(const CalendarOptions& options) = 0;
    // False (with the focus on the offending control) keeps the page.
    virtual bool Save(CalendarOptions& options) = 0;
    virtual wxString GetCaption() const = 0;

protected:
    CalendarOptionsSheet& m_sheet;
};
