#include "app/calendar/gui/CalendarPartEditors.h"

#include "app/calendar/gui/CalendarFormatPage.h"
#include "app/tables/TableFormatsEditor.h"
#include "app/tables/gui/CTableFormatsDlg.h"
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

void InstallCalendarFormatTab()
{
    CTableFormatsDlg::SetCalendarPageMaker(
        [](wxWindow* parent, TableFormatsEditor& editor, std::function<void()> notifyEdited) -> wxWindow* {
            auto* page = new CalendarFormatPage(parent);
            BindCalendarPartEditors(*page);
            page->onEdited = std::move(notifyEdited);
            editor.SetSidePage([page](Table::TableFormat& format) { page->SaveToFormat(format); },
                               [page](const Table::TableFormat& format) { page->LoadFromFormat(format); });
            return page;
        });
}
