#include "document/tile/TileTiled.h"

#include "document/DocModel.h"
#include "document/Spread.h"
#include "document/tile/PlacementSearch.h"
#include "document/tile/TileEngine.h"
#include "document/tile/TileLayout.h"
#include "platform/geometry/O2DLtTranslate.h"

#include <algorithm>
#include <stdexcept>

int TileTiled::s_lastColumns = 4;
int TileTiled::s_lastRows = 1;

TileTiled::TileTiled(TileEngine& engine)
    : TileModel(engine), m_columns(s_lastColumns), m_rows(s_lastRows)
{
    Relayout();
}

void TileTiled::Relayout()
{
    m_placements.clear();
    m_rowCentres.clear();
    m_extent = CRect();
    m_spreadBounds = CRect();
    CRect first;
    const DocModel* model = GetDocModel();
    const int count = GetSpreadCount();
    int i = 0;
    while (i < count) {
        CRect row(m_extent.left, m_extent.bottom, m_extent.left, m_extent.bottom);
        int inRow = 0;
        for (; inRow < m_columns && i < count; ++inRow, ++i) {
            const O2DLtGeneral offset = i == 0 && model ? model->GetSpreadTranslate(false) : O2DLtGeneral();
            CRect r = offset.Applied(SpreadRect(GetSpread(i)));
            if (first.Width() == 0)
                first = r;
            CRect cell(0, 0, r.right + TileLayout::kCentimetre, r.bottom + TileLayout::kCentimetre);
            cell.OffsetRect(row.right, row.top);
            r.OffsetRect(row.right, row.top);
            O2DLtGeneral t = offset;
            t.Combine(O2DLtTranslate(cell.left, cell.top));
            m_placements.emplace_back(GetSpread(i), t, r, -1);
            m_spreadBounds |= r;
            m_extent |= cell;
            row = CRect(std::min(row.left, cell.left), std::min(row.top, cell.top), std::max(row.right, cell.right),
                        std::max(row.bottom, cell.bottom));
        }
        m_rowCentres.insert(m_rowCentres.end(), inRow, row.CenterPoint());
    }
    m_extent.InflateRect(0, first.Height());
}

bool TileTiled::IsSpreadPlaced(const Spread* spread) const
{
    if (!spread || spread->GetIndex() == -1)
        return false;
    return std::any_of(m_placements.begin(), m_placements.end(),
                       [spread](const Placement& p) { return p.GetSpread() == spread; });
}

int TileTiled::GetSpreadIndexAtPoint(CPoint point)
{
    return PlacementAtPoint(m_placements, point);
}

int TileTiled::GetSpreadIndexInRect(const CRect& rect)
{
    return PlacementMostOverlapping(m_placements, rect);
}

O2DLtGeneral TileTiled::GetSpreadTransform(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_placements.size()))
        throw std::invalid_argument("TileTiled::GetSpreadTransform: no placement at that index");
    return m_placements[index].GetTransform();
}

CPoint TileTiled::GetRowCentre(int index) const
{
    return index >= 0 && index < static_cast<int>(m_rowCentres.size()) ? m_rowCentres[index] : CPoint();
}

void TileTiled::Reset()
{
    m_savedExtent = m_extent;
    Relayout();
    GoToFirstPage();
}

void TileTiled::OnPagesRemoved()
{
    Reset();
}

void TileTiled::OnPagesAdded()
{
    m_savedExtent = m_extent;
    Relayout();
    GoToLastPage();
}

bool TileTiled::SetViewScale(ViewScale x, ViewScale)
{
    m_viewScale = x;
    FitColumns();
    return true;
}

void TileTiled::SetGrid(int rows, int columns)
{
    rows = std::max(rows, 1);
    columns = std::max(columns, 1);
    if (rows == m_rows && columns == m_columns)
        return;
    m_rows = s_lastRows = rows;
    m_columns = s_lastColumns = columns;
    Relayout();
}

void TileTiled::FitColumns()
{
    ITileView* view = m_engine.GetView();
    if (!view || m_viewScale.numerator <= 0)
        return;
    // The client area in document units at the view's zoom.
    CRect client = view->GetClientRectUnzoomed();
    const auto scale = [&](int32_t v) {
        return static_cast<int32_t>(int64_t(v) * m_viewScale.denominator / m_viewScale.numerator);
    };
    client = CRect(scale(client.left), scale(client.top), scale(client.right), scale(client.bottom));
    CRect running(client.left, 0, client.left, 0);
    int fitting = 0;
    const DocModel* model = GetDocModel();
    for (int i = 0; i < GetSpreadCount(); ++i) {
        const O2DLtGeneral offset = i == 0 && model ? model->GetSpreadTranslate(false) : O2DLtGeneral();
        const CRect r = offset.Applied(SpreadRect(GetSpread(i)));
        CRect cell(0, 0, r.right + TileLayout::kCentimetre, r.bottom + TileLayout::kCentimetre);
        cell.OffsetRect(running.right, running.top);
        running.right = std::max(running.right, cell.right);
        running.bottom = std::max(running.bottom, cell.bottom);
        if (running.right > client.right)
            break;
        ++fitting;
    }
    const int columns = std::max(1, fitting);
    const int count = GetSpreadCount();
    SetGrid(std::max(1, (count + columns - 1) / columns), columns);
    const CPoint centre = GetRowCentre(GetCurrentIndex());
    const CPoint viewCentre = view->GetViewRect().CenterPoint();
    view->ScrollBy(centre.x - viewCentre.x, centre.y - viewCentre.y);
}

void TileTiled::Draw(OrvelGDI::CRenderContext& rc)
{
    DrawPlacements(rc, m_engine, m_placements);
}
