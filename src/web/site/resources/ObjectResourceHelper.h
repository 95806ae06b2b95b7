#pragma once
// The same few answers about any picture resource, whatever its kind
// (bitmap, metafile, O-metafile, animated GIF, EPS): its natural size, its
// pixels, and which resource an object shows. Other kinds give the empty
// answer.
#include "platform/geometry/CRect.h"
#include "platform/geometry/CSize.h"
#include "platform/kernel/CRefCount.h"

#include <filesystem>
#include <string>

class DrawObject;

namespace OrvelGDI {
class BitmapResource;
class CLtBitmap;
class CRenderContext;
class DocResource;
}

class ObjectResourceHelper {
public:
    virtual ~ObjectResourceHelper() = default;

    // The resource an object shows, or null.
    static OrvelGDI::DocResource* GetResource(const DrawObject* object);
    // Natural size in document units (72000 an inch; pixels at 96 an inch,
    // or at the picture's own resolution when `byResolution`). False and
    // 0 x 0 for other kinds and empty sizes.
    static bool GetResourceSize(OrvelGDI::DocResource* resource, bool byResolution, CSize& size);
    // The bitmap row of GetResourceSize.
    static bool GetBitmapResourceSize(OrvelGDI::BitmapResource* resource, bool byResolution, CSize& size);
    // Size in the resource's own pixels (or units); false without data.
    static bool GetResourcePixelSize(OrvelGDI::DocResource* resource, int32_t& width, int32_t& height);
    // The natural size of the object's resource in 96-per-inch pixels.
    static bool GetObjectResourcePixelSize(const DrawObject* object, CSize& size);
    // A bitmap that stands for the resource (its pixels, or the picture
    // played at 96 per inch), or null. With `convert` a bitmap of fewer than
    // 8 bits comes as 8 bits and one of another depth than 24 or 32 as 24;
    // the resource itself is left as it is.
    static Kernel::CPtr<OrvelGDI::CLtBitmap> GetResourceBitmap(OrvelGDI::DocResource* resource, bool convert);
    // Makes the preview of an EPS or animated GIF resource; false for other kinds.
    static bool CreateResourcePreview(OrvelGDI::DocResource* resource);
    // Draws the resource into the rectangle (document units). A missing
    // resource or picture draws the picture box with the name (the
    // resource's file name when none is given), except in draw modes 3 and 7
    // (6 too for a bitmap that cannot be read). An animated GIF draws its
    // first frame over the part of the rectangle the frame covers.
    static void DrawResource(OrvelGDI::CRenderContext& rc, OrvelGDI::DocResource* resource, const CRect& rect,
                             const std::wstring& name = {});

    // True when nothing is named, the file exists, or it is the resource's own file.
    static bool IsResourceFileAvailable(const std::filesystem::path& path, bool embedded,
                                        const OrvelGDI::DocResource* resource);
    static bool IsSameResourceFile(const std::filesystem::path& path, bool embedded,
                                   const OrvelGDI::DocResource* resource);
};
