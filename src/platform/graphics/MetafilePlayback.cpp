#include "platform/graphics/MetafilePlayback.h"

#include "platform/graphics/CColourMapper.h"
#include "platform/graphics/CFillNone.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CGDIFont.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/graphics/CRenderContext.h"
#include "platform/graphics/MetafileRasterOps.h"
#include "platform/graphics/pictures/CLtBitmap.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace OrvelGDI {

namespace {

using P = O2DDblPoint;

void Multiply(const double a[6], const double b[6], double out[6])
{
    // a then b, each as (m11, m12, m21, m22, dx, dy).
    const double r[6] = {a[0] * b[0] + a[1] * b[2], a[0] * b[1] + a[1] * b[3], a[2] * b[0] + a[3] * b[2],
                         a[2] * b[1] + a[3] * b[3], a[4] * b[0] + a[5] * b[2] + b[4], a[4] * b[1] + a[5] * b[3] + b[5]};
    std::copy(r, r + 6, out);
}

// Cubic pieces of an ellipse arc (no start point): centre c, radii r, from
// parameter angle a0 turning by sweep (at most a quarter turn a piece).
void AppendArc(std::vector<P>& out, P c, P r, double a0, double sweep)
{
    const int n = std::max(1, static_cast<int>(std::ceil(std::fabs(sweep) / (std::numbers::pi / 2) - 1e-9)));
    const double d = sweep / n, k = 4.0 / 3 * std::tan(d / 4);
    for (int i = 0; i < n; ++i) {
        const double s = a0 + d * i, e = s + d;
        out.push_back({c.x + r.x * (std::cos(s) - k * std::sin(s)), c.y + r.y * (std::sin(s) + k * std::cos(s))});
        out.push_back({c.x + r.x * (std::cos(e) + k * std::sin(e)), c.y + r.y * (std::sin(e) - k * std::cos(e))});
        out.push_back({c.x + r.x * std::cos(e), c.y + r.y * std::sin(e)});
    }
}

// The parameter angle where the ray from the centre towards p meets the ellipse.
double ParamTowards(P c, P r, P p)
{
    const double t = std::atan2(p.y - c.y, p.x - c.x);
    return std::atan2(r.x * std::sin(t), r.y * std::cos(t));
}

} // namespace

void MetafilePlayback::SetFrame(const O2DDblRect& framePixels, const O2DDblRect& target, const Reference& reference)
{
    m_reference = reference;
    if (reference.classic) {
        // The window starts out covering the frame, and so does the viewport.
        const P org{framePixels.left, framePixels.top}, ext{framePixels.Width(), framePixels.Height()};
        m_state.windowOrg = m_state.viewportOrg = org;
        if (ext.x != 0 && ext.y != 0)
            m_state.windowExt = m_state.viewportExt = ext;
    }
    m_frameOrigin = {framePixels.left, framePixels.top};
    m_scaleX = framePixels.Width() != 0 ? target.Width() / framePixels.Width() : 1;
    m_scaleY = framePixels.Height() != 0 ? target.Height() / framePixels.Height() : 1;
    m_targetOrigin = {target.left, target.top};
    m_target = target;
    const double margin = kLimitFactor * std::max(std::fabs(target.Width()), std::fabs(target.Height())) + 1;
    m_limits = {std::min(target.left, target.right) - margin, std::min(target.top, target.bottom) - margin,
                std::max(target.left, target.right) + margin, std::max(target.top, target.bottom) + margin};
}

namespace {

// Devices keep extents as 32-bit integers: none is zero or larger.
bool ExtentAllowed(double v)
{
    return std::isfinite(v) && v != 0 && std::fabs(v) <= 2147483647.0;
}

// The scaled extent (truncated), or the old one when the scale is refused.
P ScaleExtent(P ext, double xNum, double xDenom, double yNum, double yDenom)
{
    if (xDenom == 0 || yDenom == 0)
        return ext;
    const P scaled{std::trunc(ext.x * xNum / xDenom), std::trunc(ext.y * yNum / yDenom)};
    return ExtentAllowed(scaled.x) && ExtentAllowed(scaled.y) ? scaled : ext;
}

// A transform beyond this would carry any point of a picture past every device.
constexpr double kMaxTransform = 1e30;

bool TransformAllowed(const double m[6])
{
    for (int i = 0; i < 6; ++i)
        if (!std::isfinite(m[i]) || std::fabs(m[i]) > kMaxTransform)
            return false;
    return true;
}

} // namespace

