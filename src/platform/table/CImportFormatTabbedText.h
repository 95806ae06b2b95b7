#pragma once
// Tab-separated text for a table: a row per line, a cell per tab-separated
// field; rows shorter than the longest have empty cells at their end.
#include "platform/table/CRange.h"

#include <string>
#include <vector>

namespace Table {

class CTable;

class CImportFormatTabbedText {
public:
    // The largest table the text may ask for: beyond it the text is refused.
    static constexpr int kMaxColumns = 500;
    static constexpr int kMaxRows = 10000;

    // Splits the text ("\r\n", "\r" or "\n" end lines; one line end at the
    // very end ends the last row, not a new one). False, and no rows, for
    // text without a cell or beyond the largest table.
    bool SetData(const std::wstring& text);
    int GetRows() const { return static_cast<int>(m_rows.size()); }
    int GetColumns() const { return m_columns; }
    // Sets the texts of the range's cells from the data's top-left field on;
    // cells beyond the data are left as they are.
    void InsertTabbedText(CTable& table, const CRange& range) const;

private:
    std::vector<std::vector<std::wstring>> m_rows;
    int m_columns = 0;
};

} // namespace Table
