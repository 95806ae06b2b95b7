#include "tools/colour/ColourSampler.h"

#include "document/records/WebBackgroundInfo.h"
#include "document/tile/TileEngine.h"
#include "platform/graphics/CColour.h"
#include "platform/graphics/CScreenRC.h"
#include "platform/geometry/O2DLtTranslate.h"

namespace {

uint32_t Swapped(uint32_t c) { return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF); }

} // namespace

namespace ColourSampler {

uint32_t Sample(TileEngine& engine, const O2DLtGeneral& paperToClient, CPoint client, uint32_t background)
{
    OrvelGDI::CScreenRC rc(3, 3);
    rc.Clear(Swapped(background));
    // The pixel under the pointer lands on the middle pixel.
    O2DLtGeneral view = paperToClient;
    view.Combine(O2DLtTranslate(1 - client.x, 1 - client.y));
    rc.SetViewTransform(view);
    engine.DrawBackground(rc);
    engine.DrawSpreads(rc);
    rc.Flush();
    return Swapped(rc.GetPixel(1, 1) & 0xFFFFFF);
}

uint32_t PageBackground(const WebBackgroundInfo* background)
{
    const OrvelGDI::CColour* colour = background ? background->GetBackgroundColour() : nullptr;
    return colour ? uint32_t(colour->GetRGB()) : 0xFFFFFF;
}

} // namespace ColourSampler
