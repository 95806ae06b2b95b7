#pragma once
// PostScript drawn into a bitmap by the PostScript interpreter, when one is
// installed.

#include "web/export/resources/EPSLayout.h"

#include "platform/graphics/pictures/CLtBitmap.h"

#include <string_view>

// The PostScript of an EPS file rendered over its box at `scale` pixels per
// point (white background, 32 bits); null when it cannot be rendered.
Kernel::CPtr<OrvelGDI::CLtBitmap> RenderEPS(std::string_view postScript, const EPSBox& box, double scale);
