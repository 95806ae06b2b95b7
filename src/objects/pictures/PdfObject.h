#pragma once
// A picture that places the first page of a PDF document held as a document
// resource, at the page's size; the page is drawn at the size it is shown at.
#include "objects/PictureObject.h"

#include "web/export/resources/PdfResource.h"

class PdfObject : public PictureObject {
    VT_DECLARE_SERIAL(PdfObject)

public:
    static constexpr int kSchema = 1;

    // No fill.
    PdfObject();
    explicit PdfObject(PdfResource* resource);
    PdfObject(const PdfObject& other);

    std::unique_ptr<DrawObject> Duplicate() const override { return std::make_unique<PdfObject>(*this); }
    void CopyFrom(const DrawObject& source) override;
    virtual void CopyPdfFrom(const PdfObject& other);
    bool IsSameAs(const DrawObject& other, unsigned flags) const override;
    int Accept(VisitorObject* visitor) override;
    unsigned GetHtmlIdPrefixId() const override { return 3557; }

    OrvelGDI::DocResource* GetResource() const override { return m_resource.get(); }
    PdfResource* GetPdfResource() const { return m_resource.get(); }
    // Takes the resource; the object's size becomes the first page's.
    bool SetPdfResource(PdfResource* resource);
    bool AcceptResource(OrvelGDI::DocResource* resource) override;

    std::wstring GetKindDisplayName() const override;
    std::wstring GetTypeName() const override;
    void InitialiseInRect(const CRect& rect);

    int Render(OrvelGDI::CRenderContext& rc) override;
    // The page drawn at the pixels the rectangle covers on the device; the
    // placeholder when it cannot be drawn.
    void DrawContent(OrvelGDI::CRenderContext& rc, const CRect& rect) override;

    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* bag) const override;
    bool SetProperties(IClassProperty* bag) override;
    using PictureObject::GetProperties;
    using PictureObject::SetProperties;

private:
    Kernel::CPtr<PdfResource> m_resource;
};
