#pragma once
// Calendar changes ask the user through the program's message boxes
// (whether to reapply a calendar's format); the formats editor shows the
// "Calendar" tab of calendar formats.
void InstallCalendarDialogs();
