#pragma once
// A picture resource: its bytes are a picture file (any format the codecs
// read), decoded on demand into a bitmap. Large pictures are kept at a
// sub-sampled level (each level halves the sides) chosen by what the view
// needs; a level lock keeps the level while someone draws from it.

#include <mutex>

#include "platform/graphics/pictures/CLtBitmap.h"
#include "platform/graphics/pictures/DocResource.h"
#include "platform/graphics/pictures/PictureFormat.h"

namespace OrvelGDI {

class CExportCacheData;

class BitmapResource : public DocResource {
    VT_DECLARE_SERIAL(BitmapResource)

public:
    static constexpr int kMaxSubsampling = 8;

    BitmapResource();
    explicit BitmapResource(CGDIResourceManager* manager);
    // With `embedded`, the resource counts as embedded from the start: its
    // bytes come later (Attach, CreateFromBitmap).
    BitmapResource(CGDIResourceManager* manager, bool embedded);
    BitmapResource(const BitmapResource& other);
    BitmapResource& operator=(const BitmapResource& other);

    int GetType() const override { return kTypeBitmap; }
    Kernel::CPtr<DocResource> Clone() const override { return Kernel::CPtr<DocResource>(new BitmapResource(*this)); }

    // As DocResource::Create, and false when the file is not a picture we read.
    bool Create(const std::filesystem::path& fileName, bool embed, const Filter::tagImportInfo* info = nullptr) override;
    bool Load(const std::filesystem::path& fileName, bool embed) { return Create(fileName, embed); }
    // A picture the program ships (ProgramResourcePath), held embedded under
    // its file name. False when there is no such picture or it cannot be read.
    bool Load(uint32_t resourceId, std::wstring_view type, std::wstring_view fileName = {});
    // Where a program picture lies: data/bitmaps/<file name> when a name is
    // given, else data/bitmaps/<id>.<type in lower case>. Only the name's
    // last part counts. Empty when no such file exists inside that folder.
    static std::filesystem::path ProgramResourcePath(uint32_t resourceId, std::wstring_view type,
                                                     std::wstring_view fileName = {});
    // An embedded resource holding the bitmap encoded in a format (PNG by default).
    bool CreateFromBitmap(const Kernel::CBaseBitmap& bitmap, PictureFormat format = PictureFormat::kPNG);

    // Holds the bitmap as the picture (GetBitmap answers it until the data
    // changes): this very bitmap, or with `share` false a copy of it. Its
    // bytes, embedded, are the bitmap encoded in its container format when a
    // filter writes that format, else as PNG; setting an import filter of
    // another format later re-encodes them in that format. False for a null
    // or empty bitmap.
    bool Attach(Kernel::CPtr<CLtBitmap> bitmap, bool share = true);
    // Re-encodes an attached bitmap's bytes in the filter's format.
    void SetImportFilter(const Filter* filter) override;

    // The bitmap at the current level, or at full size; null when the data is
    // missing or not a picture (GetLoadError tells why).
    Kernel::CPtr<CLtBitmap> GetBitmap(bool fullResolution = false);
    Kernel::CPtr<CLtBitmap> GetDisplayBitmap() { return GetBitmap(false); }
    // Size of the full picture; empty when it cannot be read.
    Kernel::PixelSize GetOriginalSize();
    // Dots per inch the picture file recorded (once decoded), else what was set; 96 by default.
    double GetOriginalRes() const { return m_originalRes; }
    void SetOriginalRes(double dotsPerInch) { m_originalRes = dotsPerInch > 0 ? dotsPerInch : 96.0; }
    Kernel::CPtr<CLtBitmap> GetPreview(Kernel::PixelSize size) override;
    // The picture of a file resized to exactly `size`; null when the file is
    // no picture we read or the size is empty.
    static Kernel::CPtr<CLtBitmap> GetPreview(const std::filesystem::path& file, Kernel::PixelSize size);
    // Drops the decoded bitmaps; the bytes stay.
    void Unload() override;
    // The extension of the format the bytes are in (a PNG named .jpg gives "png").
    std::wstring GetPreferredFileExtension() const override;
    const std::string& GetLoadError() const { return m_loadError; }

