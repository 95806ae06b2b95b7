#include "app/calendar/gui/InstallCalendarDialogs.h"

#include "app/calendar/gui/CalendarPartEditors.h"
#include "commands/calendar/CalendarTableCmd.h"

#include <wx/msgdlg.h>

void InstallCalendarDialogs()
{
    CalendarTableCmd::SetAskReapply(
        [] { return wxMessageBox(L"Do you want to reapply the AutoFormat?", wxMessageBoxCaptionStr, wxYES_NO | wxICON_QUESTION) == wxYES; });
    InstallCalendarFormatTab();
}
