#pragma once
// Draws the masters of a spread's pages: for every layer, each page's master
// clipped to the page and shifted onto it, below the layer's own objects.
// Also gives the placement of a master under a page.
#include "platform/geometry/CRect.h"

namespace OrvelGDI {
class CRenderContext;
}
class KendrelDoc;
class Layer;
class Page;
class Spread;

class MasterPageDraw {
public:
    virtual ~MasterPageDraw() = default;

    // Where a master shows under a page: the page's rectangle (the clip when
    // one is given, which must hold the whole page and leave at least 2 by 2
    // units) and the offset of the master's origin.
    static bool GetMasterPlacement(CRect& rect, CPoint& offset, const KendrelDoc* document, const Spread& pageSpread,
                                   const Page& page, const CRect* clip);
    // Each layer with its masters, in layer order.
    static void DrawMasterLayers(OrvelGDI::CRenderContext& rc, const KendrelDoc* document, Spread& spread,
                                 const CRect* clip);
    // The layer's masters under every page (when the layer shows in this
    // output and shows masters), then the layer itself.
    static void DrawLayerWithMasters(OrvelGDI::CRenderContext& rc, const KendrelDoc* document, Spread& spread,
                                     Layer& layer, const CRect* clip);
};
