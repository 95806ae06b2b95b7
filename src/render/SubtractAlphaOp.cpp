#include "render/SubtractAlphaOp.h"

#include <algorithm>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "platform/kernel/bitmap/CBaseBitmap.h"
#include "platform/kernel/bitmap/PixelIteratorDispatch.h"

namespace {

// The target's clip (the rect, or all of it) shrunk to the size it shares
// with the whole source, keeping its top-left corner.
bool SharedClip(Kernel::CBaseBitmap& target, const Kernel::CBaseBitmap& source, const Kernel::PixelRect* rect,
                bool useWide, bool targetFlag, Kernel::PixelRect& clip)
{
    return Kernel::WithPixelIterator(target, useWide, targetFlag, [&](auto& t) {
        t.SetClip(rect);
        const int32_t w = std::max(0, std::min(t.ClipWidth(), source.GetWidth()));
        const int32_t h = std::max(0, std::min(t.ClipHeight(), source.GetHeight()));
        clip = {t.clip.left, t.clip.top, t.clip.left + w, t.clip.top + h};
        return true;
    });
}

bool SubtractAlpha(Kernel::CBaseBitmap& target, const Kernel::CBaseBitmap& source, const Kernel::PixelRect* rect,
                   bool wide, bool targetFlag)
{
    if (target.IsPremultiplied())
        target.Unpremultiply();
    // Wide on one side only when wide on both, so both alphas have one scale.
    const bool useWide = target.GetBitsPerChannel() == 16 && source.GetBitsPerChannel() == 16 && wide;
    Kernel::PixelRect clip;
    if (!SharedClip(target, source, rect, useWide, targetFlag, clip))
        return false;
    const int32_t w = clip.right - clip.left, h = clip.bottom - clip.top;

    // Each loop walks its iterator's own clip after Begin (a bitmap read from
    // memory learns its size only then), which never exceeds w x h.
    std::vector<uint16_t> alphas(size_t(w) * size_t(h));
    const auto read = [&](auto& s) {
        const Kernel::PixelRect corner{0, 0, w, h};
        s.SetClip(&corner);
        s.Begin();
        if (!s.cur)
            return true;
        for (int32_t j = 0; j < s.ClipHeight(); ++j) {
            uint16_t* out = alphas.data() + size_t(j) * size_t(w);
            for (int32_t k = 0; k < s.ClipWidth(); ++k) {
                out[k] = uint16_t(s.GetAlpha());
                s.Step();
            }
            s.NextRow();
        }
        return true;
    };
    if (!(useWide ? Kernel::WithWidePixelIterator(source, true, read)
                  : Kernel::WithPixelIterator(source, false, true, read)))
        return false;

    return Kernel::WithPixelIterator(target, useWide, targetFlag, [&](auto& t) {
        using Channel = typename std::remove_reference_t<decltype(t)>::Channel;
        t.SetClip(&clip);
        t.Begin();
        if (!t.cur)
            return true;
        for (int32_t j = 0; j < t.ClipHeight(); ++j) {
            const uint16_t* in = alphas.data() + size_t(j) * size_t(w);
            for (int32_t k = 0; k < t.ClipWidth(); ++k) {
                const auto a = t.GetAlpha();
                const auto s = in[k];
                t.SetAlpha(a > s ? Channel(a - s) : Channel(0));
                t.Step();
            }
            t.NextRow();
        }
        return true;
    });
}

} // namespace

template <>
bool ApplyPixelOpPair<SubtractAlphaOp>(Kernel::CBaseBitmap& target, const Kernel::CBaseBitmap& source,
                                       SubtractAlphaOp& op, bool wide, bool targetIteratorFlag)
{
    return SubtractAlpha(target, source, op.rect, wide, targetIteratorFlag);
}

template <>
bool ApplyPixelOpPair<const SubtractAlphaOp>(Kernel::CBaseBitmap& target, const Kernel::CBaseBitmap& source,
                                             const SubtractAlphaOp& op, bool wide, bool targetIteratorFlag)
{
    return SubtractAlpha(target, source, op.rect, wide, targetIteratorFlag);
}
