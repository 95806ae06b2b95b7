#include "platform/geometry/O2DQuickShapeDef.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>

#include "platform/geometry/O2DGeometry.h"
#include "platform/geometry/O2DPolyCurve.h"

namespace {

constexpr double kPi = std::numbers::pi;

// Maps shares of the box (0..1 across, 0..1 down) to document units.
struct Box {
  double l, t, w, h;
  explicit Box(const CRect& r) : l(r.left), t(r.top), w(r.Width()), h(r.Height()) {}
  CPoint P(double fx, double fy) const { return O2DDblPoint(l + fx * w, t + fy * h).Round(); }
  CPoint A(double x, double y) const { return O2DDblPoint(l + x, t + y).Round(); }
  double Min() const { return std::min(std::fabs(w), std::fabs(h)); }
  double cx() const { return l + w / 2; }
  double cy() const { return t + h / 2; }
};

double F(const std::vector<double>& v, size_t i) { return v[i] / 1000.0; }
int N(const std::vector<double>& v, size_t i) { return static_cast<int>(std::lround(v[i])); }

O2DCurve& Polygon(O2DPolyCurve& out, std::initializer_list<CPoint> pts) {
  O2DCurve& c = out.AddNew();
  bool first = true;
  for (CPoint p : pts) {
    if (first) c.StartCurve(p);
    else c.AddLine(p);
    first = false;
  }
  c.AddClose();
  return c;
}

void PolygonV(O2DPolyCurve& out, const std::vector<CPoint>& pts, bool closed = true) {
  if (pts.empty()) return;
  O2DCurve& c = out.AddNew();
  c.StartCurve(pts[0]);
  for (size_t i = 1; i < pts.size(); ++i) c.AddLine(pts[i]);
  if (closed) c.AddClose();
}

// A point on the ellipse inscribed in the box at an angle (radians, clockwise on screen).
CPoint OnEllipse(const Box& b, double rx, double ry, double a) {
  return O2DDblPoint(b.cx() + rx * std::cos(a), b.cy() + ry * std::sin(a)).Round();
}

int32_t R(double v) { return static_cast<int32_t>(std::lround(v)); }

void Ellipse(O2DPolyCurve& out, double cx, double cy, double rx, double ry, bool reversed = false) {
  O2DCurve& c = out.AddNew();
  c.AppendEllipse(R(rx), R(ry), OCAngle(0), OCAngle(reversed ? -36000 : 36000), R(cx), R(cy), true);
}

void Rectangle(const std::vector<double>& v, const CRect& r, O2DPolyCurve& out) {
  const Box b(r);
  const int32_t rad = R(F(v, 0) * b.Min());
  out.AddNew().SetRoundRect(r, rad, rad);
}

void EllipseShape(const std::vector<double>&, const CRect& r, O2DPolyCurve& out) { out.AddEllipse(r); }

// Points alternating between the outer ellipse and a scaled inner one.
void StarPoints(const Box& b, int points, double inner, std::vector<CPoint>& pts) {
  for (int i = 0; i < 2 * points; ++i) {
    const double a = -kPi / 2 + i * kPi / points;
    const double f = (i % 2) ? inner : 1.0;
    pts.push_back(OnEllipse(b, f * b.w / 2, f * b.h / 2, a));
  }
}

void Star(const std::vector<double>& v, const CRect& r, O2DPolyCurve& out) {
  std::vector<CPoint> pts;
  StarPoints(Box(r), N(v, 0), F(v, 1), pts);
  PolygonV(out, pts);
}

void Donut(const std::vector<double>& v, const CRect& r, O2DPolyCurve& out) {
  const Box b(r);
  Ellipse(out, b.cx(), b.cy(), b.w / 2, b.h / 2);
  const double f = F(v, 0);
  if (f > 0) Ellipse(out, b.cx(), b.cy(), f * b.w / 2, f * b.h / 2, true);
}

void RegularPolygon(const std::vector<double>& v, const CRect& r, O2DPolyCurve& out) {
  const Box b(r);
  const int n = N(v, 0);
  std::vector<CPoint> pts;
  for (int i = 0; i < n; ++i) pts.push_back(OnEllipse(b, b.w / 2, b.h / 2, -kPi / 2 + 2 * kPi * i / n));
  PolygonV(out, pts);
}

void Arrow(const std::vector<double>& v, const CRect& r, O2DPolyCurve& out) {
  const Box b(r);
  const double hd = F(v, 0), s = F(v, 1) / 2;
  Polygon(out, {b.P(0, .5 - s), b.P(1 - hd, .5 - s), b.P(1 - hd, 0), b.P(1, .5), b.P(1 - hd, 1), b.P(1 - hd, .5 + s),
                b.P(0, .5 + s)});
}

void RightAngledArrow(const std::vector<double>& v, const CRect& r, O2DPolyCurve& out) {
  const Box b(r);
  const double hd = F(v, 0) * b.w, hh = b.h / 2, yc = hh / 2, T = F(v, 1) * std::min(hh, b.w / 2);
  Polygon(out, {b.A(0, b.h), b.A(0, yc - T / 2), b.A(b.w - hd, yc - T / 2), b.A(b.w - hd, 0), b.A(b.w, yc),
                b.A(b.w - hd, hh), b.A(b.w - hd, yc + T / 2), b.A(T, yc + T / 2), b.A(T, b.h)});
}

void DoubleArrow(const std::vector<double>& v, const CRect& r, O2DPolyCurve& out) {
  const Box b(r);
  const double hd = F(v, 0), s = F(v, 1) / 2;
  Polygon(out, {b.P(0, .5), b.P(hd, 0), b.P(hd, .5 - s), b.P(1 - hd, .5 - s), b.P(1 - hd, 0), b.P(1, .5),
                b.P(1 - hd, 1), b.P(1 - hd, .5 + s), b.P(hd, .5 + s), b.P(hd, 1)});
}

void RightAngledDoubleArrow(const std::vector<double>& v, const CRect& r, O2DPolyCurve& out) {
  const Box b(r);
  const double hh = b.h / 2, ww = b.w / 2, yc = hh / 2, xc = ww / 2;
  const double hd = F(v, 0) * ww, vd = F(v, 0) * hh, T = F(v, 1) * std::min(hh, ww);
  Polygon(out, {b.A(xc - T / 2, yc - T / 2), b.A(b.w - hd, yc - T / 2), b.A(b.w - hd, 0), b.A(b.w, yc),
                b.A(b.w - hd, hh), b.A(b.w - hd, yc + T / 2), b.A(xc + T / 2, yc + T / 2), b.A(xc + T / 2, b.h - vd),
                b.A(ww, b.h - vd), b.A(xc, b.h), b.A(0, b.h - vd), b.A(xc - T / 2, b.h - vd)});
}

void Chevron(const std::vector<double>& v, const CRect& r, O2DPolyCurve& out) {
  const Box b(r);
  const double d = F(v, 0);
  Polygon(out, {b.P(0, 0), b.P(1 - d, 0), b.P(1, .5), b.P(1 - d, 1), b.P(0, 1), b.P(d, .5)});
}

void Moon(const std::vector<double>& v, const CRect& r, O2DPolyCurve& out) {
  const Box b(r);
  const double rx = b.w / 2, ry = b.h / 2;
  O2DCurve& c = out.AddNew();
  c.StartCurve(b.A(b.w / 2, 0));
  c.AppendEllipse(R(rx), R(ry), OCAngle(27000), OCAngle(-18000), R(b.cx()), R(b.cy()), false);
  // The inner edge runs back from the bottom to the top; at half thickness it is straight.
  const double rin = rx * (1 - 2 * F(v, 0));
  c.AppendEllipse(R(rin), R(ry), OCAngle(9000), OCAngle(18000), R(b.cx()), R(b.cy()), false);
  c.AddClose();
}

void Tear(const std::vector<double>& v, const CRect& r, O2DPolyCurve& out) {
  const Box b(r);
  const double rx = b.w / 2, ry = b.h / 2;
  const O2DDblPoint onCircle(b.cx() + rx * std::cos(-kPi / 4), b.cy() + ry * std::sin(-kPi / 4));
  const O2DDblPoint corner(b.l + b.w, b.t);
  const double f = F(v, 0);
  O2DCurve& c = out.AddNew();
  c.StartCurve(b.A(b.w, b.h / 2));
  c.AppendEllipse(R(rx), R(ry), OCAngle(0), OCAngle(27000), R(b.cx()), R(b.cy()), false);
  c.AddLine((onCircle + (corner - onCircle) * f).Round());
  c.AddClose();
}

void Badge(const std::vector<double>& v, const CRect& r, O2DPolyCurve& out) {
  const Box b(r);
  const double d = F(v, 0);
  O2DCurve& c = out.AddNew();
  c.StartCurve(b.P(0, 0));
  c.AddLine(b.P(1, 0));
  c.AddLine(b.P(1, 1 - d));
  c.AddCubic(b.P(1, 1 - d / 3), b.P(.75, 1), b.P(.5, 1), O2DCurve::kSmooth);
  c.AddCubic(b.P(.25, 1), b.P(0, 1 - d / 3), b.P(0, 1 - d));
  c.AddClose();
}

void Heart(const std::vector<double>&, const CRect& r, O2DPolyCurve& out) {
  const Box b(r);
  O2DCurve& c = out.AddNew();
  c.StartCurve(b.P(.5, .3));
  c.AddCubic(b.P(.5, -.1), b.P(0, -.1), b.P(0, .3), O2DCurve::kSmooth);
  c.AddCubic(b.P(0, .6), b.P(.5, .75), b.P(.5, 1));
  c.AddCubic(b.P(.5, .75), b.P(1, .6), b.P(1, .3), O2DCurve::kSmooth);
  c.AddCubic(b.P(1, -.1), b.P(.5, -.1), b.P(.5, .3));
  c.AddClose();
}

void Spiral(const std::vector<double>& v, const CRect& r, O2DPolyCurve& out) {
  const Box b(r);
  const int turns = std::max(1, N(v, 0));
  const int steps = turns * 36;
  std::vector<CPoint> pts;
  for (int i = 0; i <= steps; ++i) {
    const double f = double(i) / steps;
    pts.push_back(OnEllipse(b, f * b.w / 2, f * b.h / 2, 2 * kPi * turns * f));
  }
  O2DCurve& c = out.AddNew();
  O2DGeometry::FitCurve(c, pts.data(), static_cast<int>(pts.size()), false, std::max(1.0, b.Min() / 2000));
}

void Petal(const std::vector<double>& v, const CRect& r, O2DPolyCurve& out) {
  const Box b(r);
  const int n = N(v, 0);
  const double in = F(v, 1);
  O2DCurve& c = out.AddNew();
  for (int i = 0; i < n; ++i) {
    const double a0 = -kPi / 2 + 2 * kPi * i / n, a1 = -kPi / 2 + 2 * kPi * (i + 1) / n;
    if (i == 0) c.StartCurve(OnEllipse(b, in * b.w / 2, in * b.h / 2, a0));
    // The controls reach out so that the petal's tip touches the box.
    c.AddCubic(OnEllipse(b, 4.0 / 3 * b.w / 2, 4.0 / 3 * b.h / 2, a0), OnEllipse(b, 4.0 / 3 * b.w / 2, 4.0 / 3 * b.h / 2, a1),
               i + 1 == n ? c.GetFirstPoint() : OnEllipse(b, in * b.w / 2, in * b.h / 2, a1));
  }
  c.AddClose();
}

void ZigZag(const std::vector<double>& v, const CRect& r, O2DPolyCurve& out) {
  const Box b(r);
  const int n = N(v, 0);
  std::vector<CPoint> pts;
  for (int i = 0; i <= 2 * n; ++i) pts.push_back(b.P(double(i) / (2 * n), (i % 2) ? 0.0 : 1.0));
  PolygonV(out, pts, false);
}

void Wave(const std::vector<double>& v, const CRect& r, O2DPolyCurve& out) {
  const Box b(r);
  const int n = N(v, 0);
  const double a = F(v, 1);
  const double k = 4.0 / 3 * a;  // a cubic with both controls at k peaks at 3/4 k
  O2DCurve& c = out.AddNew();
  c.StartCurve(b.P(0, a));
  for (int i = 0; i < 2 * n; ++i) {
    const double x0 = double(i) / (2 * n), x1 = double(i + 1) / (2 * n), dx = x1 - x0;
    const double y = (i % 2) ? a + k : a - k;
    c.AddCubic(b.P(x0 + dx / 3, y), b.P(x0 + 2 * dx / 3, y), b.P(x1, a), O2DCurve::kSmooth);
  }
  c.AddLine(b.P(1, 1 - a));
  for (int i = 2 * n - 1; i >= 0; --i) {
    const double x0 = double(i + 1) / (2 * n), x1 = double(i) / (2 * n), dx = x1 - x0;
    const double y = (i % 2) ? 1 - a + k : 1 - a - k;
    c.AddCubic(b.P(x0 + dx / 3, y), b.P(x0 + 2 * dx / 3, y), b.P(x1, 1 - a), O2DCurve::kSmooth);
  }
  c.AddClose();
}

void Grill(const std::vector<double>& v, const CRect& r, O2DPolyCurve& out) {
  const Box b(r);
  const int n = N(v, 0);
  const double pitch = 1.0 / n, bar = pitch * (1 - F(v, 1));
  for (int i = 0; i < n; ++i) {
    const double x = i * pitch + (pitch - bar) / 2;
    Polygon(out, {b.P(x, 0), b.P(x + bar, 0), b.P(x + bar, 1), b.P(x, 1)});
  }
}

// The body and tail tip of the speech shapes.
struct Bubble {
  double tipX, bodyH;
};
Bubble BubbleOf(const std::vector<double>& v) { return {F(v, 0), F(v, 1)}; }

void SpeechShape(const std::vector<double>& v, const CRect& r, O2DPolyCurve& out, bool rounded) {
  const Box b(r);
  const Bubble s = BubbleOf(v);
  const double bh = s.bodyH * b.h;
  const double rad = rounded ? 0.15 * std::min(std::fabs(b.w), std::fabs(bh)) : 0;
  const double tw = 0.15 * b.w;
  const double tip = s.tipX * b.w;
  const double base = std::clamp(tip, rad + tw / 2, std::max(rad + tw / 2, b.w - rad - tw / 2));
  O2DCurve& c = out.AddNew();
  c.StartCurve(b.A(rad, 0));
  auto corner = [&](double cx, double cy, int start) {
    if (rad > 0) c.AppendEllipse(R(rad), R(rad), OCAngle(start), OCAngle(9000), R(b.l + cx), R(b.t + cy), false);
  };
  c.AddLine(b.A(b.w - rad, 0));
  corner(b.w - rad, rad, 27000);
  c.AddLine(b.A(b.w, bh - rad));
  corner(b.w - rad, bh - rad, 0);
  c.AddLine(b.A(base + tw / 2, bh));
  c.AddLine(b.A(tip, b.h));
  c.AddLine(b.A(base - tw / 2, bh));
  c.AddLine(b.A(rad, bh));
  corner(rad, bh - rad, 9000);
  c.AddLine(b.A(0, rad));
  corner(rad, rad, 18000);
  c.AddClose();
}

void SpeechBubble(const std::vector<double>& v, const CRect& r, O2DPolyCurve& out) { SpeechShape(v, r, out, true); }
void SpeechCallout(const std::vector<double>& v, const CRect& r, O2DPolyCurve& out) { SpeechShape(v, r, out, false); }

void Thinking(const std::vector<double>& v, const CRect& r, O2DPolyCurve& out) {
  const Box b(r);
  const Bubble s = BubbleOf(v);
  const double bh = s.bodyH * b.h;
  Ellipse(out, b.cx(), b.t + bh / 2, b.w / 2, bh / 2);
  // Two small bubbles lead from the body towards the tip.
  const O2DDblPoint from(b.cx(), b.t + bh), tip(b.l + s.tipX * b.w, b.t + b.h);
  const double big = 0.06 * b.Min(), small = 0.035 * b.Min();
  const O2DDblPoint p1 = from + (tip - from) * 0.45;
  // The last bubble touches the box at the tip, kept inside it.
  const O2DDblPoint p2(std::clamp(tip.x, b.l + small, std::max(b.l + small, b.l + b.w - small)), tip.y - small);
  Ellipse(out, p1.x, p1.y, big, big);
  Ellipse(out, p2.x, p2.y, small, small);
}

void Corner(const std::vector<double>& v, const CRect& r, O2DPolyCurve& out) {
  const Box b(r);
  const double tx = F(v, 0), ty = F(v, 1);
  Polygon(out, {b.P(0, 0), b.P(tx, 0), b.P(tx, 1 - ty), b.P(1, 1 - ty), b.P(1, 1), b.P(0, 1)});
}

void Tee(const std::vector<double>& v, const CRect& r, O2DPolyCurve& out) {
  const Box b(r);
  const double bt = F(v, 0), sw = F(v, 1) / 2;
  Polygon(out, {b.P(0, 0), b.P(1, 0), b.P(1, bt), b.P(.5 + sw, bt), b.P(.5 + sw, 1), b.P(.5 - sw, 1), b.P(.5 - sw, bt),
                b.P(0, bt)});
}

void Triangle(const std::vector<double>& v, const CRect& r, O2DPolyCurve& out) {
  const Box b(r);
  Polygon(out, {b.P(F(v, 0), 0), b.P(1, 1), b.P(0, 1)});
}

void Jewel(const std::vector<double>& v, const CRect& r, O2DPolyCurve& out) {
  const Box b(r);
  const double c = F(v, 0) * b.Min();
  Polygon(out, {b.A(c, 0), b.A(b.w - c, 0), b.A(b.w, 0.35 * b.h), b.A(b.w / 2, b.h), b.A(0, 0.35 * b.h)});
}

void Stairs(const std::vector<double>& v, const CRect& r, O2DPolyCurve& out) {
  const Box b(r);
  const int n = N(v, 0);
  std::vector<CPoint> pts{b.P(0, 1)};
  for (int i = 0; i < n; ++i) {
    pts.push_back(b.P(double(i) / n, 1 - double(i + 1) / n));
    pts.push_back(b.P(double(i + 1) / n, 1 - double(i + 1) / n));
  }
  pts.push_back(b.P(1, 1));
  PolygonV(out, pts);
}

void Trapezoid(const std::vector<double>& v, const CRect& r, O2DPolyCurve& out) {
  const Box b(r);
  const double d = F(v, 0);
  Polygon(out, {b.P(d, 0), b.P(1 - d, 0), b.P(1, 1), b.P(0, 1)});
}

void Cross(const std::vector<double>& v, const CRect& r, O2DPolyCurve& out) {
  const Box b(r);
  const double a = F(v, 0) / 2, lo = .5 - a, hi = .5 + a;
  Polygon(out, {b.P(lo, 0), b.P(hi, 0), b.P(hi, lo), b.P(1, lo), b.P(1, hi), b.P(hi, hi), b.P(hi, 1), b.P(lo, 1),
                b.P(lo, hi), b.P(0, hi), b.P(0, lo), b.P(lo, lo)});
}

void Hourglass(const std::vector<double>& v, const CRect& r, O2DPolyCurve& out) {
  const Box b(r);
  const double w = F(v, 0) / 2;
  Polygon(out, {b.P(0, 0), b.P(1, 0), b.P(.5 + w, .5), b.P(1, 1), b.P(0, 1), b.P(.5 - w, .5)});
}

void SlicedRectangle(const std::vector<double>& v, const CRect& r, O2DPolyCurve& out) {
  const Box b(r);
  const double c = F(v, 0) * b.Min();
  Polygon(out, {b.A(c, 0), b.A(b.w - c, 0), b.A(b.w, c), b.A(b.w, b.h - c), b.A(b.w - c, b.h), b.A(c, b.h),
                b.A(0, b.h - c), b.A(0, c)});
}

void LightningBolt(const std::vector<double>&, const CRect& r, O2DPolyCurve& out) {
  const Box b(r);
  Polygon(out, {b.P(.4, 0), b.P(.75, 0), b.P(.55, .38), b.P(.8, .38), b.P(.25, 1), b.P(.4, .55), b.P(.15, .55)});
}

void Button(const std::vector<double>& v, const CRect& r, O2DPolyCurve& out) {
  const Box b(r);
  const int32_t rad = R(F(v, 0) * b.Min());
  out.AddNew().SetRoundRect(r, rad, rad);
  const int32_t inset = R(F(v, 1) * b.Min() / 2);
  CRect inner = r.Normalized();
  inner.DeflateRect(inset, inset);
  if (inset > 0 && !inner.IsRectEmpty()) out.AddNew().SetRoundRect(inner, std::max(0, rad - inset), std::max(0, rad - inset));
}

void Grid(const std::vector<double>& v, const CRect& r, O2DPolyCurve& out) {
  const Box b(r);
  const int cols = N(v, 0), rows = N(v, 1);
  out.AddRect(r);
  for (int i = 1; i < cols; ++i) PolygonV(out, {b.P(double(i) / cols, 0), b.P(double(i) / cols, 1)}, false);
  for (int i = 1; i < rows; ++i) PolygonV(out, {b.P(0, double(i) / rows), b.P(1, double(i) / rows)}, false);
}

void Cog(const std::vector<double>& v, const CRect& r, O2DPolyCurve& out) {
  const Box b(r);
  const int n = N(v, 0);
  const double in = 1 - F(v, 1);
  std::vector<CPoint> pts;
  for (int i = 0; i < n; ++i) {
    const double a = -kPi / 2 + 2 * kPi * i / n, step = 2 * kPi / n;
    // Each tooth: up, across the top, down, across the root.
    pts.push_back(OnEllipse(b, in * b.w / 2, in * b.h / 2, a));
    pts.push_back(OnEllipse(b, b.w / 2, b.h / 2, a + step * 0.15));
    pts.push_back(OnEllipse(b, b.w / 2, b.h / 2, a + step * 0.45));
    pts.push_back(OnEllipse(b, in * b.w / 2, in * b.h / 2, a + step * 0.6));
  }
  PolygonV(out, pts);
}

void Frame(const std::vector<double>& v, const CRect& r, O2DPolyCurve& out) {
  const Box b(r);
  out.AddRect(r);
  const double t = F(v, 0) * b.Min();
  if (t <= 0) return;
  // The opening runs the other way round, so it stays open under either fill rule.
  Polygon(out, {b.A(t, t), b.A(t, b.h - t), b.A(b.w - t, b.h - t), b.A(b.w - t, t)});
}

void Cube(const std::vector<double>& v, const CRect& r, O2DPolyCurve& out) {
  const Box b(r);
  const double d = F(v, 0) * b.Min();
  Polygon(out, {b.A(0, d), b.A(d, 0), b.A(b.w, 0), b.A(b.w, b.h - d), b.A(b.w - d, b.h), b.A(0, b.h)});
  PolygonV(out, {b.A(0, d), b.A(b.w - d, d), b.A(b.w, 0)}, false);
  PolygonV(out, {b.A(b.w - d, d), b.A(b.w - d, b.h)}, false);
}

void Cylinder(const std::vector<double>& v, const CRect& r, O2DPolyCurve& out) {
  const Box b(r);
  const double e = F(v, 0) * b.h, rx = b.w / 2;
  O2DCurve& c = out.AddNew();
  c.StartCurve(b.A(0, e / 2));
  c.AppendEllipse(R(rx), R(e / 2), OCAngle(18000), OCAngle(18000), R(b.cx()), R(b.t + e / 2), false);
  c.AddLine(b.A(b.w, b.h - e / 2));
  c.AppendEllipse(R(rx), R(e / 2), OCAngle(0), OCAngle(18000), R(b.cx()), R(b.t + b.h - e / 2), false);
  c.AddClose();
  O2DCurve& front = out.AddNew();
  front.AppendEllipse(R(rx), R(e / 2), OCAngle(18000), OCAngle(-18000), R(b.cx()), R(b.t + e / 2), false);
}

void Dial(const std::vector<double>& v, const CRect& r, O2DPolyCurve& out) {
  const Box b(r);
  out.AddEllipse(r);
  const int n = N(v, 0);
  for (int i = 0; i < n; ++i) {
    const double a = -kPi / 2 + 2 * kPi * i / n;
    PolygonV(out, {OnEllipse(b, 0.85 * b.w / 2, 0.85 * b.h / 2, a), OnEllipse(b, b.w / 2, b.h / 2, a)}, false);
  }
}

using PD = O2DQuickShapeParamDef;
// Shares in thousandths of the box (shown as percent) and counts.
PD Share(const wchar_t* name, const wchar_t* desc, int32_t lo, int32_t hi, int32_t def, int32_t edge, bool lockable = false) {
  return {name, desc, lo, hi, def, edge, false, lockable};
}
PD Count(const wchar_t* name, const wchar_t* desc, int32_t lo, int32_t hi, int32_t def, int32_t edge) {
  return {name, desc, lo, hi, def, edge, true, false};
}

std::vector<O2DQuickShapeDef> MakeDefs() {
  const PD radius = Share(L"Corner", L"Corner radius", 0, 500, 0, 1, true);
  const PD headLen = Share(L"Head", L"Arrow head length", 0, 1000, 400, 1);
  const PD shaft = Share(L"Shaft", L"Shaft thickness", 0, 1000, 500, 2);
  const PD tail = Share(L"Tail", L"Position of the tail", 0, 1000, 250, 3);
  const PD body = Share(L"Body", L"Height of the body", 300, 950, 750, 2);
  return {
      {0, L"Rectangle", {radius}, Rectangle},
      {1, L"Ellipse", {}, EllipseShape},
      {2, L"Star", {Count(L"Points", L"Number of points", 3, 50, 5, 1), Share(L"Depth", L"Inner radius", 50, 1000, 382, 2)}, Star},
      {3, L"Donut", {Share(L"Hole", L"Size of the hole", 0, 950, 500, 1)}, Donut},
      {4, L"Polygon", {Count(L"Sides", L"Number of sides", 3, 50, 6, 1)}, RegularPolygon},
      {5, L"Arrow", {headLen, shaft}, Arrow},
      {6, L"Right Angled Arrow", {headLen, shaft}, RightAngledArrow},
      {7, L"Double Headed Arrow", {Share(L"Head", L"Arrow head length", 0, 500, 250, 1), shaft}, DoubleArrow},
      {8, L"Right Angled Double Headed Arrow", {headLen, shaft}, RightAngledDoubleArrow},
      {9, L"Chevron", {Share(L"Notch", L"Depth of the notch", 0, 1000, 300, 1)}, Chevron},
      {10, L"Moon", {Share(L"Thickness", L"Thickness of the crescent", 0, 1000, 300, 1)}, Moon},
      {11, L"Tear", {Share(L"Point", L"Length of the point", 0, 1000, 1000, 1)}, Tear},
      {12, L"Badge", {Share(L"Point", L"Depth of the point", 0, 1000, 500, 2)}, Badge},
      {13, L"Heart", {}, Heart},
      {14, L"Spiral", {Count(L"Turns", L"Number of turns", 1, 20, 3, 1)}, Spiral},
      {15, L"Petal", {Count(L"Petals", L"Number of petals", 3, 30, 6, 1), Share(L"Centre", L"Size of the centre", 0, 900, 300, 2)}, Petal},
      {16, L"ZigZag", {Count(L"Zigs", L"Number of zigzags", 1, 50, 5, 1)}, ZigZag},
      {17, L"Wave", {Count(L"Waves", L"Number of waves", 1, 20, 2, 1), Share(L"Height", L"Height of the waves", 0, 250, 100, 2)}, Wave},
      {18, L"Grill", {Count(L"Bars", L"Number of bars", 1, 20, 4, 1), Share(L"Gap", L"Gap between bars", 0, 900, 300, 2)}, Grill},
      {19, L"Speech Bubble", {tail, body}, SpeechBubble},
      {20, L"Thinking", {tail, body}, Thinking},
      {21, L"Speech Callout", {tail, body}, SpeechCallout},
      {22, L"Corner", {Share(L"Width", L"Width of the upright", 0, 1000, 300, 1), Share(L"Height", L"Height of the foot", 0, 1000, 300, 2)}, Corner},
      {23, L"Tee", {Share(L"Bar", L"Thickness of the bar", 0, 1000, 300, 2), Share(L"Stem", L"Width of the stem", 0, 1000, 300, 1)}, Tee},
      {24, L"Triangle", {Share(L"Apex", L"Position of the apex", 0, 1000, 500, 1)}, Triangle},
      {25, L"Jewel", {Share(L"Cut", L"Size of the cut corners", 0, 500, 250, 1, true)}, Jewel},
      {26, L"Stairs", {Count(L"Steps", L"Number of steps", 1, 20, 4, 1)}, Stairs},
      {27, L"Trapezoid", {Share(L"Inset", L"Inset of the top", 0, 500, 250, 1)}, Trapezoid},
      {28, L"Cross", {Share(L"Arms", L"Thickness of the arms", 0, 1000, 333, 1)}, Cross},
      {29, L"Hourglass", {Share(L"Waist", L"Width of the waist", 0, 1000, 100, 1)}, Hourglass},
      {30, L"Sliced Rectangle", {Share(L"Slice", L"Size of the cut corners", 0, 500, 200, 1, true)}, SlicedRectangle},
      {31, L"Lightning Bolt", {}, LightningBolt},
      {33, L"Button", {Share(L"Corner", L"Corner radius", 0, 500, 150, 1, true), Share(L"Bevel", L"Width of the bevel", 0, 500, 100, 2)}, Button},
      {35, L"Grid", {Count(L"Columns", L"Number of columns", 1, 20, 3, 1), Count(L"Rows", L"Number of rows", 1, 20, 3, 2)}, Grid},
      {36, L"Cog", {Count(L"Teeth", L"Number of teeth", 4, 60, 12, 1), Share(L"Depth", L"Depth of the teeth", 0, 500, 150, 2)}, Cog},
      {37, L"Frame", {Share(L"Border", L"Width of the border", 0, 500, 150, 1, true)}, Frame},
      {38, L"Cube", {Share(L"Depth", L"Depth of the cube", 0, 1000, 250, 1)}, Cube},
      {39, L"Cylinder", {Share(L"Top", L"Height of the top", 0, 500, 200, 1)}, Cylinder},
      {40, L"Dial", {Count(L"Ticks", L"Number of ticks", 0, 60, 12, 1)}, Dial},
  };
}

}  // namespace

namespace O2DQuickShapeDefs {

const std::vector<O2DQuickShapeDef>& All() {
  static const std::vector<O2DQuickShapeDef> defs = MakeDefs();
  return defs;
}

const O2DQuickShapeDef* Find(int type) {
  for (const auto& d : All()) {
    if (d.type == type) return &d;
  }
  return nullptr;
}

}  // namespace O2DQuickShapeDefs
