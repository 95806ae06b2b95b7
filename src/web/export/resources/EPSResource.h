#pragma once
// An EPS file the document places: embedded or linked, with its bounding box
// (points), the range of its PostScript (for output that takes PostScript
// as it is) and a preview picture for every other output.

#include "web/export/resources/EPSLayout.h"
#include "web/export/resources/FileResourceKind.h"

#include "platform/geometry/CSize.h"
#include "platform/graphics/pictures/CLtBitmap.h"

#include <memory>
#include <mutex>

namespace OrvelGDI {
class CMetafile;
}

class EPSResource : public FileResourceKind<EPSResource> {
    VT_DECLARE_SERIAL(EPSResource)
public:
    // Previews are drawn at this resolution, and never larger than the limit a side.
    static constexpr double kPreviewDpi = 96;
    static constexpr int kMaxPreviewSide = 4096;

    EPSResource();
    explicit EPSResource(OrvelGDI::CGDIResourceManager* manager);
    // The file and its bytes; the parsed layout and preview are made again.
    EPSResource(const EPSResource& other);
    ~EPSResource() override;

    // The data is EPS: PostScript, or a binary header whose sections fit in the file.
    bool IsValidEPS();
    // The bounding box in points; none when the file has no usable one.
    std::optional<EPSBox> GetEPSBbox();
    // The PostScript inside the data; empty when the data is not EPS.
    EPSSection GetPostScriptSection();
    uint64_t GetDataOffset() { return GetPostScriptSection().offset; }
    uint64_t GetDataLength() { return GetPostScriptSection().length; }
    // The box in document units (1000 a point); empty without a box.
    CSize GetNaturalSize();

    // Makes the preview once: the PostScript rendered when an interpreter is
    // at hand, else the TIFF or WMF preview of a binary header. False when
    // there is none; users then draw a placeholder.
    bool CreatePreview();
    Kernel::CPtr<OrvelGDI::CLtBitmap> GetPreviewBitmap();
    const OrvelGDI::CMetafile* GetPreviewMetafile();

    const char* GetRuntimeClassName() const override { return "EPSResource"; }

protected:
    void OnDataChanged() override;

private:
    // The layout of the data, parsed once; null when it is not EPS.
    const EPSLayout* Layout();

    std::mutex m_mutex;
    bool m_parsed = false;
    std::optional<EPSLayout> m_layout;
    bool m_previewTried = false;
    Kernel::CPtr<OrvelGDI::CLtBitmap> m_previewBitmap;
    std::unique_ptr<OrvelGDI::CMetafile> m_previewMetafile;
};
