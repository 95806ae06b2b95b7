#pragma once
#include "platform/geometry/O2DDblPoint.h"

// One junction of a mesh net: its position and the handles of the four edge
// curves that leave it, all in the net's unit space (the source box is the
// square from (0, 0) to (1, 1)).
struct O2DMesh_Node {
  enum Direction { kLeft = 0, kRight = 1, kUp = 2, kDown = 3 };

  O2DDblPoint pos;
  O2DDblPoint handle[4];
  // Editing hint of the mesh editor (0 sharp, 2 smooth, 4 smart).
  int smoothness = 0;

  // Moves the junction with its handles.
  void Offset(O2DDblPoint d) {
    pos = pos + d;
    for (auto& h : handle) h = h + d;
  }
  bool operator==(const O2DMesh_Node& o) const {
    return pos == o.pos && handle[0] == o.handle[0] && handle[1] == o.handle[1] && handle[2] == o.handle[2] &&
           handle[3] == o.handle[3] && smoothness == o.smoothness;
  }
};
