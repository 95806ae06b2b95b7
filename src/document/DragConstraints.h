#pragma once
// The constraints a drag is held to, apart from snapping: which edges a
// resize handle moves, keeping the aspect ratio of a corner resize, resizing
// about the centre, moving along one axis, and lines at multiples of 15
// degrees. And the test of which axes a snap match holds.
#include "platform/geometry/CPoint.h"
#include "platform/geometry/CRect.h"

#include <cstdint>

namespace DragConstraints {

// Resize handles going round the rectangle from the top left corner.
enum HandleKind : int { kTopLeft, kTopCentre, kTopRight, kMiddleRight, kBottomRight, kBottomCentre, kBottomLeft,
                        kMiddleLeft };

bool MovesLeft(int kind);
bool MovesRight(int kind);
bool MovesTop(int kind);
bool MovesBottom(int kind);
bool IsCorner(int kind);
int Opposite(int kind);
CPoint HandlePoint(const CRect& rect, int kind);

// The delta added to the edges the handle moves.
CRect MoveHandle(const CRect& rect, int kind, CPoint delta);
// Each moved edge's change applied to the opposite edge too (bit 0
// horizontal, bit 1 vertical), so the rectangle keeps its centre.
CRect ResizeAboutCentre(const CRect& start, const CRect& moved, int kind, unsigned axes);
// Keeps the moved corner on the starting width-to-height ratio through the
// opposite corner, the smaller of the two fits winning.
CRect ConstrainResize(int kind, int32_t startWidth, int32_t startHeight, const CRect& rect);
// With Shift, a move keeps to the axis it moved most along.
CPoint ConstrainMove(CPoint delta, bool shift);
// The end point turned to the nearest multiple of 15 degrees (90 with
// rightAnglesOnly) about the start, keeping the length projected on it.
CPoint SnapLine(CPoint start, CPoint end, bool rightAnglesOnly);

// The edge flags of a selection or an object match: x classes and y classes.
constexpr uint32_t kXEdges = 0x2C;
constexpr uint32_t kYEdges = 0x13;

// A line, point or edge match of the snapping pass.
struct SnapMatch {
    bool hasSelectionOrObject = false;
    uint32_t edgeFlags = 0; // of the selection or the object
    CPoint first;
    CPoint second;
    bool AffectsX() const;
    bool AffectsY() const;
};

} // namespace DragConstraints
