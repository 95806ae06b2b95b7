#include "web/site/resources/ObjectResourceHelper.h"

#include "objects/PictureObject.h"
#include "objects/pictures/AnimatedGIFObject.h"
#include "platform/graphics/MetafileResource.h"
#include "platform/graphics/OMetaFileResource.h"
#include "platform/graphics/pictures/BitmapResource.h"
#include "web/export/resources/AnimatedGIFResource.h"
#include "web/export/resources/EPSResource.h"

#include <cstdlib>

namespace {

// Document units of one 96-per-inch pixel.
constexpr int32_t kUnitsPerPixel = 750;

int32_t ByResolution(int32_t pixels, double perInch)
{
    return static_cast<int32_t>(static_cast<double>(pixels) * 72000.0 / perInch + 0.5);
}

} // namespace

OrvelGDI::DocResource* ObjectResourceHelper::GetResource(const DrawObject* object)
{
    if (!object)
        return nullptr;
    CObject* plain = const_cast<CObject*>(static_cast<const CObject*>(object));
    if (auto* gif = DynamicDowncast<AnimatedGIFObject>(plain))
        return gif->GetResource();
    if (auto* picture = DynamicDowncast<PictureObject>(plain))
        return picture->GetResource();
    return nullptr;
}

bool ObjectResourceHelper::GetResourceSize(OrvelGDI::DocResource* resource, bool byResolution, CSize& size)
{
    size = CSize();
    if (!resource)
        return false;
    if (auto* bitmap = DynamicDowncast<OrvelGDI::BitmapResource>(resource)) {
        const Kernel::PixelSize pixels = bitmap->GetOriginalSize();
        if (pixels.cx == 0 || pixels.cy == 0)
            return false;
        const double res = bitmap->GetOriginalRes();
        if (byResolution && res > 0)
            size = CSize(ByResolution(pixels.cx, res), ByResolution(pixels.cy, res));
        else
            size = CSize(pixels.cx * kUnitsPerPixel, pixels.cy * kUnitsPerPixel);
    } else if (auto* metafile = DynamicDowncast<OrvelGDI::MetafileResource>(resource)) {
        const OrvelGDI::CMetafile* picture = metafile->GetMetafile();
        if (!picture)
            return false;
        size = CSize(std::abs(picture->GetFrame().Width()), std::abs(picture->GetFrame().Height()));
    } else if (auto* omf = DynamicDowncast<OrvelGDI::OMetaFileResource>(resource)) {
        const OrvelGDI::OMetaFile* picture = omf->GetOMetaFile();
        if (!picture)
            return false;
        const CRect box = picture->GetBBox();
        size = CSize(box.Width(), box.Height());
    } else if (resource->GetRuntimeClass() == RUNTIME_CLASS(AnimatedGIFResource)) {
        auto* gif = static_cast<AnimatedGIFResource*>(resource);
        const CSize pixels = gif->GetPixelSize();
        if (pixels.cx == 0 || pixels.cy == 0)
            return false;
        size = CSize(pixels.cx * kUnitsPerPixel, pixels.cy * kUnitsPerPixel);
    } else if (resource->GetRuntimeClass() == RUNTIME_CLASS(EPSResource)) {
        size = static_cast<EPSResource*>(resource)->GetNaturalSize();
    } else {
        return false;
    }
    if (size.cx == 0 || size.cy == 0) {
        size = CSize();
        return false;
    }
    return true;
}

bool ObjectResourceHelper::GetResourcePixelSize(OrvelGDI::DocResource* resource, int32_t& width, int32_t& height)
{
    width = height = 0;
    if (!resource)
        return false;
    if (auto* bitmap = DynamicDowncast<OrvelGDI::BitmapResource>(resource)) {
        const Kernel::CPtr<OrvelGDI::CLtBitmap> picture = bitmap->GetBitmap(true);
        if (!picture)
            return false;
        width = picture->GetWidth();
        height = picture->GetHeight();
        return true;
    }
    if (resource->GetRuntimeClass() == RUNTIME_CLASS(AnimatedGIFResource)) {
        const CSize pixels = static_cast<AnimatedGIFResource*>(resource)->GetPixelSize();
        width = pixels.cx;
        height = pixels.cy;
        return width > 0 && height > 0;
    }
    // Vector kinds: their size in their own units is their natural size.
    CSize size;
    if (!GetResourceSize(resource, false, size))
        return false;
    width = size.cx;
    height = size.cy;
    return true;
}

bool ObjectResourceHelper::GetObjectResourcePixelSize(const DrawObject* object, CSize& size)
{
    CSize units;
    if (!GetResourceSize(GetResource(object), false, units)) {
        size = CSize();
        return false;
    }
    size = CSize(units.cx / kUnitsPerPixel, units.cy / kUnitsPerPixel);
    return true;
}

bool ObjectResourceHelper::IsSameResourceFile(const std::filesystem::path& path, bool embedded,
                                              const OrvelGDI::DocResource* resource)
{
    return resource && resource->IsEmbedded() == embedded &&
           resource->GetFileName().lexically_normal() == path.lexically_normal();
}

bool ObjectResourceHelper::IsResourceFileAvailable(const std::filesystem::path& path, bool embedded,
                                                   const OrvelGDI::DocResource* resource)
{
    std::error_code ec;
    return path.empty() || std::filesystem::exists(path, ec) || IsSameResourceFile(path, embedded, resource);
}
