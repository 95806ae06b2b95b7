#include "objects/tables/TableCellAttributes.h"

#include "objects/tables/TableObject.h"
#include "platform/graphics/CFillNone.h"

TableCellAttributes::TableCellAttributes(const TableObject& object, const Table::CRange& range, bool withText,
                                         bool withFragments, bool withObjectFill, bool forceBorders)
{
    Capture(object, range, withText, withFragments, withObjectFill, forceBorders);
}

void TableCellAttributes::Capture(const TableObject& object, const Table::CRange& range, bool withText,
                                  bool withFragments, bool withObjectFill, bool forceBorders)
{
    m_range = range;
    m_withText = withText;
    m_withFragments = withFragments;
    m_withObjectFill = withObjectFill;
    const CTableProxy& table = *object.GetTable();
    for (int y = range.y0; y < range.y1; ++y)
        for (int x = range.x0; x < range.x1; ++x)
            if (const Table::CCell* cell = table.GetCell(x, y))
                m_cells.push_back(std::make_unique<TableCellAttribute>(*cell, withText, withFragments, forceBorders));
    if (withObjectFill)
        m_objectFill = object.GetBrushFill() ? object.GetBrushFill()->Clone() : nullptr;
}

void TableCellAttributes::Restore(TableObject& object) const
{
    CTableProxy& table = *object.GetTable();
    size_t i = 0;
    for (int y = m_range.y0; y < m_range.y1; ++y)
        for (int x = m_range.x0; x < m_range.x1 && i < m_cells.size(); ++x)
            if (Table::CCell* cell = table.GetCell(x, y))
                m_cells[i++]->Apply(*cell);
    if (m_withObjectFill)
        object.SetBrushFill(m_objectFill ? *m_objectFill : static_cast<const OrvelGDI::CFill&>(OrvelGDI::CFillNone()));
}

void TableCellAttributes::ApplyToRange(TableObject& object, const Table::CRange& range, bool columnMajor) const
{
    if (m_cells.empty())
        return;
    CTableProxy& table = *object.GetTable();
    size_t i = 0;
    auto apply = [&](int x, int y) {
        if (Table::CCell* cell = table.GetCell(x, y)) {
            m_cells[i]->Apply(*cell);
            i = (i + 1) % m_cells.size();
        }
    };
    if (columnMajor) {
        for (int x = range.x0; x < range.x1; ++x)
            for (int y = range.y0; y < range.y1; ++y)
                apply(x, y);
    } else {
        for (int y = range.y0; y < range.y1; ++y)
            for (int x = range.x0; x < range.x1; ++x)
                apply(x, y);
    }
}
