#pragma once
// A picture in a rectangle, and the base of every picture kind. A bare
// picture is an empty picture frame: it shows the placeholder (a grey box
// with its diagonals) until a picture of a resource replaces it. It keeps
// what all kinds share: picture-wide transparency attributes, a colour
// mapper, and the marker of frames read from records that predate the
// fill-fit option.
#include "objects/DrawObject.h"
#include "platform/kernel/CRefCount.h"

#include <memory>

class IMergeFieldSource;

namespace OrvelGDI {
class CColourMapper;
class CGDIResourceManager;
class CTransparencyAttributes;
class DocResource;
} // namespace OrvelGDI

class PictureObject : public DrawObject {
    VT_DECLARE_SERIAL(PictureObject)

public:
    static constexpr int kSchema = 2;

    PictureObject();
    PictureObject(const PictureObject& other);
    ~PictureObject() override;

    std::unique_ptr<DrawObject> Duplicate() const override { return std::make_unique<PictureObject>(*this); }
    // The draw-object state, and the picture state when the source is a picture.
    void CopyFrom(const DrawObject& source) override;
    bool IsSameAs(const DrawObject& other, unsigned flags) const override;
    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* bag) const override;
    bool SetProperties(IClassProperty* bag) override;
    using DrawObject::GetProperties;
    using DrawObject::SetProperties;
    // Every picture kind, the empty frame too, reaches the picture visit.
    int Accept(VisitorObject* visitor) override;
    // The scale part of a transform goes into the picture's scale, which maps
    // its size onto the page.
    void ApplyScale(const O2DLtScale& s) override;
    // A cropped picture, or one labelled "photo" or "image", is a frame
    // whatever its frame flag says.
    bool IsFrameObject() const override;

    // The picture of this frame's merge field in the provider's current
    // record, as a new resource (or the one of the resource table for the
    // same file); null when the record has none.
    Kernel::CPtr<OrvelGDI::DocResource> GetMergeResource(const IMergeFieldSource* provider,
                                                         OrvelGDI::CGDIResourceManager* resources = nullptr) const;

    // Gives a replacement of the same kind the picture's own colour
    // adjustments (a bitmap's brightness and contrast); nothing here.
    virtual void GiveAdjustmentsTo(PictureObject& /*target*/) const {}

    // The document resource that holds the content; none in an empty frame.
    virtual OrvelGDI::DocResource* GetResource() const { return nullptr; }

    const OrvelGDI::CTransparencyAttributes* GetTransparencyAttributes() const { return m_transparency.get(); }
    void SetTransparencyAttributes(const OrvelGDI::CTransparencyAttributes* attributes);
    const OrvelGDI::CColourMapper* GetColourMapper() const { return m_colourMapper.get(); }
    void SetColourMapper(const OrvelGDI::CColourMapper* mapper);
    // Set while a frame read from an old record waits for its fit to be fixed.
    bool HasLegacyFit() const { return m_legacyFit; }
    void SetLegacyFit(bool on) { m_legacyFit = on; }

    // The box is the scaled natural rectangle (or the clip curve's box, widened
    // by the feather), with the line around it.
    void RecalcBounds() override;
    int Render(OrvelGDI::CRenderContext& rc) override;
    // Fill, content, then the line.
    void DrawShape(OrvelGDI::CRenderContext& rc) override;
    // The content in the rectangle; an empty frame draws its placeholder.
    virtual void DrawContent(OrvelGDI::CRenderContext& rc, const CRect& rect);
    void DrawPlaceholder(OrvelGDI::CRenderContext& rc, const CRect& rect);

    unsigned GetHtmlIdPrefixId() const override { return 3539; }
    const wchar_t* GetPopupMenuName() const override { return L"PictureObjectPopupMenu"; }
    const char* GetEditToolName() const override { return "ImageSelectTool"; }
    bool TakesTabOrder() const override { return true; }
    // Cropped to any outline by the irregular crop tool and "Crop to Shape".
    bool SupportsIrregularCrop() const override { return true; }
    bool SupportsNavOverlay() const override { return true; }
    bool SupportsWebActions() const override { return true; }

private:
    std::unique_ptr<OrvelGDI::CTransparencyAttributes> m_transparency;
    std::unique_ptr<OrvelGDI::CColourMapper> m_colourMapper;
    bool m_legacyFit = false;
};
