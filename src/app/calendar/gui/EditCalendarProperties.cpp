#include "app/calendar/gui/EditCalendarProperties.h"

#include "app/calendar/gui/CalendarOptionsSheet.h"
#include "commands/calendar/CalendarTableCmd.h"

bool EditCalendarProperties(wxWindow* parent, KendrelDoc* document, CalendarTableObject& calendar)
{
    CalendarOptionsSheet sheet(parent, document, false);
    CalendarTableCmd::ReadOptions(calendar, sheet.GetOptions());
    sheet.Start();
    if (sheet.ShowModal() != wxID_OK)
        return false;
    CalendarTableCmd::ApplyOptions(document, calendar, sheet.GetOptions());
    return true;
}
