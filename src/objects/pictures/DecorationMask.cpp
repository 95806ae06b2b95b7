#include "objects/pictures/DecorationMask.h"

#include "objects/DrawObject.h"
#include "objects/IDecoration.h"
#include "platform/geometry/O2DLtGeneral.h"
#include "platform/geometry/O2DLtTranslate.h"
#include "platform/graphics/CRenderContext.h"

bool DecorationMask::Build(OrvelGDI::CRenderContext& rc, DrawObject& owner, const CRect& target)
{
    DrawObject* decoration = owner.GetDecoration();
    IDecoration* art = owner.GetDecorationInterface();
    if (!decoration || !art || !decoration->IsMaskDecoration())
        return false;
    // The target grown by a unit right and down, so that its last pixels are in.
    CRect grown = target.Normalized();
    grown.right += 1;
    grown.bottom += 1;
    const O2DLtGeneral toDevice = rc.GetRasterTransform();
    CRect device = toDevice.Applied(grown).Normalized();
    device.IntersectRect(device, CRect(0, 0, rc.GetWidth(), rc.GetHeight()));
    if (device.IsRectEmpty())
        return false;
    OrvelGDI::CLtBitmap drawn;
    if (!drawn.Create(device.Width(), device.Height(), 32))
        return false;
    const O2DLtGeneral artToMask =
        decoration->GetLocalTransform() * toDevice * O2DLtTranslate(-device.left, -device.top);
    if (!art->RenderDecorationToBitmap(artToMask, drawn))
        return false;
    if (!m_bitmap.Create(device.Width(), device.Height(), 32))
        return false;
    // Working format: premultiplied, alpha the fourth byte.
    for (int32_t y = 0; y < device.Height(); ++y) {
        uint8_t* row = m_bitmap.GetRow(y);
        for (int32_t x = 0; x < device.Width(); ++x)
            row[x * 4 + 3] = static_cast<uint8_t>(255 - drawn.GetAlphaAtPixel(x, y));
    }
    m_origin = device.TopLeft();
    return true;
}
