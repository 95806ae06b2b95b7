#include "tools/select/SelectHandles.h"

#include "platform/geometry/O2DLtGeneral.h"

#include <cmath>

int32_t SelectHandles::Px(int pixels) const
{
    if (pixels == 0)
        return 0;
    const auto units = static_cast<int32_t>(std::lround(pixels * m_unitsPerPixel));
    if (units == 0)
        return pixels > 0 ? 1 : -1;
    return units;
}

SelectHandles::Rects8 SelectHandles::HandleRects(const CRect& box, bool hit, int extraPixels) const
{
    const int32_t s = Px((hit ? kHitHandle : kDrawnHandle) + extraPixels);
    const int32_t cx = box.CenterPoint().x;
    const int32_t cy = box.CenterPoint().y;
    const int32_t xs[3] = {box.left - s + 1, cx - s / 2, box.right};
    const int32_t ys[3] = {box.top - s + 1, cy - s / 2, box.bottom};
    // Column and row of each handle, clockwise from the top-left corner.
    static constexpr int col[8] = {0, 1, 2, 2, 2, 1, 0, 0};
    static constexpr int row[8] = {0, 0, 0, 1, 2, 2, 2, 1};
    Rects8 out;
    for (int i = 0; i < 8; ++i)
        out[i] = CRect(xs[col[i]], ys[row[i]], xs[col[i]] + s, ys[row[i]] + s);
    return out;
}

SelectHandles::Rects12 SelectHandles::StickyMarkerRects(const CRect& box, bool hit) const
{
    const int32_t s = Px(hit ? kHitHandle : kDrawnHandle);
    const int32_t o = hit ? Px(2) : 0;
    const int32_t xl = box.left + o - s + 1;
    const int32_t xr = box.right - o;
    const int32_t yt = box.top + o - s + 1;
    const int32_t yb = box.bottom - o;
    const int32_t xm = box.CenterPoint().x - s / 2;
    const int32_t ym = box.CenterPoint().y - s / 2;
    const int32_t xq1 = (xl + xm) / 2;
    const int32_t xq3 = (xm + xr) / 2;
    const int32_t yq1 = (ym + yt) / 2;
    const int32_t yq3 = (ym + yb) / 2;
    const CPoint starts[12] = {{xq1, yt}, {xq3, yt}, {xr, yq1},     {xr, yq3},     {xq3, yb},     {xq1, yb},
                               {xl, yq1}, {xl, yq3}, {xl, ym - s}, {xl, ym + s}, {xm - s, yt}, {xm + s, yt}};
    Rects12 out;
    for (int i = 0; i < 12; ++i)
        out[i] = CRect(starts[i], CSize{s, s});
    return out;
}

int SelectHandles::StickyMarkerSide(int marker)
{
    static constexpr int sides[12] = {1, 1, 8, 8, 2, 2, 4, 4, 16, 16, 32, 32};
    return marker >= 0 && marker < 12 ? sides[marker] : 0;
}

CRect SelectHandles::RotationHandleRect(const CRect& box, bool hit) const
{
    const Rects8 h = HandleRects(box, false);
    const CPoint a = Centre(h[kBottom]);
    const CPoint b = Centre(h[kTop]);
    double dx = b.x - a.x;
    double dy = b.y - a.y;
    const double length = std::hypot(dx, dy);
    if (length > 0) {
        dx /= length;
        dy /= length;
    } else {
        dx = 0;
        dy = -1;
    }
    const double reach = kRotationHandleOffset * m_unitsPerPixel;
    const CPoint p(static_cast<int32_t>(std::lround(b.x + dx * reach)), static_cast<int32_t>(std::lround(b.y + dy * reach)));
    const int32_t half = Px(hit ? 5 : 3);
    return CRect(p.x - half, p.y - half, p.x + half, p.y + half);
}

int SelectHandles::MoveTabCorner(const Rects8& drawnHandles, const O2DLtBase& transform)
{
    int best = -1;
    double bestSum = 0;
    for (int corner : {kTopLeft, kTopRight, kBottomLeft, kBottomRight}) {
        double x = drawnHandles[corner].left;
        double y = drawnHandles[corner].top;
        transform.ApplyTo(x, y);
        if (best < 0 || x + y < bestSum) {
            best = corner;
            bestSum = x + y;
        }
    }
    return best;
}

CRect SelectHandles::MoveTabRect(const CRect& box, const O2DLtBase& transform) const
{
    const Rects8 h = HandleRects(box, false);
    const int corner = MoveTabCorner(h, transform);
    const CRect& c = h[corner];
    const int32_t w = Px(kMoveTabWidth);
    const int32_t ht = Px(kMoveTabHeight);
    CPoint topLeft;
    switch (corner) {
    case kTopLeft:
        topLeft = {c.left - w, c.top - ht};
        break;
    case kTopRight:
        topLeft = {c.right, c.top - ht};
        break;
    case kBottomRight:
        topLeft = {c.right, c.bottom};
        break;
    default:
        topLeft = {c.left - w, c.bottom};
        break;
    }
    return CRect(topLeft, CSize{w, ht});
}

