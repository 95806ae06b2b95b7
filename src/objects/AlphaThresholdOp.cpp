#include "objects/AlphaThresholdOp.h"

#include <algorithm>
#include <type_traits>
#include <vector>

#include "platform/graphics/pictures/CLtBitmap.h"
#include "platform/kernel/bitmap/CBaseBitmap.h"
#include "platform/kernel/bitmap/PixelIteratorDispatch.h"

namespace {

template <class It>
constexpr bool kIsPalette =
    std::is_same_v<It, Kernel::IterRGB1_2_4> || std::is_same_v<It, Kernel::IterRGB8>;
// Ink layouts take the value's bytes as they are (no colour conversion).
template <class It>
constexpr bool kIsInk = std::is_same_v<It, Kernel::IterCMYK_32> || std::is_same_v<It, Kernel::IterCMYKA_40> ||
                        std::is_same_v<It, Kernel::IterCMYKA_32_8>;

// The value in the destination's stored form. Direct-colour layouts convert
// it through their own colour store, into a scratch pixel.
template <class D>
typename D::Raw ToRaw(D& dst, uint32_t value)
{
    using Raw = typename D::Raw;
    if constexpr (kIsPalette<D>) {
        return Raw(Kernel::NearestPaletteIndex(dst.palette, value));
    } else if constexpr (kIsInk<D>) {
        return Raw(value);
    } else {
        using Colour = typename D::Colour;
        Colour c;
        if constexpr (D::kWide)
            c = Kernel::MakePixelColour<Colour>(Kernel::PixelRed(value) << 8, Kernel::PixelGreen(value) << 8,
                                                Kernel::PixelBlue(value) << 8, Kernel::PixelAlpha(value) << 8);
        else
            c = Colour(value);
        alignas(8) uint8_t scratch[8] = {};
        uint8_t* saved = dst.cur;
        dst.cur = scratch;
        dst.SetColour(c);
        const Raw raw = dst.GetRaw();
        dst.cur = saved;
        return raw;
    }
}

// First pass: which source pixels lie below the threshold, row by row over
// the source's whole clip. One loop per source layout.
struct BelowPlane {
    std::vector<uint8_t> below;
    int32_t width = 0;
    int32_t height = 0;
    bool empty = true;
};

template <class S>
void ReadBelow(S& src, uint8_t threshold, BelowPlane& plane)
{
    src.Begin();
    plane.width = std::max(0, src.ClipWidth());
    plane.height = std::max(0, src.ClipHeight());
    plane.empty = !src.cur || plane.width == 0 || plane.height == 0;
    if (plane.empty)
        return;
    plane.below.resize(size_t(plane.width) * size_t(plane.height));
    uint8_t* out = plane.below.data();
    for (int32_t y = 0; y < plane.height; ++y) {
        for (int32_t x = 0; x < plane.width; ++x) {
            uint32_t a = src.GetAlpha();
            if constexpr (S::kWide)
                a >>= 8;
            *out++ = a < threshold;
            src.Step();
        }
        src.NextRow();
    }
}

// Second pass: the two values written over the size both share. One loop per
// destination layout.
template <class D>
void WriteValues(D& dst, const BelowPlane& plane, const AlphaThresholdOp& op)
{
    const int32_t w = std::max(0, std::min(dst.ClipWidth(), plane.width));
    const int32_t h = std::max(0, std::min(dst.ClipHeight(), plane.height));
    const Kernel::PixelRect rd{dst.clip.left, dst.clip.top, dst.clip.left + w, dst.clip.top + h};
    dst.SetClip(&rd);
    dst.Begin();
    if (w <= 0 || h <= 0 || !dst.cur || plane.empty)
        return;
    const auto lo = ToRaw(dst, op.below);
    const auto hi = ToRaw(dst, op.atOrAbove);
    for (int32_t y = 0; y < h; ++y) {
        const uint8_t* row = plane.below.data() + size_t(y) * size_t(plane.width);
        for (int32_t x = 0; x < w; ++x) {
            dst.SetRaw(row[x] ? lo : hi);
            dst.Step();
        }
        dst.NextRow();
    }
}

bool IsWideLayout(int type)
{
    return type == 15 || type == 16 || type == 17 || type == 18 || type == 19 || type == 21;
}

} // namespace

bool ApplyAlphaThresholdOp(Kernel::CBaseBitmap& dst, const Kernel::CBaseBitmap& src, const AlphaThresholdOp& op,
                           bool wideAllowed, bool dstFlag)
{
    // Both layouts are checked first so that a refused pair writes nothing.
    const auto known = [](int type) { return type >= 1 && type <= 21; };
    if (!known(dst.GetIteratorType()) || !known(src.GetIteratorType()))
        return false;
    const bool wide = wideAllowed && dst.GetBitsPerChannel() == 16 && src.GetBitsPerChannel() == 16;
    // A wide destination pairs only with a wide source, as the sixteen-bit
    // alphas are compared by their high byte.
    const bool wideDst = wide && IsWideLayout(dst.GetIteratorType());
    BelowPlane plane;
    const auto read = [&](auto& s) {
        ReadBelow(s, op.threshold, plane);
        return true;
    };
    const bool readOk = wideDst ? Kernel::WithWidePixelIterator(src, true, read)
                                : Kernel::WithPixelIterator(src, false, true, read);
    if (!readOk)
        return false;
    return Kernel::WithPixelIterator(dst, wide, dstFlag, [&](auto& d) {
        WriteValues(d, plane, op);
        return true;
    });
}

bool ApplyAlphaThresholdOp(Kernel::CBaseBitmap& dst, const Kernel::CBaseBitmap& src, const AlphaThresholdOp& op,
                           bool wideAllowed)
{
    return ApplyAlphaThresholdOp(dst, src, op, wideAllowed, false);
}

bool ApplyAlphaThresholdOp(const Kernel::CPtr<OrvelGDI::CLtBitmap>& dst, const Kernel::CBaseBitmap& src,
                           const AlphaThresholdOp& op, bool wideAllowed)
{
    return dst && ApplyAlphaThresholdOp(*dst, src, op, wideAllowed);
}
