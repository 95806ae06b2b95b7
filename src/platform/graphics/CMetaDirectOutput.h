#pragma once
// PostScript passed straight through to a device that takes it as it is
// (pictures converted from EPS print their own PostScript there). Contexts
// that can take it implement this; every other one (screen, bitmap, PDF)
// answers false, and the caller draws the picture's preview instead.

#include "platform/geometry/O2DDblRect.h"

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace OrvelGDI {

class CRenderContext;

class CMetaDirectOutput {
public:
    virtual ~CMetaDirectOutput() = default;

    // The PostScript bytes, to be placed with their bounding box (PostScript
    // points) onto the rectangle (document units under the current transform).
    virtual bool OutputDataDirect(std::string_view postScript, const O2DDblRect& rect,
                                  const O2DDblRect& boundingBox) = 0;
    // The same from a range of a file.
    virtual bool OutputFileDirect(const std::filesystem::path& file, uint64_t offset, uint64_t length,
                                  const O2DDblRect& rect, const O2DDblRect& boundingBox) = 0;

    // Hands the PostScript to the context when it takes direct output (its
    // flag is set and it implements this); false otherwise, or when it refused.
    static bool SendData(CRenderContext& rc, std::string_view postScript, const O2DDblRect& rect,
                         const O2DDblRect& boundingBox);
    static bool SendFile(CRenderContext& rc, const std::filesystem::path& file, uint64_t offset, uint64_t length,
                         const O2DDblRect& rect, const O2DDblRect& boundingBox);
};

} // namespace OrvelGDI
