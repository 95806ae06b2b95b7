#pragma once
// The colour a document shows at one pixel of a page view, as the document
// draws it (selection handles and other tool feedback left out): the view's
// drawing repeated into a 3 x 3 picture around the pixel, over the page
// background colour.
#include "platform/geometry/CPoint.h"
#include "platform/geometry/O2DLtGeneral.h"

#include <cstdint>

class TileEngine;
class WebBackgroundInfo;

namespace ColourSampler {

// 0x00BBGGRR, as colour records keep it.
uint32_t Sample(TileEngine& engine, const O2DLtGeneral& paperToClient, CPoint client, uint32_t background);
// The site's page background colour; white without one.
uint32_t PageBackground(const WebBackgroundInfo* background);

} // namespace ColourSampler
