#pragma once
// Border art that an object carries behind itself, in front of itself, or as
// a mask: a picture cut into nine tiles, drawn round a rectangle with the
// corners kept and the edges repeated along the sides. The decoration is a
// draw object of its own, placed on its owner's box (owner coordinates); its
// outer box is that box grown by the border's thicknesses.
#include "objects/DrawObject.h"
#include "objects/IDecoration.h"
#include "platform/kernel/CRefCount.h"

#include <array>
#include <optional>
#include <string>

namespace OrvelGDI {
class VADBitmapResource;
}

class DecorationObject : public DrawObject, public IDecoration {
    VT_DECLARE_SERIAL(DecorationObject)

public:
    static constexpr uint32_t kDefaultFlags = kLeft | kRight | kTop | kBottom;
    static constexpr uint32_t kDefaultWeight = 18000; // a quarter inch
    using Ratios = std::array<float, 4>;               // left, right, top, bottom

    DecorationObject();
    // The default decoration showing the border art, its tiles prepared.
    explicit DecorationObject(OrvelGDI::VADBitmapResource* resource);
    DecorationObject(const DecorationObject& other);
    ~DecorationObject() override;

    std::unique_ptr<DrawObject> Duplicate() const override { return std::make_unique<DecorationObject>(*this); }
    // Also the same (or an equal) resource, flags, ratios, weight and name.
    bool IsSameAs(const DrawObject& other, unsigned flags) const override;
    void Transform(const O2DLtBase& t, bool flag = false) override;
    void ApplyScale(const O2DLtScale& scale) override;
    void RecalcBounds() override;
    int Render(OrvelGDI::CRenderContext& rc) override;
    // Only border art is taken; its tiles are prepared again.
    bool AcceptResource(OrvelGDI::DocResource* resource) override;
    OrvelGDI::DocResource* GetTileResource() const override;
    bool IsMaskDecoration() const override { return (m_flags & kMask) != 0; }
    bool IsFrontDecoration() const override { return (m_flags & (kMask | kBehind)) == 0; }
    bool IsBackDecoration() const override { return (m_flags & (kMask | kBehind)) == kBehind; }
    bool GetProperties(IClassProperty* bag) const override;
    bool SetProperties(IClassProperty* bag) override;
    using DrawObject::GetProperties;
    using DrawObject::SetProperties;

    // IDecoration
    uint32_t GetBorderFlags() const override { return m_flags; }
    void SetBorderFlags(uint32_t flags) override;
    uint32_t GetWeight() const override { return m_weight; }
    void SetWeight(uint32_t weight) override;
    void InitialiseInRect(const CRect& rect) override;
    void AdjustOwnerRect(CRect& rect, bool outward) const override;
    bool RenderDecorationToBitmap(const O2DLtBase& transform, OrvelGDI::CLtBitmap& bitmap) override;
    // Equal flags, weight and ratios, the very same resource, and outer boxes
    // within one unit of each other.
    bool IsSameDecoration(const DrawObject& other) const override;

    const Ratios& GetTileRatios() const { return m_ratios; }
    // Ratios outside [0, 1] or not finite are refused.
    bool SetTileRatios(const Ratios& ratios);
    const std::wstring& GetDisplayName() const { return m_displayName; }
    void SetDisplayName(std::wstring name) { m_displayName = std::move(name); }
    OrvelGDI::VADBitmapResource* GetResource() const { return m_resource.get(); }

    // The resource has a picture to cut tiles from.
    bool HasTiledContent() const;
    bool AreTilesPrepared() const { return m_texture.has_value(); }
    // Makes sure the resource is cut into nine tiles (a copy cut in thirds
    // when it is not), takes the ratios from its corner tiles and notes the
    // pixel formats to draw with. A resource without its corner tiles is dropped.
    void PrepareTiles();

    // The art inside rect (the outer box when null), with the decoration's
    // own ratios, weight and flags for those not given; dialogs preview with it.
    void DrawDecoration(OrvelGDI::CRenderContext& rc, const CRect* rect = nullptr, const Ratios* ratios = nullptr,
                        const uint32_t* weight = nullptr, const uint32_t* flags = nullptr);

    // Moves the edges of rect by the border's four thicknesses (outward, or
    // inward from an outer rectangle). aspect: the picture's width / height.
    static void AdjustRectForBorder(CRect& rect, bool outward, uint32_t flags, uint32_t weight, const Ratios& ratios,
                                    double aspect);

private:
    // The pixel formats the tiles are drawn with (2 opaque, 3 with alpha, 0 a mask).
    struct TextureOptions {
        int sourceFormat = 2;
        int outputFormat = 2;
    };

    void SetDefaults();
    double PictureAspect() const;
    // Draws the art, or the picture box when it cannot be drawn (not in draw modes 2 and 3).
    void DrawArt(OrvelGDI::CRenderContext& rc, const CRect& rect, const Ratios& ratios, uint32_t weight,
                 uint32_t flags, bool boxInEveryMode);

    uint32_t m_flags = kDefaultFlags;
    uint32_t m_weight = kDefaultWeight;
    Ratios m_ratios;
    std::optional<TextureOptions> m_texture;
    Kernel::CPtr<OrvelGDI::VADBitmapResource> m_resource;
    std::wstring m_displayName;
};
