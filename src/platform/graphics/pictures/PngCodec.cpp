#include "platform/graphics/pictures/PngCodec.h"

#include <cmath>
#include <csetjmp>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include <png.h>

#include "platform/graphics/pictures/BitmapConvert.h"
#include "platform/graphics/pictures/CPictureException.h"
#include "platform/graphics/pictures/ColourToSrgb.h"
#include "platform/graphics/pictures/PictureLimits.h"
#include "platform/graphics/pictures/ResolutionUnits.h"

namespace OrvelGDI {

namespace {

struct Reader {
    std::span<const uint8_t> data;
    size_t offset = 0;
    char message[200] = {};
};

void ReadData(png_structp png, png_bytep out, size_t length)
{
    auto* r = static_cast<Reader*>(png_get_io_ptr(png));
    if (length > r->data.size() - r->offset) {
        std::snprintf(r->message, sizeof r->message, "picture data ends early");
        png_error(png, "truncated");
    }
    std::memcpy(out, r->data.data() + r->offset, length);
    r->offset += length;
}

void OnError(png_structp png, png_const_charp text)
{
    auto* message = static_cast<char*>(png_get_error_ptr(png));
    if (message && !message[0])
        std::snprintf(message, 200, "%s", text);
    png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp) {}

void WriteData(png_structp png, png_bytep in, size_t length)
{
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(in), length);
}

void Flush(png_structp) {}

uint32_t LoadBE32(const uint8_t* p) { return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]; }

// Walks the chunk headers: a chunk that declares more data than the file
// holds is refused here, before libpng allocates for it. (libpng reports a
// chunk beyond its allocation limit as a benign error, which its reader
// only warns about, and then allocates what the chunk declares.)
void CheckChunkLengths(std::span<const uint8_t> data)
{
    for (size_t at = 8; at + 8 <= data.size();) {
        const uint64_t length = LoadBE32(data.data() + at);
        if (length > data.size() - at - 8 || data.size() - at - 8 - length < 4)
            throw CPictureException(CPictureException::kTruncated,
                                    "PNG: a chunk declares " + std::to_string(length) + " bytes, more than the file holds");
        if (std::memcmp(data.data() + at + 4, "IEND", 4) == 0)
            return;
        at += 12 + length;
    }
}

// Chunks the picture does not need: libpng skips their data unread.
void SkipUnusedChunks(png_structp png)
{
    static const png_byte unused[] = "tEXt" "zTXt" "iTXt" "tIME" "bKGD" "hIST" "sBIT" "sPLT" "oFFs" "pCAL" "sCAL" "eXIf";
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, unused, int((sizeof unused - 1) / 4));
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, 0);
}

// The colours the file describes, turned to sRGB as browsers show them: an
// embedded profile first, else gamma and primaries; a file that says it is
// sRGB, or says nothing, is shown as it is.
void ConvertToSrgb(png_structp png, png_infop info, Kernel::CBaseBitmap& bitmap)
{
    int intent = 0;
    if (png_get_sRGB(png, info, &intent))
        return;
    png_charp name = nullptr;
    int compression = 0;
    png_bytep profile = nullptr;
    png_uint_32 profileSize = 0;
    if (png_get_iCCP(png, info, &name, &compression, &profile, &profileSize) && profile &&
        ColourToSrgb::FromProfile(bitmap, {profile, profileSize}))
        return;
    std::optional<double> gamma;
    png_fixed_point fixedGamma = 0;
    if (png_get_gAMA_fixed(png, info, &fixedGamma) && fixedGamma > 0)
        gamma = fixedGamma / 100000.0;
    std::optional<ColourToSrgb::Primaries> primaries;
    ColourToSrgb::Primaries p{};
    if (png_get_cHRM(png, info, &p.whiteX, &p.whiteY, &p.redX, &p.redY, &p.greenX, &p.greenY, &p.blueX, &p.blueY))
        primaries = p;
    // The gamma every sRGB writer records, without primaries, is sRGB.
    if (gamma && !primaries && std::fabs(*gamma - 0.45455) < 0.0001)
        return;
    ColourToSrgb::FromGamma(bitmap, gamma, primaries);
}

} // namespace

bool PngCodec::Sniff(std::span<const uint8_t> data)
{
    return data.size() >= 8 && png_sig_cmp(data.data(), 0, 8) == 0;
}

