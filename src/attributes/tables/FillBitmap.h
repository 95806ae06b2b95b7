#pragma once
// A picture fill of a document: the tiled picture is a bitmap resource of the
// document, so that it is saved with the document, listed among its resources
// and written by the export.
#include "platform/graphics/CFillBitmap.h"
#include "platform/graphics/pictures/BitmapResource.h"
#include "platform/kernel/CRefCount.h"

class FillBitmap : public OrvelGDI::CFillBitmap {
    VT_DECLARE_SERIAL(FillBitmap)

public:
    static constexpr int kSchema = 0;

    FillBitmap() = default;
    // The base fill copied, the resource shared.
    FillBitmap(const FillBitmap& other) = default;
    FillBitmap(const OrvelGDI::CFillBitmap& base, OrvelGDI::BitmapResource* resource);
    std::unique_ptr<OrvelGDI::CFill> Clone() const override { return std::make_unique<FillBitmap>(*this); }

    OrvelGDI::BitmapResource* GetResource() const { return m_resource.get(); }
    // The picture shown at full size becomes the fill's picture: a depth the
    // fills draw from (8 or 32 bits kept, lower depths 8, the rest 24).
    void SetResource(OrvelGDI::BitmapResource* resource);
    bool IsValid() const override { return m_resource && OrvelGDI::CFillBitmap::IsValid(); }

    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* node) const override;
    bool SetProperties(IClassProperty* node) override;
    const char* GetRuntimeClassName() const override { return "FillBitmap"; }

protected:
    // The base fills equal, and the same resource or equal ones.
    bool EqualValue(const OrvelGDI::CFill& other) const override;
    size_t ValueHash() const override;

private:
    Kernel::CPtr<OrvelGDI::BitmapResource> m_resource;
};
