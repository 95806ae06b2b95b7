#pragma once
// "Calendar Properties" for a calendar of the document: the options sheet
// opened on its options, and on OK its changes made as one undo step.
class CalendarTableObject;
class KendrelDoc;
class wxWindow;

bool EditCalendarProperties(wxWindow* parent, KendrelDoc* document, CalendarTableObject& calendar);