void MetafilePlayback::SetWindowExt(double x, double y)
{
    if (ExtentAllowed(x) && ExtentAllowed(y))
        m_state.windowExt = {x, y};
}

void MetafilePlayback::SetViewportExt(double x, double y)
{
    if (ExtentAllowed(x) && ExtentAllowed(y))
        m_state.viewportExt = {x, y};
}

void MetafilePlayback::ScaleWindowExt(double xNum, double xDenom, double yNum, double yDenom)
{
    m_state.windowExt = ScaleExtent(m_state.windowExt, xNum, xDenom, yNum, yDenom);
}

void MetafilePlayback::ScaleViewportExt(double xNum, double xDenom, double yNum, double yDenom)
{
    m_state.viewportExt = ScaleExtent(m_state.viewportExt, xNum, xDenom, yNum, yDenom);
}

void MetafilePlayback::SetWorldTransform(const double m[6])
{
    if (TransformAllowed(m))
        std::copy(m, m + 6, m_state.world);
}

void MetafilePlayback::ModifyWorldTransform(const double m[6], int mode)
{
    static const double identity[6] = {1, 0, 0, 1, 0, 0};
    double product[6];
    switch (mode) {
    case 1: SetWorldTransform(identity); break;
    case 2: Multiply(m, m_state.world, product); SetWorldTransform(product); break;
    case 3: Multiply(m_state.world, m, product); SetWorldTransform(product); break;
    case 4: SetWorldTransform(m); break;
    default: break;
    }
}

void MetafilePlayback::RestoreState(int which)
{
    const int count = static_cast<int>(m_saved.size());
    const int index = which < 0 ? count + which : which - 1;
    if (index < 0 || index >= count)
        return; // a restore of a state never saved changes nothing
    const bool clipChanged = m_state.clip != m_saved[size_t(index)].clip;
    m_state = m_saved[size_t(index)];
    m_saved.resize(size_t(index));
    if (clipChanged)
        SyncClip();
}

void MetafilePlayback::StoreObject(size_t slot, const Object& object)
{
    if (slot > 0xFFFF)
        return; // no picture has that many objects; refuse to grow for a damaged one
    if (slot >= m_objects.size())
        m_objects.resize(slot + 1);
    m_objects[slot] = object;
    if (object.kind == Object::kEmpty)
        m_freeHint = std::min(m_freeHint, slot);
    while (m_freeHint < m_objects.size() && m_objects[m_freeHint].kind != Object::kEmpty)
        ++m_freeHint;
    if (object.kind == Object::kPen && !object.pen.none)
        Note(object.pen.colour);
    if (object.kind == Object::kBrush && !object.brush.none && !object.brush.pattern) // a tile has no one colour
        Note(object.brush.colour);
}

void MetafilePlayback::SelectObject(const Object& object)
{
    if (object.kind == Object::kPen)
        m_state.pen = object.pen;
    else if (object.kind == Object::kBrush)
        m_state.brush = object.brush;
    else if (object.kind == Object::kFont)
        m_state.font = object.font;
}

MetafilePlayback::~MetafilePlayback()
{
    if (m_clipPushed && m_rc)
        m_rc->PopClipArea();
}

void MetafilePlayback::SaveState()
{
    // A damaged file cannot grow the saved states without bound.
    if (m_saved.size() < 0x10000)
        m_saved.push_back(m_state);
}

const MetafilePlayback::Object* MetafilePlayback::SlotObject(size_t slot) const
{
    return slot < m_objects.size() && m_objects[slot].kind != Object::kEmpty ? &m_objects[slot] : nullptr;
}

O2DDblPoint MetafilePlayback::MapDevice(O2DDblPoint p) const
{
    return Bound(MapDeviceUnbounded(p));
}

O2DDblPoint MetafilePlayback::MapDeviceUnbounded(O2DDblPoint p) const
{
    return {(p.x - m_frameOrigin.x) * m_scaleX + m_targetOrigin.x,
            (p.y - m_frameOrigin.y) * m_scaleY + m_targetOrigin.y};
}

void MetafilePlayback::SelectSlot(size_t slot)
{
    if (slot < m_objects.size())
        SelectObject(m_objects[slot]);
}

void MetafilePlayback::DeleteSlot(size_t slot)
{
    if (slot < m_objects.size()) {
        m_objects[slot] = Object{};
        m_freeHint = std::min(m_freeHint, slot);
    }
}

