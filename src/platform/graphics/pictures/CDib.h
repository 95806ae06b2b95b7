#pragma once
// A device-independent bitmap kept as one packed block in global memory:
// the 40-byte header, the palette of 2^bits entries (up to 8 bits), then the
// rows bottom-up, each 4-byte aligned. Depths 1, 4, 8, 24 and 32.

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "platform/kernel/bitmap/CBaseBitmap.h"
#include "platform/kernel/bitmap/CGlobalMemory.h"

namespace OrvelGDI {

class CDib : public Kernel::CBaseBitmap {
public:
    CDib() = default;
    CDib(const CDib& other);
    CDib& operator=(const CDib& other);

    // A cleared bitmap of that depth; palettes get a grey ramp.
    bool Create(int32_t width, int32_t height, int bitCount);
    // A copy of any bitmap at 8 (palette), 24 or 32 bits (straight alpha).
    bool CreateFromBitmap(const Kernel::CBaseBitmap& bitmap, int bitCount);
    // Takes a packed bitmap (as a clipboard or a file holds it after its file
    // header). False, leaving the bitmap empty, when the block is malformed,
    // shorter than its header declares, compressed, or too large.
    bool LoadPackedDib(std::span<const uint8_t> block);
    // The packed block.
    std::span<const uint8_t> GetPackedDib() const;
    int GetBitCount() const { return m_bitCount; }
    Kernel::CGlobalMemory* GetMemory() const { return m_memory.get(); }

protected:
    Kernel::CGlobalMemory* GetGlobalMemory() const override { return m_memory.get(); }

private:
    // Points the base at the rows of the block and reads its palette.
    void AttachToBlock();
    void WritePalette();

    std::unique_ptr<Kernel::CGlobalMemory> m_memory;
    int m_bitCount = 0;
};

} // namespace OrvelGDI
