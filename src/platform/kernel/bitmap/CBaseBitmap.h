#pragma once
// A bitmap of the kernel library: size, rows, pixel layout (one of the 21
// iterator types), palette, transparent index and pixel iterators.
//
// Rows are 4-byte aligned. The working format of drawing is type 11
// (bytes B, G, R, A = cairo's ARGB32 on a little-endian host) with
// premultiplied alpha; other types hold straight colour.

#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/kernel/bitmap/CPalette.h"
#include "platform/kernel/bitmap/PixelIteratorTypes.h"

namespace Kernel {

class CGlobalMemory;
class CmykConverter;

struct PixelSize {
    int32_t cx = 0;
    int32_t cy = 0;
    bool operator==(const PixelSize&) const = default;
};

class CBaseBitmap {
public:
    // Limits that keep a picture's declared size from forcing a huge allocation.
    static constexpr int64_t kMaxPixels = int64_t(1) << 28;
    static constexpr int32_t kMaxSide = 1 << 18;

    CBaseBitmap();
    CBaseBitmap(const CBaseBitmap& other);
    CBaseBitmap(CBaseBitmap&& other) noexcept;
    CBaseBitmap& operator=(const CBaseBitmap& other);
    CBaseBitmap& operator=(CBaseBitmap&& other) noexcept;
    virtual ~CBaseBitmap();

    // width × height pixels of an iterator type (1-21), rows 4-byte aligned.
    // False, leaving the bitmap empty, for a zero or negative size, a size
    // beyond the limits, an unknown type or when memory runs out.
    bool Create(int32_t width, int32_t height, int type, bool clear = true);
    void Destroy();
    static bool IsSizeAllowed(int64_t width, int64_t height);
    static int BitsPerPixelOf(int type);
    static bool TypeHasAlpha(int type);
    // Bytes of one row of `width` pixels of the type, 4-byte aligned; 0 when unknown.
    static int64_t RowBytesOf(int type, int64_t width);

    bool IsEmpty() const { return m_row0 == nullptr; }
    int32_t GetWidth() const { return m_width; }
    int32_t GetHeight() const { return m_height; }
    PixelSize Size() const { return {m_width, m_height}; }
    int GetIteratorType() const { return m_type; }
    int GetBitsPerPixel() const { return BitsPerPixelOf(m_type); }
    // 16 for the 16-bit-per-channel types, else 8.
    int GetBitsPerChannel() const;
    bool HasAlphaChannel() const { return TypeHasAlpha(m_type); }
    // Transparent through an alpha channel or a transparent palette index.
    bool IsTransparent() const { return HasAlphaChannel() || m_transparentIndex >= 0; }

    // Signed distance in bytes from one row to the next.
    int32_t GetRowInc() const { return m_rowInc; }
    int32_t GetStride() const { return m_rowInc < 0 ? -m_rowInc : m_rowInc; }
    uint8_t* GetRow(int32_t y) { return m_row0 + int64_t(y) * m_rowInc; }
    const uint8_t* GetRow(int32_t y) const { return m_row0 + int64_t(y) * m_rowInc; }
    // Bytes of the pixels (and of the alpha plane of type 14).
    size_t GetDataSize() const;

    // The alpha plane of type 14: one byte per pixel.
    uint8_t* GetAlphaRow(int32_t y) { return m_alpha.get() + int64_t(y) * m_alphaStride; }
    const uint8_t* GetAlphaRow(int32_t y) const { return m_alpha.get() + int64_t(y) * m_alphaStride; }

    // Palette of the palette types (2-5), entries as colour values (red low).
    const CPalette& GetPalette() const { return m_palette; }
    int GetPaletteSize() const { return m_palette.count; }
    void SetPaletteEntry(int index, uint32_t colour);
    uint32_t GetPaletteEntry(int index) const;
    // Index of the transparent palette entry, -1 when none.
    int32_t GetTransparencyIndex() const { return m_transparentIndex; }
    void SetTransparencyIndex(int32_t index);

    // Premultiplied alpha: a flag of the pixels' meaning. Premultiply and
    // Unpremultiply convert the colour channels of the alpha types with
    // 8-bit channels (8, 11, 20) and set the flag.
    bool IsPremultiplied() const { return m_premultiplied; }
    void SetPremultipliedFlag(bool premultiplied) { m_premultiplied = premultiplied; }
    void Premultiply();
    void Unpremultiply();