void MetafilePlayback::SelectPalette(size_t slot)
{
    const Object* o = SlotObject(slot);
    const bool palette = o && o->kind == Object::kPalette;
    m_state.palette = palette ? o->palette : nullptr;
    m_selectedPaletteSlot = palette ? slot : kSelectedPalette;
}

void MetafilePlayback::SetPaletteEntries(size_t slot, size_t start, const std::vector<COLORREF>& colours)
{
    // A palette lives in one slot; the selected one is also held by the state.
    const bool selected = slot == kSelectedPalette;
    if (selected)
        slot = m_selectedPaletteSlot;
    Object* o = slot < m_objects.size() && m_objects[slot].kind == Object::kPalette ? &m_objects[slot] : nullptr;
    if (selected && o && o->palette != m_state.palette)
        o = nullptr; // the selected palette's slot was emptied or refilled since
    const std::shared_ptr<const std::vector<COLORREF>> old = o ? o->palette : selected ? m_state.palette : nullptr;
    if (!old || start >= old->size())
        return;
    const size_t count = std::min(colours.size(), old->size() - start);
    // Held by its slot, the state and this function alone, it is changed in
    // place; saved states that hold it keep its old colours through a copy.
    const long holders = 1 + (o ? 1 : 0) + (m_state.palette == old ? 1 : 0);
    std::shared_ptr<std::vector<COLORREF>> changed;
    if (old.use_count() <= holders)
        changed = std::const_pointer_cast<std::vector<COLORREF>>(old);
    else
        changed = std::make_shared<std::vector<COLORREF>>(*old);
    std::copy_n(colours.begin(), count, changed->begin() + std::ptrdiff_t(start));
    if (o)
        o->palette = changed;
    if (m_state.palette == old)
        m_state.palette = changed;
}

const std::vector<COLORREF>& MetafilePlayback::Palette() const
{
    // The twenty colours every device reserves.
    static const std::vector<COLORREF> standard = {
        0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xC0C0C0, 0xC0DCC0, 0xF0CAA6,
        0xF0FBFF, 0xA4A0A0, 0x808080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};
    return m_state.palette ? *m_state.palette : standard;
}

size_t MetafilePlayback::FirstFreeSlot() const
{
    for (size_t i = m_freeHint; i < m_objects.size(); ++i)
        if (m_objects[i].kind == Object::kEmpty)
            return i;
    return m_objects.size();
}

void MetafilePlayback::Note(COLORREF colour)
{
    if (!m_colours)
        return;
    colour &= 0xFFFFFF;
    if (m_colours->HasFrom(colour))
        return;
    m_colours->Add(CRGBColour(colour), CRGBColour(colour));
}

O2DDblPoint MetafilePlayback::WindowScale() const
{
    const State& s = m_state;
    // Millimetres of one logical unit in the fixed modes (their y runs up).
    static constexpr double kFixedMm[] = {0.1, 0.01, 0.254, 0.0254, 25.4 / 1440};
    const int mode = m_reference.classic && s.mapMode != 7 ? 8 : s.mapMode; // classic windows always stretch
    if (mode >= 2 && mode <= 6) {
        if (m_reference.pixelsPerMmX <= 0 || m_reference.pixelsPerMmY <= 0)
            return {1, 1};
        const double mm = kFixedMm[mode - 2];
        return {mm * m_reference.pixelsPerMmX, -mm * m_reference.pixelsPerMmY};
    }
    if (mode != 7 && mode != 8)
        return {1, 1};
    P scale{s.viewportExt.x / s.windowExt.x, s.viewportExt.y / s.windowExt.y};
    if (mode == 7) { // equal units both ways: the smaller scale, each keeping its direction
        const double m = std::min(std::fabs(scale.x), std::fabs(scale.y));
        scale = {std::copysign(m, scale.x), std::copysign(m, scale.y)};
    }
    return scale;
}

O2DDblPoint MetafilePlayback::MapUnbounded(O2DDblPoint p) const
{
    const State& s = m_state;
    const double* w = s.world;
    P d{w[0] * p.x + w[2] * p.y + w[4], w[1] * p.x + w[3] * p.y + w[5]};
    const P scale = WindowScale();
    d = {(d.x - s.windowOrg.x) * scale.x + s.viewportOrg.x, (d.y - s.windowOrg.y) * scale.y + s.viewportOrg.y};
    return MapDeviceUnbounded(d);
}

