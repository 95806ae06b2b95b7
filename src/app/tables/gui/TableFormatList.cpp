#include "app/tables/gui/TableFormatList.h"

#include "platform/table/TableFormats.h"

#include <wx/listbox.h>

void TableFormatList::Fill(wxListBox& list, const Table::TableFormats& formats, bool calendar,
                           const Table::TableFormat* select)
{
    list.Clear();
    for (const auto& format : formats) {
        if (format->IsCalendarFormat() != calendar)
            continue;
        const int index = list.Append(wxString(format->GetName()), static_cast<void*>(format.get()));
        if (format.get() == select)
            list.SetSelection(index);
    }
}

const Table::TableFormat* TableFormatList::GetAt(const wxListBox& list, int index)
{
    if (index < 0 || index >= static_cast<int>(list.GetCount()))
        return nullptr;
    return static_cast<const Table::TableFormat*>(list.GetClientData(static_cast<unsigned>(index)));
}

const Table::TableFormat* TableFormatList::GetSelected(const wxListBox& list)
{
    return GetAt(list, list.GetSelection());
}
