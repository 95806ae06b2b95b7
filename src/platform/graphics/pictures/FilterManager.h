#pragma once
// The one filter manager: which files import as pictures, importing a file
// as a document resource, encoding bitmaps for export, and pictures stored
// as image properties of a property bag.

#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "platform/graphics/pictures/BitmapResource.h"
#include "platform/graphics/pictures/Filter.h"

class IClassProperty;

namespace OrvelGDI {

class CGDIResourceManager;

class FilterManager {
public:
    // How pictures are imported: raster files kept as they were or converted
    // to PNG; kPlaceAsRaster asks that vector pictures become bitmaps (the
    // program's own manager reads it for the metafile formats it adds).
    enum RasterImportMode { kKeepOriginal = 0, kConvertToPng = 1, kPlaceAsRaster = 2 };

    // The program's manager once it has set one (its own derived manager,
    // whose overrides then serve every caller), else the library's own.
    static FilterManager& GetInstance();
    // The program's manager, for the life of the program; null goes back to the library's own.
    static void SetInstance(FilterManager* manager);
    virtual ~FilterManager() = default;

    // By the file's bytes when it exists, else by its extension.
    bool IsRasterFormat(const std::filesystem::path& path) const;
    // A container format that one of the raster filters reads and writes.
    bool IsRasterFormat(const OCGuid& container) const { return Filter::ForContainer(container) != nullptr; }
    bool CanImport(const std::filesystem::path& path) const { return IsRasterFormat(path); }
    // The import filter of a file name extension ("png", ".PNG" or a whole
    // file name), or of a container-format identifier; null when no codec reads it.
    const Filter* ImportFilterFromExtn(std::wstring_view extension) const;
    const Filter* ImportFilterFromGuid(const OCGuid& container) const { return Filter::ForContainer(container); }
    // The export filter of an extension; the codecs write every format they read.
    const Filter* ExportFilterFromExtn(std::wstring_view extension) const { return ImportFilterFromExtn(extension); }
    const Filter* ExportFilterFromGuid(const OCGuid& container) const { return Filter::ForContainer(container); }

    // The conversion that "convert to picture" uses: set by extension (the
    // metafile kind, "wmf" or "emf") and by container format (a bitmap
    // kind). Extensions are kept in lower case without the dot.
    void SetActvConvertExt(std::wstring_view extension);
    const std::wstring& GetActvConvertExt() const { return m_convertExt; }
    void SetActvConvertGuid(const OCGuid& container) { m_convertGuid = container; }
    const OCGuid& GetActvConvertGuid() const { return m_convertGuid; }
    // This library's conversion filters are its raster filters.
    const Filter* ConvertFilterFromGuid(const OCGuid& container) const { return Filter::ForContainer(container); }
    const Filter* ConvertFilterFromExtn(std::wstring_view extension) const { return ImportFilterFromExtn(extension); }
    // The raster filter of the active container format, else of the active
    // extension; null when neither names one (the metafile kinds belong to
    // the program's own filters).
    const Filter* GetActvConvertFilter() const;
    // The resource class that holds such a file: bitmaps for pictures, plain resources otherwise.
    const CRuntimeClass* GetResourceClass(const std::filesystem::path& path) const;

    // The file as a new resource (a BitmapResource for pictures); null when it
    // cannot be read. A picture whose data is damaged but partly decodes is
    // imported, and OnDamagedPicture hears of it.
    Kernel::CPtr<DocResource> Import(const std::filesystem::path& path, bool embed,
                                     const Filter::tagImportInfo& info = {}, CGDIResourceManager* manager = nullptr) const;

    // A picture file as a resource of a document's resource table: the
    // program's manager reuses a resource the table holds for that file and
    // tells the user why an import failed; here, a plain Import. Null when
    // the file is missing or is no picture that the raster filters read.
    virtual Kernel::CPtr<DocResource> ImportPictureFile(CGDIResourceManager* resources,
                                                        const std::filesystem::path& path, bool embed);
    // While quiet, failures are not told to the user (batch work, tests).
    void SetQuietMode(bool quiet) { m_quiet = quiet; }
    bool IsQuietMode() const { return m_quiet; }
    // Picture bytes held in memory as a new embedded resource, read by the
    // filter of a container format, or by what the bytes are when the
    // identifier is null; null when they are not such a picture.
    Kernel::CPtr<DocResource> Import(std::string bytes, const OCGuid& container,
                                     const Filter::tagImportInfo& info = {}, CGDIResourceManager* manager = nullptr) const;

