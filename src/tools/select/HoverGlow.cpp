#include "tools/select/HoverGlow.h"

#include "objects/DrawObject.h"
#include "platform/geometry/O2DDblRect.h"
#include "platform/graphics/CAlphaBitmapRC.h"
#include "platform/graphics/CRenderContext.h"
#include "platform/raster/effects/BoxBlur.h"
#include "tools/select/HandleOverlayCache.h"

#include <algorithm>
#include <cmath>

std::vector<uint8_t> HoverGlow::MakeHalo(const uint8_t* bgra, int width, int height, int stride, uint32_t rgb,
                                         int opacity)
{
    const size_t count = size_t(width) * size_t(height);
    std::vector<uint8_t> alpha(count);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            alpha[size_t(y) * size_t(width) + size_t(x)] = bgra[size_t(y) * size_t(stride) + size_t(x) * 4 + 3];
    std::vector<uint8_t> blurred = alpha;
    BoxBlur::Blur(blurred.data(), width, height, width, 1, kRadius);
    const int red = int((rgb >> 16) & 0xFF), green = int((rgb >> 8) & 0xFF), blue = int(rgb & 0xFF);
    std::vector<uint8_t> out(count * 4);
    for (size_t i = 0; i < count; ++i) {
        const int gained = std::min(255, int(std::lround(blurred[i] * kIntensity)));
        const int a = std::max(0, gained * opacity / 255 - int(alpha[i]));
        uint8_t* p = &out[i * 4];
        p[0] = uint8_t(blue * a / 255);
        p[1] = uint8_t(green * a / 255);
        p[2] = uint8_t(red * a / 255);
        p[3] = uint8_t(a);
    }
    return out;
}

bool HoverGlow::Draw(OrvelGDI::CRenderContext& rc, DrawObject& object, const O2DLtGeneral& toPaper, uint32_t rgb,
                     int opacity)
{
    // The object's box on the device, with room for the halo.
    const CRect box = object.GetBBox(true);
    O2DDblRect device{double(box.left), double(box.top), double(box.right), double(box.bottom)};
    rc.PushWorldTransform(toPaper);
    rc.LPtoDP(device);
    rc.PopWorldTransform();
    const int margin = BoxBlur::Extent(kRadius) + 1;
    const int left = std::max(0, int(std::floor(device.left)) - margin);
    const int top = std::max(0, int(std::floor(device.top)) - margin);
    const int right = std::min(rc.GetWidth(), int(std::ceil(device.right)) + margin);
    const int bottom = std::min(rc.GetHeight(), int(std::ceil(device.bottom)) + margin);
    if (right <= left || bottom <= top)
        return false;

    // The object alone, in the same place on a picture of that area.
    OrvelGDI::CAlphaBitmapRC picture(right - left, bottom - top);
    O2DLtGeneral view = HandleOverlayCache::DeviceTransform(rc);
    view.Combine(O2DLtGeneral(1, 0, -left, 0, 1, -top));
    picture.SetViewTransform(view);
    picture.PushWorldTransform(toPaper);
    object.Render(picture);
    picture.PopWorldTransform();
    picture.Flush();
    const std::vector<uint8_t> halo =
        MakeHalo(picture.GetBits(), right - left, bottom - top, picture.GetStride(), rgb, opacity);

    // Back on the device, onto the pixels it was made for.
    O2DDblPoint from{double(left), double(top)}, to{double(right), double(bottom)};
    rc.DPtoLP(from);
    rc.DPtoLP(to);
    rc.DrawBitmap(halo.data(), right - left, bottom - top, (right - left) * 4, std::min(from.x, to.x),
                  std::min(from.y, to.y), std::max(from.x, to.x), std::max(from.y, to.y));
    return true;
}
