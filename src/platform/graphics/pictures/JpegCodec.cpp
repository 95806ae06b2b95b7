#include "platform/graphics/pictures/JpegCodec.h"

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <jpeglib.h>
#include <jerror.h>

#include "platform/graphics/pictures/BitmapConvert.h"
#include "platform/graphics/pictures/CPictureException.h"
#include "platform/graphics/pictures/ExifOrientation.h"
#include "platform/graphics/pictures/PictureLimits.h"

namespace OrvelGDI {

namespace {

// Real progressive pictures have about ten scans; each scan of a hostile
// file costs a pass over the whole picture.
constexpr int kMaxScans = 256;
// Corrupt-data warnings beyond this refuse the picture: each one means the
// decoder skipped or resynchronised, and a file made of them only costs time.
constexpr int kMaxWarnings = 100;

struct ErrorManager {
    jpeg_error_mgr pub;
    jpeg_progress_mgr progress;
    jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
    bool endedEarly;
    int warnings;
    bool refused; // stopped by the scan or warning budget
};

[[noreturn]] void Refuse(j_common_ptr info, const char* why)
{
    auto* err = reinterpret_cast<ErrorManager*>(info->err);
    std::snprintf(err->message, sizeof err->message, "%s", why);
    err->refused = true;
    std::longjmp(err->jump, 1);
}

void OnProgress(j_common_ptr info)
{
    if (info->is_decompressor && reinterpret_cast<j_decompress_ptr>(info)->input_scan_number > kMaxScans)
        Refuse(info, "too many scans");
}

void OnError(j_common_ptr info)
{
    auto* err = reinterpret_cast<ErrorManager*>(info->err);
    (*info->err->format_message)(info, err->message);
    std::longjmp(err->jump, 1);
}

// Warnings are the decoder's reports of damaged data: the picture is shown
// as far as it decodes, marked damaged.
void OnMessage(j_common_ptr info, int level)
{
    if (level >= 0)
        return;
    auto* err = reinterpret_cast<ErrorManager*>(info->err);
    if (info->err->msg_code == JWRN_JPEG_EOF)
        err->endedEarly = true;
    if (++err->warnings > kMaxWarnings)
        Refuse(info, "too much damaged data");
}

// The smallest reduction (1, 2, 4 or 8) that brings the picture within the
// decoded-size limit; 0 when even an eighth is too large.
unsigned Reduction(const jpeg_decompress_struct& cinfo)
{
    for (unsigned d = 1; d <= 8; d *= 2) {
        const int64_t w = (int64_t(cinfo.image_width) + d - 1) / d, h = (int64_t(cinfo.image_height) + d - 1) / d;
        if (w * h <= PictureLimits::MaxDecodedPixels())
            return d;
    }
    return 0;
}

// Reads from the bytes, keeping the markers the reader looks at.
void StartReading(jpeg_decompress_struct& cinfo, std::span<const uint8_t> data)
{
    jpeg_create_decompress(&cinfo);
    cinfo.mem->max_memory_to_use = 1024L << 20;
    jpeg_mem_src(&cinfo, data.data(), static_cast<unsigned long>(data.size()));
    jpeg_save_markers(&cinfo, JPEG_APP0 + 14, 0xFFFF);
    jpeg_save_markers(&cinfo, JPEG_APP0 + 1, 0xFFFF);
}

// The first orientation other than upright of the saved Exif blocks.
int OrientationOf(const jpeg_decompress_struct& cinfo)
{
    int orientation = 1;
    for (jpeg_saved_marker_ptr m = cinfo.marker_list; m && orientation == 1; m = m->next)
        if (m->marker == JPEG_APP0 + 1)
            orientation = ExifOrientation::Read(m->data, m->data_length);
    return orientation;
}

} // namespace

bool JpegCodec::ReadSize(std::span<const uint8_t> data, Kernel::PixelSize& size)
{
    if (!Sniff(data))
        return false;
    jpeg_decompress_struct cinfo{};
    ErrorManager err{};
    cinfo.err = jpeg_std_error(&err.pub);
    err.pub.error_exit = OnError;
    err.pub.emit_message = OnMessage;
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    StartReading(cinfo, data);
    const bool ok = jpeg_read_header(&cinfo, TRUE) == JPEG_HEADER_OK;
    if (ok) {
        // The size Read gives: reduced as a large picture is decoded, turned upright.
        const unsigned d = std::max(Reduction(cinfo), 1u);
        const int32_t w = int32_t((cinfo.image_width + d - 1) / d), h = int32_t((cinfo.image_height + d - 1) / d);
        const bool sideways = OrientationOf(cinfo) >= 5;
        size = {sideways ? h : w, sideways ? w : h};
    }
    jpeg_destroy_decompress(&cinfo);
    return ok;
}

bool JpegCodec::Sniff(std::span<const uint8_t> data)
{
    return data.size() >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF;
}

CLtBitmap JpegCodec::Read(std::span<const uint8_t> data)
{
    if (!Sniff(data))
        throw CPictureException(CPictureException::kUnknownFormat, "not a JPEG picture");
    jpeg_decompress_struct cinfo{};
    ErrorManager err{};
    cinfo.err = jpeg_std_error(&err.pub);
    err.pub.error_exit = OnError;
    err.pub.emit_message = OnMessage;
    CLtBitmap bitmap;
    std::vector<uint8_t> inks;
    err.progress.progress_monitor = OnProgress;
    if (setjmp(err.jump)) {
        const bool tooBig = !err.refused && err.pub.msg_code == JERR_IMAGE_TOO_BIG;
        // A file that ends before its picture data starts leaves nothing to show.
        const bool ended = !err.refused && err.endedEarly;
        jpeg_destroy_decompress(&cinfo);
        throw CPictureException(tooBig  ? CPictureException::kTooLarge
                                : ended ? CPictureException::kTruncated
                                        : CPictureException::kCorrupt,
                                std::string("JPEG: ") + err.message);
    }
    StartReading(cinfo, data);
    cinfo.progress = &err.progress;
    if (jpeg_read_header(&cinfo, TRUE) != JPEG_HEADER_OK) {
        jpeg_destroy_decompress(&cinfo);
        throw CPictureException(CPictureException::kTruncated, "JPEG header ends early");
    }
    // A picture larger than a page shows is decoded at a reduced size, which
    // costs the decoder less too.
    const unsigned reduction = Reduction(cinfo);
    try {
        if (!reduction)
            throw CPictureException(CPictureException::kTooLarge, "JPEG picture is too large even at an eighth");
        PictureLimits::CheckDeclaredSize((cinfo.image_width + reduction - 1) / reduction,
                                         (cinfo.image_height + reduction - 1) / reduction, data.size());
    } catch (const CPictureException&) {
        jpeg_destroy_decompress(&cinfo);
        throw;
    }
    cinfo.scale_num = 1;
    cinfo.scale_denom = reduction;
    const bool cmyk = cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK;
    cinfo.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_BGRA;
    jpeg_start_decompress(&cinfo);
    if (!bitmap.CreateNoFill(int32_t(cinfo.output_width), int32_t(cinfo.output_height), 32)) {
        jpeg_destroy_decompress(&cinfo);
        throw CPictureException(CPictureException::kNoMemory, "no memory for the JPEG picture");
    }
    // Inks of files written by some tools are stored inverted; their APP14 marker says so.
    bool inverted = false;
    for (jpeg_saved_marker_ptr m = cinfo.marker_list; m; m = m->next)
        if (m->marker == JPEG_APP0 + 14 && m->data_length >= 5 && std::equal(m->data, m->data + 5, "Adobe"))
            inverted = true;
    const int orientation = OrientationOf(cinfo);
    if (cmyk)
        inks.resize(size_t(cinfo.output_width) * 4);
    while (cinfo.output_scanline < cinfo.output_height) {
        uint8_t* row = bitmap.GetRow(int32_t(cinfo.output_scanline));
        JSAMPROW target = cmyk ? inks.data() : row;
        jpeg_read_scanlines(&cinfo, &target, 1);
        if (cmyk) {
            for (uint32_t x = 0; x < cinfo.output_width; ++x) {
                const uint8_t* k = &inks[size_t(x) * 4];
                uint32_t c = k[0], mm = k[1], y = k[2], kk = k[3];
                if (!inverted) {
                    c = 255 - c, mm = 255 - mm, y = 255 - y, kk = 255 - kk;
                }
                // Inverted inks: value = 255 - ink, so the colour is value × (255 - black) / 255.
                row[4 * x + 2] = uint8_t(c * kk / 255);
                row[4 * x + 1] = uint8_t(mm * kk / 255);
                row[4 * x + 0] = uint8_t(y * kk / 255);
                row[4 * x + 3] = 255;
            }
        }
    }
    const bool hasDensity = cinfo.saw_JFIF_marker && (cinfo.density_unit == 1 || cinfo.density_unit == 2);
    const double densityScale = cinfo.density_unit == 2 ? 2.54 : 1.0;
    // A reduced picture keeps its printed size.
    const double xDensity = cinfo.X_density * densityScale / reduction,
                 yDensity = cinfo.Y_density * densityScale / reduction;
    // The decoder fills what a damaged picture lacks with grey and goes on,
    // as browsers show it; the picture says it is damaged, so that the
    // import warns instead of passing it off as whole.
    const bool damaged = err.endedEarly || err.warnings > 0;
    if (!err.endedEarly)
        jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    bitmap.SetPremultipliedFlag(true);
    bitmap.SetDamaged(damaged);
    if (hasDensity)
        bitmap.SetResolution(xDensity, yDensity);
    // Cameras store the sensor's rows and say how to turn them; pictures are placed upright.
    ExifOrientation::Apply(bitmap, orientation);
    return bitmap;
}

std::string JpegCodec::Write(const Kernel::CBaseBitmap& source, int quality)
{
    Kernel::CBaseBitmap straight;
    if (!ComposeOver(source, 0xFFFFFF, straight))
        throw CPictureException(CPictureException::kEmpty, "no picture to write");
    jpeg_compress_struct cinfo{};
    ErrorManager err{};
    cinfo.err = jpeg_std_error(&err.pub);
    err.pub.error_exit = OnError;
    err.pub.emit_message = OnMessage;
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    std::vector<uint8_t> row(size_t(straight.GetWidth()) * 3);
    if (setjmp(err.jump)) {
        jpeg_destroy_compress(&cinfo);
        std::free(buffer);
        throw CPictureException(CPictureException::kWriteFailed, std::string("JPEG: ") + err.message);
    }
    jpeg_create_compress(&cinfo);
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = JDIMENSION(straight.GetWidth());
    cinfo.image_height = JDIMENSION(straight.GetHeight());
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, std::clamp(quality, 1, 100), TRUE);
    if (straight.GetXResolution() > 0 && straight.GetYResolution() > 0) {
        cinfo.density_unit = 1;
        cinfo.X_density = UINT16(std::clamp(std::lround(straight.GetXResolution()), 1L, 65535L));
        cinfo.Y_density = UINT16(std::clamp(std::lround(straight.GetYResolution()), 1L, 65535L));
    }
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        const uint8_t* p = straight.GetRow(int32_t(cinfo.next_scanline));
        for (int32_t x = 0; x < straight.GetWidth(); ++x, p += 4) {
            row[size_t(x) * 3 + 0] = p[2];
            row[size_t(x) * 3 + 1] = p[1];
            row[size_t(x) * 3 + 2] = p[0];
        }
        JSAMPROW r = row.data();
        jpeg_write_scanlines(&cinfo, &r, 1);
    }
    jpeg_finish_compress(&cinfo);
    std::string out(reinterpret_cast<const char*>(buffer), size);
    jpeg_destroy_compress(&cinfo);
    std::free(buffer);
    return out;
}

} // namespace OrvelGDI
