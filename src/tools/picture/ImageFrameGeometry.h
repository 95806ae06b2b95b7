#pragma once
// The arithmetic of moving and zooming an image inside its picture frame.
#include "platform/geometry/CPoint.h"
#include "platform/geometry/CRect.h"

namespace ImageFrameGeometry {

// The offset by which an image may move, per axis: an image narrower than
// the frame stays inside it, one at least as wide keeps the frame covered.
CPoint ClampImageOffset(const CRect& frame, const CRect& image, CPoint offset);

// The zoom of a vertical drag in client pixels: 100 pixels up doubles the
// image, 100 pixels down halves it.
double ZoomFactor(int dyPixels);

} // namespace ImageFrameGeometry
