#pragma once
// Fills held by text attributes: the colour a fill stands for, and the
// reading and writing of an attribute's fill under a property key.

#include "platform/graphics/CFill.h"

#include <memory>

class CArchive;
class IClassProperty;

namespace OrvelGDI {
class CColour;
}

namespace AttFill {

// For a solid fill a copy of its colour; for any other fill (or none) black,
// named with the string table's "Black".
std::unique_ptr<OrvelGDI::CColour> ColourFromFill(const OrvelGDI::CFill* fill);

// Both null, or both present and equal.
bool Equal(const OrvelGDI::CFill* a, const OrvelGDI::CFill* b);

// The fill as an archived object; reading replaces `fill` (null read as `none`).
void Serialize(CArchive& ar, std::unique_ptr<OrvelGDI::CFill>& fill, std::unique_ptr<OrvelGDI::CFill> (*none)());

// The fill under `key` as an object; nothing for a null fill.
void Write(IClassProperty* node, const wchar_t* key, const OrvelGDI::CFill* fill);
// Reads the fill under `key`: when the key is missing the fill becomes
// `none`(); when the stored fill cannot draw (a bitmap fill whose picture is
// gone) it becomes `none`() too and the session is warned once for it; when
// the object cannot be read as a fill the current fill stays.
void Read(IClassProperty* node, const wchar_t* key, std::unique_ptr<OrvelGDI::CFill>& fill,
          std::unique_ptr<OrvelGDI::CFill> (*none)());

} // namespace AttFill
