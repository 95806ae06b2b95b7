#include "commands/tables/TableFormatMarginsCmd.h"

#include "objects/tables/CTableProxy.h"
#include "objects/tables/TableObject.h"

void TableFormatMarginsCmd::DoSelection(Selection& selection)
{
    SetSelection(selection);
    Redo();
}

CRect TableFormatMarginsCmd::NewMargins(const CRect& current, bool rightToLeft) const
{
    CRect out = current;
    if (m_sides & kLeft)
        out.left = m_margins.left;
    if (m_sides & kRight)
        out.right = m_margins.right;
    if (m_sides & kStart)
        (rightToLeft ? out.right : out.left) = m_margins.left;
    if (m_sides & kEnd)
        (rightToLeft ? out.left : out.right) = m_margins.right;
    if (m_sides & kTop)
        out.top = m_margins.top;
    if (m_sides & kBottom)
        out.bottom = m_margins.bottom;
    return out;
}

void TableFormatMarginsCmd::SetMargins(Table::CCell& cell, const CRect& margins)
{
    if (cell.GetMargin() == margins)
        return;
    cell.SetMargin(margins.left, margins.top, margins.right, margins.bottom);
    cell.Uncompose();
}

void TableFormatMarginsCmd::Redo()
{
    TableObject* object = GetTableObject();
    if (!object)
        return;
    CTableProxy& table = *object->GetTable();
    NotifyViews(kHintBefore);
    m_savedMargins.clear();
    m_savedPosX = table.GetPositionsX();
    m_savedPosY = table.GetPositionsY();
    const Table::CRange range = m_range & table.GetRange();
    for (int y = range.y0; y < range.y1; ++y)
        for (int x = range.x0; x < range.x1; ++x)
            if (Table::CCell* cell = table.GetCell(x, y)) {
                m_savedMargins.push_back(cell->GetMargin());
                SetMargins(*cell, NewMargins(cell->GetMargin(), table.GetBinding() != 0));
            }
    RefreshTableObject();
    NotifyViews(kHintAfter);
}

void TableFormatMarginsCmd::Undo()
{
    TableObject* object = GetTableObject();
    if (!object)
        return;
    CTableProxy& table = *object->GetTable();
    NotifyViews(kHintBefore);
    size_t i = 0;
    const Table::CRange range = m_range & table.GetRange();
    for (int y = range.y0; y < range.y1; ++y)
        for (int x = range.x0; x < range.x1; ++x)
            if (Table::CCell* cell = table.GetCell(x, y); cell && i < m_savedMargins.size())
                SetMargins(*cell, m_savedMargins[i++]);
    table.SetPositions(m_savedPosX, m_savedPosY);
    RefreshTableObject(false);
    NotifyViews(kHintAfter);
}
