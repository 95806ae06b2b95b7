#include "objects/AlphaThresholdOp.h"

#include <algorithm>
#include <type_traits>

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

} // namespace

template <class D, class S>
bool AlphaThresholdOp::Apply(D& dst, S& src) const
{
    // Both walk the size they share, from their top-left.
    const int32_t w = std::max(0, std::min(dst.ClipWidth(), src.ClipWidth()));
    const int32_t h = std::max(0, std::min(dst.ClipHeight(), src.ClipHeight()));
    const Kernel::PixelRect rd{dst.clip.left, dst.clip.top, dst.clip.left + w, dst.clip.top + h};
    const Kernel::PixelRect rs{src.clip.left, src.clip.top, src.clip.left + w, src.clip.top + h};
    dst.SetClip(&rd);
    src.SetClip(&rs);
    dst.Begin();
    src.Begin();
    if (w <= 0 || h <= 0 || !dst.cur || !src.cur)
        return true;
    const auto lo = ToRaw(dst, below);
    const auto hi = ToRaw(dst, atOrAbove);
    for (int32_t y = 0; y < h; ++y) {
        for (int32_t x = 0; x < w; ++x) {
            uint32_t a = src.GetAlpha();
            if constexpr (S::kWide)
                a >>= 8;
            dst.SetRaw(a < threshold ? lo : hi);
            dst.Step();
            src.Step();
        }
        dst.NextRow();
        src.NextRow();
    }
    return true;
}

template <class D>
bool ApplyAlphaThresholdOpToSource(D& dst, const Kernel::CBaseBitmap& src, const AlphaThresholdOp& op)
{
    if constexpr (D::kWide)
        return Kernel::WithWidePixelIterator(src, true, [&](auto& s) { return op.Apply(dst, s); });
    else
        return Kernel::WithPixelIterator(src, false, true, [&](auto& s) { return op.Apply(dst, s); });
}

bool ApplyAlphaThresholdOp(Kernel::CBaseBitmap& dst, const Kernel::CBaseBitmap& src, const AlphaThresholdOp& op,
                           bool wideAllowed, bool dstFlag)
{
    // Both layouts are checked first so that a refused pair writes nothing.
    const auto known = [](int type) { return type >= 1 && type <= 21; };
    if (!known(dst.GetIteratorType()) || !known(src.GetIteratorType()))
        return false;
    const bool wide = wideAllowed && dst.GetBitsPerChannel() == 16 && src.GetBitsPerChannel() == 16;
    return Kernel::WithPixelIterator(dst, wide, dstFlag,
                                     [&](auto& d) { return ApplyAlphaThresholdOpToSource(d, src, op); });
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
