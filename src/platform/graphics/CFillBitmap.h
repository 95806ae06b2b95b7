#pragma once
// A fill that tiles a picture. The three control points are the centre of one
// tile, the middle of its right edge and the middle of its top edge, so the
// picture may be stretched, rotated or sheared with what it fills.

#include "platform/graphics/CFillGradient.h"

#include <memory>

typedef struct _cairo_surface cairo_surface_t;

namespace OrvelGDI {

class CLtBitmap;

class CFillBitmap : public CFillGradient {
    VT_DECLARE_SERIAL(CFillBitmap)
public:
    // No picture yet; one tile over the default control rectangle.
    CFillBitmap();
    CFillBitmap(const CFillBitmap& other);
    ~CFillBitmap() override;
    std::unique_ptr<CFill> Clone() const override { return std::make_unique<CFillBitmap>(*this); }

    // The picture is shared between copies of the fill; it is never changed through the fill.
    void SetBitmap(std::shared_ptr<const CLtBitmap> bitmap);
    const std::shared_ptr<const CLtBitmap>& GetBitmap() const { return m_bitmap; }
    void SetControls(const O2DDblPoint& centre, const O2DDblPoint& right, const O2DDblPoint& top)
    {
        SetControlPoints({centre, right, top});
    }
    // Same points, named for callers that place exactly one tile over a rectangle.
    void SetControlsForTiling(const O2DDblPoint& centre, const O2DDblPoint& right, const O2DDblPoint& top)
    {
        SetControls(centre, right, top);
    }
    // Repeated beyond the first tile (the default), or painted once.
    bool IsTiled() const { return m_tiled; }
    void SetTiled(bool tiled) { m_tiled = tiled; }

    bool IsValid() const override;
    bool HonoursOpacity() const override { return false; }
    cairo_pattern_t* CreatePattern(const CPaintOptions& options) const override;
    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* node) const override;
    bool SetProperties(IClassProperty* node) override;

protected:
    cairo_pattern_t* CreateGeometry() const override { return nullptr; }
    // A surface pattern of `image` placed on the tile; null when the placement is degenerate.
    cairo_pattern_t* PlaceImage(cairo_surface_t* image, int width, int height) const;
    bool EqualValue(const CFill& other) const override;
    size_t ValueHash() const override;

private:
    std::shared_ptr<const CLtBitmap> m_bitmap;
    bool m_tiled = true;
};

} // namespace OrvelGDI