CLtBitmap PngCodec::Read(std::span<const uint8_t> data)
{
    if (!Sniff(data))
        throw CPictureException(CPictureException::kUnknownFormat, "not a PNG picture");
    CheckChunkLengths(data);
    Reader reader{data, 8};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, reader.message, OnError, OnWarning);
    if (!png)
        throw CPictureException(CPictureException::kNoMemory, "cannot start the PNG reader");
    png_infop info = png_create_info_struct(png);
    CLtBitmap bitmap;
    std::vector<png_bytep> rows;
    volatile bool sizeChecked = false;
    CPictureException::Cause cause = CPictureException::kCorrupt;
    std::string detail;
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        if (sizeChecked && reader.offset >= data.size())
            cause = CPictureException::kTruncated;
        throw CPictureException(cause, std::string("PNG: ") + reader.message);
    }
    if (!info)
        png_error(png, "out of memory");
    png_set_read_fn(png, &reader, ReadData);
    png_set_sig_bytes(png, 8);
    png_set_user_limits(png, Kernel::CBaseBitmap::kMaxSide, Kernel::CBaseBitmap::kMaxSide);
    png_set_chunk_malloc_max(png, 8u << 20);
    png_set_chunk_cache_max(png, 1000);
    SkipUnusedChunks(png);
    png_read_info(png, info);

    png_uint_32 width = 0, height = 0;
    int depth = 0, colourType = 0, interlace = 0;
    png_get_IHDR(png, info, &width, &height, &depth, &colourType, &interlace, nullptr, nullptr);
    try {
        PictureLimits::CheckDeclaredSize(width, height, data.size());
    } catch (const CPictureException& e) {
        png_destroy_read_struct(&png, &info, nullptr);
        throw;
    }
    sizeChecked = true;

    png_set_expand(png);
    png_set_strip_16(png);
    if (colourType == PNG_COLOR_TYPE_GRAY || colourType == PNG_COLOR_TYPE_GRAY_ALPHA)
        png_set_gray_to_rgb(png);
    png_set_bgr(png);
    png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);

    if (!bitmap.CreateNoFill(int32_t(width), int32_t(height), 32)) {
        png_destroy_read_struct(&png, &info, nullptr);
        throw CPictureException(CPictureException::kNoMemory, "no memory for the PNG picture");
    }
    rows.resize(height);
    for (png_uint_32 y = 0; y < height; ++y)
        rows[y] = bitmap.GetRow(int32_t(y));
    png_read_image(png, rows.data());
    png_read_end(png, nullptr);
    png_uint_32 xppu = 0, yppu = 0;
    int unit = 0;
    if (png_get_pHYs(png, info, &xppu, &yppu, &unit) && unit == PNG_RESOLUTION_METER)
        bitmap.SetResolution(DpiFromPerMeter(xppu), DpiFromPerMeter(yppu));
    ConvertToSrgb(png, info, bitmap);
    png_destroy_read_struct(&png, &info, nullptr);
    bitmap.SetPremultipliedFlag(false);
    bitmap.Premultiply();
    return bitmap;
}

std::string PngCodec::Write(const Kernel::CBaseBitmap& source)
{
    Kernel::CBaseBitmap straight;
    if (!ConvertBitmap(source, Kernel::kIterBGR32, straight, false))
        throw CPictureException(CPictureException::kEmpty, "no picture to write");
    const bool alpha = HasTransparentPixels(straight);
    std::string out;
    char message[200] = {};
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, message, OnError, OnWarning);
    if (!png)
        throw CPictureException(CPictureException::kNoMemory, "cannot start the PNG writer");
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        throw CPictureException(CPictureException::kWriteFailed, std::string("PNG: ") + message);
    }
    if (!info)
        png_error(png, "out of memory");
    png_set_write_fn(png, &out, WriteData, Flush);
    png_set_IHDR(png, info, png_uint_32(straight.GetWidth()), png_uint_32(straight.GetHeight()), 8,
                 alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (straight.GetXResolution() > 0 && straight.GetYResolution() > 0)
        png_set_pHYs(png, info, png_uint_32(std::lround(straight.GetXResolution() / 0.0254)),
                     png_uint_32(std::lround(straight.GetYResolution() / 0.0254)), PNG_RESOLUTION_METER);
    png_write_info(png, info);
    png_set_bgr(png);
    if (!alpha)
        png_set_filler(png, 0, PNG_FILLER_AFTER);
    for (int32_t y = 0; y < straight.GetHeight(); ++y)
        png_write_row(png, straight.GetRow(y));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

} // namespace OrvelGDI
