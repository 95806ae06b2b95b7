#include "platform/graphics/pictures/PictureCodecs.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstring>
#include <fstream>
#include <system_error>

#include "platform/graphics/pictures/BmpCodec.h"
#include "platform/graphics/pictures/CPictureException.h"
#include "platform/graphics/pictures/JpegCodec.h"
#include "platform/graphics/pictures/PngCodec.h"
#include "platform/graphics/pictures/TiffCodec.h"
#include "platform/graphics/pictures/WebpCodec.h"

#include <webp/decode.h>

namespace OrvelGDI {

namespace {

std::span<const uint8_t> Bytes(const std::string& s)
{
    return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
}

// "II", 0xBC and a version byte: an HD Photo (JPEG XR) file. The only
// decoder at hand fails unsafely on damaged files, so none is read.
bool IsHdPhoto(std::span<const uint8_t> data)
{
    return data.size() >= 4 && data[0] == 'I' && data[1] == 'I' && data[2] == 0xBC && data[3] <= 1;
}

} // namespace

PictureFormat PictureCodecs::Detect(std::span<const uint8_t> data)
{
    if (PngCodec::Sniff(data))
        return PictureFormat::kPNG;
    if (JpegCodec::Sniff(data))
        return PictureFormat::kJPEG;
    if (GifCodec::Sniff(data))
        return PictureFormat::kGIF;
    if (WebpCodec::Sniff(data))
        return PictureFormat::kWebP;
    if (TiffCodec::Sniff(data))
        return PictureFormat::kTIFF;
    if (BmpCodec::Sniff(data))
        return PictureFormat::kBMP;
    return PictureFormat::kUnknown;
}

PictureFormat PictureCodecs::FromExtension(const std::filesystem::path& path)
{
    std::string ext = path.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    if (ext == ".png")
        return PictureFormat::kPNG;
    if (ext == ".jpg" || ext == ".jpeg" || ext == ".jpe")
        return PictureFormat::kJPEG;
    if (ext == ".gif")
        return PictureFormat::kGIF;
    if (ext == ".bmp" || ext == ".dib")
        return PictureFormat::kBMP;
    if (ext == ".tif" || ext == ".tiff")
        return PictureFormat::kTIFF;
    if (ext == ".webp")
        return PictureFormat::kWebP;
    return PictureFormat::kUnknown;
}

const char* PictureCodecs::ExtensionOf(PictureFormat format)
{
    switch (format) {
    case PictureFormat::kPNG: return "png";
    case PictureFormat::kJPEG: return "jpg";
    case PictureFormat::kGIF: return "gif";
    case PictureFormat::kBMP: return "bmp";
    case PictureFormat::kTIFF: return "tif";
    case PictureFormat::kWebP: return "webp";
    default: return "";
    }
}

const char* PictureCodecs::MimeTypeOf(PictureFormat format)
{
    switch (format) {
    case PictureFormat::kPNG: return "image/png";
    case PictureFormat::kJPEG: return "image/jpeg";
    case PictureFormat::kGIF: return "image/gif";
    case PictureFormat::kBMP: return "image/bmp";
    case PictureFormat::kTIFF: return "image/tiff";
    case PictureFormat::kWebP: return "image/webp";
    default: return "application/octet-stream";
    }
}

bool PictureCodecs::ReadSize(std::span<const uint8_t> data, Kernel::PixelSize& size)
{
    const auto le16 = [&](size_t at) { return int32_t(data[at] | data[at + 1] << 8); };
    const auto le32 = [&](size_t at) { return int32_t(uint32_t(le16(at)) | uint32_t(le16(at + 2)) << 16); };
    const auto be32 = [&](size_t at) {
        return int32_t(uint32_t(data[at]) << 24 | uint32_t(data[at + 1]) << 16 | uint32_t(data[at + 2]) << 8 | data[at + 3]);
    };
    Kernel::PixelSize found;
    switch (Detect(data)) {
    case PictureFormat::kPNG:
        if (data.size() < 24 || std::memcmp(data.data() + 12, "IHDR", 4) != 0)
            return false;
        found = {be32(16), be32(20)};
        break;
    case PictureFormat::kGIF:
        if (data.size() < 10)
            return false;
        found = {le16(6), le16(8)}; // the logical screen the frames are composed on
        break;
    case PictureFormat::kBMP:
        if (data.size() < 26)
            return false;
        if (le32(14) == 12) // the old core header: 16-bit sides
            found = {le16(18), le16(20)};
        else if (le32(22) != INT32_MIN)
            found = {le32(18), le32(22) < 0 ? -le32(22) : le32(22)};
        break;
    case PictureFormat::kWebP:
        if (!WebpCodec::ReadSize(data, found))
            return false;
        break;
    case PictureFormat::kJPEG:
        if (!JpegCodec::ReadSize(data, found))
            return false;
        break;
    default: return false;
    }
    if (found.cx <= 0 || found.cy <= 0)
        return false;
    size = found;
    return true;
}

CLtBitmap PictureCodecs::Read(std::span<const uint8_t> data)
{
    switch (Detect(data)) {
    case PictureFormat::kPNG: return PngCodec::Read(data);
    case PictureFormat::kJPEG: return JpegCodec::Read(data);
    case PictureFormat::kGIF: return GifCodec::Read(data);
    case PictureFormat::kBMP: return BmpCodec::Read(data);
    case PictureFormat::kTIFF: return TiffCodec::Read(data);
    case PictureFormat::kWebP: return WebpCodec::Read(data);
    default:
        if (IsHdPhoto(data))
            throw CPictureException(CPictureException::kUnsupported, "HD Photo pictures are not read");
        throw CPictureException(data.empty() ? CPictureException::kEmpty : CPictureException::kUnknownFormat,
                                "not a picture of a known format");
    }
}

std::vector<PictureFrame> PictureCodecs::ReadFrames(std::span<const uint8_t> data)
{
    if (Detect(data) == PictureFormat::kGIF)
        return GifCodec::ReadFrames(data);
    std::vector<PictureFrame> frames(1);
    frames[0].bitmap = Read(data);
    return frames;
}

std::string PictureCodecs::Write(const Kernel::CBaseBitmap& bitmap, PictureFormat format,
                                 const PictureWriteOptions& options)
{
    switch (format) {
    case PictureFormat::kPNG: return PngCodec::Write(bitmap);
    case PictureFormat::kJPEG: return JpegCodec::Write(bitmap, options.quality);
    case PictureFormat::kGIF: return GifCodec::Write(bitmap);
    case PictureFormat::kBMP: return BmpCodec::Write(bitmap);
    case PictureFormat::kTIFF: return TiffCodec::Write(bitmap);
    case PictureFormat::kWebP: return WebpCodec::Write(bitmap, options);
    default: throw CPictureException(CPictureException::kUnsupported, "no writer for that format");
    }
}

std::string PictureCodecs::ReadFileBytes(const std::filesystem::path& path)
{
    std::error_code ec;
    const uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec)
        throw CPictureException(CPictureException::kTruncated, "cannot read " + path.string());
    if (size > kMaxFileBytes)
        throw CPictureException(CPictureException::kTooLarge, path.string() + " is too large");
    std::ifstream in(path, std::ios::binary);
    std::string bytes(size_t(size), '\0');
    if (!in || !in.read(bytes.data(), std::streamsize(size)))
        throw CPictureException(CPictureException::kTruncated, "cannot read " + path.string());
    return bytes;
}

CLtBitmap PictureCodecs::ReadFile(const std::filesystem::path& path) { return Read(Bytes(ReadFileBytes(path))); }

void PictureCodecs::WriteFile(const Kernel::CBaseBitmap& bitmap, const std::filesystem::path& path,
                              PictureFormat format, const PictureWriteOptions& options)
{
    if (!WriteWholeFile(path, Write(bitmap, format, options)))
        throw CPictureException(CPictureException::kWriteFailed, "cannot write " + path.string());
}

bool PictureCodecs::WriteWholeFile(const std::filesystem::path& path, std::string_view bytes)
{
    std::filesystem::path temp = path;
    temp += ".vt-tmp";
    std::error_code ec;
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out || !out.write(bytes.data(), std::streamsize(bytes.size())) || !out.flush()) {
            out.close();
            std::filesystem::remove(temp, ec);
            return false;
        }
    }
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

} // namespace OrvelGDI
