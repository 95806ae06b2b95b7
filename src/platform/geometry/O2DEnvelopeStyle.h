#pragma once

class O2DMesh_Net;

// Ready-made envelope shapes for a warp mesh, numbered from 1.
class O2DEnvelopeStyle {
 public:
  enum Style {
    kArchUp = 1,      // top and bottom bow upwards
    kArchDown = 2,    // top and bottom bow downwards
    kBulge = 3,       // top bows up, bottom bows down
    kPinch = 4,       // top and bottom bow inwards
    kWave = 5,        // top and bottom in one S-shaped wave
    kFlag = 6,        // top and bottom in a double wave
    kNarrowTop = 7,   // the top edge drawn in at both ends
    kNarrowBottom = 8,
    kRiseRight = 9,   // the right side higher than the left
    kRiseLeft = 10,
    kCount = 10,
  };

  // Makes the mesh one cell shaped as the style; false (mesh unchanged) for
  // a style that does not exist.
  static bool Apply(O2DMesh_Net& mesh, int style);
};
