#pragma once
// Common state and positioning of the pixel iterators. Each format class
// derives from its own instantiation (TDerived) so that the per-pixel
// operations are resolved at compile time; only ReadRow and WriteRow are virtual.

#include <algorithm>
#include <bit>
#include <cstdint>

#include "platform/kernel/bitmap/CGlobalMemory.h"
#include "platform/kernel/bitmap/PixelColour.h"
#include "platform/kernel/bitmap/PixelRect.h"

namespace Kernel {

static_assert(std::endian::native == std::endian::little, "pixel layouts assume a little-endian host");

template <class TColour, class TDerived, class TRaw, class TChannel>
class PIBASE {
public:
    using Colour = TColour;
    using Raw = TRaw;
    using Channel = TChannel;
    static constexpr bool kWide = sizeof(TChannel) == 2;
    static constexpr uint32_t kChannelMax = kWide ? 0xFFFFu : 0xFFu;

    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
    int32_t rowInc = 0;
    int32_t bytesPerPixel = 0;
    int32_t pixelsPerByte = 0;
    int32_t rowSkip = 0;
    uint8_t* origin = nullptr;
    uint8_t* cur = nullptr;
    PixelRect clip;
    CGlobalMemory* memory = nullptr;
    uint8_t* lockedHeader = nullptr;
    // True once a caller chose the clip, so that a later Lock keeps it.
    bool clipChosen = false;

    PIBASE() = default;
    PIBASE(const PIBASE&) = delete;
    PIBASE& operator=(const PIBASE&) = delete;
    // Moving hands the lock over: only one iterator ever unlocks the memory.
    PIBASE(PIBASE&& o) noexcept
        : x(o.x), y(o.y), width(o.width), height(o.height), rowInc(o.rowInc), bytesPerPixel(o.bytesPerPixel),
          pixelsPerByte(o.pixelsPerByte), rowSkip(o.rowSkip), origin(o.origin), cur(o.cur), clip(o.clip),
          memory(o.memory), lockedHeader(o.lockedHeader), clipChosen(o.clipChosen)
    {
        o.memory = nullptr;
        o.lockedHeader = nullptr;
    }

    virtual void ReadRow(int32_t row, TRaw* out)
    {
        TDerived& self = Self();
        self.SetPosition(clip.left, row);
        if (!cur)
            return;
        for (int32_t n = ClipWidth(); n > 0; --n) {
            *out++ = self.GetRaw();
            self.Step();
        }
    }
    virtual void WriteRow(int32_t row, const TRaw* in)
    {
        TDerived& self = Self();
        self.SetPosition(clip.left, row);
        if (!cur)
            return;
        for (int32_t n = ClipWidth(); n > 0; --n) {
            self.SetRaw(*in++);
            self.Step();
        }
    }
    virtual ~PIBASE() { Unlock(); }

    void SetClip(const PixelRect* r)
    {
        clipChosen = r != nullptr;
        if (!r) {
            clip = {0, 0, width, height};
            return;
        }
        clip.left = std::max(std::min(r->left, r->right), 0);
        clip.right = std::min(std::max(r->left, r->right), width);
        clip.top = std::max(std::min(r->top, r->bottom), 0);
        clip.bottom = std::min(std::max(r->top, r->bottom), height);
    }
    int32_t ClipWidth() const { return clip.right - clip.left; }
    int32_t ClipHeight() const { return clip.bottom - clip.top; }

    void Begin()
    {
        Lock();
        x = clip.left;
        y = clip.top;
        const bool inside = clip.left < clip.right && clip.top < clip.bottom;
        cur = inside ? AddressOf(x, y) : nullptr;
        rowSkip = pixelsPerByte ? rowInc - (ClipWidth() + pixelsPerByte - 1) / pixelsPerByte
                                : rowInc - ClipWidth() * bytesPerPixel;
        Self().OnBegin(inside);
    }
    void SetPosition(int32_t px, int32_t py)
    {
        Lock(); // an iterator over global memory knows its bits only once locked
        x = px;
        y = py;
        const bool inside = InClip(px, py);
        cur = inside ? AddressOf(px, py) : nullptr;
        Self().OnPosition(inside);
    }
    void Step() { cur += bytesPerPixel; }
    void NextRow() { cur += rowSkip; }

