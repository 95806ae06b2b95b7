#include "platform/kernel/bitmap/CBaseBitmap.h"

#include <cstdlib>
#include <cstring>
#include <new>

#include "platform/kernel/bitmap/AlphaTables.h"
#include "platform/kernel/bitmap/CmykConverter.h"
#include "platform/kernel/bitmap/PixelIterators.h"

namespace Kernel {

namespace {
constexpr size_t kAlignment = 64;

int32_t AlphaStrideOf(int32_t width) { return (width + 3) & ~3; }
} // namespace

void CBaseBitmap::FreeDeleter::operator()(uint8_t* p) const { std::free(p); }

CBaseBitmap::Buffer CBaseBitmap::Allocate(size_t bytes)
{
    const size_t rounded = (bytes + kAlignment - 1) / kAlignment * kAlignment;
    return Buffer(static_cast<uint8_t*>(std::aligned_alloc(kAlignment, rounded ? rounded : kAlignment)));
}

CBaseBitmap::CBaseBitmap() = default;
CBaseBitmap::~CBaseBitmap() = default;

CBaseBitmap::CBaseBitmap(const CBaseBitmap& other) { CopyFrom(other); }

CBaseBitmap::CBaseBitmap(CBaseBitmap&& other) noexcept { *this = std::move(other); }

CBaseBitmap& CBaseBitmap::operator=(const CBaseBitmap& other)
{
    if (this != &other)
        CopyFrom(other);
    return *this;
}

CBaseBitmap& CBaseBitmap::operator=(CBaseBitmap&& other) noexcept
{
    if (this == &other)
        return *this;
    if (!other.m_bits && other.m_row0) {
        // Pixels owned by the other object's derived part cannot move with it.
        CopyFrom(other);
        return *this;
    }
    m_width = other.m_width;
    m_height = other.m_height;
    m_type = other.m_type;
    m_rowInc = other.m_rowInc;
    m_row0 = other.m_row0;
    m_bits = std::move(other.m_bits);
    m_alpha = std::move(other.m_alpha);
    m_alphaStride = other.m_alphaStride;
    m_palette = other.m_palette;
    m_transparentIndex = other.m_transparentIndex;
    m_premultiplied = other.m_premultiplied;
    m_xResolution = other.m_xResolution;
    m_yResolution = other.m_yResolution;
    m_converter = std::move(other.m_converter);
    other.m_row0 = nullptr;
    other.Destroy();
    return *this;
}

void CBaseBitmap::CopyFrom(const CBaseBitmap& other)
{
    Destroy();
    m_palette = other.m_palette;
    m_transparentIndex = other.m_transparentIndex;
    m_premultiplied = other.m_premultiplied;
    m_xResolution = other.m_xResolution;
    m_yResolution = other.m_yResolution;
    m_converter = other.m_converter;
    if (other.IsEmpty())
        return;
    if (!Create(other.m_width, other.m_height, other.m_type, false))
        return;
    m_palette = other.m_palette;
    m_premultiplied = other.m_premultiplied;
    const size_t rowBytes = size_t(RowBytesOf(m_type, m_width));
    for (int32_t y = 0; y < m_height; ++y)
        std::memcpy(GetRow(y), other.GetRow(y), rowBytes);
    if (m_alpha)
        for (int32_t y = 0; y < m_height; ++y)
            std::memcpy(GetAlphaRow(y), other.GetAlphaRow(y), size_t(m_width));
}

bool CBaseBitmap::IsSizeAllowed(int64_t width, int64_t height)
{
    return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide && width * height <= kMaxPixels;
}

int CBaseBitmap::BitsPerPixelOf(int type)
{
    static constexpr int bits[22] = {0, 8, 1, 2, 4, 8, 16, 24, 32, 16, 24, 32, 32, 40, 32, 48, 48, 64, 64, 16, 16, 32};
    return type >= 1 && type <= 21 ? bits[type] : 0;
}

bool CBaseBitmap::TypeHasAlpha(int type)
{
    switch (type) {
    case kIterRGB32: case kIterBGR32: case kIterCMYKA_40: case kIterCMYKA_32_8:
    case kIterRGB64: case kIterBGR64: case kIterMONOA: case kIterMONOA32:
        return true;
    default:
        return false;
    }
}

int64_t CBaseBitmap::RowBytesOf(int type, int64_t width)
{
    const int bits = BitsPerPixelOf(type);
    if (!bits || width <= 0)
        return 0;
    return (width * bits + 31) / 32 * 4;
}

int CBaseBitmap::GetBitsPerChannel() const
{
    switch (m_type) {
    case kIterRGB48: case kIterBGR48: case kIterRGB64: case kIterBGR64: case kIterMONO16: case kIterMONOA32:
        return 16;
    default:
        return 8;
    }
}

bool CBaseBitmap::Create(int32_t width, int32_t height, int type, bool clear)
{
    Destroy();
    if (!IsSizeAllowed(width, height) || !BitsPerPixelOf(type))
        return false;
    const int64_t rowBytes = RowBytesOf(type, width);
    Buffer bits = Allocate(size_t(rowBytes) * size_t(height));
    if (!bits)
        return false;
    Buffer alpha;
    if (type == kIterCMYKA_32_8) {
        alpha = Allocate(size_t(AlphaStrideOf(width)) * size_t(height));
        if (!alpha)
            return false;
        if (clear)
            std::memset(alpha.get(), 0, size_t(AlphaStrideOf(width)) * size_t(height));
        m_alphaStride = AlphaStrideOf(width);
    }
    if (clear)
        std::memset(bits.get(), 0, size_t(rowBytes) * size_t(height));
    m_bits = std::move(bits);
    m_alpha = std::move(alpha);
    m_row0 = m_bits.get();
    m_rowInc = int32_t(rowBytes);
    m_width = width;
    m_height = height;
    m_type = type;
    m_premultiplied = type == kIterBGR32;
    const int bpp = BitsPerPixelOf(type);
    m_palette.count = (type >= kIterRGB1 && type <= kIterRGB8) ? 1 << bpp : 0;
    return true;
}

void CBaseBitmap::AttachBits(uint8_t* row0, int32_t rowInc, int32_t width, int32_t height, int type)
{
    Destroy();
    if (!row0 || !IsSizeAllowed(width, height) || !BitsPerPixelOf(type) || type == kIterCMYKA_32_8)
        return;
    m_row0 = row0;
    m_rowInc = rowInc;
    m_width = width;
    m_height = height;
    m_type = type;
    const int bpp = BitsPerPixelOf(type);
    m_palette.count = (type >= kIterRGB1 && type <= kIterRGB8) ? 1 << bpp : 0;
}

void CBaseBitmap::Destroy()
{
    m_bits.reset();
    m_alpha.reset();
    m_row0 = nullptr;
    m_width = m_height = m_rowInc = m_alphaStride = 0;
    m_type = 0;
    m_palette.count = 0;
}

size_t CBaseBitmap::GetDataSize() const
{
    if (IsEmpty())
        return 0;
    return size_t(GetStride()) * size_t(m_height) + (m_alpha ? size_t(m_alphaStride) * size_t(m_height) : 0);
}

void CBaseBitmap::SetPaletteEntry(int index, uint32_t colour)
{
    if (index >= 0 && index < 256)
        m_palette.entries[size_t(index)] = colour & 0xFFFFFFu;
}

uint32_t CBaseBitmap::GetPaletteEntry(int index) const
{
    return index >= 0 && index < 256 ? m_palette.entries[size_t(index)] : 0;
}

void CBaseBitmap::SetTransparencyIndex(int32_t index) { m_transparentIndex = index < 0 || index > 255 ? -1 : index; }

namespace {
// Colour and alpha byte offsets of the alpha types with 8-bit channels.
bool AlphaLayout(int type, int& bytes, int& alphaAt, int& colours)
{
    switch (type) {
    case kIterRGB32: case kIterBGR32: bytes = 4; alphaAt = 3; colours = 3; return true;
    case kIterMONOA: bytes = 2; alphaAt = 1; colours = 1; return true;
    default: return false;
    }
}
} // namespace

void CBaseBitmap::Premultiply()
{
    int bytes, alphaAt, colours;
    if (m_premultiplied || IsEmpty() || !AlphaLayout(m_type, bytes, alphaAt, colours))
        return;
    const AlphaTables& tables = AlphaTables::Get();
    for (int32_t y = 0; y < m_height; ++y) {
        uint8_t* p = GetRow(y);
        for (int32_t x = 0; x < m_width; ++x, p += bytes) {
            const uint32_t a = p[alphaAt];
            if (a == 255)
                continue;
            for (int c = 0; c < colours; ++c)
                p[c] = tables.premultiply[a][p[c]];
        }
    }
    m_premultiplied = true;
}

void CBaseBitmap::Unpremultiply()
{
    int bytes, alphaAt, colours;
    if (!m_premultiplied || IsEmpty() || !AlphaLayout(m_type, bytes, alphaAt, colours)) {
        m_premultiplied = false;
        return;
    }
    const AlphaTables& tables = AlphaTables::Get();
    for (int32_t y = 0; y < m_height; ++y) {
        uint8_t* p = GetRow(y);
        for (int32_t x = 0; x < m_width; ++x, p += bytes) {
            const uint32_t a = p[alphaAt];
            if (a == 255 || a == 0)
                continue;
            for (int c = 0; c < colours; ++c)
                p[c] = tables.unpremultiply[a][p[c]];
        }
    }
    m_premultiplied = false;
}

void CBaseBitmap::SetResolution(double x, double y)
{
    // Files carry nonsense too: only plausible values are kept.
    const auto plausible = [](double v) { return v >= 1.0 && v <= 100000.0 ? v : 0.0; };
    m_xResolution = plausible(x);
    m_yResolution = plausible(y);
}

void CBaseBitmap::SetCmykConverter(std::shared_ptr<const CmykConverter> converter)
{
    m_converter = std::move(converter);
}

const CmykConverter& CBaseBitmap::GetCmykConverter() const
{
    return m_converter ? *m_converter : CmykConverter::Default();
}

template <class It>
It CBaseBitmap::MakeIterator(bool fromMemory, bool matches) const
{
    It it;
    if (!matches || IsEmpty())
        return it;
    it.width = m_width;
    it.height = m_height;
    it.clip = {0, 0, m_width, m_height};
    if (CGlobalMemory* memory = fromMemory ? GetGlobalMemory() : nullptr) {
        // Geometry and bits come from the block when the iterator locks it.
        it.memory = memory;
        return it;
    }
    const int bits = BitsPerPixelOf(m_type);
    it.rowInc = m_rowInc;
    it.origin = m_row0;
    it.bytesPerPixel = bits >= 8 ? bits / 8 : 0;
    it.pixelsPerByte = bits >= 8 ? 0 : 8 / bits;
    if (m_type == kIterCMYKA_32_8)
        it.bytesPerPixel = 4;
    return it;
}

template <class It>
It CBaseBitmap::MakePaletteIterator(bool fromMemory, bool matches) const
{
    It it = MakeIterator<It>(fromMemory, matches);
    if (!matches)
        return it;
    it.palette = m_palette;
    it.transparentIndex = m_transparentIndex;
    if constexpr (requires { it.bits; })
        it.bits = BitsPerPixelOf(m_type);
    return it;
}

template <class It>
It CBaseBitmap::MakeInkIterator(bool fromMemory, bool matches) const
{
    It it = MakeIterator<It>(false, matches);
    if (!matches)
        return it;
    it.converter = &GetCmykConverter();
    if constexpr (requires { it.alphaOrigin; }) {
        it.alphaOrigin = m_alpha.get();
        it.alphaRowInc = m_alphaStride;
    }
    return it;
}

#define VT_ITERATOR(Name, Maker, test)                                    \
    Iter##Name CBaseBitmap::GetIterator##Name(bool fromMemory) const      \
    {                                                                     \
        return Maker<Iter##Name>(fromMemory, (test));                     \
    }

VT_ITERATOR(MONO, MakeIterator, m_type == kIterMONO)
VT_ITERATOR(MONOA, MakeIterator, m_type == kIterMONOA)
VT_ITERATOR(RGB1_2_4, MakePaletteIterator, m_type >= kIterRGB1 && m_type <= kIterRGB4)
VT_ITERATOR(RGB8, MakePaletteIterator, m_type == kIterRGB8)
VT_ITERATOR(RGB16, MakeIterator, m_type == kIterRGB16)
VT_ITERATOR(BGR16, MakeIterator, m_type == kIterBGR16)
VT_ITERATOR(RGB24, MakeIterator, m_type == kIterRGB24)
VT_ITERATOR(BGR24, MakeIterator, m_type == kIterBGR24)
VT_ITERATOR(RGB32, MakeIterator, m_type == kIterRGB32)
VT_ITERATOR(BGR32, MakeIterator, m_type == kIterBGR32)
VT_ITERATOR(CMYK_32, MakeInkIterator, m_type == kIterCMYK_32)
VT_ITERATOR(CMYKA_40, MakeInkIterator, m_type == kIterCMYKA_40)
VT_ITERATOR(CMYKA_32_8, MakeInkIterator, m_type == kIterCMYKA_32_8)
VT_ITERATOR(RGB48, MakeIterator, m_type == kIterRGB48)
VT_ITERATOR(BGR48, MakeIterator, m_type == kIterBGR48)
VT_ITERATOR(RGB64, MakeIterator, m_type == kIterRGB64)
VT_ITERATOR(BGR64, MakeIterator, m_type == kIterBGR64)
VT_ITERATOR(MONO16, MakeIterator, m_type == kIterMONO16)
VT_ITERATOR(MONOA32, MakeIterator, m_type == kIterMONOA32)
VT_ITERATOR(RGB48W, MakeIterator, m_type == kIterRGB48)
VT_ITERATOR(BGR48W, MakeIterator, m_type == kIterBGR48)
VT_ITERATOR(RGB64W, MakeIterator, m_type == kIterRGB64)
VT_ITERATOR(BGR64W, MakeIterator, m_type == kIterBGR64)
VT_ITERATOR(MONO16W, MakeIterator, m_type == kIterMONO16)
VT_ITERATOR(MONOA32W, MakeIterator, m_type == kIterMONOA32)
VT_ITERATOR(MONOW, MakeIterator, m_type == kIterMONO)

#undef VT_ITERATOR

} // namespace Kernel
