#include "app/tables/gui/InstallTableDialogs.h"

#include "app/tables/gui/CTableFormatsDlg.h"
#include "app/tables/gui/TableFormatChooserDlg.h"

void InstallTableDialogs()
{
    TableFormatChooserDlg::SetDefaultEditor(
        [](wxWindow* parent, KendrelDoc& document, bool calendar,
           const Table::TableFormat* format) -> const Table::TableFormat* {
            CTableFormatsDlg dialog(parent, document, calendar, format);
            if (dialog.ShowModal() != wxID_OK)
                return nullptr;
            return dialog.GetChosenFormat();
        });
}
