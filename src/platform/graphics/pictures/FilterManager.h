#pragma once
// The one filter manager: which files import as pictures, importing a file
// as a document resource, encoding bitmaps for export, and pictures stored
// as image properties of a property bag.

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/graphics/pictures/BitmapResource.h"
#include "platform/graphics/pictures/Filter.h"

class IClassProperty;

namespace OrvelGDI {

class CGDIResourceManager;

class FilterManager {
public:
    // How raster pictures are imported: kept as the file was, or converted to PNG.
    enum RasterImportMode { kKeepOriginal = 0, kConvertToPng = 1 };

    static FilterManager& GetInstance();
    virtual ~FilterManager() = default;

    // By the file's bytes when it exists, else by its extension.
    bool IsRasterFormat(const std::filesystem::path& path) const;
    bool CanImport(const std::filesystem::path& path) const { return IsRasterFormat(path); }
    // The import filter of a file name extension ("png", ".PNG" or a whole
    // file name), or of a container-format identifier; null when no codec reads it.
    const Filter* ImportFilterFromExtn(std::wstring_view extension) const;
    const Filter* ImportFilterFromGuid(const OCGuid& container) const { return Filter::ForContainer(container); }
    // The export filter of an extension; the codecs write every format they read.
    const Filter* ExportFilterFromExtn(std::wstring_view extension) const { return ImportFilterFromExtn(extension); }
    // The resource class that holds such a file: bitmaps for pictures, plain resources otherwise.
    const CRuntimeClass* GetResourceClass(const std::filesystem::path& path) const;

    // The file as a new resource (a BitmapResource for pictures); null when it
    // cannot be read or is a damaged picture.
    Kernel::CPtr<DocResource> Import(const std::filesystem::path& path, bool embed,
                                     const Filter::tagImportInfo& info = {}, CGDIResourceManager* manager = nullptr) const;

    // The bitmap encoded as the export settings ask. For palette transparency,
    // partly transparent pixels are first composed over the transparency colour.
    std::string Encode(const Kernel::CBaseBitmap& bitmap, const Filter::tagExportInfo& info) const;
    // Encodes into a file, replacing it only once complete. Throws CPictureException.
    void SaveBitmap(const Kernel::CBaseBitmap& bitmap, const std::filesystem::path& path,
                    const Filter::tagExportInfo& info) const;

    // A picture as a child property: PNG bytes through the session's binary store.
    bool ExportImageProperty(IClassProperty* node, const Kernel::CBaseBitmap& bitmap) const;
    // Reads it back as an embedded bitmap resource; null when missing or damaged.
    Kernel::CPtr<BitmapResource> ImportImageProperty(IClassProperty* node, CGDIResourceManager* manager = nullptr) const;

    RasterImportMode GetRasterImportMode() const { return m_rasterMode; }
    void SetRasterImportMode(RasterImportMode mode) { m_rasterMode = mode; }

protected:
    FilterManager() = default;

private:
    RasterImportMode m_rasterMode = kKeepOriginal;
};

} // namespace OrvelGDI
