#pragma once
// A picture whose content is a raster image: a bitmap resource of the
// document, drawn at the sub-sampled level that fits its size on the device.
// It carries image adjustments (stored and copied with it), its record in the
// export cache, and which image of a multi-image file it shows.
#include "document/core/AdjustImageThreadClient.h"
#include "objects/PictureObject.h"
#include "objects/pictures/WarpCache.h"

#include "platform/graphics/pictures/BitmapResource.h"
#include "platform/raster/CFilterParams.h"

#include <memory>
#include <mutex>

namespace OrvelGDI {
class CExportCacheData;
}

class BitmapObject : public PictureObject, public WarpCache, public AdjustImageThreadClient {
    VT_DECLARE_SERIAL(BitmapObject)

public:
    static constexpr int kSchema = 3;

    // No fill and no line.
    BitmapObject();
    explicit BitmapObject(OrvelGDI::BitmapResource* resource);
    BitmapObject(const BitmapObject& other);
    ~BitmapObject() override;

    std::unique_ptr<DrawObject> Duplicate() const override { return std::make_unique<BitmapObject>(*this); }
    void CopyFrom(const DrawObject& source) override;
    // The typed copy: picture state, resources, adjustments and export cache record.
    void CopyBitmapFrom(const BitmapObject& other);
    bool IsSameAs(const DrawObject& other, unsigned flags) const override;
    int Accept(VisitorObject* visitor) override;

    OrvelGDI::DocResource* GetResource() const override { return m_resource.get(); }
    OrvelGDI::BitmapResource* GetBitmapResource() const { return m_resource.get(); }
    // The adjusted image when there is one; none while adjustments that need
    // one wait for it; otherwise the original.
    OrvelGDI::BitmapResource* GetDisplayResource() const;
    // Shows the resource; a linked image whose pixel size changed keeps the
    // object's extent on the page first.
    void SetResource(OrvelGDI::BitmapResource* resource);
    // Only bitmap resources are taken.
    bool AcceptResource(OrvelGDI::DocResource* resource) override;
    void ReleaseContent();
    // Turns the record of an animated GIF of an older document into this
    // picture showing its first frame in the same place; false when the
    // record holds no GIF that can be read.
    bool SetPropertiesFromAnimatedGIF(IClassProperty* bag);
    void SetAdjustedResource(OrvelGDI::BitmapResource* resource) { m_adjustedResource = resource; }
    OrvelGDI::BitmapResource* GetAdjustedResource() const { return m_adjustedResource.get(); }

    const CFilterParams* GetAdjustments() const { return m_adjustments.get(); }
    // Colour levels have no geometry, so a replacement takes them as they are.
    void GiveAdjustmentsTo(PictureObject& target) const override;
    // Replaces the adjustments, cancelling a running adjustment of this
    // picture. Adjustments that cannot be applied while drawing take the
    // given adjusted image (undo and redo hand back the one they kept), or
    // wait for one from the adjustment thread. `adjustmentsOnly` changes
    // nothing but the adjustments.
    void SetAdjustments(const CFilterParams* adjustments, OrvelGDI::BitmapResource* adjusted = nullptr,
                        bool adjustmentsOnly = false);
    // Adjustments that cannot be applied while drawing wait for an adjusted image.
    bool IsAdjustmentPending() const { return m_adjustmentPending; }
    // The stored size of the adjusted image; 0 without one.
    size_t GetAdjustedDataSize() const;
    // The idle step: a waiting adjustment is handed to the adjustment thread
    // (tried again 100 ms later while the thread is full).
    DrawObject* RunDueEffectUpdate(int resolution, bool force) override;
    // The adjustment thread's result, on the GUI thread: it becomes the
    // adjusted image, on the original's resource manager.
    void OnAdjustedImage(std::unique_ptr<Kernel::CBaseBitmap> result) override;

    // Makes a sub-sampled level of the image current and decodes it (the
    // picture workers call it under the document lock); false without a
    // resource or when the resource refuses the level.
    bool SetSubsampleLevel(int index, bool fullLoad);

    int GetImageIndex() const { return m_imageIndex; }
    void SetImageIndex(int index) { m_imageIndex = index; }
    // The resource's choice of sub-image, when it offers one.
    void PickSubImage();

    // The kind's name, and the name of this picture for the user.
    std::wstring GetKindDisplayName() const override;
    // Bent by a warp above it, the picture covers where its bent copy lies.
    void RecalcBounds() override;
    std::wstring GetTypeName() const override;
    // False without a resource; else the full image's pixels.
    bool GetPixelSize(CSize& size) const;
    // The image's pixels at its resolution; the default size without one.
    CSize GetNaturalSize() const override;
    // The image can be read; an object without a size takes the image's.
    bool HasValidContent();
    // The object's size rectangle mapped onto the rectangle, inside the line.
    void InitialiseInRect(const CRect& rect);

    const OrvelGDI::CExportCacheData* GetExportCacheData() const { return m_exportCache.get(); }
    // Creates the record when there is none; the cache folder is the caller's.
    OrvelGDI::CExportCacheData& EnsureExportCacheData();
    void SetExportCacheBusy(bool busy);
    bool IsExportCacheBusy() const;

    // Transparent images are hit where they are opaque (strict) or inside their
    // opaque outline; others, and cropped ones, anywhere in their box.
    bool HitTest(int32_t x, int32_t y, int32_t tolerance, bool strict) override;
    void DrawContent(OrvelGDI::CRenderContext& rc, const CRect& rect) override;

    DrawObject* GetCacheObject() override { return this; }
    // The record also holds the image aside from the document's list while
    // this picture is its only user, so that a deleted picture's image is
    // neither saved nor published until undo brings the picture back.
    std::unique_ptr<TreeConnection> Disconnect() override;

    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* bag) const override;
    bool SetProperties(IClassProperty* bag) override;
    using PictureObject::GetProperties;
    using PictureObject::SetProperties;

private:
    // Brings the resource to the level the drawing of `rect` needs: the full
    // image for print and export (`full`), the nearest level for the screen,
    // at once or, where the context draws on while it loads, on the
    // document's worker; there also after the export cache's copy stood in
    // (`fromCache`), to replace it.
    void PrepareSubsampleLevel(OrvelGDI::CRenderContext& rc, OrvelGDI::BitmapResource& resource, const CRect& rect,
                               bool& full, bool fromCache);
    // On a screen, the export cache's converted copy stands in for the
    // picture when its record allows it; true when it did.
    bool LoadFromExportCache(OrvelGDI::CRenderContext& rc, OrvelGDI::BitmapResource& resource);
    // Marks the adjusted image as wanted when the adjustments need one.
    void UpdateAdjustmentPending();

    Kernel::CPtr<OrvelGDI::BitmapResource> m_resource;
    Kernel::CPtr<OrvelGDI::BitmapResource> m_adjustedResource;
    std::unique_ptr<CFilterParams> m_adjustments;
    bool m_adjustmentPending = false;
    std::unique_ptr<OrvelGDI::CExportCacheData> m_exportCache;
    int m_imageIndex = 0;
    mutable std::mutex m_exportCacheLock;
    bool m_exportCacheBusy = false;
};
