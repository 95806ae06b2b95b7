#include "platform/graphics/pictures/TiffCodec.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include <tiffio.h>

#include "platform/graphics/pictures/BitmapConvert.h"
#include "platform/graphics/pictures/CPictureException.h"
#include "platform/graphics/pictures/PictureLimits.h"

namespace OrvelGDI {

namespace {

// A file in memory for libtiff: read-only over the data, or a growing string.
struct MemoryFile {
    const uint8_t* data = nullptr;
    std::string* out = nullptr;
    uint64_t size = 0;
    uint64_t pos = 0;
    std::string message;
};

tmsize_t Read(thandle_t h, void* buf, tmsize_t n)
{
    auto* f = static_cast<MemoryFile*>(h);
    const uint64_t avail = f->pos < f->size ? f->size - f->pos : 0;
    const uint64_t count = std::min<uint64_t>(avail, uint64_t(n));
    const uint8_t* from = f->out ? reinterpret_cast<const uint8_t*>(f->out->data()) : f->data;
    std::memcpy(buf, from + f->pos, size_t(count));
    f->pos += count;
    return tmsize_t(count);
}

tmsize_t Write(thandle_t h, void* buf, tmsize_t n)
{
    auto* f = static_cast<MemoryFile*>(h);
    if (!f->out || n < 0)
        return -1;
    const uint64_t end = f->pos + uint64_t(n);
    if (end > f->out->size())
        f->out->resize(size_t(end));
    std::memcpy(f->out->data() + f->pos, buf, size_t(n));
    f->pos = end;
    f->size = std::max(f->size, end);
    return n;
}

toff_t Seek(thandle_t h, toff_t off, int whence)
{
    auto* f = static_cast<MemoryFile*>(h);
    int64_t base = whence == SEEK_CUR ? int64_t(f->pos) : whence == SEEK_END ? int64_t(f->size) : 0;
    const int64_t target = base + int64_t(off);
    if (target < 0)
        return toff_t(-1);
    f->pos = uint64_t(target);
    return f->pos;
}

int Close(thandle_t) { return 0; }
toff_t Size(thandle_t h) { return static_cast<MemoryFile*>(h)->size; }
int Map(thandle_t, void**, toff_t*) { return 0; }
void Unmap(thandle_t, void*, toff_t) {}

int OnError(TIFF*, void* user, const char*, const char* fmt, va_list ap)
{
    auto* f = static_cast<MemoryFile*>(user);
    if (f && f->message.empty()) {
        char text[256];
        std::vsnprintf(text, sizeof text, fmt, ap);
        f->message = text;
    }
    return 1;
}

int OnWarning(TIFF*, void*, const char*, const char*, va_list) { return 1; }

TIFF* Open(MemoryFile& file, const char* mode)
{
    TIFFOpenOptions* options = TIFFOpenOptionsAlloc();
    TIFFOpenOptionsSetErrorHandlerExtR(options, OnError, &file);
    TIFFOpenOptionsSetWarningHandlerExtR(options, OnWarning, &file);
    TIFFOpenOptionsSetMaxSingleMemAlloc(options, tmsize_t(256) << 20);
    TIFF* tif = TIFFClientOpenExt("memory", mode, &file, Read, Write, Seek, Close, Size, Map, Unmap, options);
    TIFFOpenOptionsFree(options);
    return tif;
}

struct TiffCloser {
    void operator()(TIFF* tif) const { TIFFClose(tif); }
};

} // namespace

bool TiffCodec::Sniff(std::span<const uint8_t> data)
{
    return data.size() >= 4 && ((data[0] == 'I' && data[1] == 'I' && (data[2] == 42 || data[2] == 43) && data[3] == 0) ||
                                (data[0] == 'M' && data[1] == 'M' && data[2] == 0 && (data[3] == 42 || data[3] == 43)));
}

CLtBitmap TiffCodec::Read(std::span<const uint8_t> data)
{
    if (!Sniff(data))
        throw CPictureException(CPictureException::kUnknownFormat, "not a TIFF picture");
    MemoryFile file;
    file.data = data.data();
    file.size = data.size();
    std::unique_ptr<TIFF, TiffCloser> tif(Open(file, "rm"));
    if (!tif)
        throw CPictureException(file.pos >= file.size ? CPictureException::kTruncated : CPictureException::kCorrupt,
                                "TIFF: " + file.message);
    uint32_t width = 0, height = 0;
    TIFFGetField(tif.get(), TIFFTAG_IMAGEWIDTH, &width);
    TIFFGetField(tif.get(), TIFFTAG_IMAGELENGTH, &height);
    PictureLimits::CheckDeclaredSize(width, height, data.size());
    char message[1024] = {};
    if (!TIFFRGBAImageOK(tif.get(), message))
        throw CPictureException(CPictureException::kUnsupported, std::string("TIFF: ") + message);

    CLtBitmap bitmap;
    if (!bitmap.CreateNoFill(int32_t(width), int32_t(height), 32))
        throw CPictureException(CPictureException::kNoMemory, "no memory for the TIFF picture");
    // The rows are contiguous (4 bytes per pixel, no padding), as libtiff wants them.
    auto* raster = reinterpret_cast<uint32_t*>(bitmap.GetRow(0));
    if (!TIFFReadRGBAImageOriented(tif.get(), width, height, raster, ORIENTATION_TOPLEFT, 1))
        throw CPictureException(CPictureException::kCorrupt, "TIFF: " + file.message);
    // libtiff hands out premultiplied R, G, B, A bytes; the working format is B, G, R, A.
    for (int32_t y = 0; y < bitmap.GetHeight(); ++y) {
        uint8_t* p = bitmap.GetRow(y);
        for (int32_t x = 0; x < bitmap.GetWidth(); ++x, p += 4)
            std::swap(p[0], p[2]);
    }
    bitmap.SetPremultipliedFlag(true);
    float xres = 0, yres = 0;
    uint16_t unit = RESUNIT_INCH;
    TIFFGetFieldDefaulted(tif.get(), TIFFTAG_RESOLUTIONUNIT, &unit);
    if (TIFFGetField(tif.get(), TIFFTAG_XRESOLUTION, &xres) && TIFFGetField(tif.get(), TIFFTAG_YRESOLUTION, &yres) &&
        unit != RESUNIT_NONE) {
        const double scale = unit == RESUNIT_CENTIMETER ? 2.54 : 1.0;
        bitmap.SetResolution(xres * scale, yres * scale);
    }
    return bitmap;
}

std::string TiffCodec::Write(const Kernel::CBaseBitmap& source)
{
    Kernel::CBaseBitmap straight;
    if (!ConvertBitmap(source, Kernel::kIterBGR32, straight, false))
        throw CPictureException(CPictureException::kEmpty, "no picture to write");
    const bool alpha = HasTransparentPixels(straight);
    std::string out;
    MemoryFile file;
    file.out = &out;
    std::unique_ptr<TIFF, TiffCloser> tif(Open(file, "w"));
    if (!tif)
        throw CPictureException(CPictureException::kWriteFailed, "TIFF: " + file.message);
    const uint32_t w = uint32_t(straight.GetWidth()), h = uint32_t(straight.GetHeight());
    const uint16_t samples = alpha ? 4 : 3;
    TIFFSetField(tif.get(), TIFFTAG_IMAGEWIDTH, w);
    TIFFSetField(tif.get(), TIFFTAG_IMAGELENGTH, h);
    TIFFSetField(tif.get(), TIFFTAG_BITSPERSAMPLE, 8);
    TIFFSetField(tif.get(), TIFFTAG_SAMPLESPERPIXEL, samples);
    TIFFSetField(tif.get(), TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
    TIFFSetField(tif.get(), TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(tif.get(), TIFFTAG_COMPRESSION, COMPRESSION_ADOBE_DEFLATE);
    TIFFSetField(tif.get(), TIFFTAG_PREDICTOR, PREDICTOR_HORIZONTAL);
    TIFFSetField(tif.get(), TIFFTAG_ORIENTATION, ORIENTATION_TOPLEFT);
    TIFFSetField(tif.get(), TIFFTAG_ROWSPERSTRIP, TIFFDefaultStripSize(tif.get(), 0));
    if (straight.GetXResolution() > 0 && straight.GetYResolution() > 0) {
        TIFFSetField(tif.get(), TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH);
        TIFFSetField(tif.get(), TIFFTAG_XRESOLUTION, float(straight.GetXResolution()));
        TIFFSetField(tif.get(), TIFFTAG_YRESOLUTION, float(straight.GetYResolution()));
    }
    if (alpha) {
        const uint16_t extra[] = {EXTRASAMPLE_UNASSALPHA};
        TIFFSetField(tif.get(), TIFFTAG_EXTRASAMPLES, 1, extra);
    }
    std::vector<uint8_t> row(size_t(w) * samples);
    for (uint32_t y = 0; y < h; ++y) {
        const uint8_t* p = straight.GetRow(int32_t(y));
        for (uint32_t x = 0; x < w; ++x, p += 4) {
            uint8_t* q = &row[size_t(x) * samples];
            q[0] = p[2], q[1] = p[1], q[2] = p[0];
            if (alpha)
                q[3] = p[3];
        }
        if (TIFFWriteScanline(tif.get(), row.data(), y, 0) < 0)
            throw CPictureException(CPictureException::kWriteFailed, "TIFF: " + file.message);
    }
    if (!TIFFWriteDirectory(tif.get()))
        throw CPictureException(CPictureException::kWriteFailed, "TIFF: " + file.message);
    tif.reset();
    out.resize(size_t(file.size));
    return out;
}

} // namespace OrvelGDI
