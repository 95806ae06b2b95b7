#pragma once
// Everything visible about one cell that table commands change: its fills,
// its four borders, its margins and, when asked, the text attributes at the
// start of its story and its HTML code fragments. Put back on the same cell
// or laid on another.
#include "platform/geometry/CRect.h"
#include "platform/kernel/CRefCount.h"
#include "platform/story/CGlyphAttsDelta.h"
#include "platform/story/CParaAttsDelta.h"
#include "platform/table/CCellBorder.h"

#include <array>
#include <memory>

class HTMLAnnotationListOwner;
namespace Table {
class CCell;
}

class TableCellAttribute {
public:
    // Side order of the kept borders: left, top, right, bottom.
    static constexpr std::array<int, 4> kSides{0, 1, 3, 2};

    TableCellAttribute(const Table::CCell& cell, bool withText, bool withFragments, bool forceBorders);
    virtual ~TableCellAttribute();

    // Fills (absent ones clear the cell's), borders (each only when forced
    // or when it draws something), margins, then text and fragments as taken.
    void Apply(Table::CCell& cell) const;

private:
    std::unique_ptr<OrvelGDI::CFill> m_brushFill;
    std::unique_ptr<OrvelGDI::CFill> m_brushTransparency;
    std::array<Table::CCellBorder, 4> m_borders;
    CRect m_margins;
    Kernel::CPtr<const Story::CGlyphAttsDelta> m_glyphAtts;
    Kernel::CPtr<const Story::CParaAttsDelta> m_paraAtts;
    bool m_withText;
    bool m_withFragments;
    bool m_forceBorders;
    std::unique_ptr<HTMLAnnotationListOwner> m_fragments;
};
