#pragma once
// The calendar format page's font, fill and border editors: the table
// dialogs' own pages, one to a "Cell Properties" sheet over the working
// cell format of the chosen kind of cell.
#include <functional>

class CalendarFormatPage;
class wxDialog;

// Shows a dialog modally and answers its end code; tests answer in place
// of the user. Empty: ShowModal.
using CalendarDialogRunner = std::function<int(wxDialog&)>;

void BindCalendarPartEditors(CalendarFormatPage& page, CalendarDialogRunner run = {});

// The formats editor shows the page as the "Calendar" tab of calendar
// formats, its parts edited on the table pages.
void InstallCalendarFormatTab();
