#pragma once
// The definitions of the library shapes: names, adjustments and outlines.
#include <cstdint>
#include <vector>

#include "platform/geometry/CRect.h"

class O2DPolyCurve;

struct O2DQuickShapeParamDef {
  const wchar_t* name;
  const wchar_t* description;
  int32_t minimum, maximum, defaultValue, edge;
  // A count (whole numbers) rather than a share in thousandths (shown as percent).
  bool isCount;
  // A size that the geometry lock keeps fixed when the box changes.
  bool lockable;
};

struct O2DQuickShapeDef {
  int type;
  const wchar_t* name;
  std::vector<O2DQuickShapeParamDef> params;
  // Builds the outline over the box from the (effective) parameter values.
  void (*build)(const std::vector<double>& values, const CRect& box, O2DPolyCurve& out);
};

namespace O2DQuickShapeDefs {
// The definition of a type, or null for a type the library does not have.
const O2DQuickShapeDef* Find(int type);
const std::vector<O2DQuickShapeDef>& All();
}  // namespace O2DQuickShapeDefs