    // Resolution in dots per inch that the picture file recorded; 0 when unknown.
    double GetXResolution() const { return m_xResolution; }
    double GetYResolution() const { return m_yResolution; }
    void SetResolution(double x, double y);

    // The ink converter of the CMYK types; the plain conversion when none is set.
    void SetCmykConverter(std::shared_ptr<const CmykConverter> converter);
    const CmykConverter& GetCmykConverter() const;
    // The converter set on this bitmap, null for the plain one.
    const std::shared_ptr<const CmykConverter>& GetSharedCmykConverter() const { return m_converter; }

    // Iterators. Each returns an empty iterator (loops run zero times) when
    // the bitmap is not of that class's layout. With `fromMemory` true, a
    // bitmap held in a global-memory block hands out an iterator over that
    // block, which locks it on Begin and unlocks it when destroyed.
    IterMONO GetIteratorMONO(bool fromMemory = false) const;
    IterMONOA GetIteratorMONOA(bool fromMemory = false) const;
    IterRGB1_2_4 GetIteratorRGB1_2_4(bool fromMemory = false) const;
    IterRGB8 GetIteratorRGB8(bool fromMemory = false) const;
    IterRGB16 GetIteratorRGB16(bool fromMemory = false) const;
    IterBGR16 GetIteratorBGR16(bool fromMemory = false) const;
    IterRGB24 GetIteratorRGB24(bool fromMemory = false) const;
    IterBGR24 GetIteratorBGR24(bool fromMemory = false) const;
    IterRGB32 GetIteratorRGB32(bool fromMemory = false) const;
    IterBGR32 GetIteratorBGR32(bool fromMemory = false) const;
    IterCMYK_32 GetIteratorCMYK_32(bool fromMemory = false) const;
    IterCMYKA_40 GetIteratorCMYKA_40(bool fromMemory = false) const;
    IterCMYKA_32_8 GetIteratorCMYKA_32_8(bool fromMemory = false) const;
    IterRGB48 GetIteratorRGB48(bool fromMemory = false) const;
    IterBGR48 GetIteratorBGR48(bool fromMemory = false) const;
    IterRGB64 GetIteratorRGB64(bool fromMemory = false) const;
    IterBGR64 GetIteratorBGR64(bool fromMemory = false) const;
    IterMONO16 GetIteratorMONO16(bool fromMemory = false) const;
    IterMONOA32 GetIteratorMONOA32(bool fromMemory = false) const;
    IterRGB48W GetIteratorRGB48W(bool fromMemory = false) const;
    IterBGR48W GetIteratorBGR48W(bool fromMemory = false) const;
    IterRGB64W GetIteratorRGB64W(bool fromMemory = false) const;
    IterBGR64W GetIteratorBGR64W(bool fromMemory = false) const;
    IterMONO16W GetIteratorMONO16W(bool fromMemory = false) const;
    IterMONOA32W GetIteratorMONOA32W(bool fromMemory = false) const;
    IterMONOW GetIteratorMONOW(bool fromMemory = false) const;

protected:
    // The global-memory block that holds the pixels, when the bitmap lives in one.
    virtual CGlobalMemory* GetGlobalMemory() const { return nullptr; }
    // Points the bitmap at pixels it does not own (a derived class keeps them alive).
    void AttachBits(uint8_t* row0, int32_t rowInc, int32_t width, int32_t height, int type);
    CPalette& MutablePalette() { return m_palette; }

private:
    struct FreeDeleter {
        void operator()(uint8_t* p) const;
    };
    using Buffer = std::unique_ptr<uint8_t[], FreeDeleter>;
    static Buffer Allocate(size_t bytes);

    template <class It>
    It MakeIterator(bool fromMemory, bool matches) const;
    template <class It>
    It MakePaletteIterator(bool fromMemory, bool matches) const;
    template <class It>
    It MakeInkIterator(bool fromMemory, bool matches) const;
    void CopyFrom(const CBaseBitmap& other);

    int32_t m_width = 0;
    int32_t m_height = 0;
    int m_type = 0;
    int32_t m_rowInc = 0;
    uint8_t* m_row0 = nullptr;
    Buffer m_bits;
    Buffer m_alpha;
    int32_t m_alphaStride = 0;
    CPalette m_palette;
    int32_t m_transparentIndex = -1;
    bool m_premultiplied = false;
    double m_xResolution = 0;
    double m_yResolution = 0;
    std::shared_ptr<const CmykConverter> m_converter;
};

} // namespace Kernel
