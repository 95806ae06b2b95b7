#pragma once
// An owned colour that may be absent ("not set"), as the menu records keep
// them: copies clone, comparisons treat two absent colours as equal, and the
// property bag stores each as a nested colour object.
#include "platform/graphics/CColour.h"

#include <memory>

class IClassProperty;

using OwnedColour = std::unique_ptr<OrvelGDI::CColour>;

OwnedColour CloneColour(const OrvelGDI::CColour* colour);
// Both absent, or both present and equal under the comparison.
bool ColoursEqual(const OrvelGDI::CColour* a, const OrvelGDI::CColour* b,
                  int compare = OrvelGDI::kCompareExact);
// Nothing is written for an absent colour unless the bag writes every value.
void WriteColourProperty(IClassProperty* node, const wchar_t* key, const OrvelGDI::CColour* colour);
// On success the held colour is replaced; a missing or unreadable entry
// leaves it. True when a colour was read.
bool ReadColourProperty(IClassProperty* node, const wchar_t* key, OwnedColour& colour);
// As ReadColourProperty, but a missing key clears the colour when the bag
// applies defaults (the default of these colours is "not set").
bool ReadColourPropertyOrNone(IClassProperty* node, const wchar_t* key, OwnedColour& colour);
