#include "platform/graphics/CMetaRegion.h"

#include "platform/graphics/MetafileReader.h"

#include <polyclipping/clipper.hpp>

#include <cmath>

namespace OrvelGDI {

namespace {

namespace CL = ClipperLib;

// Document units are fine already; a little more keeps antialiased edges where they were.
constexpr double kRegionScale = 16;
// Coordinates beyond this are clamped: a damaged file cannot overflow the integer geometry.
constexpr double kLimit = 1e15;

CL::Paths ToPaths(const std::vector<CMetaRegion::Polygon>& polygons)
{
    CL::Paths paths;
    paths.reserve(polygons.size());
    for (const auto& polygon : polygons) {
        CL::Path path;
        path.reserve(polygon.size());
        for (const O2DDblPoint& p : polygon) {
            const auto clamp = [](double v) {
                v = std::isfinite(v) ? v * kRegionScale : 0;
                return CL::cInt(std::llround(std::fmax(-kLimit, std::fmin(kLimit, v))));
            };
            path.push_back({clamp(p.x), clamp(p.y)});
        }
        paths.push_back(std::move(path));
    }
    return paths;
}

std::vector<CMetaRegion::Polygon> FromPaths(const CL::Paths& paths)
{
    std::vector<CMetaRegion::Polygon> out;
    out.reserve(paths.size());
    for (const CL::Path& path : paths) {
        if (path.size() < 3)
            continue;
        CMetaRegion::Polygon polygon;
        polygon.reserve(path.size());
        for (const CL::IntPoint& p : path)
            polygon.emplace_back(double(p.X) / kRegionScale, double(p.Y) / kRegionScale);
        out.push_back(std::move(polygon));
    }
    return out;
}

} // namespace

CMetaRegion::CMetaRegion(const std::vector<Polygon>& polygons, bool winding)
{
    // A union with nothing resolves overlaps and self-crossings into plain outlines and holes.
    CL::Clipper clipper;
    for (const CL::Path& path : ToPaths(polygons))
        if (path.size() >= 3)
            clipper.AddPath(path, CL::ptSubject, true);
    CL::Paths solution;
    const CL::PolyFillType rule = winding ? CL::pftNonZero : CL::pftEvenOdd;
    clipper.Execute(CL::ctUnion, solution, rule, rule);
    m_polygons = FromPaths(solution);
}

bool CMetaRegion::ParseRegionData(std::string_view data, std::vector<O2DDblRect>& rects)
{
    const MetafileReader r{data};
    // The header: its size (32), the kind (1, rectangles), the count and the bytes of rectangles.
    const uint32_t headerSize = r.U32(0), kind = r.U32(4), count = r.U32(8);
    if (r.bad || headerSize != 32 || kind != 1 || !r.Fits(32, count, 16))
        return false;
    rects.clear();
    rects.reserve(count);
    for (uint32_t i = 0; i < count; ++i) {
        const size_t o = 32 + size_t(i) * 16;
        rects.push_back({double(r.I32(o)), double(r.I32(o + 4)), double(r.I32(o + 8)), double(r.I32(o + 12))});
    }
    return true;
}

bool CMetaRegion::ParseClassicRegion(std::string_view params, std::vector<O2DDblRect>& rects)
{
    const MetafileReader r{params};
    // Next-in-chain, object type, object count, region size, then the scan count at 10,
    // the largest scan at 12 and the bounds at 14; the scans follow from 22.
    const uint16_t scans = r.U16(10);
    if (r.bad)
        return false;
    rects.clear();
    size_t at = 22;
    for (uint16_t s = 0; s < scans; ++s) {
        // Each scan: a count of edges, its top and bottom, the left-right pairs, the count again.
        const uint16_t edges = r.U16(at), top = r.U16(at + 2), bottom = r.U16(at + 4);
        if (r.bad || edges % 2 != 0 || !r.Fits(at + 6, edges, 2) || !r.Fits(at + 6 + size_t(edges) * 2, 1, 2))
            return false;
        for (uint16_t e = 0; e < edges; e += 2) {
            const size_t o = at + 6 + size_t(e) * 2;
            rects.push_back({double(int16_t(r.U16(o))), double(int16_t(top)), double(int16_t(r.U16(o + 2))),
                             double(int16_t(bottom))});
        }
        at += 6 + size_t(edges) * 2 + 2;
    }
    return true;
}

void CMetaRegion::Combine(const CMetaRegion& other, int mode)
{
    CL::ClipType type;
    switch (mode) {
    case kAnd: type = CL::ctIntersection; break;
    case kOr: type = CL::ctUnion; break;
    case kXor: type = CL::ctXor; break;
    case kDiff: type = CL::ctDifference; break;
    case kCopy: m_polygons = other.m_polygons; return;
    default: return;
    }
    CL::Clipper clipper;
    clipper.AddPaths(ToPaths(m_polygons), CL::ptSubject, true);
    clipper.AddPaths(ToPaths(other.m_polygons), CL::ptClip, true);
    CL::Paths solution;
    clipper.Execute(type, solution, CL::pftNonZero, CL::pftNonZero);
    m_polygons = FromPaths(solution);
}

void CMetaRegion::Flatten(std::vector<O2DDblPoint>& points, std::vector<size_t>& counts) const
{
    points.clear();
    counts.clear();
    for (const Polygon& polygon : m_polygons) {
        points.insert(points.end(), polygon.begin(), polygon.end());
        counts.push_back(polygon.size());
    }
}

} // namespace OrvelGDI