    int GetSubSamplingIndex() const { return m_importInfo.subsamplingIndex; }
    // False (and unchanged) while the level is locked or for an index out of range.
    bool SetSubSamplingIndex(int index);
    // The same for drawing: full size (0) is always allowed, even while
    // locked, and with `lockLevel0` takes one level lock that
    // DecrementSubSampleLevelLock gives back. `fullLoad` loads a delayed
    // resource's data first; `decodeNow` decodes the level at once.
    bool SetSubSamplingIndex(int index, bool lockLevel0, bool decodeNow, bool fullLoad);
    // The highest level whose size still covers `wanted` in both directions;
    // -1 when the picture cannot be read.
    int GetNearestSubsampledIndex(Kernel::PixelSize wanted);
    static Kernel::PixelSize SubsampledSize(Kernel::PixelSize size, int index);
    bool SubSampleLevelLocked() const { return m_levelLocks > 0; }
    // The locks hold full size (level 0): no other level is ever locked.
    bool SubSampleLevelLocked(int level) const { return level == 0 && SubSampleLevelLocked(); }
    void IncrementSubSampleLevelLock() { ++m_levelLocks; }
    void DecrementSubSampleLevelLock()
    {
        if (m_levelLocks > 0)
            --m_levelLocks;
    }

    // Pictures of several images (the frames of an animated GIF): how many,
    // and which one GetBitmap gives. 0 when the picture cannot be read.
    int GetImageCount();
    int GetBitmapSelectionIndex() const { return m_selection; }
    // False, unchanged, for an index the picture does not have.
    bool SetBitmapSelectionIndex(int index);
    // The image a new picture should show: the selected one when there are
    // several to choose from, -1 when the picture has only one.
    int GenerateBitmapSelectionIndex();

    // While locked (counted), Unload keeps the decoded bitmaps: someone draws from them.
    void LockBitmap() { ++m_bitmapLocks; }
    void UnlockBitmap()
    {
        if (m_bitmapLocks > 0)
            --m_bitmapLocks;
    }
    bool IsBitmapLocked() const { return m_bitmapLocks > 0; }

    struct ImageInfo {
        Kernel::PixelSize size;
        int bitsPerPixel = 0;
        double dotsPerInch = 96;
        PictureFormat format = PictureFormat::kUnknown;
        int imageCount = 0;
    };
    // What the picture is; false when its data cannot be read as a picture.
    bool GetImageInfo(ImageInfo& info);

    // When the record allows it and holds a copy, the export cache's copy
    // becomes the display bitmap (GetBitmap without full resolution) until
    // the level changes or the bitmaps are dropped. False, nothing changed,
    // otherwise and while a level lock is held.
    bool LoadFromExportCache(const CExportCacheData& data);

    // Turns the picture a quarter turn clockwise or anticlockwise. A JPEG
    // keeps its picture data and records the turn in its Exif orientation;
    // other formats are turned and written again in their format. A linked
    // picture becomes embedded first: its file is never changed. False,
    // unchanged, for data that is no picture or an animation.
    bool ExifRotateRight() { return ExifRotate(1); }
    bool ExifRotateLeft() { return ExifRotate(-1); }
    bool ExifRotate(int quarterTurns);

    // Re-encodes the bytes in another format; false when they cannot be read or written.
    bool ConvertFormat(PictureFormat format, const PictureWriteOptions& options = {});
    bool ConvertFormat(const OCGuid& container) override;
    // The container format the bytes are in (by their content); null when unknown.
    OCGuid GetContainerFormat() const override;

    std::size_t Measure() const override;
    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* node) const override;
    bool SetProperties(IClassProperty* node) override;
    const char* GetRuntimeClassName() const override { return "BitmapResource"; }

protected:
    void OnDataChanged() override;

private:
    // Decodes the full picture; with the lock held.
    bool DecodeFull();
    // The filter of the bytes' format: the import filter when it stores that format.
    const Filter* DataFilter() const;
    // The import filter when it names a container the bytes do not tell; null otherwise.
    const Filter* UntoldContainer() const;
    // Takes the filter of a stored container identifier when it reads the bytes.
    void RestoreContainer(const std::wstring& text);

    mutable std::mutex m_mutex;
    Kernel::CPtr<CLtBitmap> m_full;
    Kernel::CPtr<CLtBitmap> m_level;
    Kernel::CPtr<CLtBitmap> m_cached; // the export cache's copy, shown in place of a level
    int m_levelIndex = -1;
    Kernel::PixelSize m_originalSize;
    double m_originalRes = 96.0;
    int m_levelLocks = 0;
    int m_bitmapLocks = 0;
    int m_selection = 0;
    int m_imageCount = -1; // not counted yet
    bool m_attached = false; // the bytes were made from an attached bitmap
    std::string m_loadError;
};

} // namespace OrvelGDI
