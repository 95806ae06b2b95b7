#pragma once
// The formats a calendar table format gives its nine cell kinds (weekday,
// Saturday and Sunday headings, numbers and notes), edited one kind at a
// time: each kind may have its own font, fill and borders. Loaded from a
// format, edited, and written back to it.
#include "platform/table/CellFormat.h"
#include "platform/table/TableFormat.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class CalendarDesignationFormats {
public:
    enum Part { kFont, kFill, kBorder };
    // The border types a kind may carry, in the order they are kept.
    static constexpr int kBorderTypes[6] = {2, 4, 1, 8, 16, 32};

    // The kinds' names with their numbers (1..9), as listed to the user.
    static std::vector<std::pair<std::wstring, int>> KindNames();

    void LoadFromFormat(const Table::TableFormat& format);
    // Commits the kind being edited first.
    void SaveToFormat(Table::TableFormat& format);
    // Commits the kind being edited, then edits another (0: none).
    void Select(int designation);
    int GetSelected() const { return m_current; }
    bool IsReadOnly() const { return m_readOnly; }

    // What the kind being edited carries, and its working cell format (the
    // font, fill and border editors change it).
    bool Has(Part part) const { return m_flags[part]; }
    void Set(Part part, bool on) { m_flags[part] = on; }
    Table::CellFormat& GetWorking() { return m_working; }
    // Whether the working format holds anything of the part.
    bool WorkingHas(Part part) const;
    // The cell format stored for a kind; null for none.
    const Table::CellFormat* GetFormatOf(int designation) const;

private:
    void Commit();
    void Refresh();

    std::vector<std::unique_ptr<Table::CellFormat>> m_formats;
    std::map<int, Table::CellFormat*> m_map;
    int m_current = 0;
    bool m_flags[3] = {false, false, false};
    Table::CellFormat m_working;
    bool m_readOnly = false;
};
