#pragma once
// The multi-page view: every page spread in a cell of a grid of the chosen
// number of columns, filled from the right in a right-to-left document.
#include "document/core/Placement.h"
#include "document/tile/TileModel.h"

#include <vector>

class TileLayout : public TileModel {
public:
    // The grid last chosen, for the next multi-page view of the process.
    static int s_lastColumns;
    static int s_lastRows;
    static constexpr int32_t kHalfCentimetre = 14173;
    static constexpr int32_t kCentimetre = 28346;

    explicit TileLayout(TileEngine& engine);

    CRect GetExtent() override;
    bool IsSpreadPlaced(const Spread* spread) const override;
    bool IsGridLayout() const override { return true; }
    // The current spread between cells.
    int GetSpreadIndexAtPoint(CPoint point) override;
    int GetSpreadIndexInRect(const CRect& rect) override;
    void Draw(OrvelGDI::CRenderContext& rc) override;
    // Throws std::invalid_argument outside the placements.
    O2DLtGeneral GetSpreadTransform(int index) const override;
    void Reset() override;
    void OnPagesRemoved() override;
    void OnPagesAdded() override;
    CRect GetZoomFitRect() override;
    int GetPageNumberAtPoint(CPoint point) override;

    // Values below 1 count as 1.
    void SetGrid(int rows, int columns);
    int GetColumns() const { return m_columns; }
    int GetRows() const { return m_rows; }
    void Relayout();
    const std::vector<Placement>& GetPlacements() const { return m_placements; }

private:
    std::vector<Placement> m_placements;
    CRect m_extent;
    int m_columns;
    int m_rows;
    CRect m_savedExtent;
};
