#include "platform/graphics/pictures/CDib.h"

#include <cstring>

#include "platform/graphics/pictures/BitmapConvert.h"
#include "platform/kernel/bitmap/PixelColour.h"

namespace OrvelGDI {

namespace {

constexpr uint32_t kHeaderSize = 40;

int TypeOfBitCount(int bitCount)
{
    switch (bitCount) {
    case 1: return Kernel::kIterRGB1;
    case 4: return Kernel::kIterRGB4;
    case 8: return Kernel::kIterRGB8;
    case 24: return Kernel::kIterBGR24;
    case 32: return Kernel::kIterBGR32;
    default: return 0;
    }
}

int64_t RowSizeOf(int64_t width, int bitCount) { return (width * bitCount + 31) / 32 * 4; }
int PaletteEntriesOf(int bitCount) { return bitCount <= 8 ? 1 << bitCount : 0; }

} // namespace

CDib::CDib(const CDib& other) : CBaseBitmap() { *this = other; }

CDib& CDib::operator=(const CDib& other)
{
    if (this == &other)
        return *this;
    Destroy();
    m_memory.reset();
    m_bitCount = 0;
    if (other.m_memory)
        LoadPackedDib(other.GetPackedDib());
    SetTransparencyIndex(other.GetTransparencyIndex());
    return *this;
}

bool CDib::Create(int32_t width, int32_t height, int bitCount)
{
    Destroy();
    m_memory.reset();
    m_bitCount = 0;
    if (!TypeOfBitCount(bitCount) || !IsSizeAllowed(width, height))
        return false;
    const int entries = PaletteEntriesOf(bitCount);
    const size_t size = kHeaderSize + size_t(entries) * 4 + size_t(RowSizeOf(width, bitCount)) * size_t(height);
    try {
        m_memory = std::make_unique<Kernel::CGlobalMemory>(size);
    } catch (const std::bad_alloc&) {
        return false;
    }
    uint8_t* p = m_memory->Data();
    Kernel::StoreLE<4>(p, kHeaderSize);
    Kernel::StoreLE<4>(p + 4, uint32_t(width));
    Kernel::StoreLE<4>(p + 8, uint32_t(height));
    Kernel::StoreLE<2>(p + 12, 1);
    Kernel::StoreLE<2>(p + 14, uint32_t(bitCount));
    m_bitCount = bitCount;
    for (int i = 0; i < entries; ++i) {
        const uint8_t v = uint8_t(i * 255 / (entries - 1));
        uint8_t* e = p + kHeaderSize + 4 * i;
        e[0] = e[1] = e[2] = v;
    }
    AttachToBlock();
    return !IsEmpty();
}

bool CDib::CreateFromBitmap(const Kernel::CBaseBitmap& bitmap, int bitCount)
{
    CBaseBitmap converted;
    const int type = TypeOfBitCount(bitCount);
    if (bitCount < 8 || !type || !ConvertBitmap(bitmap, type, converted, false))
        return false;
    if (!Create(bitmap.GetWidth(), bitmap.GetHeight(), bitCount))
        return false;
    for (int i = 0; i < converted.GetPaletteSize(); ++i)
        SetPaletteEntry(i, converted.GetPaletteEntry(i));
    SetTransparencyIndex(converted.GetTransparencyIndex());
    WritePalette();
    const size_t rowBytes = size_t(RowSizeOf(GetWidth(), bitCount));
    for (int32_t y = 0; y < GetHeight(); ++y)
        std::memcpy(GetRow(y), converted.GetRow(y), rowBytes);
    return true;
}

bool CDib::LoadPackedDib(std::span<const uint8_t> block)
{
    Destroy();
    m_memory.reset();
    m_bitCount = 0;
    if (block.size() < kHeaderSize)
        return false;
    const uint8_t* p = block.data();
    const uint32_t headerSize = uint32_t(Kernel::LoadLE<4>(p));
    const int32_t width = int32_t(Kernel::LoadLE<4>(p + 4));
    const int32_t height = int32_t(Kernel::LoadLE<4>(p + 8));
    const int bitCount = int(Kernel::LoadLE<2>(p + 14));
    const uint32_t compression = uint32_t(Kernel::LoadLE<4>(p + 16));
    // Only the plain bottom-up layout with the 40-byte header is kept as a block.
    if (headerSize != kHeaderSize || compression != 0 || height <= 0 || !TypeOfBitCount(bitCount) ||
        !IsSizeAllowed(width, height))
        return false;
    const size_t need = kHeaderSize + size_t(PaletteEntriesOf(bitCount)) * 4 +
                        size_t(RowSizeOf(width, bitCount)) * size_t(height);
    if (block.size() < need)
        return false;
    try {
        m_memory = std::make_unique<Kernel::CGlobalMemory>(need);
    } catch (const std::bad_alloc&) {
        return false;
    }
    std::memcpy(m_memory->Data(), p, need);
    m_bitCount = bitCount;
    AttachToBlock();
    return !IsEmpty();
}

std::span<const uint8_t> CDib::GetPackedDib() const
{
    if (!m_memory)
        return {};
    return {m_memory->Data(), m_memory->Size()};
}

void CDib::AttachToBlock()
{
    uint8_t* p = m_memory->Data();
    const int32_t width = int32_t(Kernel::LoadLE<4>(p + 4));
    const int32_t height = int32_t(Kernel::LoadLE<4>(p + 8));
    const int entries = PaletteEntriesOf(m_bitCount);
    const int32_t rowSize = int32_t(RowSizeOf(width, m_bitCount));
    uint8_t* bits = p + kHeaderSize + entries * 4;
    const int32_t transparent = GetTransparencyIndex();
    AttachBits(bits + int64_t(rowSize) * (height - 1), -rowSize, width, height, TypeOfBitCount(m_bitCount));
    SetTransparencyIndex(transparent);
    SetPremultipliedFlag(false);
    for (int i = 0; i < entries; ++i) {
        const uint8_t* e = p + kHeaderSize + 4 * i;
        SetPaletteEntry(i, uint32_t(e[2]) | uint32_t(e[1]) << 8 | uint32_t(e[0]) << 16);
    }
}

void CDib::WritePalette()
{
    uint8_t* p = m_memory->Data() + kHeaderSize;
    for (int i = 0; i < PaletteEntriesOf(m_bitCount); ++i, p += 4) {
        const uint32_t c = GetPaletteEntry(i);
        p[0] = uint8_t(c >> 16);
        p[1] = uint8_t(c >> 8);
        p[2] = uint8_t(c);
        p[3] = 0;
    }
}

} // namespace OrvelGDI
