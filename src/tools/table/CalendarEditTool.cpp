#include "tools/table/CalendarEditTool.h"

VT_IMPLEMENT_DYNCREATE(CalendarEditTool, TableEditTool)

CalendarEditTool::CalendarEditTool() = default;
CalendarEditTool::~CalendarEditTool() = default;
