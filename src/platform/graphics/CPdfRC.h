#pragma once
// A render context that writes pages of a PDF file. The device unit is the
// point; set a view transform to draw in document units.

#include "platform/graphics/CRenderContext.h"

#include <filesystem>

namespace OrvelGDI {

class CPdfRC : public CRenderContext {
public:
    // Page size in points. Throws std::runtime_error when the file cannot be created.
    CPdfRC(const std::filesystem::path& path, double widthPt, double heightPt);
    ~CPdfRC() override;

    // Ends the current page and starts another, of a new size when given.
    void NextPage(double widthPt = 0, double heightPt = 0);
    // Finishes the file; false when writing failed. Drawing afterwards does nothing.
    bool Close();
};

} // namespace OrvelGDI
