#include "render/KendrelVectorRC.h"

#include "platform/geometry/O2DPolyCurve.h"
#include "platform/graphics/CFillBitmap.h"
#include "platform/graphics/CGDIBrush.h"
#include "platform/graphics/pictures/CLtBitmap.h"
#include "platform/tracer/TracerEngine.h"
#include "render/AlphaMaskOp.h"
#include "render/ApplyPixelOp.h"
#include "render/TransparentIndexMaskOp.h"

#include <memory>

using namespace OrvelGDI;

namespace {

int FillDepthFor(int bitsPerPixel)
{
    return bitsPerPixel <= 8 ? 8 : bitsPerPixel <= 24 ? 24 : 32;
}

// The picture the fill holds: a depth the fills draw from (8, 24 or 32 bits),
// and full colour for a palette picture with a transparent entry. The fill
// keeps its own copy, so the picture passed in is never changed.
std::shared_ptr<const CLtBitmap> FillPictureOf(const CLtBitmap& bitmap)
{
    const int bpp = bitmap.GetBitsPerPixel();
    auto copy = std::make_shared<CLtBitmap>(bitmap);
    if (bpp == 8 || bpp == 24 || bpp == 32) {
        if (bitmap.IsTransparentIndexed() && !copy->SetColourDepth(32))
            return nullptr;
    } else if (!copy->SetColourDepth(FillDepthFor(bpp))) {
        return nullptr;
    }
    return copy;
}

// The outline of the picture's visible pixels, in the rectangle's units.
bool TraceVisibleOutline(const CLtBitmap& bitmap, const O2DDblRect& rect, O2DPolyCurve& outline)
{
    CLtBitmap mask;
    if (!mask.CreateNoFill(bitmap.GetWidth(), bitmap.GetHeight(), 8, CLtBitmap::kOrderGrey, 0))
        return false;
    bool masked;
    if (bitmap.GetTransparencyIndex() >= 0) {
        TransparentIndexMaskOp op{static_cast<uint8_t>(bitmap.GetTransparencyIndex())};
        masked = ApplyPixelOpPair(mask, bitmap, op, true);
    } else {
        AlphaMaskOp op;
        masked = ApplyPixelOpPair(mask, bitmap, op, true);
    }
    if (!masked)
        return false;
    const O2DLtGeneral toRect(bitmap.GetWidth() ? (rect.right - rect.left) / bitmap.GetWidth() : 1, 0, rect.left, 0,
                              bitmap.GetHeight() ? (rect.bottom - rect.top) / bitmap.GetHeight() : 1, rect.top);
    // The mask marks transparent pixels light (255), visible ones dark (0):
    // the tracer follows the dark ones.
    TracerEngine tracer;
    return tracer.Initialise(mask) && tracer.QuickTrace(outline, &toRect);
}

} // namespace

bool KendrelVectorRC::RecordBitmap(const CLtBitmap& bitmap, double left, double top, double right, double bottom)
{
    if (IsAborted())
        return true;
    const CGDIBrush* brush = CurrentBrush();
    if (!brush || brush->IsNone() || GetRCFlag(kRCPictureBoxes) || GetPictureMode() == kPictureModeBoxes
        || bitmap.IsEmpty())
        return false; // the default: the rectangle the picture covers, unfilled
    std::shared_ptr<const CLtBitmap> picture = FillPictureOf(bitmap);
    if (!picture)
        return true;

    CFillBitmap fill;
    // One tile covers exactly the rectangle: its centre, the middle of its
    // right edge and the middle of its top edge.
    const double cx = double((int64_t(left) + int64_t(right)) / 2), cy = double((int64_t(top) + int64_t(bottom)) / 2);
    fill.SetControlsForTiling({cx, cy}, {right, cy}, {cx, top});
    fill.SetBitmap(std::move(picture));
    fill.SetShade(CurrentShade());
    const O2DLtGeneral t = GetRasterTransform();
    fill.Transform(t);
    std::unique_ptr<CFill> transparency;
    if (const CFill* current = brush->GetTransparency()) {
        transparency = current->Clone();
        transparency->Transform(t);
    }
    PushBrush(CGDIBrush(fill, transparency.get()));
    O2DPolyCurve outline;
    if (bitmap.IsTransparent() && TraceVisibleOutline(bitmap, {left, top, right, bottom}, outline)) {
        if (outline.GetSize() > 0)
            PolyCurve(outline);
    } else {
        const O2DDblPoint corners[4] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
        const size_t count = 4;
        PolyPolygon(corners, &count, 1);
    }
    PopBrush();
    return true;
}
