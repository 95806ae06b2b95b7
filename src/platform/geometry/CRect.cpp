#include "platform/geometry/CRect.h"

#include <algorithm>
#include <utility>

void CRect::NormalizeRect() {
  if (left > right) std::swap(left, right);
  if (top > bottom) std::swap(top, bottom);
}

bool CRect::IntersectRect(const CRect& a, const CRect& b) {
  CRect r(std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom));
  if (r.IsRectEmpty()) {
    SetRectEmpty();
    return false;
  }
  *this = r;
  return true;
}

bool CRect::UnionRect(const CRect& a, const CRect& b) {
  const bool ea = a.IsRectEmpty();
  const bool eb = b.IsRectEmpty();
  if (ea && eb) {
    SetRectEmpty();
    return false;
  }
  if (ea) { *this = b; return true; }
  if (eb) { *this = a; return true; }
  *this = CRect(std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom));
  return true;
}

bool CRect::Intersects(const CRect& o) const {
  return std::max(left, o.left) < std::min(right, o.right) && std::max(top, o.top) < std::min(bottom, o.bottom);
}

void CRect::Include(CPoint p) {
  left = std::min(left, p.x);
  top = std::min(top, p.y);
  right = std::max(right, p.x);
  bottom = std::max(bottom, p.y);
}

void CRect::KeepAspectRatio(int32_t sourceWidth, int32_t sourceHeight, bool centre) {
  if (sourceWidth <= 0 || sourceHeight <= 0) return;
  const int64_t w = Width(), h = Height();
  if (w <= 0 || h <= 0) return;
  // Compare w / h with sw / sh without division: w * sh against h * sw.
  if (w * sourceHeight > h * sourceWidth) {
    const auto nw = static_cast<int32_t>(h * sourceWidth / sourceHeight);
    const int32_t dx = centre ? static_cast<int32_t>((w - nw) / 2) : 0;
    left += dx;
    right = left + nw;
  } else {
    const auto nh = static_cast<int32_t>(w * sourceHeight / sourceWidth);
    const int32_t dy = centre ? static_cast<int32_t>((h - nh) / 2) : 0;
    top += dy;
    bottom = top + nh;
  }
}
