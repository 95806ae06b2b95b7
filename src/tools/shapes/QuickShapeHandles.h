#pragma once
// Where the adjustment handles of a QuickShape (or a shaped text frame) sit
// and what value a handle takes where it is dragged. Each adjustment runs
// along one side of the shape's box, a fixed distance outside it; all
// positions are in the shape's own coordinates.
#include "platform/geometry/CRect.h"
#include "platform/geometry/O2DQuickShapeParam.h"

#include <vector>

class O2DQuickShape;

class QuickShapeHandles {
public:
    // Client pixels: the track's distance from the box, the drawn handle and
    // the handle's hit square.
    static constexpr int kTrackOffset = 12;
    static constexpr int kHandleSize = 6;
    static constexpr int kHitSize = 8;

    // The centre of an adjustment's handle; `offset` is the track's distance
    // in document units.
    static CPoint HandleCentre(const O2DQuickShapeParam& param, const CRect& box, int32_t offset);
    // The square of a handle (side `size` in document units) about its centre.
    static CRect HandleRect(const O2DQuickShapeParam& param, const CRect& box, int32_t offset, int32_t size);
    // The track of an adjustment: the line along its side, `offset` outside.
    static void Track(const O2DQuickShapeParam& param, const CRect& box, int32_t offset, CPoint& from, CPoint& to);
    // The value of an adjustment dragged to a point: the point's place along
    // the side, clamped to the side, as a share of the range.
    static int32_t ValueAt(const O2DQuickShapeParam& param, const CRect& box, CPoint point);
    // Locked geometry hides the handles of the adjustments the lock fixes.
    static bool IsVisible(const O2DQuickShape& shape, int index);
    // The first visible handle whose hit square holds the point; -1 for none.
    static int HitHandle(const O2DQuickShape& shape, const CRect& box, CPoint point, int32_t offset, int32_t hitSize);
    // Client pixels the on-canvas object bar keeps below the shape: clear of
    // every bottom track.
    static int ObjectBarMargin(const O2DQuickShape* shape);

    // (a * b) / c rounded to the nearest, halves away from zero; -1 when c is 0.
    static int32_t MulDiv(int64_t a, int64_t b, int64_t c);
};
