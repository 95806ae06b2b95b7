#pragma once
// A named cell style of a table format: each member optional. Unset
// members leave a cell as it is when the style is laid over it.
#include "platform/geometry/CRect.h"
#include "platform/kernel/CRefCount.h"
#include "platform/story/CGlyphAttsDelta.h"
#include "platform/story/CParaAttsDelta.h"
#include "platform/table/CCellBorder.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

class CArchive;

namespace Table {

class CCell;

class CellFormat {
public:
    // Border kinds: the sides of a cell, then the lines inside a range.
    enum BorderType { kTop = 1, kLeft = 2, kBottom = 4, kRight = 8, kInsideH = 16, kInsideV = 32 };

    CellFormat() = default;
    explicit CellFormat(std::wstring name) : m_name(std::move(name)) {}
    CellFormat(const CellFormat& other);
    CellFormat& operator=(const CellFormat& other);
    ~CellFormat();

    const std::wstring& GetName() const { return m_name; }
    void SetName(const std::wstring& name) { m_name = name; }
    const OrvelGDI::CFill* GetFill() const { return m_fill.get(); }
    void SetFill(const OrvelGDI::CFill* fill);
    const OrvelGDI::CFill* GetTransparency() const { return m_transparency.get(); }
    void SetTransparency(const OrvelGDI::CFill* transparency);
    const Story::CGlyphAttsDelta* GetGlyphAtts() const { return m_glyphAtts.get(); }
    void SetGlyphAtts(const Story::CGlyphAttsDelta* atts);
    const Story::CParaAttsDelta* GetParaAtts() const { return m_paraAtts.get(); }
    void SetParaAtts(const Story::CParaAttsDelta* atts);
    const std::optional<CRect>& GetMargins() const { return m_margins; }
    void SetMargins(const CRect& margins) { m_margins = margins; }
    bool GetVAlign(int& align) const;
    void SetVAlign(int align) { m_vAlign = align; }
    void ResetVAlign() { m_vAlign.reset(); }
    // Null when the kind is not set.
    const CCellBorder* GetCellBorder(int type) const;
    void SetCellBorder(int type, const CCellBorder& border) { m_borders[type] = border; }
    bool AnyBorders() const { return !m_borders.empty(); }
    void Clear();

    // Lays the set members over the cell; the inside lines count as the
    // cell's top and left when it is not on the range's first row or column.
    void ApplyTo(CCell& cell, bool firstRow, bool firstColumn) const;

    bool IsEqual(const CellFormat& other) const;
    void Serialize(CArchive& ar);

private:
    std::wstring m_name;
    std::unique_ptr<OrvelGDI::CFill> m_fill;
    std::unique_ptr<OrvelGDI::CFill> m_transparency;
    Kernel::CPtr<Story::CGlyphAttsDelta> m_glyphAtts;
    Kernel::CPtr<Story::CParaAttsDelta> m_paraAtts;
    std::optional<CRect> m_margins;
    std::optional<int> m_vAlign;
    std::map<int, CCellBorder> m_borders;
};

} // namespace Table
