#pragma once
// The table edit tool for the table of a calendar object: the same editing,
// with the calendar's menus and no header buttons or add zones.
#include "tools/table/TableEditTool.h"

class CalendarEditTool : public TableEditTool {
    VT_DECLARE_DYNCREATE(CalendarEditTool)
public:
    CalendarEditTool();
    ~CalendarEditTool() override;
};
