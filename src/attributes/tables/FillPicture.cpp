#include "attributes/tables/FillPicture.h"

#include "document/core/PropertyBagHelpers.h"
#include "platform/classlib/CArchive.h"
#include "platform/graphics/pictures/CLtBitmap.h"

using namespace OrvelGDI;

namespace FillPicture {

std::shared_ptr<const CLtBitmap> PictureOf(BitmapResource* resource)
{
    if (!resource)
        return nullptr;
    resource->SetSubSamplingIndex(0);
    Kernel::CPtr<CLtBitmap> full = resource->GetBitmap(true);
    if (!full)
        return nullptr;
    const int bpp = full->GetBitsPerPixel();
    if (bpp != 8 && bpp != 32) {
        auto converted = std::make_shared<CLtBitmap>(*full);
        if (!converted->SetColourDepth(bpp < 8 ? 8 : 24))
            return nullptr;
        return converted;
    }
    // Shared with the resource: the fill keeps its reference alive.
    return std::shared_ptr<const CLtBitmap>(full.get(), [keep = full](const CLtBitmap*) mutable { keep.reset(); });
}

Kernel::CPtr<BitmapResource> Serialize(CArchive& ar, BitmapResource* resource)
{
    if (ar.IsStoring()) {
        ar.WriteObject(resource);
        return Kernel::CPtr<BitmapResource>(resource);
    }
    return Kernel::CPtr<BitmapResource>(static_cast<BitmapResource*>(ar.ReadObject(RUNTIME_CLASS(BitmapResource))));
}

void Write(IClassProperty* node, BitmapResource* resource)
{
    if (resource)
        WritePropertyObject(node, L"BitmapResource", resource);
}

Kernel::CPtr<BitmapResource> Read(IClassProperty* node)
{
    BitmapResource* read = nullptr;
    int error = 0;
    if (ReadPropertyObject(node, L"BitmapResource", read, nullptr, error) && read)
        return Kernel::CPtr<BitmapResource>(read);
    return {};
}

bool SameResource(const BitmapResource* a, const BitmapResource* b)
{
    return a == b || (a && b && *a == *b);
}

} // namespace FillPicture
