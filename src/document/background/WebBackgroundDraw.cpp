#include "document/background/WebBackgroundDraw.h"

#include "document/records/WebBackgroundInfo.h"
#include "platform/graphics/CFillBitmap.h"
#include "platform/graphics/CGDIBrush.h"
#include "platform/graphics/CGDIPen.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/graphics/CRenderContext.h"
#include "platform/graphics/CRenderSessions.h"
#include "platform/graphics/pictures/BitmapResource.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

const OCUnit::UnitId kDocUnits(5);
const OCUnit::UnitId kPixels(WebBackgroundImageInfo::kPixelUnit);

// Pixels to document units, halves away from zero.
int32_t FromPixels(double pixels)
{
    return static_cast<int32_t>(std::lround(OCUnit(pixels, kPixels).GetValue(kDocUnits)));
}

double ToPixels(const OCUnit& value)
{
    return value.GetValue(kPixels);
}

bool IsWhite(const OrvelGDI::CColour& colour)
{
    return (colour.GetRGB() & 0xFFFFFF) == 0xFFFFFF;
}

void Fill(OrvelGDI::CRenderContext& rc, const CRect& rect, const OrvelGDI::CColour& colour)
{
    OrvelGDI::CBrushSession brush(rc, OrvelGDI::CGDIBrush(colour));
    OrvelGDI::CPenSession pen(rc, OrvelGDI::CGDIPen::GetNull());
    rc.Rectangle(rect.left, rect.top, rect.right, rect.bottom);
}

} // namespace

void DrawBackgroundImage(OrvelGDI::CRenderContext& rc, const WebBackgroundImageInfo& image, const CRect& rect,
                         const CPoint* offset)
{
    auto* resource = dynamic_cast<OrvelGDI::BitmapResource*>(image.GetImage());
    if (!resource)
        return;
    Kernel::CPtr<OrvelGDI::CLtBitmap> bitmap = resource->GetBitmap(true);
    if (!bitmap || bitmap->GetWidth() <= 0 || bitmap->GetHeight() <= 0)
        return;
    const int32_t w = FromPixels(bitmap->GetWidth());
    const int32_t h = FromPixels(bitmap->GetHeight());
    rc.PushClipRect(rect.left, rect.top, rect.right, rect.bottom);
    CPoint at = image.GetImagePosition(rect, w, h);
    if (offset)
        at += *offset;
    if (image.GetRepeat() == WebBackgroundImageInfo::kRepeatNone) {
        rc.DrawBitmap(*bitmap, at.x, at.y, at.x + w, at.y + h);
    } else {
        CRect area = rect;
        if (image.GetRepeat() == WebBackgroundImageInfo::kRepeatX) {
            area.top = at.y;
            area.bottom = at.y + h;
        } else if (image.GetRepeat() == WebBackgroundImageInfo::kRepeatY) {
            area.left = at.x;
            area.right = at.x + w;
        }
        OrvelGDI::CFillBitmap tiles;
        // The fill shares the picture; the resource keeps it alive meanwhile.
        tiles.SetBitmap(std::shared_ptr<const OrvelGDI::CLtBitmap>(bitmap.get(), [keep = bitmap](const OrvelGDI::CLtBitmap*) {}));
        tiles.SetControlsForTiling(O2DDblPoint(at.x + w / 2.0, at.y + h / 2.0), O2DDblPoint(at.x + w, at.y + h / 2.0),
                                   O2DDblPoint(at.x + w / 2.0, at.y));
        tiles.SetTiled(true);
        OrvelGDI::CBrushSession brush(rc, OrvelGDI::CGDIBrush(tiles));
        OrvelGDI::CPenSession pen(rc, OrvelGDI::CGDIPen::GetNull());
        rc.Rectangle(area.left, area.top, area.right, area.bottom);
    }
    rc.PopClipArea();
}

void DrawColour(OrvelGDI::CRenderContext& rc, const CRect& rect, const CPoint* offset,
                const WebBackgroundInfo* background, const bool* cancel)
{
    const OrvelGDI::CRGBColour white(0xFFFFFF);
    const OrvelGDI::CColour* colour = background ? background->GetBackgroundColour() : nullptr;
    const OrvelGDI::CColour& paint = colour ? *colour : static_cast<const OrvelGDI::CColour&>(white);
    if (!(IsWhite(paint) && rc.GetDrawMode() == 1))
        Fill(rc, rect, paint);
    if (!background)
        return;
    for (int i = 0; i < background->GetImageCount(); ++i) {
        if (cancel && *cancel)
            return;
        DrawBackgroundImage(rc, *background->GetImageAt(i), rect, offset);
    }
}

void DrawPageColour(OrvelGDI::CRenderContext& rc, const CRect& rect, const CPoint* offset,
                    const WebBackgroundInfo* background, const bool* cancel)
{
    if (const OrvelGDI::CColour* page = background ? background->GetPageColour() : nullptr) {
        if (!(IsWhite(*page) && rc.GetDrawMode() == 1))
            Fill(rc, rect, *page);
        return;
    }
    DrawColour(rc, rect, offset, background, cancel);
}

void DrawWebBackground(OrvelGDI::CRenderContext& rc, const CRect& rect, const WebBackgroundInfo* background,
                       bool shadow)
{
    if (!background) {
        Fill(rc, rect, OrvelGDI::CRGBColour(0xFFFFFF));
        return;
    }
    if (rect.Width() <= 0 || rect.Height() <= 0)
        return;
    const double top = ToPixels(background->GetTopMargin());
    const double bottom = ToPixels(background->GetBottomMargin());
    const double pageW = 960;
    const double pageH = std::max(1.0, top + 1000 + bottom);
    // The page fitted, keeping its shape, into four fifths of the width.
    const double f = std::min(0.8 * rect.Width() / pageW, rect.Height() / pageH);
    const double w = pageW * f;
    CRect page;
    page.left = rect.left + static_cast<int32_t>((rect.Width() - w) / 2);
    page.right = page.left + static_cast<int32_t>(w);
    page.top = rect.top + static_cast<int32_t>(top * f);
    page.bottom = rect.bottom - static_cast<int32_t>(bottom * f);

    {
        // The pictures at the preview's scale.
        const double s = w / rect.Width();
        OrvelGDI::CTransformSession scale(rc, O2DLtScale(s, s));
        const CRect unscaled(static_cast<int32_t>(rect.left / s), static_cast<int32_t>(rect.top / s),
                             static_cast<int32_t>(rect.right / s), static_cast<int32_t>(rect.bottom / s));
        DrawColour(rc, unscaled, nullptr, background);
    }
    if (const OrvelGDI::CColour* colour = background->GetPageColour())
        Fill(rc, page, *colour);

    // One device pixel in document units.
    const double pixel = 1.0 / std::max(1e-9, std::hypot(rc.GetRasterTransform().GetM11(), rc.GetRasterTransform().GetM21()));
    const OrvelGDI::CRGBColour black(0);
    auto band = [&](double l, double t, double r, double b) { Fill(rc, CRect(int32_t(l), int32_t(t), int32_t(r), int32_t(b)), black); };
    band(page.left, page.top, page.right, page.top + pixel);
    band(page.left, page.bottom - pixel - 1, page.right, page.bottom - 1);
    band(page.left, page.top, page.left + pixel, page.bottom);
    band(page.right - pixel, page.top, page.right, page.bottom);
    if (shadow) {
        band(page.right, page.top + 3 * pixel, page.right + 3 * pixel, page.bottom + 3 * pixel);
        band(page.left + 3 * pixel, page.bottom, page.right + 3 * pixel, page.bottom + 3 * pixel);
    }
}
