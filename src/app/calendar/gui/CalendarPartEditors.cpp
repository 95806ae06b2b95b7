#include "app/calendar/gui/CalendarPartEditors.h"

#include "app/calendar/gui/CalendarFormatPage.h"
#include "app/tables/gui/CellPartSheet.h"

using Part = CalendarDesignationFormats::Part;

static_assert(int(CellPartSheet::kFont) == int(Part::kFont) && int(CellPartSheet::kFill) == int(Part::kFill) &&
              int(CellPartSheet::kBorder) == int(Part::kBorder));

void BindCalendarPartEditors(CalendarFormatPage& page, CalendarDialogRunner run)
{
    page.editPart = [&page, run = std::move(run)](Part part, Table::CellFormat& cell) {
        CellPartSheet sheet(&page, CellPartSheet::Part(part));
        sheet.Load(cell);
        const int answer = run ? run(sheet) : sheet.ShowModal();
        if (answer == wxID_CANCEL)
            return false;
        sheet.Save(cell);
        return true;
    };
}
