#include "platform/geometry/O2DEnvelopeStyle.h"

#include "platform/geometry/O2DMesh_Net.h"

namespace {

using P = O2DDblPoint;
using Node = O2DMesh_Node;

// Bends the top (row 0) or bottom (row 1) edge: its two handles move by dy1 and dy2.
void Bend(O2DMesh_Net& m, int row, double dy1, double dy2) {
  m.GetNode(row, 0).handle[Node::kRight].y += dy1;
  m.GetNode(row, 1).handle[Node::kLeft].y += dy2;
}

}  // namespace

bool O2DEnvelopeStyle::Apply(O2DMesh_Net& mesh, int style) {
  if (style < 1 || style > kCount) return false;
  mesh.Create(1, 1);
  const double a = 0.3;  // a handle moved by this makes the edge bow by 3/4 of it
  switch (style) {
    case kArchUp: Bend(mesh, 0, -a, -a); Bend(mesh, 1, -a, -a); break;
    case kArchDown: Bend(mesh, 0, a, a); Bend(mesh, 1, a, a); break;
    case kBulge: Bend(mesh, 0, -a, -a); Bend(mesh, 1, a, a); break;
    case kPinch: Bend(mesh, 0, a, a); Bend(mesh, 1, -a, -a); break;
    case kWave: Bend(mesh, 0, -a, a); Bend(mesh, 1, -a, a); break;
    case kFlag: Bend(mesh, 0, -a, a); Bend(mesh, 1, a, -a); break;
    case kNarrowTop:
      mesh.GetNode(0, 0).Offset(P(0.25, 0));
      mesh.GetNode(0, 1).Offset(P(-0.25, 0));
      break;
    case kNarrowBottom:
      mesh.GetNode(1, 0).Offset(P(0.25, 0));
      mesh.GetNode(1, 1).Offset(P(-0.25, 0));
      break;
    case kRiseRight: mesh.GetNode(0, 1).Offset(P(0, -0.25)); break;
    case kRiseLeft: mesh.GetNode(0, 0).Offset(P(0, -0.25)); break;
  }
  // Vertical edges stay straight between corners that moved.
  for (int c = 0; c <= 1; ++c) {
    Node& top = mesh.GetNode(0, c);
    Node& bottom = mesh.GetNode(1, c);
    top.handle[Node::kDown] = top.pos + (bottom.pos - top.pos) * (1.0 / 3);
    bottom.handle[Node::kUp] = top.pos + (bottom.pos - top.pos) * (2.0 / 3);
  }
  for (int r = 0; r <= 1; ++r) {
    if (style != kNarrowTop && style != kNarrowBottom && style != kRiseRight && style != kRiseLeft) break;
    Node& left = mesh.GetNode(r, 0);
    Node& right = mesh.GetNode(r, 1);
    left.handle[Node::kRight] = left.pos + (right.pos - left.pos) * (1.0 / 3);
    right.handle[Node::kLeft] = left.pos + (right.pos - left.pos) * (2.0 / 3);
  }
  mesh.InvalidateBBox();
  return true;
}