O2DDblPoint MetafilePlayback::Bound(O2DDblPoint p) const
{
    // Outside the limits nothing shows, and devices misdraw or fail on coordinates beyond their range.
    return {std::fmax(m_limits.left, std::fmin(m_limits.right, p.x)),
            std::fmax(m_limits.top, std::fmin(m_limits.bottom, p.y))};
}

O2DDblPoint MetafilePlayback::Map(O2DDblPoint p) const
{
    return Bound(MapUnbounded(p));
}

double MetafilePlayback::MapLength(double logical) const
{
    const P o = MapUnbounded({0, 0}), x = MapUnbounded({1, 0}), y = MapUnbounded({0, 1});
    const double area = std::fabs((x.x - o.x) * (y.y - o.y) - (x.y - o.y) * (y.x - o.x));
    return std::fabs(logical) * std::sqrt(area);
}

void MetafilePlayback::MoveTo(O2DDblPoint p)
{
    m_state.position = p;
    if (m_inPath)
        m_path.push_back({Map(p)}), m_pathClosed.push_back(false);
}

std::vector<O2DDblPoint> MetafilePlayback::MapAsCubics(const std::vector<O2DDblPoint>& points) const
{
    std::vector<P> c{Map(points[0])};
    for (size_t i = 1; i < points.size(); ++i) {
        const P b = Map(points[i]);
        c.insert(c.end(), {c.back(), b, b});
    }
    return c;
}

void MetafilePlayback::AddSegmentLine(O2DDblPoint to)
{
    const P a = m_path.back().back(), b = Map(to);
    m_path.back().insert(m_path.back().end(), {a, b, b});
}

void MetafilePlayback::AddSegmentCubic(O2DDblPoint c1, O2DDblPoint c2, O2DDblPoint to)
{
    m_path.back().insert(m_path.back().end(), {Map(c1), Map(c2), Map(to)});
}

void MetafilePlayback::LineTo(O2DDblPoint p)
{
    PolylineTo({p});
}

void MetafilePlayback::PolylineTo(const std::vector<O2DDblPoint>& points)
{
    if (points.empty())
        return;
    if (m_inPath) {
        if (m_path.empty())
            MoveTo(m_state.position);
        for (const P& p : points)
            AddSegmentLine(p);
    } else {
        std::vector<P> line{m_state.position};
        line.insert(line.end(), points.begin(), points.end());
        Polyline(line);
    }
    m_state.position = points.back();
}

void MetafilePlayback::PolyBezierTo(const std::vector<O2DDblPoint>& points)
{
    const size_t pieces = points.size() / 3;
    if (pieces == 0)
        return;
    if (m_inPath) {
        if (m_path.empty())
            MoveTo(m_state.position);
        for (size_t i = 0; i < pieces; ++i)
            AddSegmentCubic(points[3 * i], points[3 * i + 1], points[3 * i + 2]);
    } else {
        std::vector<P> curve{m_state.position};
        curve.insert(curve.end(), points.begin(), points.begin() + std::ptrdiff_t(pieces * 3));
        PolyBezier(curve);
    }
    m_state.position = points[pieces * 3 - 1];
}

void MetafilePlayback::Polyline(const std::vector<O2DDblPoint>& points)
{
    PolyPolyline({points});
}

void MetafilePlayback::PolyPolyline(const std::vector<std::vector<O2DDblPoint>>& lines)
{
    std::vector<std::vector<P>> curves;
    for (const auto& line : lines) {
        if (line.empty())
            continue;
        if (m_inPath) {
            MoveTo(line[0]);
            for (size_t i = 1; i < line.size(); ++i)
                AddSegmentLine(line[i]);
            continue;
        }
        curves.push_back(MapAsCubics(line));
    }
    if (!m_inPath)
        Draw(curves, std::vector<bool>(curves.size(), false), false, true);
}

void MetafilePlayback::Polygon(const std::vector<std::vector<O2DDblPoint>>& polygons)
{
    std::vector<std::vector<P>> curves;
    for (const auto& polygon : polygons) {
        if (polygon.size() >= 2)
            curves.push_back(MapAsCubics(polygon));
    }
    if (m_inPath) {
        for (auto& c : curves) {
            m_path.push_back(std::move(c));
            m_pathClosed.push_back(true);
        }
        return;
    }
    Draw(curves, std::vector<bool>(curves.size(), true), true, true);
}

