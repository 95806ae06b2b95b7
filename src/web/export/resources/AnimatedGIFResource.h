#pragma once
// An animated GIF the site publishes as it is. On pages it shows its first
// frame, decoded once on demand.

#include "web/export/resources/FileResourceKind.h"

#include "platform/geometry/CSize.h"
#include "platform/graphics/pictures/CLtBitmap.h"

#include <mutex>

class AnimatedGIFResource : public FileResourceKind<AnimatedGIFResource> {
    VT_DECLARE_SERIAL(AnimatedGIFResource)
public:
    AnimatedGIFResource() = default;
    explicit AnimatedGIFResource(OrvelGDI::CGDIResourceManager* manager) : FileResourceKind(manager) {}
    AnimatedGIFResource(const AnimatedGIFResource& other) : IPropHandler(other), FileResourceKind(other) {}

    // Decodes the first frame once; false when the data is not a GIF we read.
    bool CreatePreview();
    Kernel::CPtr<OrvelGDI::CLtBitmap> GetPreviewBitmap();
    // The first frame's pixels; empty without a preview.
    CSize GetPixelSize();
    // The pixels at 96 per inch, in document units; empty without a preview.
    CSize GetNaturalSize();
    std::wstring GetPreferredFileExtension() const override { return L"gif"; }

    const char* GetRuntimeClassName() const override { return "AnimatedGIFResource"; }

protected:
    void OnDataChanged() override;

private:
    std::mutex m_mutex;
    bool m_previewTried = false;
    Kernel::CPtr<OrvelGDI::CLtBitmap> m_preview;
};
