#pragma once
// Draws the masters of a spread's pages: for every layer, each page's master
// clipped to the page and shifted onto it, below the layer's own objects.
// Also gives the placement of a master under a page.
#include "platform/geometry/CRect.h"

#include <string>

namespace OrvelGDI {
class CRenderContext;
}
class KendrelDoc;
class Layer;
class Page;
class Spread;

// What goes with (or instead of) the masters.
struct MasterDrawOptions {
    // The master's page hints over its page.
    bool pageHints = false;
    // Each page's master named in letters on the page, in place of the
    // masters and the layer's objects.
    bool labels = false;
    // With labels: the letters of the master the page's number gives (two
    // pages a master with double masters), not those of its own.
    bool masterLetters = false;
};

class MasterPageDraw {
public:
    using Options = MasterDrawOptions;

    virtual ~MasterPageDraw() = default;

    // Where a master shows under a page: the page's rectangle (the clip when
    // one is given, which must hold the whole page and leave at least 2 by 2
    // units) and the offset of the master's origin.
    static bool GetMasterPlacement(CRect& rect, CPoint& offset, const KendrelDoc* document, const Spread& pageSpread,
                                   const Page& page, const CRect* clip);
    // Each layer with its masters, in layer order.
    static void DrawMasterLayers(OrvelGDI::CRenderContext& rc, const KendrelDoc* document, Spread& spread,
                                 const CRect* clip, const Options& options = {});
    // The layer's masters under every page (when the layer shows in this
    // output and shows masters), then the layer itself.
    static void DrawLayerWithMasters(OrvelGDI::CRenderContext& rc, const KendrelDoc* document, Spread& spread,
                                     Layer& layer, const CRect* clip, const Options& options = {});
    // The letters centred in the page's rectangle.
    static void DrawLabel(OrvelGDI::CRenderContext& rc, const CRect& rect, const std::wstring& letters);
    // The letters a page's label shows; empty for none.
    static std::wstring GetLabelLetters(const KendrelDoc* document, const Spread& spread, const Layer& layer,
                                        int pageIndex, bool masterLetters);
};
