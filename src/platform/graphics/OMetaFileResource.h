#pragma once
// A document resource holding a picture in the program's own vector format
// (OMetaFile), parsed on first use. It keeps a raster preview of the picture
// for views that draw it instead of playing the curves: made on first ask at
// the resolution asked for, stored with the resource's properties, and made
// again when it is missing, at another resolution, or the data changed.

#include "platform/graphics/OMetaFile.h"
#include "platform/graphics/ParsedResource.h"
#include "platform/graphics/pictures/CLtBitmap.h"
#include "platform/kernel/CRefCount.h"

#include <memory>
#include <mutex>
#include <string_view>

namespace OrvelGDI {

class CColour;

class OMetaFileResource : public ParsedResource<OMetaFile> {
    VT_DECLARE_SERIAL(OMetaFileResource)

public:
    // Previews larger than this on a side are not made (the picture is played instead).
    static constexpr int kMaxPreviewSide = 8192;

    OMetaFileResource() = default;
    explicit OMetaFileResource(CGDIResourceManager* manager) : ParsedResource(manager) {}
    OMetaFileResource(const OMetaFileResource& other);

    int GetType() const override { return kTypeOMetafile; }
    Kernel::CPtr<DocResource> Clone() const override { return Kernel::CPtr<DocResource>(new OMetaFileResource(*this)); }
    // An embedded resource holding the picture; false for an empty one.
    bool CreateFromOMetaFile(const OMetaFile& picture);
    const OMetaFile* GetOMetaFile() { return GetPicture(); }
    // Curves play as fast as they draw; a picture converted from PostScript
    // can be slow and heavy, so it is previewed.
    bool ShouldPreviewByDefault() { return HasPostScript(); }

    // The preview at `dpi` dots per inch of the picture's box (transparent
    // where nothing is drawn); null when there is no picture, the resolution
    // is not positive or the preview would be too large.
    Kernel::CPtr<CLtBitmap> GetPreviewImage(int dpi);
    // The kept preview's resolution; 0 when none is kept.
    int GetPreviewDPI() const;

    // Each colour of the picture handed to the callback with the context; it
    // answers true when it replaced the colour, and the changes are stored in
    // the resource's data. False without a picture.
    using ColourCallback = bool (*)(std::unique_ptr<CColour>& colour, void* context);
    bool RemapColours(ColourCallback callback, void* context);

    // The PostScript the picture was converted from, and where it lies in the
    // resource's data (or the linked file) and its bounding box.
    bool HasPostScript();
    std::string_view GetPostScript();
    bool GetPostScriptRange(uint64_t& offset, uint64_t& length, O2DDblRect& boundingBox);

    // The resource's properties, then "PreviewDPI" and the kept preview as the
    // bitmap child "Preview". A preview that cannot be read is made again.
    bool GetProperties(IClassProperty* node) const override;
    bool SetProperties(IClassProperty* node) override;
    const char* GetRuntimeClassName() const override { return "OMetaFileResource"; }

protected:
    void OnDataChanged() override;

private:
    mutable std::mutex m_previewMutex;
    Kernel::CPtr<CLtBitmap> m_preview;
    int m_previewDpi = 0;
};

} // namespace OrvelGDI
