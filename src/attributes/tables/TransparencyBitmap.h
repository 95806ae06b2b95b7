#pragma once
// A transparency made from a picture of the document: its grey levels are
// opacities. Like the picture fills, it keeps the picture as a bitmap
// resource, so that it is saved with the document and listed with its
// resources.
#include "platform/graphics/CTransparencyBitmap.h"
#include "platform/graphics/pictures/BitmapResource.h"
#include "platform/kernel/CRefCount.h"

class TransparencyBitmap : public OrvelGDI::CTransparencyBitmap {
    VT_DECLARE_SERIAL(TransparencyBitmap)

public:
    static constexpr int kSchema = 0;

    TransparencyBitmap() = default;
    // The base transparency copied, the resource shared.
    TransparencyBitmap(const TransparencyBitmap& other) = default;
    TransparencyBitmap(const OrvelGDI::CTransparencyBitmap& base, OrvelGDI::BitmapResource* resource);
    std::unique_ptr<OrvelGDI::CFill> Clone() const override { return std::make_unique<TransparencyBitmap>(*this); }

    OrvelGDI::BitmapResource* GetResource() const { return m_resource.get(); }
    // The resource's picture becomes the transparency's picture.
    void SetResource(OrvelGDI::BitmapResource* resource);
    bool IsValid() const override { return m_resource && OrvelGDI::CTransparencyBitmap::IsValid(); }

    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* node) const override;
    bool SetProperties(IClassProperty* node) override;
    const char* GetRuntimeClassName() const override { return "TransparencyBitmap"; }

protected:
    // The base transparencies equal (without their decoded pixels), and the
    // same resource or equal ones.
    bool EqualValue(const OrvelGDI::CFill& other) const override;

private:
    Kernel::CPtr<OrvelGDI::BitmapResource> m_resource;
};
