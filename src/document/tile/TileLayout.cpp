#include "document/tile/TileLayout.h"

#include "document/DocModel.h"
#include "document/Page.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "document/tile/PlacementSearch.h"
#include "document/tile/TileEngine.h"
#include "platform/geometry/O2DLtTranslate.h"

#include <algorithm>
#include <stdexcept>

int TileLayout::s_lastColumns = 4;
int TileLayout::s_lastRows = 1;

TileLayout::TileLayout(TileEngine& engine)
    : TileModel(engine), m_columns(s_lastColumns), m_rows(s_lastRows)
{
    Relayout();
}

void TileLayout::Relayout()
{
    m_placements.clear();
    const DocModel* model = GetDocModel();
    const bool landscape = model && model->IsLandscape();
    const int count = GetSpreadCount();
    std::vector<CRect> mapped(count);
    std::vector<bool> likeDocument(count);
    CRect a(0, 0, 1, 1), b(0, 0, 1, 1);
    for (int i = 0; i < count; ++i) {
        const Spread* spread = GetSpread(i);
        const O2DLtGeneral offset = model ? model->GetSpreadTranslate(false) : O2DLtGeneral();
        mapped[i] = i == 0 ? offset.Applied(SpreadRect(spread)) : SpreadRect(spread);
        likeDocument[i] = spread && spread->IsFirstPageLandscape() == landscape;
        (likeDocument[i] ? a : b) |= mapped[i];
    }
    CRect cell;
    cell.UnionRect(a, b);
    cell.InflateRect(kHalfCentimetre, kHalfCentimetre);
    const bool rightToLeft = model && model->GetBinding() != 0;
    m_extent = CRect();
    for (int i = 0; i < count; ++i) {
        const int row = i / m_columns, column = i % m_columns;
        CRect c = cell;
        const int along = rightToLeft ? m_columns - column - 1 : column;
        c.OffsetRect(cell.Width() * along, cell.Height() * row);
        const CRect& group = likeDocument[i] ? a : b;
        c.OffsetRect((cell.Width() - group.Width()) / 2, (cell.Height() - group.Height()) / 2);
        CRect placed = mapped[i];
        placed.OffsetRect(c.left, c.top);
        O2DLtGeneral t = i == 0 && model ? model->GetSpreadTranslate(false) : O2DLtGeneral();
        t.Combine(O2DLtTranslate(c.left, c.top));
        m_placements.emplace_back(GetSpread(i), t, placed, -1);
        m_extent |= c;
    }
    const int32_t grow = std::min(m_extent.Width(), m_extent.Height());
    m_extent.InflateRect(grow, grow);
}

CRect TileLayout::GetExtent()
{
    Relayout();
    return m_extent;
}

bool TileLayout::IsSpreadPlaced(const Spread* spread) const
{
    if (!spread)
        return false;
    if (spread->GetIndex() == -1)
        return true;
    return std::any_of(m_placements.begin(), m_placements.end(),
                       [spread](const Placement& p) { return p.GetSpread() == spread; });
}

int TileLayout::GetSpreadIndexAtPoint(CPoint point)
{
    const int index = PlacementAtPoint(m_placements, point);
    return index >= 0 ? index : GetCurrentIndex();
}

int TileLayout::GetSpreadIndexInRect(const CRect& rect)
{
    return PlacementMostOverlapping(m_placements, rect);
}

O2DLtGeneral TileLayout::GetSpreadTransform(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_placements.size()))
        throw std::invalid_argument("TileLayout::GetSpreadTransform: no placement at that index");
    return m_placements[index].GetTransform();
}

void TileLayout::Reset()
{
    m_savedExtent = m_extent;
    Relayout();
    GoToFirstPage();
}

void TileLayout::OnPagesRemoved()
{
    Reset();
}

void TileLayout::OnPagesAdded()
{
    m_savedExtent = m_extent;
    Relayout();
    GoToLastPage();
}

void TileLayout::SetGrid(int rows, int columns)
{
    rows = std::max(rows, 1);
    columns = std::max(columns, 1);
    if (rows == m_rows && columns == m_columns)
        return;
    m_rows = s_lastRows = rows;
    m_columns = s_lastColumns = columns;
    Relayout();
}

CRect TileLayout::GetZoomFitRect()
{
    const DocModel* model = GetDocModel();
    const int32_t g = kCentimetre;
    const int p = GetSpreadCount();
    const int c = m_columns;
    int r = m_rows;
    if (c * r >= p)
        r = (p + c - 1) / c;
    CSize size;
    if (model)
        model->GetSpreadSize(size);
    if (model && model->IsLandscape())
        std::swap(size.cx, size.cy);
    if (model && model->IsFacing())
        (model->IsVertical() ? size.cy : size.cx) *= 2;
    CRect fit(-g, -g, std::min(c, p) * (g + size.cx), r * (g + size.cy));
    if (const Spread* current = GetCurrentSpread())
        fit.OffsetRect(0, GetSpreadTransform(GetCurrentIndex()).Applied(SpreadRect(current)).top);
    return fit;
}

int TileLayout::GetPageNumberAtPoint(CPoint point)
{
    const int index = PlacementAtPoint(m_placements, point);
    const DocModel* model = GetDocModel();
    if (index < 0 || !model)
        return -1;
    Spread* spread = GetSpread(index);
    const CPoint inSpread = m_placements[index].GetTransform().GetInverse().Applied(point);
    const int page = spread ? spread->GetPageIndexAtPoint(inSpread, false) : -1;
    return page < 0 ? -1 : model->GetFirstPageOfSpread(spread) + page;
}

void TileLayout::Draw(OrvelGDI::CRenderContext& rc)
{
    DrawPlacements(rc, m_engine, m_placements);
}
