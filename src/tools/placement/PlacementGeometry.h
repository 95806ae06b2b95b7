#pragma once
// The geometry of placing a ready-made object: its natural size fitted into
// the page, the smallest rectangle it may take, and the transform that
// reshapes it from its natural placement to the dragged rectangle.
#include "platform/geometry/CRect.h"
#include "platform/geometry/O2DLtGeneral.h"

class DrawObject;

namespace PlacementGeometry {

// The size shrunk into the page keeping its aspect ratio (width first, then
// height), each scaled value rounded to the nearest with halves up; as it
// is when the page is empty or the size fits.
CSize FitSizeToPage(CSize size, const CRect& page);
// A rectangle narrower or lower than the minimum grows to minimum + 1: by
// its right (bottom) edge, or by its left (top) edge when it has no width
// (height) going rightwards (downwards).
CRect WidenToMinimum(CRect rect, CSize minimum);
// Maps one rectangle onto another (both normalised first); identity for an
// empty source.
O2DLtGeneral RectToRect(const CRect& from, const CRect& to);
// The drag point held to a width-to-height ratio from the start point: the
// smaller of the two fits wins, each keeping the direction it was dragged.
CPoint ConstrainToRatio(CPoint start, CPoint point, double ratio);
// Whether an object keeps its own proportions when dragged out (a picture
// with its image); its ratio then.
bool KeepsAspectByDefault(const DrawObject& object, double& ratio);
// The smallest size of an object: twice its line's width when it has a line.
CSize MinimumSize(DrawObject& object);
// Gives an object the rectangle on its spread: the kinds that know how to
// lay themselves out in a rectangle do so, others are reshaped from their
// present box, or sized to it when it has no box yet. False for an empty
// rectangle given to an object without a box.
bool SetObjectRect(DrawObject& object, const CRect& rect);

} // namespace PlacementGeometry
