#pragma once
// The small geometry of snapping and constrained drags: aspect ratios,
// rounded angles, the eight handles of a rectangle, mirroring, and boxes
// around points. Handles go clockwise from the top-left corner: 0 top-left,
// 1 top, 2 top-right, 3 right, 4 bottom-right, 5 bottom, 6 bottom-left,
// 7 left; any other number is the centre.
#include "platform/geometry/CPoint.h"
#include "platform/geometry/CRect.h"
#include "platform/geometry/CSize.h"

#include <cstdint>

namespace SnapGeometry {

// Shortens the longer side of the drag from the anchor to the ratio n : m.
void ConstrainToAspect(int32_t n, int32_t m, CPoint anchor, CPoint& point);
// While Shift is down the rectangle from the start becomes square, the
// smaller extent winning.
void ConstrainSquare(CPoint start, CPoint& point);
void RoundAngleTo15Degrees(double& radians);
void RoundAngleToRightAngle(double& radians);

bool IsTopRow(int handle);
bool IsBottomRow(int handle);
bool IsLeftColumn(int handle);
bool IsRightColumn(int handle);
bool IsEdgeHandle(int handle);
bool IsCornerHandle(int handle);
int OppositeHandle(int handle);
CPoint GetHandlePoint(int handle, const CRect& rect);
// The rectangle after moving the handle to the point.
CRect MoveHandle(int handle, const CRect& rect, CPoint point);
// The coordinate of an edge handle (1 top, 3 right, 5 bottom, 7 left); -1
// for the others.
int32_t GetEdge(int handle, const CRect& rect);
void SetEdge(int handle, CRect& rect, int32_t value);
// Flag 1 mirrors across the outer rectangle horizontally, 2 vertically.
void MirrorRectInRect(const CRect& outer, CRect& rect, unsigned flags);
// The box of that size centred on the centre holds the point (right and
// bottom exclusive).
bool IsPointInBox(CPoint centre, CSize size, CPoint point);

} // namespace SnapGeometry
