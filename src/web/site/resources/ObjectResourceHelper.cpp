#include "web/site/resources/ObjectResourceHelper.h"

#include "objects/PictureBox.h"
#include "objects/PictureObject.h"
#include "platform/geometry/O2DLtGeneral.h"
#include "platform/graphics/CAlphaBitmapRC.h"
#include "platform/graphics/CRenderContext.h"
#include "objects/pictures/AnimatedGIFObject.h"
#include "platform/graphics/MetafileResource.h"
#include "platform/graphics/OMetaFileResource.h"
#include "platform/graphics/pictures/BitmapResource.h"
#include "web/export/resources/AnimatedGIFResource.h"
#include "web/export/resources/EPSResource.h"

#include <cstdlib>
#include <functional>

namespace {

// Document units of one 96-per-inch pixel.
constexpr int32_t kUnitsPerPixel = 750;

int32_t ByResolution(int32_t pixels, double perInch)
{
    return static_cast<int32_t>(static_cast<double>(pixels) * 72000.0 / perInch + 0.5);
}

// A metafile played into a 32-bit bitmap of its size at 96 per inch.
Kernel::CPtr<OrvelGDI::CLtBitmap> PlayToBitmap(const CSize& size, const std::function<void(OrvelGDI::CRenderContext&, const CRect&)>& play)
{
    const int width = static_cast<int>((static_cast<long long>(size.cx) + kUnitsPerPixel - 1) / kUnitsPerPixel);
    const int height = static_cast<int>((static_cast<long long>(size.cy) + kUnitsPerPixel - 1) / kUnitsPerPixel);
    // Pictures beyond this are not previewed whole (16,384 pixels a side).
    constexpr int kLargest = 16384;
    if (width <= 0 || height <= 0 || width > kLargest || height > kLargest)
        return {};
    Kernel::CPtr<OrvelGDI::CLtBitmap> bitmap(new OrvelGDI::CLtBitmap);
    if (!bitmap->Create(width, height, 32))
        return {};
    OrvelGDI::CAlphaBitmapRC rc(*bitmap);
    rc.SetViewTransform(O2DLtGeneral(1.0 / kUnitsPerPixel, 0, 0, 0, 1.0 / kUnitsPerPixel, 0));
    play(rc, CRect(0, 0, size.cx, size.cy));
    return bitmap;
}

bool SkipsPictureBox(int drawMode)
{
    return drawMode == 3 || drawMode == 7;
}

std::wstring NameOr(const std::wstring& name, const OrvelGDI::DocResource* resource)
{
    return name.empty() && resource ? resource->GetFileName().wstring() : name;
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
        return GetBitmapResourceSize(bitmap, byResolution, size);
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

bool ObjectResourceHelper::GetBitmapResourceSize(OrvelGDI::BitmapResource* bitmap, bool byResolution, CSize& size)
{
    size = CSize();
    if (!bitmap)
        return false;
    const Kernel::PixelSize pixels = bitmap->GetOriginalSize();
    if (pixels.cx == 0 || pixels.cy == 0)
        return false;
    const double res = bitmap->GetOriginalRes();
    if (byResolution && res > 0)
        size = CSize(ByResolution(pixels.cx, res), ByResolution(pixels.cy, res));
    else
        size = CSize(pixels.cx * kUnitsPerPixel, pixels.cy * kUnitsPerPixel);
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

Kernel::CPtr<OrvelGDI::CLtBitmap> ObjectResourceHelper::GetResourceBitmap(OrvelGDI::DocResource* resource, bool convert)
{
    if (!resource)
        return {};
    Kernel::CPtr<OrvelGDI::CLtBitmap> bitmap;
    if (auto* picture = DynamicDowncast<OrvelGDI::BitmapResource>(resource)) {
        bitmap = picture->GetDisplayBitmap();
        if (!bitmap)
            bitmap = picture->GetBitmap(true);
    } else if (auto* metafile = DynamicDowncast<OrvelGDI::MetafileResource>(resource)) {
        CSize size;
        const OrvelGDI::CMetafile* played = metafile->GetMetafile();
        if (played && GetResourceSize(resource, false, size))
            bitmap = PlayToBitmap(size, [played](OrvelGDI::CRenderContext& rc, const CRect& box) {
                rc.DrawMetafile(*played, box.left, box.top, box.right, box.bottom);
            });
    } else if (auto* omf = DynamicDowncast<OrvelGDI::OMetaFileResource>(resource)) {
        CSize size;
        const OrvelGDI::OMetaFile* played = omf->GetOMetaFile();
        if (played && GetResourceSize(resource, false, size))
            bitmap = PlayToBitmap(size, [played](OrvelGDI::CRenderContext& rc, const CRect& box) {
                played->Play(rc, O2DDblRect(box.left, box.top, box.right, box.bottom));
            });
    } else if (resource->GetRuntimeClass() == RUNTIME_CLASS(AnimatedGIFResource)) {
        bitmap = static_cast<AnimatedGIFResource*>(resource)->GetPreviewBitmap();
    } else if (resource->GetRuntimeClass() == RUNTIME_CLASS(EPSResource)) {
        auto* eps = static_cast<EPSResource*>(resource);
        eps->CreatePreview();
        if (const OrvelGDI::CMetafile* preview = eps->GetPreviewMetafile()) {
            const CSize size = eps->GetNaturalSize();
            bitmap = PlayToBitmap(size, [preview](OrvelGDI::CRenderContext& rc, const CRect& box) {
                rc.DrawMetafile(*preview, box.left, box.top, box.right, box.bottom);
            });
        } else {
            bitmap = eps->GetPreviewBitmap();
        }
    }
    if (!bitmap || !convert)
        return bitmap;
    const int depth = bitmap->GetBitsPerPixel();
    if (depth == 8 || depth == 24 || depth == 32)
        return bitmap;
    // A converted copy: the resource's own pixels stay as they were read.
    Kernel::CPtr<OrvelGDI::CLtBitmap> converted(bitmap->Clone().release());
    if (!converted->SetColourDepth(depth < 8 ? 8 : 24))
        return bitmap;
    return converted;
}

bool ObjectResourceHelper::CreateResourcePreview(OrvelGDI::DocResource* resource)
{
    if (!resource)
        return false;
    if (resource->GetRuntimeClass() == RUNTIME_CLASS(EPSResource))
        return static_cast<EPSResource*>(resource)->CreatePreview();
    if (resource->GetRuntimeClass() == RUNTIME_CLASS(AnimatedGIFResource))
        return static_cast<AnimatedGIFResource*>(resource)->CreatePreview();
    return false;
}

void ObjectResourceHelper::DrawResource(OrvelGDI::CRenderContext& rc, OrvelGDI::DocResource* resource, const CRect& rect,
                                        const std::wstring& name)
{
    const auto pictureBox = [&](int drawMode) {
        if (!SkipsPictureBox(drawMode))
            PictureBox::Draw(rc, rect, NameOr(name, resource));
    };
    if (!resource) {
        pictureBox(rc.GetDrawMode());
        return;
    }
    const auto drawBitmap = [&](const Kernel::CPtr<OrvelGDI::CLtBitmap>& bitmap, const CRect& box) {
        if (bitmap)
            rc.DrawBitmap(*bitmap, box.left, box.top, box.right, box.bottom);
        else if (rc.GetDrawMode() != 6)
            pictureBox(rc.GetDrawMode());
    };
    if (auto* picture = DynamicDowncast<OrvelGDI::BitmapResource>(resource)) {
        drawBitmap(picture->GetBitmap(!rc.ShouldUseMicroPreview()), rect);
    } else if (auto* metafile = DynamicDowncast<OrvelGDI::MetafileResource>(resource)) {
        const OrvelGDI::CMetafile* played = metafile->GetMetafile();
        if (!played || !rc.DrawMetafile(*played, rect.left, rect.top, rect.right, rect.bottom))
            pictureBox(rc.GetDrawMode());
    } else if (auto* omf = DynamicDowncast<OrvelGDI::OMetaFileResource>(resource)) {
        const OrvelGDI::OMetaFile* played = omf->GetOMetaFile();
        if (!played || !played->Play(rc, O2DDblRect(rect.left, rect.top, rect.right, rect.bottom)))
            pictureBox(rc.GetDrawMode());
    } else if (resource->GetRuntimeClass() == RUNTIME_CLASS(AnimatedGIFResource)) {
        auto* gif = static_cast<AnimatedGIFResource*>(resource);
        const Kernel::CPtr<OrvelGDI::CLtBitmap> frame = gif->GetPreviewBitmap();
        const CSize stored = gif->GetPixelSize();
        CRect covered = rect;
        // The first frame covers its share of the picture, from the top left.
        if (frame && stored.cx > 0 && stored.cy > 0) {
            covered.right = static_cast<int32_t>(rect.left + static_cast<long long>(rect.Width()) * frame->GetWidth() / stored.cx);
            covered.bottom = static_cast<int32_t>(rect.top + static_cast<long long>(rect.Height()) * frame->GetHeight() / stored.cy);
        }
        drawBitmap(frame, covered);
    } else if (resource->GetRuntimeClass() == RUNTIME_CLASS(EPSResource)) {
        auto* eps = static_cast<EPSResource*>(resource);
        eps->CreatePreview();
        if (const OrvelGDI::CMetafile* preview = eps->GetPreviewMetafile())
            rc.DrawMetafile(*preview, rect.left, rect.top, rect.right, rect.bottom);
        else
            drawBitmap(eps->GetPreviewBitmap(), rect);
    }
}
