#pragma once
// The picture tool's adjustments of a bitmap picture: stepping brightness
// and contrast, automatic levels and the red-eye areas, each as one
// undoable command on the selection.
#include "platform/geometry/CRect.h"

#include <memory>

class BitmapObject;
class CFilterParams;
class Selection;

namespace ImageAdjustments {

// The picture's brightness and contrast; 0 when its adjustments have none.
int GetBrightness(const BitmapObject& picture);
int GetContrast(const BitmapObject& picture);
// Whether a step leaves the value inside -100..100 by at least one.
bool CanStep(const BitmapObject& picture, int brightnessDelta, int contrastDelta);
// Steps the values (clamped) with one "Bitmap Attributes" step; false when
// the selection holds no single bitmap picture.
bool StepBrightnessContrast(Selection& selection, int brightnessDelta, int contrastDelta);

// The existing adjustments followed by the new ones: a copy of a composite
// takes them, a single adjustment goes into a new composite with them.
std::unique_ptr<CFilterParams> CombineFilters(const CFilterParams* existing, const CFilterParams& added);
// Levels computed from the picture's bitmap, added after its adjustments;
// false without a single bitmap picture with a readable bitmap.
bool AutoLevels(Selection& selection);

// A rectangle in the picture's spread coordinates as a rectangle of its
// bitmap's pixels (through its transform and image scale); false without an
// invertible placement or a pixel size.
bool SpreadRectToPixels(const BitmapObject& picture, const CRect& spreadRect, CRect& pixels);
// Adds the area (a point when empty) to the picture's red-eye areas, with
// one "Bitmap Attributes" step.
bool AddRedEyeArea(Selection& selection, const CRect& pixels);

} // namespace ImageAdjustments
