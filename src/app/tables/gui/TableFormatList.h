#pragma once
// A list box of a document's table formats of one kind, each entry's data
// the format it names.
class wxListBox;
namespace Table {
class TableFormat;
class TableFormats;
} // namespace Table

class TableFormatList {
public:
    // The formats of the kind in the collection's order; `select` is
    // selected when listed.
    static void Fill(wxListBox& list, const Table::TableFormats& formats, bool calendar,
                     const Table::TableFormat* select);
    // Null when nothing is selected.
    static const Table::TableFormat* GetSelected(const wxListBox& list);
    static const Table::TableFormat* GetAt(const wxListBox& list, int index);
};
