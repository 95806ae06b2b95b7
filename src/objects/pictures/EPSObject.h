#pragma once
// A picture that places an EPS graphic held as a document resource. It shows
// the resource's preview; its size is the EPS bounding box.
#include "objects/PictureObject.h"

#include "web/export/resources/EPSResource.h"

class EPSObject : public PictureObject {
    VT_DECLARE_SERIAL(EPSObject)

public:
    static constexpr int kSchema = 1;

    // No fill.
    EPSObject();
    explicit EPSObject(EPSResource* resource);
    EPSObject(const EPSObject& other);

    std::unique_ptr<DrawObject> Duplicate() const override { return std::make_unique<EPSObject>(*this); }
    // The picture state only: each EPS object keeps its own resource.
    using PictureObject::CopyFrom;
    bool IsSameAs(const DrawObject& other, unsigned flags) const override;
    int Accept(VisitorObject* visitor) override;
    unsigned GetHtmlIdPrefixId() const override { return 3547; }

    OrvelGDI::DocResource* GetResource() const override { return m_resource.get(); }
    EPSResource* GetEPSResource() const { return m_resource.get(); }
    // Takes the resource; the object's size becomes the bounding box (in
    // document units). Answers whether the resource has a preview.
    bool SetEPSResource(EPSResource* resource);
    bool AcceptResource(OrvelGDI::DocResource* resource) override;

    // The kind's name, and the name of this picture for the user.
    std::wstring GetKindDisplayName() const override;
    std::wstring GetTypeName() const override;
    CSize GetNaturalSize() const override;
    // The bounding box in points; false without a resource or box.
    bool GetPixelSize(CSize& size) const;
    void InitialiseInRect(const CRect& rect);

    // The shape, the frame hints over it, then the children.
    int Render(OrvelGDI::CRenderContext& rc) override;
    // On a device that takes PostScript, the EPS's own PostScript (from the
    // document, or the range of the linked file); elsewhere the preview
    // (metafile, else bitmap); the placeholder without one.
    void DrawContent(OrvelGDI::CRenderContext& rc, const CRect& rect) override;

    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* bag) const override;
    bool SetProperties(IClassProperty* bag) override;
    using PictureObject::GetProperties;
    using PictureObject::SetProperties;

private:
    // False when the device does not take PostScript or there is none to give.
    bool PassPostScriptThrough(OrvelGDI::CRenderContext& rc, const CRect& rect);

    Kernel::CPtr<EPSResource> m_resource;
};
