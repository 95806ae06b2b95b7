// Areas of the metafile playback: regions, the clip and block transfers.

#include "platform/graphics/MetafilePlayback.h"

#include "platform/geometry/O2DLtBase.h"

#include "platform/graphics/MetafileObjects.h"
#include "platform/graphics/MetafileRasterOps.h"

#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/graphics/CRenderContext.h"
#include "platform/graphics/CTransparencyFlat.h"
#include "platform/graphics/pictures/CLtBitmap.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>

namespace OrvelGDI {

using P = O2DDblPoint;
using Ink = MetafileRasterOps::Ink;

bool MetafilePlayback::BlockTransfer(const CLtBitmap* bitmap, O2DDblPoint origin, O2DDblPoint size,
                                     const O2DDblRect& source, uint32_t rasterOp)
{
    const P a = origin, b{origin.x + size.x, origin.y + size.y};
    const uint8_t index = uint8_t(rasterOp >> 16);
    const bool needsSource = MetafileRasterOps::ForIndex(index).UsesSource();
    if (needsSource && (!bitmap || bitmap->IsEmpty() || source.Width() <= 0 || source.Height() <= 0))
        return false;
    if (!m_rc)
        return true;
    bool drawn = true;
    const std::function<void(bool)> drawSource = [&](bool invert) {
        drawn = DrawPart(*bitmap, a, b, source, invert, false) && drawn;
    };
    PaintArea(RegionOf({O2DDblRect(a.x, a.y, b.x, b.y)}, false), m_state.brush, index,
              needsSource ? &drawSource : nullptr);
    return drawn;
}

void MetafilePlayback::PaintArea(const CMetaRegion& area, const Brush& brush, uint8_t index,
                                 const std::function<void(bool invert)>* source)
{
    if (!m_rc || area.IsEmpty())
        return;
    const MetafileRasterOps::Program program = MetafileRasterOps::ForIndex(index);
    for (uint8_t i = 0; i < program.count; ++i) {
        const MetafileRasterOps::Step& step = program.steps[i];
        const bool fromSource = step.ink == Ink::Source || step.ink == Ink::NotSource;
        const bool pattern = step.ink == Ink::Pattern || step.ink == Ink::NotPattern;
        if ((fromSource && !source) || (pattern && brush.none))
            continue; // a null brush paints nothing, in any mode
        if (step.mode != BlendMode::Normal)
            m_rc->PushBlendMode(step.mode);
        if (fromSource)
            (*source)(step.ink == Ink::NotSource);
        else if (pattern)
            FillArea(area, DeviceBrush(brush, step.ink == Ink::NotPattern));
        else
            FillArea(area, step.ink == Ink::White ? 0xFFFFFF : 0);
        if (step.mode != BlendMode::Normal)
            m_rc->PopBlendMode();
    }
}

bool MetafilePlayback::AlphaBlend(const CLtBitmap& bitmap, O2DDblPoint origin, O2DDblPoint size,
                                  const O2DDblRect& source, uint8_t constantAlpha, bool sourceAlpha)
{
    if (!m_rc || constantAlpha == 0)
        return true;
    if (constantAlpha < 255)
        m_rc->PushTransparency(CTransparencyFlat(constantAlpha));
    const bool drawn =
        DrawPart(bitmap, origin, {origin.x + size.x, origin.y + size.y}, source, false, sourceAlpha);
    if (constantAlpha < 255)
        m_rc->PopTransparency();
    return drawn;
}

bool MetafilePlayback::DrawPart(const CLtBitmap& bitmap, O2DDblPoint a, O2DDblPoint b, const O2DDblRect& source,
                                bool invert, bool sourceAlpha)
{
    const int32_t w = bitmap.GetWidth(), h = bitmap.GetHeight();
    // The source in whole pixels inside the picture.
    const int32_t left = int32_t(std::clamp(std::floor(source.left), 0.0, double(w)));
    const int32_t top = int32_t(std::clamp(std::floor(source.top), 0.0, double(h)));
    const int32_t right = int32_t(std::clamp(std::ceil(source.right), 0.0, double(w)));
    const int32_t bottom = int32_t(std::clamp(std::ceil(source.bottom), 0.0, double(h)));
    if (right <= left || bottom <= top)
        return false;
    const bool whole = left == 0 && top == 0 && right == w && bottom == h;
    // 32-bit pixels of these files carry no opacity, unless an alpha blend says they are premultiplied.
    const bool fourBytes = bitmap.GetBitsPerPixel() == 32;
    std::unique_ptr<CLtBitmap> working;
    if (!whole || invert || fourBytes) {
        std::unique_ptr<CLtBitmap> all = bitmap.Clone();
        if (fourBytes) {
            for (int32_t y = 0; y < h; ++y) {
                uint8_t* px = all->GetRow(y);
                for (int32_t x = 0; x < w; ++x, px += 4) {
                    if (!sourceAlpha)
                        px[3] = 255;
                    for (int c = 0; c < 3; ++c)
                        px[c] = std::min(px[c], px[3]);
                }
            }
            all->SetPremultipliedFlag(true);
        } else if (!all->SetColourDepth(32)) {
            return false;
        }
        if (whole) {
            working = std::move(all);
        } else {
            // A copy of just the part, so that its edges take nothing from the pixels around it.
            working = std::make_unique<CLtBitmap>();
            if (!working->CreateNoFill(right - left, bottom - top, 32))
                return false;
            working->SetPremultipliedFlag(all->IsPremultiplied());
            for (int32_t y = top; y < bottom; ++y)
                std::memcpy(working->GetRow(y - top), all->GetRow(y) + size_t(left) * 4, size_t(right - left) * 4);
        }
    }
    if (invert)
        MetafileObjects::Invert(*working);
    const CLtBitmap& shown = working ? *working : bitmap;
    const P corner = MapUnbounded(a), across = MapUnbounded({b.x, a.y}), down = MapUnbounded({a.x, b.y});
    if (across.y == corner.y && down.x == corner.x) {
        const P from = Map(a), to = Map(b);
        m_rc->DrawBitmap(shown, from.x, from.y, to.x, to.y);
        return true;
    }
    // Turned or skewed: drawn upright at the corner, then carried onto the parallelogram.
    const P opposite{across.x + down.x - corner.x, across.y + down.y - corner.y};
    for (const P& p : {corner, across, down, opposite})
        if (!(p.x >= m_limits.left && p.x <= m_limits.right && p.y >= m_limits.top && p.y <= m_limits.bottom))
            return false;
    const double lx = std::hypot(across.x - corner.x, across.y - corner.y);
    const double ly = std::hypot(down.x - corner.x, down.y - corner.y);
    if (lx == 0 || ly == 0)
        return false;
    const double ax = (across.x - corner.x) / lx, ay = (across.y - corner.y) / lx;
    const double bx = (down.x - corner.x) / ly, by = (down.y - corner.y) / ly;
    m_rc->PushWorldTransform(O2DLtBase(ax, bx, corner.x - ax * corner.x - bx * corner.y, ay, by,
                                       corner.y - ay * corner.x - by * corner.y));
    m_rc->DrawBitmap(shown, corner.x, corner.y, corner.x + lx, corner.y + ly);
    m_rc->PopWorldTransform();
    return true;
}

CMetaRegion MetafilePlayback::RegionOf(const std::vector<O2DDblRect>& rects, bool device) const
{
    std::vector<CMetaRegion::Polygon> polygons;
    polygons.reserve(rects.size());
    for (O2DDblRect r : rects) {
        r.Normalize();
        if (r.Width() <= 0 || r.Height() <= 0)
            continue;
        const P corners[4] = {{r.left, r.top}, {r.right, r.top}, {r.right, r.bottom}, {r.left, r.bottom}};
        CMetaRegion::Polygon polygon;
        for (const P& c : corners)
            polygon.push_back(device ? MapDevice(c) : Map(c));
        polygons.push_back(std::move(polygon));
    }
    // Every rectangle turns the same way after one mapping, so the winding rule joins them.
    return CMetaRegion(polygons, true);
}

void MetafilePlayback::FillArea(const CMetaRegion& area, COLORREF colour)
{
    FillArea(area, CGDIBrush(CFillSolid(CRGBColour(colour & 0xFFFFFF))));
}

void MetafilePlayback::FillArea(const CMetaRegion& area, const CGDIBrush& brush)
{
    if (!m_rc || area.IsEmpty())
        return;
    std::vector<P> points;
    std::vector<size_t> counts;
    area.Flatten(points, counts);
    m_rc->PushPen(CGDIPen::GetNull());
    m_rc->PushBrush(brush);
    const FillMode before = m_rc->SetPolyFillMode(FillMode::Winding);
    m_rc->PolyPolygon(points.data(), counts.data(), counts.size());
    m_rc->SetPolyFillMode(before);
    m_rc->PopBrush();
    m_rc->PopPen();
}

void MetafilePlayback::FillRegion(const std::vector<O2DDblRect>& rects, const Brush& brush)
{
    PaintArea(RegionOf(rects, false), brush, MixIndex());
}

void MetafilePlayback::FrameRegion(const std::vector<O2DDblRect>& rects, const Brush& brush, double width,
                                   double height)
{
    if (brush.none || !m_rc)
        return;
    // The region less its inside eroded by the frame: what every shift by a frame corner keeps of it.
    const CMetaRegion whole = RegionOf(rects, false);
    CMetaRegion inner = whole;
    for (const P shift : {P(width, height), P(-width, height), P(width, -height), P(-width, -height)}) {
        std::vector<O2DDblRect> moved(rects);
        for (O2DDblRect& r : moved)
            r = {r.left + shift.x, r.top + shift.y, r.right + shift.x, r.bottom + shift.y};
        inner.Combine(RegionOf(moved, false), CMetaRegion::kAnd);
    }
    CMetaRegion frame = whole;
    frame.Combine(inner, CMetaRegion::kDiff);
    PaintArea(frame, brush, MixIndex());
}

void MetafilePlayback::InvertRegion(const std::vector<O2DDblRect>& rects)
{
    constexpr uint8_t kInvert = 0x55;
    PaintArea(RegionOf(rects, false), m_state.brush, kInvert);
}

void MetafilePlayback::CombineClip(const CMetaRegion& area, int mode)
{
    if (!m_rc || mode < CMetaRegion::kAnd || mode > CMetaRegion::kCopy)
        return;
    State& s = m_state;
    if (!s.clip && mode == CMetaRegion::kOr)
        return; // the whole device stays whole
    std::shared_ptr<CMetaRegion> clip;
    if (!s.clip && (mode == CMetaRegion::kAnd || mode == CMetaRegion::kCopy)) {
        clip = std::make_shared<CMetaRegion>(area);
    } else {
        if (s.clip) {
            clip = std::make_shared<CMetaRegion>(*s.clip);
        } else {
            clip = std::make_shared<CMetaRegion>(WholeDevice());
        }
        clip->Combine(area, mode);
    }
    s.clip = std::move(clip);
    SyncClip();
}

CMetaRegion MetafilePlayback::WholeDevice() const
{
    // As far as anything the picture draws can reach.
    const O2DDblRect& l = m_limits;
    const CMetaRegion::Polygon whole{{l.left, l.top}, {l.right, l.top}, {l.right, l.bottom}, {l.left, l.bottom}};
    return CMetaRegion(std::vector<CMetaRegion::Polygon>{whole});
}

void MetafilePlayback::SyncClip()
{
    if (!m_rc)
        return;
    if (m_clipPushed)
        m_rc->PopClipArea();
    m_clipPushed = m_state.clip != nullptr;
    if (!m_clipPushed)
        return;
    // The clip may reach past what devices can hold (an offset can carry it
    // there and back); beyond the limits nothing shows anyway.
    CMetaRegion shown(*m_state.clip);
    shown.Combine(WholeDevice(), CMetaRegion::kAnd);
    std::vector<P> points;
    std::vector<size_t> counts;
    shown.Flatten(points, counts);
    // An empty clip shows nothing.
    m_rc->PushClipArea(points.data(), counts.data(), counts.size());
}

void MetafilePlayback::IntersectClipRect(O2DDblPoint a, O2DDblPoint b)
{
    CombineClip(RegionOf({O2DDblRect(a.x, a.y, b.x, b.y)}, false), CMetaRegion::kAnd);
}

void MetafilePlayback::ExcludeClipRect(O2DDblPoint a, O2DDblPoint b)
{
    if (!m_rc)
        return;
    // Runs of exclusions (pictures cut out every shape this way) are
    // combined into the clip at once when the next other record comes.
    const CMetaRegion area = RegionOf({O2DDblRect(a.x, a.y, b.x, b.y)}, false);
    m_pendingExclusions.insert(m_pendingExclusions.end(), area.GetPolygons().begin(), area.GetPolygons().end());
}

void MetafilePlayback::ApplyPendingClip()
{
    if (m_pendingExclusions.empty())
        return;
    // Clipped areas come out with one orientation, so the winding rule unites them.
    const CMetaRegion excluded(m_pendingExclusions, true);
    m_pendingExclusions.clear();
    CombineClip(excluded, CMetaRegion::kDiff);
}

void MetafilePlayback::SelectClipLogical(const std::vector<O2DDblRect>& rects, int mode)
{
    CombineClip(RegionOf(rects, false), mode);
}

void MetafilePlayback::SelectClipDevice(const std::vector<O2DDblRect>& rects, int mode)
{
    CombineClip(RegionOf(rects, true), mode);
}

void MetafilePlayback::ResetClip()
{
    m_state.clip.reset();
    SyncClip();
}

void MetafilePlayback::OffsetClipLogical(double dx, double dy)
{
    if (!m_state.clip)
        return;
    const P o = MapUnbounded({0, 0}), d = MapUnbounded({dx, dy});
    std::vector<CMetaRegion::Polygon> polygons = m_state.clip->GetPolygons();
    for (auto& polygon : polygons)
        for (P& p : polygon)
            p = {p.x + d.x - o.x, p.y + d.y - o.y};
    m_state.clip = std::make_shared<CMetaRegion>(polygons, true);
    SyncClip();
}

void MetafilePlayback::SelectClipPath(int mode)
{
    if (!m_rc) { // gathering colours: the clip does not matter
        m_inPath = false;
        m_path.clear();
        m_pathClosed.clear();
        return;
    }
    // The path's cubic pieces flattened into polygons, finer for larger pieces (to a quarter pixel or so).
    const double pixel = m_rc->OneLogicalPixel();
    std::vector<CMetaRegion::Polygon> polygons;
    for (const auto& curve : m_path) {
        if (curve.empty())
            continue;
        CMetaRegion::Polygon polygon{curve[0]};
        for (size_t i = 1; i + 2 < curve.size(); i += 3) {
            const P p0 = curve[i - 1], p1 = curve[i], p2 = curve[i + 1], p3 = curve[i + 2];
            const bool flat = p1 == p0 && p2 == p3;
            const double hull = std::hypot(p1.x - p0.x, p1.y - p0.y) + std::hypot(p2.x - p1.x, p2.y - p1.y)
                                + std::hypot(p3.x - p2.x, p3.y - p2.y);
            const int steps = flat ? 1 : int(std::clamp(std::ceil(std::sqrt(hull / pixel)), 1.0, 16.0));
            for (int k = 1; k <= steps; ++k) {
                const double t = double(k) / steps, u = 1 - t;
                polygon.push_back({u * u * u * p0.x + 3 * u * u * t * p1.x + 3 * u * t * t * p2.x + t * t * t * p3.x,
                                   u * u * u * p0.y + 3 * u * u * t * p1.y + 3 * u * t * t * p2.y + t * t * t * p3.y});
            }
        }
        if (polygon.size() >= 3)
            polygons.push_back(std::move(polygon));
    }
    m_inPath = false;
    m_path.clear();
    m_pathClosed.clear();
    CombineClip(CMetaRegion(polygons, m_state.winding), mode);
}

} // namespace OrvelGDI
