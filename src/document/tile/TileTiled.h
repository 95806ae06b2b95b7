#pragma once
// The tiled view: the page spreads in rows as many to a row as the window
// holds at the current zoom.
#include "document/core/Placement.h"
#include "document/tile/TileModel.h"

#include <vector>

class TileTiled : public TileModel {
public:
    static int s_lastColumns;
    static int s_lastRows;

    explicit TileTiled(TileEngine& engine);

    CRect GetExtent() override { return m_extent; }
    bool IsSpreadPlaced(const Spread* spread) const override;
    int GetSpreadIndexAtPoint(CPoint point) override;
    int GetSpreadIndexInRect(const CRect& rect) override;
    void Draw(OrvelGDI::CRenderContext& rc) override;
    // Throws std::invalid_argument outside the placements.
    O2DLtGeneral GetSpreadTransform(int index) const override;
    void Reset() override;
    void OnPagesRemoved() override;
    void OnPagesAdded() override;
    bool SetViewScale(ViewScale x, ViewScale y) override;

    // Values below 1 count as 1.
    void SetGrid(int rows, int columns);
    // As many columns as the view's client area holds at the view's scale.
    void FitColumns();
    int GetColumns() const { return m_columns; }
    void Relayout();
    const std::vector<Placement>& GetPlacements() const { return m_placements; }
    CPoint GetRowCentre(int index) const;

private:
    std::vector<Placement> m_placements;
    std::vector<CPoint> m_rowCentres;
    CRect m_extent;
    int m_columns;
    int m_rows;
    CRect m_savedExtent;
    CRect m_spreadBounds;
    ViewScale m_viewScale;
};
