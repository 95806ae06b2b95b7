#pragma once
// A picture whose content is a metafile (classic or enhanced), held as a
// shared document resource.
#include "objects/PictureObject.h"

#include "platform/graphics/MetafileResource.h"

class MetaFileObject : public PictureObject {
    VT_DECLARE_SERIAL(MetaFileObject)

public:
    static constexpr int kSchema = 3;

    // No fill.
    MetaFileObject();
    explicit MetaFileObject(OrvelGDI::MetafileResource* resource);
    MetaFileObject(const MetaFileObject& other);

    std::unique_ptr<DrawObject> Duplicate() const override { return std::make_unique<MetaFileObject>(*this); }
    void CopyFrom(const DrawObject& source) override;
    void CopyMetafileFrom(const MetaFileObject& other);
    bool IsSameAs(const DrawObject& other, unsigned flags) const override;
    int Accept(VisitorObject* visitor) override;

    OrvelGDI::DocResource* GetResource() const override { return m_resource.get(); }
    // Takes the resource; the object's size becomes the metafile's. Answers
    // whether a preview was made (metafiles need none).
    bool SetMetafileResource(OrvelGDI::MetafileResource* resource);
    bool AcceptResource(OrvelGDI::DocResource* resource) override;
    // The loaded metafile; null without a resource or when it cannot be read.
    const OrvelGDI::CMetafile* GetMetafile() const;

    // The kind's name, and the name of this picture for the user.
    std::wstring GetKindDisplayName() const override;
    std::wstring GetTypeName() const override;
    CSize GetNaturalSize() const override;
    bool GetPixelSize(CSize& size) const;
    void InitialiseInRect(const CRect& rect);

    // The exact test only when the metafile can be read.
    bool HitTest(int32_t x, int32_t y, int32_t tolerance, bool exact) override;
    int Render(OrvelGDI::CRenderContext& rc) override;
    void DrawContent(OrvelGDI::CRenderContext& rc, const CRect& rect) override;

    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* bag) const override;
    bool SetProperties(IClassProperty* bag) override;
    using PictureObject::GetProperties;
    using PictureObject::SetProperties;

private:
    Kernel::CPtr<OrvelGDI::MetafileResource> m_resource;
};
