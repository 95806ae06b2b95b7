#pragma once
// The selected objects that lie on one spread, each drawn under its total
// transform in selection order; objects deleted since they were selected
// are left out (the selection itself is not changed).
namespace OrvelGDI {
class CRenderContext;
}
class Selection;
class Spread;

void DrawSelectedOnSpread(OrvelGDI::CRenderContext& rc, const Selection& selection, const Spread* spread);
