#pragma once
// The geometry of the selection tool's handles and markers in the frame of
// the selection box. Sizes are screen pixels turned into document units at
// the view's zoom, so the handles keep their size on screen at every zoom.
#include "platform/geometry/CPoint.h"
#include "platform/geometry/CRect.h"

#include <array>

class O2DLtBase;
class O2DLtGeneral;

class SelectHandles {
public:
    // Handle indices run clockwise from the top-left corner; even ones are
    // corners.
    enum : int { kTopLeft = 0, kTop, kTopRight, kRight, kBottomRight, kBottom, kBottomLeft, kLeft };
    static constexpr int kDrawnHandle = 6;
    static constexpr int kHitHandle = 11;
    static constexpr int kRotationZoneInflate = 10;
    static constexpr int kRotationHandleOffset = 20;
    static constexpr int kMoveTabWidth = 16;
    static constexpr int kMoveTabHeight = 15;
    static constexpr int kRotationCentreMarker = 16;
    static constexpr int kRotationCentreRedraw = 18;
    static constexpr int kPageBand = 2;

    using Rects8 = std::array<CRect, 8>;
    using Rects12 = std::array<CRect, 12>;

    // unitsPerPixel: document units one screen pixel covers at the zoom.
    explicit SelectHandles(double unitsPerPixel) : m_unitsPerPixel(unitsPerPixel) {}
    double GetUnitsPerPixel() const { return m_unitsPerPixel; }
    // Pixels in document units, rounded, never below one unit for a positive
    // count.
    int32_t Px(int pixels) const;

    static bool IsCornerHandle(int handle) { return handle >= 0 && handle < 8 && handle % 2 == 0; }
    static CPoint Centre(const CRect& r) { return r.CenterPoint(); }

    // The eight handle squares of a box: drawn or hit size, plus the extra
    // pixels. Corners sit outside the box, touching its corners.
    Rects8 HandleRects(const CRect& box, bool hit, int extraPixels = 0) const;
    // The twelve stickiness marker squares; the hit squares are pulled two
    // pixels inwards.
    Rects12 StickyMarkerRects(const CRect& box, bool hit) const;
    // The side bit a stickiness marker stands for.
    static int StickyMarkerSide(int marker);
    // The rotation handle: twenty pixels above the top-middle handle.
    CRect RotationHandleRect(const CRect& box, bool hit) const;
    // The corner whose handle is top-left-most after the transform, in the
    // order 0, 2, 6, 4 with the earlier winning ties.
    static int MoveTabCorner(const Rects8& drawnHandles, const O2DLtBase& transform);
    CRect MoveTabRect(const CRect& box, const O2DLtBase& transform) const;
    // The bands joining adjacent hit-handle centres.
    static bool HitOutlineBand(const Rects8& hitHandles, CPoint point);
    // The first handle square, in index order, that holds the point and that
    // `allowed` admits; -1 when none.
    template <class Allowed>
    static int HitHandle(const Rects8& squares, CPoint point, Allowed allowed, bool cornersOnly = false)
    {
        for (int i = 0; i < 8; ++i)
            if ((!cornersOnly || IsCornerHandle(i)) && squares[i].PtInRect(point) && allowed(i))
                return i;
        return -1;
    }
    // The edge or corner of the margin box whose band holds the point, as a
    // handle index; -1 when none.
    int PageEdgeHandle(const CRect& margin, CPoint point) const;
    // The rotation-centre square about an origin.
    CRect RotationCentreRect(CPoint origin, bool enlarged) const;
    // The corner (0, 2, 4 or 6) at which the selection's button bar hangs:
    // the lowest mapped corner centre, the rightmost of the lowest (leftmost
    // for right-to-left text).
    static CPoint FirstHandlePoint(const Rects8& drawnHandles, const O2DLtBase& toPasteboard, bool rightToLeft);

    // Resize handles and page edges: the angle of the handle's double arrow.
    static int ResizeHandleAngle(int handle);
    // Rotation zones: the angle the rotate cursor of a handle points at.
    static int RotateHandleAngle(int handle);

    enum SizeCursor : int { kSizeNS, kSizeNWSE, kSizeWE, kSizeNESW };
    // The double arrow for a handle angle, turned with the single selected
    // object's transform (none: unturned).
    static SizeCursor ResizeCursor(int angle, const O2DLtGeneral* objectTransform);
    // The image of the rotate cursor for a handle angle.
    static int RotateCursorImage(int angle, const O2DLtGeneral* objectTransform);

private:
    double m_unitsPerPixel;
};
