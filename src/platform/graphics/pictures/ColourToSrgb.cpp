#include "platform/graphics/pictures/ColourToSrgb.h"

#include <array>
#include <cmath>
#include <memory>

#include <lcms2.h>

#include "platform/kernel/bitmap/CBaseBitmap.h"

namespace OrvelGDI {

namespace {

struct ProfileCloser {
    void operator()(void* p) const { cmsCloseProfile(p); }
};
using Profile = std::unique_ptr<void, ProfileCloser>;

struct TransformCloser {
    void operator()(void* t) const { cmsDeleteTransform(t); }
};
using Transform = std::unique_ptr<void, TransformCloser>;

struct CurveCloser {
    void operator()(cmsToneCurve* c) const { cmsFreeToneCurve(c); }
};
using Curve = std::unique_ptr<cmsToneCurve, CurveCloser>;

// Damaged profiles make lcms2 report through a process-wide handler; the
// failure is seen from the null it returns, so the reports are dropped.
void Silent(cmsContext, cmsUInt32Number, const char*) {}

void RunRows(Kernel::CBaseBitmap& bitmap, void* transform)
{
    for (int32_t y = 0; y < bitmap.GetHeight(); ++y) {
        uint8_t* row = bitmap.GetRow(y);
        cmsDoTransform(transform, row, row, cmsUInt32Number(bitmap.GetWidth()));
    }
}

// A grey profile maps 256 levels; each pixel (B = G = R after expansion) looks its level up.
bool RunGrey(Kernel::CBaseBitmap& bitmap, cmsHPROFILE grey, cmsHPROFILE srgb)
{
    Transform t(cmsCreateTransform(grey, TYPE_GRAY_8, srgb, TYPE_BGR_8, INTENT_PERCEPTUAL, 0));
    if (!t)
        return false;
    std::array<uint8_t, 256> levels;
    std::array<uint8_t, 256 * 3> colours;
    for (int i = 0; i < 256; ++i)
        levels[size_t(i)] = uint8_t(i);
    cmsDoTransform(t.get(), levels.data(), colours.data(), 256);
    for (int32_t y = 0; y < bitmap.GetHeight(); ++y) {
        uint8_t* p = bitmap.GetRow(y);
        for (int32_t x = 0; x < bitmap.GetWidth(); ++x, p += 4) {
            // Expanded grey has equal channels; green stands for the level.
            const uint8_t* c = &colours[size_t(p[1]) * 3];
            p[0] = c[0], p[1] = c[1], p[2] = c[2];
        }
    }
    return true;
}

bool Convert(Kernel::CBaseBitmap& bitmap, cmsHPROFILE from)
{
    if (!from || bitmap.IsEmpty() || bitmap.GetBitsPerPixel() != 32)
        return false;
    Profile srgb(cmsCreate_sRGBProfile());
    if (!srgb)
        return false;
    const cmsColorSpaceSignature space = cmsGetColorSpace(from);
    if (space == cmsSigGrayData)
        return RunGrey(bitmap, from, srgb.get());
    if (space != cmsSigRgbData)
        return false;
    Transform t(cmsCreateTransform(from, TYPE_BGRA_8, srgb.get(), TYPE_BGRA_8, INTENT_PERCEPTUAL, cmsFLAGS_COPY_ALPHA));
    if (!t)
        return false;
    RunRows(bitmap, t.get());
    return true;
}

} // namespace

bool ColourToSrgb::FromProfile(Kernel::CBaseBitmap& bitmap, std::span<const uint8_t> profile)
{
    cmsSetLogErrorHandler(Silent);
    Profile from(cmsOpenProfileFromMem(profile.data(), cmsUInt32Number(profile.size())));
    return Convert(bitmap, from.get());
}

bool ColourToSrgb::FromGamma(Kernel::CBaseBitmap& bitmap, std::optional<double> fileGamma,
                             const std::optional<Primaries>& primaries)
{
    if (!fileGamma && !primaries)
        return false;
    if (fileGamma && !(std::isfinite(*fileGamma) && *fileGamma > 0.01 && *fileGamma < 100))
        return false;
    cmsSetLogErrorHandler(Silent);
    // sRGB's own curve when only the primaries are given.
    static const double kSrgbCurve[5] = {2.4, 1 / 1.055, 0.055 / 1.055, 1 / 12.92, 0.04045};
    Curve curve(fileGamma ? cmsBuildGamma(nullptr, 1 / *fileGamma) : cmsBuildParametricToneCurve(nullptr, 4, kSrgbCurve));
    if (!curve)
        return false;
    const Primaries p = primaries.value_or(Primaries{0.3127, 0.3290, 0.64, 0.33, 0.30, 0.60, 0.15, 0.06});
    const cmsCIExyY white{p.whiteX, p.whiteY, 1};
    const cmsCIExyYTRIPLE rgb{{p.redX, p.redY, 1}, {p.greenX, p.greenY, 1}, {p.blueX, p.blueY, 1}};
    cmsToneCurve* curves[3] = {curve.get(), curve.get(), curve.get()};
    Profile from(cmsCreateRGBProfile(&white, &rgb, curves));
    return Convert(bitmap, from.get());
}

} // namespace OrvelGDI