    // Reads the packed bitmap in `memory` on first use. A block too small for
    // what its header declares, or of a layout this format cannot read, gives
    // an empty iterator instead of reading outside the block.
    void Lock()
    {
        if (lockedHeader || !memory)
            return;
        uint8_t* p = GlobalLock(memory);
        if (!p || !ReadPackedDib(p, memory->Size())) {
            GlobalUnlock(memory);
            memory = nullptr;
            width = height = rowInc = 0;
            origin = cur = nullptr;
            clip = {};
            return;
        }
        lockedHeader = p;
    }
    void Unlock()
    {
        if (lockedHeader) {
            GlobalUnlock(memory);
            lockedHeader = nullptr;
        }
    }

    // Hooks a format class may hide.
    void OnBegin(bool) {}
    void OnPosition(bool) {}
    bool AcceptDib(int bitCount, const uint8_t* palette, int entries) { return false; }

    uint8_t* AddressOf(int32_t px, int32_t py) const
    {
        return origin + int64_t(py) * rowInc + (pixelsPerByte ? px / pixelsPerByte : int64_t(px) * bytesPerPixel);
    }
    bool InClip(int32_t px, int32_t py) const
    {
        return px >= clip.left && px < clip.right && py >= clip.top && py < clip.bottom;
    }

protected:
    TDerived& Self() { return static_cast<TDerived&>(*this); }

private:
    bool ReadPackedDib(uint8_t* p, size_t size)
    {
        if (size < 40)
            return false;
        const uint32_t headerSize = uint32_t(LoadLE<4>(p));
        const int32_t w = int32_t(LoadLE<4>(p + 4));
        const int32_t h = int32_t(LoadLE<4>(p + 8));
        const int bits = int(LoadLE<2>(p + 14));
        const uint32_t compression = uint32_t(LoadLE<4>(p + 16));
        if (headerSize < 40 || headerSize > size || w <= 0 || h == 0 || h == INT32_MIN)
            return false;
        if (compression != 0 && compression != 3)
            return false;
        if (bits != 1 && bits != 2 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32 &&
            bits != 48 && bits != 64)
            return false;
        const int64_t rows = h < 0 ? -int64_t(h) : h;
        const int64_t rowSize = ((int64_t(w) * bits + (bits <= 8 ? 7 : 0)) / 8 + 3) / 4 * 4;
        const int entries = bits <= 8 ? 1 << bits : 0;
        const uint64_t masks = (compression == 3 && headerSize == 40) ? 12 : 0;
        const uint64_t bitsOffset = headerSize + masks + uint64_t(entries) * 4;
        if (rowSize > INT32_MAX || bitsOffset > size || uint64_t(rowSize) * uint64_t(rows) > size - bitsOffset)
            return false;
        if (!Self().AcceptDib(bits, p + headerSize + masks, entries))
            return false;
        bytesPerPixel = bits >= 8 ? bits / 8 : 0;
        pixelsPerByte = bits >= 8 ? 0 : 8 / bits;
        width = w;
        height = int32_t(rows);
        uint8_t* start = p + bitsOffset;
        if (h > 0) {
            origin = start + rowSize * (rows - 1);
            rowInc = -int32_t(rowSize);
        } else {
            origin = start;
            rowInc = int32_t(rowSize);
        }
        if (clipChosen) {
            const PixelRect chosen = clip;
            SetClip(&chosen);
        } else {
            clip = {0, 0, width, height};
        }
        return true;
    }
};

} // namespace Kernel