    // The picture (first image) of a file or of bytes as a bitmap carrying
    // its container format; with a filter identifier the data must be in
    // that filter's format. Null when it is not such a picture.
    Kernel::CPtr<CLtBitmap> Load(const std::filesystem::path& path, const OCGuid& filter = {}) const;
    Kernel::CPtr<CLtBitmap> Load(std::span<const uint8_t> bytes, const OCGuid& filter = {}) const;
    // What the picture of a file is (it is decoded to tell); false when the
    // file is no picture we read.
    bool GetInfo(const std::filesystem::path& path, BitmapResource::ImageInfo& info) const;
    // Only the size, from the file's header when it tells (no decoding),
    // else as GetInfo finds it: for listing many files.
    bool GetPictureSize(const std::filesystem::path& path, Kernel::PixelSize& size) const;

    // File-dialog filters, "description|patterns|..." (patterns separated
    // by ';'): every picture format then each one; the import string ends
    // with all files, for resources that are not pictures.
    std::wstring GetImportFilterString() const;
    std::wstring GetRasterImportFilterString() const;

    // The bitmap encoded as the export settings ask. For palette transparency,
    // partly transparent pixels are first composed over the transparency colour.
    std::string Encode(const Kernel::CBaseBitmap& bitmap, const Filter::tagExportInfo& info) const;
    // Encodes into a file, replacing it only once complete. Throws CPictureException.
    void SaveBitmap(const Kernel::CBaseBitmap& bitmap, const std::filesystem::path& path,
                    const Filter::tagExportInfo& info) const;
    // The same in a container format: at 24 bits or less the picture is
    // composed over white, at 32 its transparency is kept. Throws
    // CPictureException (kUnsupported for a format no filter writes).
    void SaveBitmap(const Kernel::CBaseBitmap& bitmap, const std::filesystem::path& path, const OCGuid& container,
                    int bitsPerPixel = 32) const;

    // A picture as a child property: PNG bytes through the session's binary store.
    bool ExportImageProperty(IClassProperty* node, const Kernel::CBaseBitmap& bitmap) const;
    // Reads it back as an embedded bitmap resource; null when missing or damaged.
    Kernel::CPtr<BitmapResource> ImportImageProperty(IClassProperty* node, CGDIResourceManager* manager = nullptr) const;

    // Pictures of more pixels than this are not imported (0: no limit);
    // OnImageTooLarge hears of each, for the program to say why.
    void SetImageSizeLimit(int64_t pixels) { m_imageSizeLimit = pixels > 0 ? pixels : 0; }
    int64_t GetImageSizeLimit() const { return m_imageSizeLimit; }
    virtual void OnImageTooLarge(const std::filesystem::path& path, Kernel::PixelSize size) const {}
    // A damaged picture (a file cut short) is imported as far as it decodes;
    // this hears of it, for the program to warn (with an empty path for bytes).
    virtual void OnDamagedPicture(const std::filesystem::path& path) const {}

    RasterImportMode GetRasterImportMode() const { return m_rasterMode; }
    void SetRasterImportMode(RasterImportMode mode) { m_rasterMode = mode; }

protected:
    FilterManager() = default;

private:
    // Bytes read to find a picture's size in its header before decoding it.
    static constexpr size_t kSizeHeadBytes = 64 * 1024;
    bool IsTooLarge(Kernel::PixelSize size) const;

    RasterImportMode m_rasterMode = kKeepOriginal;
    bool m_quiet = false;
    int64_t m_imageSizeLimit = 0;
    std::wstring m_convertExt;
    OCGuid m_convertGuid;
};

} // namespace OrvelGDI
