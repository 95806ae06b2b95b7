#pragma once
// Border art: one picture cut into nine tiles by four edge widths (pixels):
// four corners, four edges and the centre. The picture is kept whole (as a
// bitmap resource); the tiles are cut from it on demand.

#include <array>

#include "platform/graphics/pictures/BitmapResource.h"

namespace OrvelGDI {

class VADBitmapResource : public BitmapResource {
    VT_DECLARE_SERIAL(VADBitmapResource)

public:
    // Tile indices, row by row from the top left.
    enum Tile { kTopLeft = 0, kTop, kTopRight, kLeft, kCentre, kRight, kBottomLeft, kBottom, kBottomRight };

    VADBitmapResource() = default;
    explicit VADBitmapResource(CGDIResourceManager* manager) : BitmapResource(manager) {}
    VADBitmapResource(const VADBitmapResource&) = default;
    VADBitmapResource& operator=(const VADBitmapResource&) = default;

    int GetType() const override { return kTypeBorderArt; }
    Kernel::CPtr<DocResource> Clone() const override { return Kernel::CPtr<DocResource>(new VADBitmapResource(*this)); }
    // Also the same edge widths.
    bool operator==(const DocResource& other) const override;

    // Keeps the bitmap (embedded, as PNG) cut by the four edge widths. False,
    // and unchanged, for an empty bitmap or widths that are negative or leave
    // no centre.
    bool CreateFromBitmap(const Kernel::CBaseBitmap& bitmap, int left, int right, int top, int bottom);
    // The whole picture at full size; null when there is none.
    Kernel::CPtr<CLtBitmap> GetOverallBitmap() { return GetBitmap(true); }
    // 9 once cut, 0 before.
    int GetTileCount() const { return m_cut ? 9 : 0; }
    void GetEdgeWidths(int& left, int& right, int& top, int& bottom) const;
    // One tile in the 32-bit working format; null for an index out of range,
    // an uncut resource, a missing picture or an empty tile.
    Kernel::CPtr<CLtBitmap> GetBitmapTileAtIndex(int index);

    void Serialize(CArchive& ar) override;
    // Adds "EdgeWidths" (left right top bottom).
    bool GetProperties(IClassProperty* node) const override;
    bool SetProperties(IClassProperty* node) override;
    const char* GetRuntimeClassName() const override { return "VADBitmapResource"; }

private:
    bool m_cut = false;
    std::array<int, 4> m_edges{}; // left, right, top, bottom
};

} // namespace OrvelGDI
