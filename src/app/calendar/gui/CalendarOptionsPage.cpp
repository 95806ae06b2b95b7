#include "app/calendar/gui/CalendarOptionsPage.h"

CalendarOptionsPage::CalendarOptionsPage(wxWindow* parent, CalendarOptionsSheet& sheet)
    : wxPanel(parent, wxID_ANY), m_sheet(sheet)
{
}
