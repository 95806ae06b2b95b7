#pragma once
// The picture codecs by format: detection from the data (never trusting a
// file's extension for reading), reading, writing, and files.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics/pictures/CLtBitmap.h"
#include "platform/graphics/pictures/GifCodec.h"
#include "platform/graphics/pictures/PictureFormat.h"

namespace OrvelGDI {

class PictureCodecs {
public:
    // Files larger than this are not read.
    static constexpr uintmax_t kMaxFileBytes = uintmax_t(1) << 30;

    static PictureFormat Detect(std::span<const uint8_t> data);
    // The format of a file name's extension ("png", "jpg", "jpeg", "gif", "bmp", "tif", "tiff", "webp").
    static PictureFormat FromExtension(const std::filesystem::path& path);
    static const char* ExtensionOf(PictureFormat format);
    static const char* MimeTypeOf(PictureFormat format);

    // The size Read would give, from the header alone; false when the header
    // cannot tell (TIFF keeps its size anywhere in the file) or is damaged.
    static bool ReadSize(std::span<const uint8_t> data, Kernel::PixelSize& size);

    // The picture (first frame) in the premultiplied working format. Throws
    // CPictureException; HD Photo files are recognised and refused as kUnsupported.
    static CLtBitmap Read(std::span<const uint8_t> data);
    // Every frame of an animated GIF; one frame for the other formats.
    static std::vector<PictureFrame> ReadFrames(std::span<const uint8_t> data);
    static std::string Write(const Kernel::CBaseBitmap& bitmap, PictureFormat format,
                             const PictureWriteOptions& options = {});

    // Files. Reading throws CPictureException (kTruncated for an unreadable
    // file); writing replaces the target only once the new file is complete.
    static std::string ReadFileBytes(const std::filesystem::path& path);
    static CLtBitmap ReadFile(const std::filesystem::path& path);
    static void WriteFile(const Kernel::CBaseBitmap& bitmap, const std::filesystem::path& path, PictureFormat format,
                          const PictureWriteOptions& options = {});
    // Bytes into a file through a temporary one renamed over it, so the file
    // that was there stays whole on failure; false then. Not flushed to the
    // disk: an export writes hundreds of pictures, and a flush costs each
    // one milliseconds where the write takes a tenth of one.
    static bool WriteWholeFile(const std::filesystem::path& path, std::string_view bytes);
};

} // namespace OrvelGDI
