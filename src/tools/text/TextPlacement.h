#pragma once
// What the text creation tools make when the drag or the curve is done:
// artistic text in a rectangle, text along an existing object's outline
// (replacing the object, or beside it), and text along a line or a
// freehand stroke. Each is one undoable step; the new object is answered.
#include "platform/geometry/CRect.h"

#include <string>
#include <vector>

class ArtTextObject;
class DrawObject;
class KendrelDoc;
class Layer;
class PathTextObject;

namespace TextPlacement {

// A size in points from a drag's height in document units; 0 keeps the
// document's default size.
int32_t PointSizeOfDrag(const CRect& dragOnSpread, bool dragEmpty);
// The status line while such a drag runs: "<tool>:: Placed at <height>pt".
std::wstring PlacedAtStatus(const std::wstring& tool, const CRect& dragOnSpread);

// Artistic text in the rectangle at the point size (0: the default).
ArtTextObject* MakeArtText(KendrelDoc* document, Layer* layer, const CRect& rect, int32_t pointSize);
// Text along the source's outline, starting nearest the point when given.
// Unless kept, the source leaves the document in the same step.
PathTextObject* MakePathText(KendrelDoc* document, Layer* layer, DrawObject* source, const CPoint* start,
                             int32_t pointSize, bool keepSource);
// Text along the straight line; none for a line of no length.
PathTextObject* MakeLinePathText(KendrelDoc* document, Layer* layer, CPoint start, CPoint end);
// Text along a stroke through the points, closed when its end lies within
// `closeDistance` of its start (either way); none for fewer than two
// distinct points.
PathTextObject* MakeStrokePathText(KendrelDoc* document, Layer* layer, std::vector<CPoint> points,
                                   int32_t closeDistance);

} // namespace TextPlacement
