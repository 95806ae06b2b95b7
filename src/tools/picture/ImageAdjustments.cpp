#include "tools/picture/ImageAdjustments.h"

#include "commands/CmdTransaction.h"
#include "commands/objects/AdjustImageCmd.h"
#include "commands/objects/ReplaceImageFilterCmd.h"
#include "document/Selection.h"
#include "document/core/AdjustImageThreadManager.h"
#include "objects/pictures/BitmapObject.h"
#include "platform/graphics/pictures/BitmapResource.h"
#include "platform/raster/CBrightnessContrastParams.h"
#include "platform/raster/CCompositeFilterParams.h"
#include "platform/raster/CLevelsEffect.h"
#include "platform/raster/CLevelsParams.h"
#include "platform/raster/CRedEyeParams.h"

#include <algorithm>

namespace {

const CBrightnessContrastParams* BrightnessOf(const BitmapObject& picture)
{
    return static_cast<const CBrightnessContrastParams*>(
        FindFilterParams(picture.GetAdjustments(), CFilterParams::kBrightnessContrast));
}

BitmapObject* SingleBitmap(const Selection& selection)
{
    return dynamic_cast<BitmapObject*>(selection.GetSingleObject());
}

bool RunFilter(Selection& selection, std::unique_ptr<CFilterParams> filter)
{
    RunSelectionCmd(Kernel::CPtr<SelectionCmd>(new ReplaceImageFilterCmd(std::move(filter))), selection, true);
    return true;
}

} // namespace

namespace ImageAdjustments {

int GetBrightness(const BitmapObject& picture)
{
    const CBrightnessContrastParams* p = BrightnessOf(picture);
    return p ? p->GetBrightness() : 0;
}

int GetContrast(const BitmapObject& picture)
{
    const CBrightnessContrastParams* p = BrightnessOf(picture);
    return p ? p->GetContrast() : 0;
}

bool CanStep(const BitmapObject& picture, int brightnessDelta, int contrastDelta)
{
    auto room = [](int value, int delta) { return delta == 0 || (delta < 0 ? value >= -99 : value < 100); };
    return room(GetBrightness(picture), brightnessDelta) && room(GetContrast(picture), contrastDelta);
}

bool StepBrightnessContrast(Selection& selection, int brightnessDelta, int contrastDelta)
{
    BitmapObject* picture = SingleBitmap(selection);
    if (!picture)
        return false;
    const int b = std::clamp(GetBrightness(*picture) + brightnessDelta, -100, 100);
    const int c = std::clamp(GetContrast(*picture) + contrastDelta, -100, 100);
    return RunFilter(selection, std::make_unique<CBrightnessContrastParams>(b, c));
}

std::unique_ptr<CFilterParams> CombineFilters(const CFilterParams* existing, const CFilterParams& added)
{
    if (!existing)
        return added.Clone();
    if (auto* chain = dynamic_cast<const CCompositeFilterParams*>(existing)) {
        auto copy = std::make_unique<CCompositeFilterParams>(*chain);
        copy->AddParams(added);
        return copy;
    }
    auto chain = std::make_unique<CCompositeFilterParams>();
    chain->AddParams(*existing);
    chain->AddParams(added);
    return chain;
}

bool AutoLevels(Selection& selection)
{
    BitmapObject* picture = SingleBitmap(selection);
    if (!picture || !picture->GetBitmapResource())
        return false;
    Kernel::CPtr<OrvelGDI::CLtBitmap> bitmap = picture->GetBitmapResource()->GetBitmap(true);
    if (!bitmap)
        return false;
    CLevelsParams levels;
    if (!CLevelsEffect(&levels).AutoContrast(*bitmap))
        return false;
    const std::unique_ptr<CFilterParams> combined = CombineFilters(picture->GetAdjustments(), levels);
    RunSelectionCmd(Kernel::CPtr<SelectionCmd>(new AdjustImageCmd(combined.get(), nullptr)), selection, true);
    return true;
}

bool SpreadRectToPixels(const BitmapObject& picture, const CRect& spreadRect, CRect& pixels)
{
    CSize size;
    const CSize objectSize = picture.GetObjectSize();
    const O2DLtGeneral total = picture.GetTotalTransform();
    if (!picture.GetPixelSize(size) || objectSize.cx <= 0 || objectSize.cy <= 0 || !total.IsInvertible() ||
        !picture.GetScale().IsInvertible())
        return false;
    const O2DLtGeneral toImage = total.GetInverse() * picture.GetScale().GetInverse();
    // Every corner, so that a rotated picture still gives the pixels under the area.
    const CPoint corners[4] = {{spreadRect.left, spreadRect.top}, {spreadRect.right, spreadRect.top},
                               {spreadRect.right, spreadRect.bottom}, {spreadRect.left, spreadRect.bottom}};
    double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
    for (const CPoint& c : corners) {
        double x = c.x, y = c.y;
        toImage.ApplyTo(x, y);
        x = x * size.cx / objectSize.cx;
        y = y * size.cy / objectSize.cy;
        x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    }
    if (spreadRect.IsRectEmpty()) {
        pixels = CRect(int32_t(std::floor(x0)), int32_t(std::floor(y0)), int32_t(std::floor(x0)), int32_t(std::floor(y0)));
        return true;
    }
    pixels = CRect(int32_t(std::floor(x0)), int32_t(std::floor(y0)), int32_t(std::ceil(x1)), int32_t(std::ceil(y1)));
    return true;
}

bool AddRedEyeArea(Selection& selection, const CRect& pixels)
{
    BitmapObject* picture = SingleBitmap(selection);
    if (!picture)
        return false;
    std::unique_ptr<CRedEyeParams> areas;
    if (auto* found = static_cast<const CRedEyeParams*>(FindFilterParams(picture->GetAdjustments(), CFilterParams::kRedEye)))
        areas = std::make_unique<CRedEyeParams>(*found);
    else
        areas = std::make_unique<CRedEyeParams>();
    if (pixels.IsRectEmpty())
        areas->AddPoint(pixels.TopLeft());
    else
        areas->AddRect(pixels);
    return RunFilter(selection, std::move(areas));
}

} // namespace ImageAdjustments
