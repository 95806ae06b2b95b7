#include "platform/table/CImportFormatTabbedText.h"

#include "platform/table/CTable.h"

#include <algorithm>

namespace Table {

bool CImportFormatTabbedText::SetData(const std::wstring& text)
{
    m_rows.clear();
    m_columns = 0;
    std::vector<std::vector<std::wstring>> rows(1, std::vector<std::wstring>(1));
    for (size_t i = 0; i < text.size(); ++i) {
        const wchar_t c = text[i];
        if (c == L'\t') {
            rows.back().emplace_back();
        } else if (c == L'\r' || c == L'\n') {
            if (c == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n')
                ++i;
            if (i + 1 < text.size())
                rows.emplace_back(1);
        } else {
            rows.back().back() += c;
        }
        if (rows.size() > static_cast<size_t>(kMaxRows) || rows.back().size() > static_cast<size_t>(kMaxColumns))
            return false;
    }
    if (text.empty())
        return false;
    for (const auto& row : rows)
        m_columns = std::max(m_columns, static_cast<int>(row.size()));
    m_rows = std::move(rows);
    return true;
}

void CImportFormatTabbedText::InsertTabbedText(CTable& table, const CRange& range) const
{
    const CRange r = range & table.GetRange();
    for (int y = r.y0; y < r.y1 && y - r.y0 < GetRows(); ++y) {
        const auto& row = m_rows[static_cast<size_t>(y - r.y0)];
        for (int x = r.x0; x < r.x1 && static_cast<size_t>(x - r.x0) < row.size(); ++x)
            if (CCell* cell = table.GetCell(x, y))
                cell->SetText(row[static_cast<size_t>(x - r.x0)]);
    }
}

} // namespace Table