void MetafilePlayback::PolyBezier(const std::vector<O2DDblPoint>& points)
{
    if (points.size() < 4)
        return;
    std::vector<P> c{Map(points[0])};
    for (size_t i = 1; i + 2 < points.size(); i += 3)
        c.insert(c.end(), {Map(points[i]), Map(points[i + 1]), Map(points[i + 2])});
    if (m_inPath) {
        m_path.push_back(std::move(c));
        m_pathClosed.push_back(false);
        return;
    }
    Draw({c}, {false}, false, true);
}

void MetafilePlayback::Rectangle(O2DDblPoint a, O2DDblPoint b)
{
    Polygon({{a, {b.x, a.y}, b, {a.x, b.y}}});
}

void MetafilePlayback::Ellipse(O2DDblPoint a, O2DDblPoint b)
{
    const P centre{(a.x + b.x) / 2, (a.y + b.y) / 2}, radius{(b.x - a.x) / 2, (b.y - a.y) / 2};
    std::vector<P> c{{centre.x + radius.x, centre.y}};
    AppendArc(c, centre, radius, 0, 2 * std::numbers::pi);
    Shape(c, true, true);
}

void MetafilePlayback::Shape(const std::vector<O2DDblPoint>& logicalCubics, bool closed, bool fill)
{
    std::vector<P> c;
    c.reserve(logicalCubics.size());
    for (const P& p : logicalCubics)
        c.push_back(Map(p));
    if (m_inPath) {
        m_path.push_back(std::move(c));
        m_pathClosed.push_back(closed);
        return;
    }
    Draw({c}, {closed}, fill, true);
}

void MetafilePlayback::RoundRect(O2DDblPoint a, O2DDblPoint b, O2DDblPoint corner)
{
    const double l = std::min(a.x, b.x), r = std::max(a.x, b.x), t = std::min(a.y, b.y), btm = std::max(a.y, b.y);
    const P radius{std::min(std::fabs(corner.x) / 2, (r - l) / 2), std::min(std::fabs(corner.y) / 2, (btm - t) / 2)};
    const double q = std::numbers::pi / 2;
    std::vector<P> c{{l + radius.x, t}};
    const auto line = [&c](P to) { c.insert(c.end(), {c.back(), to, to}); };
    line({r - radius.x, t});
    AppendArc(c, {r - radius.x, t + radius.y}, radius, -q, q);
    line({r, btm - radius.y});
    AppendArc(c, {r - radius.x, btm - radius.y}, radius, 0, q);
    line({l + radius.x, btm});
    AppendArc(c, {l + radius.x, btm - radius.y}, radius, q, q);
    line({l, t + radius.y});
    AppendArc(c, {l + radius.x, t + radius.y}, radius, 2 * q, q);
    Shape(c, true, true);
}

void MetafilePlayback::Arc(O2DDblPoint a, O2DDblPoint b, O2DDblPoint start, O2DDblPoint end, ArcKind kind)
{
    const P centre{(a.x + b.x) / 2, (a.y + b.y) / 2}, radius{std::fabs(b.x - a.x) / 2, std::fabs(b.y - a.y) / 2};
    if (radius.x == 0 || radius.y == 0)
        return;
    const double from = ParamTowards(centre, radius, start), to = ParamTowards(centre, radius, end);
    // Anticlockwise on a screen whose y runs down is towards smaller angles; equal rays make a whole turn.
    double sweep = to - from;
    while (sweep >= 0)
        sweep -= 2 * std::numbers::pi;
    std::vector<P> c;
    if (kind == kPie)
        c.push_back(centre);
    const P first{centre.x + radius.x * std::cos(from), centre.y + radius.y * std::sin(from)};
    if (kind == kPie)
        c.insert(c.end(), {centre, first, first});
    else
        c.push_back(first);
    AppendArc(c, centre, radius, from, sweep);
    Shape(c, kind != kArc, kind != kArc);
}

void MetafilePlayback::BeginPath()
{
    m_inPath = true;
    m_path.clear();
    m_pathClosed.clear();
}

void MetafilePlayback::CloseFigure()
{
    if (m_inPath && !m_pathClosed.empty())
        m_pathClosed.back() = true;
}

void MetafilePlayback::DrawPath(bool fill, bool stroke)
{
    m_inPath = false;
    Draw(m_path, m_pathClosed, fill, stroke);
    m_path.clear();
    m_pathClosed.clear();
}

