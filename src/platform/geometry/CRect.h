#pragma once
#include "platform/geometry/CPoint.h"
#include "platform/geometry/CSize.h"

// An integer rectangle in document units. Right and bottom are exclusive:
// a point on them is outside, and a rectangle whose width or height is not
// positive is empty.
struct CRect {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;

  constexpr CRect() = default;
  constexpr CRect(int32_t l, int32_t t, int32_t r, int32_t b) : left(l), top(t), right(r), bottom(b) {}
  constexpr CRect(CPoint topLeft, CPoint bottomRight)
      : left(topLeft.x), top(topLeft.y), right(bottomRight.x), bottom(bottomRight.y) {}
  constexpr CRect(CPoint topLeft, CSize size)
      : left(topLeft.x), top(topLeft.y), right(topLeft.x + size.cx), bottom(topLeft.y + size.cy) {}

  constexpr int32_t Width() const { return right - left; }
  constexpr int32_t Height() const { return bottom - top; }
  constexpr CSize Size() const { return {Width(), Height()}; }
  constexpr CPoint TopLeft() const { return {left, top}; }
  constexpr CPoint BottomRight() const { return {right, bottom}; }
  // Midpoint computed in 64 bits so that wide rectangles do not overflow.
  constexpr CPoint CenterPoint() const {
    return {static_cast<int32_t>((int64_t(left) + right) / 2), static_cast<int32_t>((int64_t(top) + bottom) / 2)};
  }

  constexpr bool IsRectEmpty() const { return right <= left || bottom <= top; }
  constexpr bool IsRectNull() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
  constexpr bool IsNormalized() const { return left <= right && top <= bottom; }
  constexpr bool PtInRect(CPoint p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }

  constexpr void SetRect(int32_t l, int32_t t, int32_t r, int32_t b) { left = l; top = t; right = r; bottom = b; }
  constexpr void SetRectEmpty() { left = top = right = bottom = 0; }

  // Swaps each pair of coordinates that is the wrong way round.
  void NormalizeRect();
  CRect Normalized() const { CRect r = *this; r.NormalizeRect(); return r; }

  void OffsetRect(int32_t dx, int32_t dy) { left += dx; right += dx; top += dy; bottom += dy; }
  void OffsetRect(CPoint d) { OffsetRect(d.x, d.y); }
  void InflateRect(int32_t dx, int32_t dy) { left -= dx; right += dx; top -= dy; bottom += dy; }
  void InflateRect(int32_t l, int32_t t, int32_t r, int32_t b) { left -= l; top -= t; right += r; bottom += b; }
  void DeflateRect(int32_t dx, int32_t dy) { InflateRect(-dx, -dy); }

  // Sets this to the overlap of a and b; an empty overlap leaves the null
  // rectangle and answers false.
  bool IntersectRect(const CRect& a, const CRect& b);
  // Sets this to the smallest rectangle holding a and b; an empty rectangle
  // takes no part. Answers false when both are empty (this becomes null).
  bool UnionRect(const CRect& a, const CRect& b);
  // True when the two rectangles share some area.
  bool Intersects(const CRect& o) const;
  // Grows the edges to reach p; point bounds start from CRect(p, p).
  void Include(CPoint p);

  // Shrinks the rectangle along one side so that it takes the aspect ratio
  // of a source of the given size; centred in the old rectangle or kept at
  // its top left. A source without area leaves the rectangle as it is.
  void KeepAspectRatio(int32_t sourceWidth, int32_t sourceHeight, bool centre = true);

  CRect& operator&=(const CRect& o) { IntersectRect(*this, o); return *this; }
  CRect& operator|=(const CRect& o) { UnionRect(*this, o); return *this; }
  constexpr bool operator==(const CRect&) const = default;
};

// The name some callers use for the same rectangle.
using OCRect = CRect;
