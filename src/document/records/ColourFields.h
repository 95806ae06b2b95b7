#pragma once
// Helpers for records that own optional colours.
#include "platform/graphics/CColour.h"

#include <memory>

class IClassProperty;

namespace ColourFields {

std::unique_ptr<OrvelGDI::CColour> CloneColour(const OrvelGDI::CColour* colour);
// Two missing colours are the same; one missing is not.
bool SameColour(const OrvelGDI::CColour* a, const OrvelGDI::CColour* b, int mode);
// Null when the key is missing or holds no colour.
std::unique_ptr<OrvelGDI::CColour> ReadColourProperty(IClassProperty* bag, const wchar_t* key);

} // namespace ColourFields
