#pragma once
// An ordered collection of table formats that owns them, with the default
// format of each kind (table or calendar).
#include "platform/kernel/CRefCount.h"
#include "platform/table/TableFormat.h"

#include <vector>

class CArchive;

namespace Table {

class TableFormats {
public:
    using List = std::vector<Kernel::CPtr<TableFormat>>;

    TableFormats() = default;
    virtual ~TableFormats() = default;
    TableFormats(const TableFormats&) = delete;
    TableFormats& operator=(const TableFormats&) = delete;

    // Puts the engine's initial formats in (protected; the first of each
    // kind is its default) in place of formats with their identifiers.
    void Init();
    size_t size() const { return m_formats.size(); }
    bool empty() const { return m_formats.empty(); }
    List::const_iterator begin() const { return m_formats.begin(); }
    List::const_iterator end() const { return m_formats.end(); }
    TableFormat* GetByGuid(const OCGuid& guid) const;
    // The first format of the kind; null when there is none.
    TableFormat* GetDefaultFormat(bool calendar) const;
    // In place of the format with the same identifier, else at the end.
    void Replace(Kernel::CPtr<TableFormat> format);
    // Takes the format out; false when it is not here.
    bool Remove(const TableFormat* format);
    // Exchanges the lists of two collections (or with a bare list).
    void SwapList(List& other) { m_formats.swap(other); }

    // A count, then each format. A damaged record throws and leaves the
    // collection as it was.
    void Serialize(CArchive& ar);

    // The identifiers of the initial formats.
    static OCGuid GetInitialTableGuid();
    static OCGuid GetInitialCalendarGuid();

private:
    List m_formats;
};

} // namespace Table
