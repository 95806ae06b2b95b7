#pragma once
// Removes the event fields of a calendar cell, each with the line break
// before it, before the day's events are written again.
class KendrelDoc;
namespace Table {
class CCell;
}

class CalendarEventDeleter {
public:
    // One undoable step of the document (done directly without one); false
    // when the cell holds no event field.
    static bool DeleteEvents(KendrelDoc* document, Table::CCell& cell);
};
