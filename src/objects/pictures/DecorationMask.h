#pragma once
// The mask an object's mask decoration lays over its picture: the border art
// drawn in device pixels over the picture's box cuts the picture away as far
// as the art is opaque, and leaves it whole where no art lies.
#include "platform/geometry/CRect.h"
#include "platform/graphics/pictures/CLtBitmap.h"

class DrawObject;
namespace OrvelGDI {
class CRenderContext;
}

class DecorationMask {
public:
    // Builds the mask for drawing target (owner coordinates, under the
    // context's current transform). False, and no mask, when the owner has no
    // mask decoration, the box lies off the device, or the art draws nothing.
    bool Build(OrvelGDI::CRenderContext& rc, DrawObject& owner, const CRect& target);

    const OrvelGDI::CLtBitmap& GetBitmap() const { return m_bitmap; }
    // Where the mask's top left pixel lies on the device.
    CPoint GetOrigin() const { return m_origin; }

private:
    OrvelGDI::CLtBitmap m_bitmap;
    CPoint m_origin;
};
