#pragma once
// The same few answers about any picture resource, whatever its kind
// (bitmap, metafile, O-metafile, animated GIF, EPS): its natural size, its
// pixels, and which resource an object shows. Other kinds give the empty
// answer.
#include "platform/geometry/CSize.h"

#include <filesystem>

class DrawObject;

namespace OrvelGDI {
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
    // Size in the resource's own pixels (or units); false without data.
    static bool GetResourcePixelSize(OrvelGDI::DocResource* resource, int32_t& width, int32_t& height);
    // The natural size of the object's resource in 96-per-inch pixels.
    static bool GetObjectResourcePixelSize(const DrawObject* object, CSize& size);
    // True when nothing is named, the file exists, or it is the resource's own file.
    static bool IsResourceFileAvailable(const std::filesystem::path& path, bool embedded,
                                        const OrvelGDI::DocResource* resource);
    static bool IsSameResourceFile(const std::filesystem::path& path, bool embedded,
                                   const OrvelGDI::DocResource* resource);
};