bool SelectHandles::HitOutlineBand(const Rects8& hitHandles, CPoint point)
{
    for (int i = 0; i < 8; ++i) {
        const CPoint from = Centre(hitHandles[i]);
        const CPoint to = Centre(hitHandles[(i + 1) % 8]);
        CRect band(from, to);
        band.NormalizeRect();
        const int32_t half = hitHandles[i].Width() / 2;
        band.InflateRect(half, half);
        if (band.PtInRect(point))
            return true;
    }
    return false;
}

int SelectHandles::PageEdgeHandle(const CRect& margin, CPoint point) const
{
    const int32_t d = Px(kPageBand);
    const auto near = [d](int32_t value, int32_t edge) { return edge - d < value && value < edge + d; };
    if (point.x <= margin.left - d || point.x >= margin.right + d || point.y <= margin.top - d ||
        point.y >= margin.bottom + d)
        return -1;
    const bool top = near(point.y, margin.top);
    const bool bottom = near(point.y, margin.bottom);
    const bool left = near(point.x, margin.left);
    const bool right = near(point.x, margin.right);
    if (top)
        return left ? kTopLeft : right ? kTopRight : kTop;
    if (bottom)
        return left ? kBottomLeft : right ? kBottomRight : kBottom;
    if (left)
        return kLeft;
    if (right)
        return kRight;
    return -1;
}

CRect SelectHandles::RotationCentreRect(CPoint origin, bool enlarged) const
{
    const int32_t s = Px(enlarged ? kRotationCentreRedraw : kRotationCentreMarker);
    return CRect(origin.x - s / 2, origin.y - s / 2, origin.x - s / 2 + s, origin.y - s / 2 + s);
}

CPoint SelectHandles::FirstHandlePoint(const Rects8& drawnHandles, const O2DLtBase& toPasteboard, bool rightToLeft)
{
    bool first = true;
    CPoint best;
    for (int corner : {kTopLeft, kTopRight, kBottomLeft, kBottomRight}) {
        const CPoint p = toPasteboard.Applied(Centre(drawnHandles[corner]));
        const bool further = rightToLeft ? p.x < best.x : p.x > best.x;
        if (first || p.y > best.y || (p.y == best.y && further))
            best = p;
        first = false;
    }
    return best;
}

int SelectHandles::ResizeHandleAngle(int handle)
{
    switch (handle) {
    case kTopLeft:
    case kBottomRight:
        return 45;
    case kTop:
    case kBottom:
        return 0;
    case kTopRight:
    case kBottomLeft:
        return -45;
    default:
        return 90;
    }
}

int SelectHandles::RotateHandleAngle(int handle)
{
    static constexpr int angles[8] = {315, 0, 45, 90, 135, 180, 225, 270};
    return handle >= 0 && handle < 8 ? angles[handle] : 0;
}

namespace {

// The turned angle's octant pair: twice the octant, give or take one.
unsigned CursorOctants(double a, const O2DLtGeneral* t, bool subtract)
{
    if (t && !t->IsIdentity()) {
        O2DLtScale scale;
        O2DLtRotate rotation;
        t->PolarDecompose(scale, rotation);
        int r = rotation.GetDeg() / 100;
        if (subtract) {
            if (r < 0)
                r += 360;
            a -= r;
        } else {
            if (r < 0)
                r += 180;
            a += r;
        }
        if (scale.GetScaleX() < 0)
            a = -a;
        if (scale.GetScaleY() < 0)
            a = 180 - a;
    }
    if (a < 0)
        a += 360;
    if (a > 360)
        a -= 360;
    const double q = a / 45;
    // Halves go to the even neighbour, as the default rounding mode does.
    const auto d = static_cast<long>(std::nearbyint(q));
    const auto e = static_cast<long>(std::nearbyint(q + 1));
    return static_cast<unsigned>(d + e);
}

} // namespace

SelectHandles::SizeCursor SelectHandles::ResizeCursor(int angle, const O2DLtGeneral* objectTransform)
{
    const unsigned k = CursorOctants(angle, objectTransform, false);
    if (k > 15)
        return kSizeNESW;
    static constexpr SizeCursor byOctant[8] = {kSizeNS, kSizeNWSE, kSizeWE, kSizeNESW,
                                               kSizeNS, kSizeNWSE, kSizeWE, kSizeNESW};
    return byOctant[k / 2];
}

int SelectHandles::RotateCursorImage(int angle, const O2DLtGeneral* objectTransform)
{
    const unsigned k = CursorOctants(angle, objectTransform, true);
    static constexpr int images[8] = {21297, 21298, 21296, 21301, 21300, 21302, 21303, 21299};
    const unsigned octant = k / 2;
    return images[octant < 8 ? octant : 0];
}
