#pragma once
// A named, reusable look of tables: cell formats and the rules that say
// which cells of a table of any size take which, worked out against a
// sample grid with header and footer rows and first and last columns. A
// calendar format also styles cells by their designation (their role in a
// calendar). Formats are known by their identifier: a clone keeps it.
#include "platform/classlib/CObject.h"
#include "platform/common/OCGuid.h"
#include "platform/geometry/CRect.h"
#include "platform/kernel/CRefCount.h"
#include "platform/table/CellFormat.h"
#include "platform/table/CellRule.h"

#include <map>
#include <string>
#include <vector>

namespace Table {

class CTable;

class TableFormat : public CObject, public Kernel::CRefCount {
    VT_DECLARE_SERIAL(TableFormat)
public:
    static constexpr int kSchema = 0;

    TableFormat();
    explicit TableFormat(std::wstring name);
    TableFormat(const TableFormat& other) = default;
    TableFormat& operator=(const TableFormat& other) = default;
    ~TableFormat() override;
    Kernel::CPtr<TableFormat> Clone() const { return Kernel::CPtr<TableFormat>(new TableFormat(*this)); }
    // A copy under another name and a new identifier, not protected.
    Kernel::CPtr<TableFormat> CreateBasedOn(const std::wstring& name) const;

    const std::wstring& GetName() const { return m_name; }
    const std::wstring& GetComment() const { return m_comment; }
    void SetComment(const std::wstring& comment) { m_comment = comment; }
    const OCGuid& GetGuid() const { return m_guid; }
    bool MatchesGuid(const OCGuid& guid) const { return m_guid == guid; }
    // For formats whose identifier is fixed (the engine's initial ones).
    void SetGuid(const OCGuid& guid) { m_guid = guid; }
    bool IsProtected() const { return m_protected; }
    void SetProtected(bool on) { m_protected = on; }
    bool IsCalendarFormat() const { return m_calendar; }
    void SetCalendarFormat(bool on) { m_calendar = on; }
    // The sample grid: columns by rows.
    CSize GetOptimalSize() const { return m_optimalSize; }
    void SetOptimalSize(const CSize& size) { m_optimalSize = size; }
    // First columns, header rows, last columns, footer rows of the sample.
    const CRect& GetBorders() const { return m_borders; }
    void SetBorders(const CRect& borders) { m_borders = borders; }

    const std::vector<CellFormat>& GetCellFormats() const { return m_formats; }
    void ClearFormats() { m_formats.clear(); }
    void AddCellFormat(const CellFormat& format) { m_formats.push_back(format); }
    const std::vector<CellRule>& GetRules() const { return m_rules; }
    size_t GetNumRules() const { return m_rules.size(); }
    void ClearRules() { m_rules.clear(); }
    void AddRule(const CellRule& rule) { m_rules.push_back(rule); }
    const std::vector<CellFormat>& GetDesFormats() const { return m_desFormats; }
    void ClearDesFormats()
    {
        m_desFormats.clear();
        m_desMap.clear();
    }
    void AddDesFormat(const CellFormat& format) { m_desFormats.push_back(format); }
    void SetFormatFromDesignation(int designation, int index) { m_desMap[designation] = index; }
    const std::map<int, int>& GetDesMap() const { return m_desMap; }

    // The cell format of cell (x, y) of a table of `size`: the first rule
    // that covers it decides; null when none does.
    const CellFormat* FormatForCell(int x, int y, const CSize& size) const;
    // Every cell of the table takes its format, then the format of its
    // designation where the map gives one.
    void ApplyTo(CTable& table) const;

    bool IsEqual(const TableFormat& other) const;
    // Own version and every member. A damaged record throws.
    void Serialize(CArchive& ar) override;

private:
    std::wstring m_name;
    std::wstring m_comment;
    OCGuid m_guid;
    bool m_protected = false;
    bool m_calendar = false;
    CSize m_optimalSize{1, 1};
    CRect m_borders;
    std::vector<CellFormat> m_formats;
    std::vector<CellRule> m_rules;
    std::vector<CellFormat> m_desFormats;
    std::map<int, int> m_desMap;
};

} // namespace Table
