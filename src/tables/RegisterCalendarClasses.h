#pragma once
// Makes the calendar's stored classes known to archives and stories.
void RegisterCalendarClasses();
