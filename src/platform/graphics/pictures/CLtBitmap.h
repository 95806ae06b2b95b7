#pragma once
// The graphics library's bitmap: creation by depth and colour order, copies,
// conversion between depths, clearing, mirroring and resized copies. It saves
// itself into a property bag as a PNG picture with its size and resolution.

#include <cstdint>
#include <memory>

#include "platform/classlib/CObject.h"
#include "platform/common/OCGuid.h"
#include "platform/graphics/pictures/ResampleMethod.h"
#include "platform/kernel/CRefCount.h"
#include "platform/kernel/IPropHandler.h"
#include "platform/kernel/bitmap/CBaseBitmap.h"

namespace OrvelGDI {

class CDib;

// Shared through Kernel::CPtr<CLtBitmap>.
class CLtBitmap : public Kernel::CBaseBitmap, public Kernel::CRefCount, public CObject, public virtual IPropHandler {
    VT_DECLARE_SERIAL(CLtBitmap)

public:
    // Colour orders: the order of the channels in memory, or grey.
    enum ColourOrder { kOrderRGB = 0, kOrderBGR = 1, kOrderGrey = 4 };

    CLtBitmap() = default;

    // The iterator type of a depth (1, 2, 4, 8, 16, 24, 32, 48, 64) in a colour
    // order; 0 when there is none. Origin is always the top row.
    static int TypeOf(int bitsPerPixel, int colourOrder);

    // A cleared bitmap (transparent black; palettes get a grey ramp).
    bool Create(int32_t width, int32_t height, int bitsPerPixel, int colourOrder = kOrderBGR, int origin = 0);
    // The same without clearing the pixels.
    bool CreateNoFill(int32_t width, int32_t height, int bitsPerPixel, int colourOrder = kOrderBGR, int origin = 0);
    bool CreateFromDib(const CDib& dib);
    std::unique_ptr<CLtBitmap> Clone() const { return std::make_unique<CLtBitmap>(*this); }
    std::size_t Measure() const override { return GetDataSize(); }

    // Converts in place to 8, 24 or 32 bits per pixel (32 is the premultiplied
    // working format); false when the bitmap is empty or the depth unknown.
    bool SetColourDepth(int bitsPerPixel);
    // True for a palette bitmap with a transparent index.
    bool IsTransparentIndexed() const;
    // Index of the palette entry of exactly that colour (red low), or -1.
    int GetColourIndex(uint32_t colour) const;

    // The container format of the file the bitmap came from (null when none).
    const OCGuid& GetContainerFormat() const { return m_containerFormat; }
    void SetContainerFormat(const OCGuid& format) { m_containerFormat = format; }
    // A picture decoded from damaged data (a file cut short): what could be
    // read is shown, and the import warns that the picture is damaged.
    bool IsDamaged() const { return m_damaged; }
    void SetDamaged(bool damaged) { m_damaged = damaged; }

    // The opacity of a pixel (255 opaque): from the alpha channel, the
    // transparent palette entry, or 255 for bitmaps without transparency;
    // 0 outside the bitmap.
    uint8_t GetAlphaAtPixel(int32_t x, int32_t y) const;

    // Fills every pixel with the colour (red low) and alpha.
    void Clear(uint32_t colour, uint8_t alpha);
    void FlipH();
    void FlipV();
    // Turns the picture by quarter turns clockwise (negative: anticlockwise).
    bool Rotate(int quarterTurns);

    // A copy resampled to width × height in the premultiplied working format;
    // null for an empty bitmap or an impossible size.
    std::unique_ptr<CLtBitmap> CreateResizedClone(int32_t width, int32_t height,
                                                  ResampleMethod method = ResampleMethod::kLanczos3) const;
    // A copy that fits max × max with the same aspect (never enlarged).
    std::unique_ptr<CLtBitmap> GenerateThumbnail(int32_t max) const;

    // The picture as PNG bytes (through the session's marshall when it has
    // one, else inline), its size, depth and resolution. Reading refuses data
    // that is not a PNG picture of the stored size, or beyond the picture
    // limits, and then leaves the bitmap as it was. 24-bit bitmaps come back
    // at 24 bits; every other depth in the 32-bit working format.
    bool GetProperties(IClassProperty* node) const override;
    bool SetProperties(IClassProperty* node) override;
    const char* GetRuntimeClassName() const override { return "CLtBitmap"; }
    // Makes the class creatable by name (once, at start-up).
    static void RegisterClass();

private:
    OCGuid m_containerFormat;
    bool m_damaged = false;
    bool CreateOfDepth(int32_t width, int32_t height, int bitsPerPixel, int colourOrder, bool clear);
};

} // namespace OrvelGDI
