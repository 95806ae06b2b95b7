#include "platform/geometry/O2DShapeMan.h"

#include <polyclipping/clipper.hpp>

#include "platform/geometry/O2DPolyCurve.h"
#include "platform/geometry/O2DPolyPolygon.h"

namespace {

namespace CL = ClipperLib;

CL::Paths ToPaths(const O2DPolyPolygon& in) {
  CL::Paths paths(in.GetPolygonCount());
  for (size_t i = 0; i < paths.size(); ++i) {
    const CPoint* p = in.GetPoints(i);
    const size_t n = in.GetPointCount(i);
    CL::Path& path = paths[i];
    path.reserve(n);
    for (size_t k = 0; k < n; ++k) path.emplace_back(p[k].x, p[k].y);
  }
  return paths;
}

// Clipper output stays within the input's range, which is 32-bit.
void FromPaths(const CL::Paths& paths, O2DPolyPolygon& out) {
  out.RemoveAll();
  size_t total = 0;
  for (const auto& path : paths) total += path.size();
  out.Reserve(total);
  for (const auto& path : paths) {
    if (path.empty()) continue;
    out.StartPolygon();
    for (const auto& q : path) out.AddPoint({static_cast<int32_t>(q.X), static_cast<int32_t>(q.Y)});
  }
}

CL::PolyFillType FillType(int fillMode) { return fillMode == O2DGeometry::kWinding ? CL::pftNonZero : CL::pftEvenOdd; }

CL::JoinType Join(int join) {
  switch (join) {
    case O2DShapeMan::kJoinRound: return CL::jtRound;
    case O2DShapeMan::kJoinBevel: return CL::jtSquare;
    default: return CL::jtMiter;
  }
}

bool RunOffset(const CL::Paths& paths, CL::JoinType join, CL::EndType end, double delta, double miterLimit,
               O2DPolyPolygon& out) {
  try {
    CL::ClipperOffset off(miterLimit < 1 ? 1.0 : miterLimit);
    // Round joins and caps within a quarter of a point (250 units).
    off.ArcTolerance = 250;
    off.AddPaths(paths, join, end);
    CL::Paths result;
    off.Execute(result, delta);
    FromPaths(result, out);
    return true;
  } catch (const CL::clipperException&) {
    out.RemoveAll();
    return false;
  }
}

}  // namespace

int O2DShapeMan::GpcPolygonClip(const O2DPolyPolygon& a, const O2DPolyPolygon& b, O2DPolyPolygon& out, int op) {
  CL::ClipType type;
  switch (op) {
    case kDifference: type = CL::ctDifference; break;
    case kIntersection: type = CL::ctIntersection; break;
    case kXor: type = CL::ctXor; break;
    case kUnion: type = CL::ctUnion; break;
    default: out.RemoveAll(); return 0;
  }
  try {
    CL::Clipper clipper;
    clipper.AddPaths(ToPaths(a), CL::ptSubject, true);
    clipper.AddPaths(ToPaths(b), CL::ptClip, true);
    CL::Paths result;
    if (!clipper.Execute(type, result, CL::pftEvenOdd, CL::pftEvenOdd)) {
      out.RemoveAll();
      return 0;
    }
    FromPaths(result, out);
    return 1;
  } catch (const CL::clipperException&) {
    out.RemoveAll();
    return 0;
  }
}

int O2DShapeMan::GpcPolycurveClip(const O2DPolyCurve& a, const O2DPolyCurve& b, O2DPolyCurve& out, int op,
                                  double tolerance) {
  O2DPolyPolygon pa, pb, res;
  a.ExpandAdaptive(pa, tolerance);
  b.ExpandAdaptive(pb, tolerance);
  const int ok = GpcPolygonClip(pa, pb, res, op);
  out.DeleteAll();
  out.AddCurves(res, true);
  return ok;
}

bool O2DShapeMan::Union(const O2DPolyPolygon& in, O2DPolyPolygon& out, int fillMode) {
  try {
    CL::Clipper clipper;
    clipper.AddPaths(ToPaths(in), CL::ptSubject, true);
    CL::Paths result;
    const CL::PolyFillType ft = FillType(fillMode);
    if (!clipper.Execute(CL::ctUnion, result, ft, ft)) {
      out.RemoveAll();
      return false;
    }
    FromPaths(result, out);
    return true;
  } catch (const CL::clipperException&) {
    out.RemoveAll();
    return false;
  }
}

bool O2DShapeMan::CreateConcaveHull(const O2DPolyPolygon& path, O2DPolyPolygon& out) {
  out.RemoveAll();
  try {
    CL::Clipper clipper;
    clipper.AddPaths(ToPaths(path), CL::ptSubject, true);
    CL::PolyTree tree;
    if (!clipper.Execute(CL::ctUnion, tree, CL::pftNonZero, CL::pftNonZero)) return false;
    CL::Paths outers;
    for (int i = 0; i < tree.ChildCount(); ++i) outers.push_back(tree.Childs[static_cast<size_t>(i)]->Contour);
    FromPaths(outers, out);
    return !out.IsEmpty();
  } catch (const CL::clipperException&) {
    return false;
  }
}

bool O2DShapeMan::OffsetPolygons(const O2DPolyPolygon& in, O2DPolyPolygon& out, double delta, int join,
                                 double miterLimit) {
  return RunOffset(ToPaths(in), Join(join), CL::etClosedPolygon, delta, miterLimit, out);
}

bool O2DShapeMan::StrokeOutline(const O2DPolyPolygon& in, bool closed, double width, O2DPolyPolygon& out, int join,
                                int cap, double miterLimit) {
  CL::EndType end = CL::etClosedLine;
  if (!closed) end = cap == kCapRound ? CL::etOpenRound : cap == kCapSquare ? CL::etOpenSquare : CL::etOpenButt;
  return RunOffset(ToPaths(in), Join(join), end, width / 2, miterLimit, out);
}
