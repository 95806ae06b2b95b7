#pragma once
// The normal page layout: one spread at a time, placed as it is, on a
// pasteboard twice its width to each side and its height above and below.
// Objects parked on the pasteboard right of or below the page keep their
// distance when the page changes size.
#include "document/tile/TileModel.h"

class TileSingle : public TileModel {
public:
    using TileModel::TileModel;

    CRect GetExtent() override;
    CRect GetCurrentSpreadBounds() override;
    int GetSpreadIndexAtPoint(CPoint point) override;
    int GetSpreadIndexInRect(const CRect& rect) override;
    void Draw(OrvelGDI::CRenderContext& rc) override;
    void OnLeaveSpread() override;
    void OnEnterSpread() override;
    void OnExtentChanged() override { FollowPasteboard(); }

private:
    // Moves the pasteboard's objects with the page's right and bottom edges.
    void FollowPasteboard();

    CRect m_lastBounds; // of the spread current when it was last left
};