void MetafilePlayback::Draw(const std::vector<std::vector<O2DDblPoint>>& curves, const std::vector<bool>& closed,
                            bool fill, bool stroke)
{
    if (!m_rc || curves.empty())
        return;
    std::vector<P> points;
    std::vector<size_t> counts;
    std::unique_ptr<bool[]> flags(new bool[curves.size()]);
    for (size_t i = 0; i < curves.size(); ++i) {
        points.insert(points.end(), curves[i].begin(), curves[i].end());
        counts.push_back(curves[i].size());
        flags[i] = closed[i];
    }
    const Pen& pen = m_state.pen;
    const Brush& brush = m_state.brush;
    const bool doFill = fill && !brush.none, doStroke = stroke && !pen.none;
    if (!doFill && !doStroke)
        return;
    // A pen wider than everything the picture can reach would only overflow the device.
    double width = pen.width > 0 ? std::min(MapLength(pen.width), m_limits.Width() + m_limits.Height())
                                 : m_rc->OneLogicalPixel();
    // Devices draw a pen at least a pixel wide: the dots and dashes of a thin
    // pen would otherwise fade away where a solid line of its width still shows.
    if (doStroke && pen.style != Pen::kSolid && pen.style != Pen::kInsideFrame)
        width = std::max(width, m_rc->OneLogicalPixel());
    const FillMode before = m_rc->SetPolyFillMode(m_state.winding ? FillMode::Winding : FillMode::Alternate);
    const auto draw = [&](const CGDIPen& p, const CGDIBrush& b) {
        m_rc->PushPen(p);
        m_rc->PushBrush(b);
        m_rc->PolyCurve(points.data(), counts.data(), flags.get(), curves.size());
        m_rc->PopBrush();
        m_rc->PopPen();
    };
    const std::vector<double> dashes = doStroke ? DashLengths(width) : std::vector<double>();
    // An opaque background shows in the gaps of a dashed line.
    const bool gaps = !dashes.empty() && m_state.bkMode == 2;
    const uint8_t mix = MixIndex();
    constexpr uint8_t kCopyPen = 0xF0;
    if (mix == kCopyPen && !gaps) {
        draw(doStroke ? StrokePen(pen.colour, width, dashes, false) : CGDIPen::GetNull(),
             doFill ? DeviceBrush(brush, false) : CGDIBrush(CFillNone()));
    } else if (mix == kCopyPen) {
        if (doFill)
            draw(CGDIPen::GetNull(), DeviceBrush(brush, false));
        draw(StrokePen(m_state.bkColour, width, dashes, true), CGDIBrush(CFillNone()));
        draw(StrokePen(pen.colour, width, dashes, false), CGDIBrush(CFillNone()));
    } else {
        // The inside, then the outline, each through the mode's steps with
        // the brush's or the pen's own colour in place of the pattern.
        using MetafileRasterOps::Ink;
        const MetafileRasterOps::Program program = MetafileRasterOps::ForIndex(mix);
        enum Pass { kInside, kGaps, kOutline };
        for (const Pass pass : {kInside, kGaps, kOutline}) {
            const bool inside = pass == kInside;
            if (inside ? !doFill : pass == kGaps ? !gaps : !doStroke)
                continue;
            const COLORREF ink = pass == kGaps ? m_state.bkColour : pen.colour;
            for (uint8_t i = 0; i < program.count; ++i) {
                const MetafileRasterOps::Step& step = program.steps[i];
                const bool invert = step.ink == Ink::NotPattern;
                const COLORREF colour = step.ink == Ink::White   ? 0xFFFFFF
                                        : step.ink == Ink::Black ? 0
                                                                 : (invert ? ~ink : ink) & 0xFFFFFF;
                const bool own = step.ink == Ink::Pattern || invert;
                if (step.mode != BlendMode::Normal)
                    m_rc->PushBlendMode(step.mode);
                if (inside)
                    draw(CGDIPen::GetNull(),
                         own ? DeviceBrush(brush, invert) : CGDIBrush(CFillSolid(CRGBColour(colour))));
                else
                    draw(StrokePen(colour, width, dashes, pass == kGaps), CGDIBrush(CFillNone()));
                if (step.mode != BlendMode::Normal)
                    m_rc->PopBlendMode();
            }
        }
    }
    m_rc->SetPolyFillMode(before);
}

} // namespace OrvelGDI
