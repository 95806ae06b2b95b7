#pragma once
// Paints one placed spread for a view: its pages as paper with their
// shadows, the guides behind, the layers with their masters, the guides in
// front, following the application's guide settings.
#include "platform/geometry/CRect.h"

namespace OrvelGDI {
class CRenderContext;
}
class Spread;
class TileEngine;

class SpreadPainter {
public:
    // The context's world transform already places the spread. With a clip
    // (spread coordinates) everything after the paper stays inside it.
    static void Paint(OrvelGDI::CRenderContext& rc, const TileEngine& engine, Spread& spread, bool withBleed,
                      const CRect* clip = nullptr);
    // The bleed around the pages veiled in white, with the trim lines along
    // the page edges unless the design is shown clean.
    static void DrawBleedArea(OrvelGDI::CRenderContext& rc, Spread& spread, bool cleanDesign);
    // The pages' margin and grid guides and the visible layers' ruler guides.
    static void DrawGuides(OrvelGDI::CRenderContext& rc, Spread& spread);
};
