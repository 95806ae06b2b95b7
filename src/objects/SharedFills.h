#pragma once
// The fills and line styles that objects start with or read when their file
// names none: one of each for the whole program, never changed (objects
// hold them through DefaultedAttribute, which copies before a change).
namespace OrvelGDI {
class CFill;
class CLineStyle;
} // namespace OrvelGDI

namespace SharedFills {
const OrvelGDI::CFill& None();
const OrvelGDI::CFill& NoTransparency();
// Black, the pen an object gets back when its line is turned on.
const OrvelGDI::CFill& Solid();
// The default line: solid, 750 units wide.
const OrvelGDI::CLineStyle& DefaultLine();
const OrvelGDI::CLineStyle& NoLine();
} // namespace SharedFills
