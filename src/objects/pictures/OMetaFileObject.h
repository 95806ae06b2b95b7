#pragma once
// A picture in the program's own vector format. Playing such a picture can be
// slow, so on the screen it can show a raster preview instead, rendered once
// at a chosen resolution, kept with the object and saved with the document.
#include "objects/PictureObject.h"

#include "platform/graphics/OMetaFileResource.h"
#include "platform/graphics/pictures/CLtBitmap.h"

class OMetaFileObject : public PictureObject {
    VT_DECLARE_SERIAL(OMetaFileObject)

public:
    static constexpr int kSchema = 1;
    static constexpr int kDefaultPreviewDpi = 96;

    // No fill, no resource, preview off.
    OMetaFileObject();
    explicit OMetaFileObject(OrvelGDI::OMetaFileResource* resource);
    // The resource is shared and the preview settings copied; the copy renders its own preview.
    OMetaFileObject(const OMetaFileObject& other);

    std::unique_ptr<DrawObject> Duplicate() const override { return std::make_unique<OMetaFileObject>(*this); }
    void CopyFrom(const DrawObject& source) override;
    void CopyOMetaFileFrom(const OMetaFileObject& other);
    bool IsSameAs(const DrawObject& other, unsigned flags) const override;
    int Accept(VisitorObject* visitor) override;

    OrvelGDI::DocResource* GetResource() const override { return m_resource.get(); }
    // Takes the resource, drops the preview and chooses the preview mode the
    // resource asks for; the object's size becomes the picture's.
    bool SetOMetaFileResource(OrvelGDI::OMetaFileResource* resource);
    bool AcceptResource(OrvelGDI::DocResource* resource) override;
    const OrvelGDI::OMetaFile* GetOMetaFile() const;
    bool ShouldPreviewByDefault() const { return m_resource && m_resource->ShouldPreviewByDefault(); }
    // The picture was converted from EPS and still carries its PostScript.
    bool IsEPSWithPostScript() const;

    // The kind's name, and the name of this picture for the user.
    std::wstring GetKindDisplayName() const override;
    std::wstring GetTypeName() const override;
    // Turning the preview off drops the cached one.
    void SetPreviewMode(bool on);
    bool GetPreviewMode() const { return m_previewMode; }
    // A new resolution drops the cached preview.
    void SetPreviewDPI(int dpi);
    int GetPreviewDPI() const { return m_previewDpi; }
    const OrvelGDI::CLtBitmap* GetCachedPreview() const { return m_preview.get(); }
    void DiscardCachedRendering() { m_preview.reset(); }

    CSize GetNaturalSize() const override;
    bool GetPixelSize(CSize& size) const;
    void InitialiseInRect(const CRect& rect);

    // Where the picture draws (exactly, or inside its opaque outline); the box
    // when the picture cannot be read.
    bool HitTest(int32_t x, int32_t y, int32_t tolerance, bool exact) override;
    int Render(OrvelGDI::CRenderContext& rc) override;
    // On a device that takes PostScript, the PostScript the picture was made
    // from; at screen quality with the preview on, the preview (made on first
    // need); otherwise the picture played.
    void DrawContent(OrvelGDI::CRenderContext& rc, const CRect& rect) override;

    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* bag) const override;
    bool SetProperties(IClassProperty* bag) override;
    using PictureObject::GetProperties;
    using PictureObject::SetProperties;

private:
    // False when the device does not take PostScript or the picture carries none.
    bool PassPostScriptThrough(OrvelGDI::CRenderContext& rc, const O2DDblRect& target);

    bool m_previewMode = false;
    int m_previewDpi = kDefaultPreviewDpi;
    Kernel::CPtr<OrvelGDI::CLtBitmap> m_preview;
    Kernel::CPtr<OrvelGDI::OMetaFileResource> m_resource;
};
