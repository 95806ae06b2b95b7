#include "platform/graphics/pictures/TiffCodec.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include <tiffio.h>

#include "platform/graphics/pictures/BitmapConvert.h"
#include "platform/graphics/pictures/CPictureException.h"
#include "platform/graphics/pictures/ExifOrientation.h"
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

// How the samples of a picture that libtiff's RGBA interface does not read
// (12-, 16- and 32-bit, signed and floating-point samples, 16-bit inks)
// are laid out, for reading them through the scanline or tile interface.
struct Samples {
    uint16_t bits = 8, format = SAMPLEFORMAT_UINT, photometric = PHOTOMETRIC_RGB, planar = PLANARCONFIG_CONTIG;
    uint16_t perPixel = 1, colours = 1;
    int alpha = -1;           // index of the alpha sample, or -1
    bool premultiplied = false;
};

// The layout when the general reader takes the picture; false when the RGBA interface reads it (or nobody does).
bool GeneralSamples(TIFF* tif, Samples& s)
{
    TIFFGetFieldDefaulted(tif, TIFFTAG_BITSPERSAMPLE, &s.bits);
    TIFFGetFieldDefaulted(tif, TIFFTAG_SAMPLEFORMAT, &s.format);
    TIFFGetFieldDefaulted(tif, TIFFTAG_SAMPLESPERPIXEL, &s.perPixel);
    TIFFGetFieldDefaulted(tif, TIFFTAG_PLANARCONFIG, &s.planar);
    if (!TIFFGetField(tif, TIFFTAG_PHOTOMETRIC, &s.photometric))
        return false;
    if (s.bits == 8 && s.format == SAMPLEFORMAT_UINT)
        return false;
    uint16_t inkSet = INKSET_CMYK;
    TIFFGetFieldDefaulted(tif, TIFFTAG_INKSET, &inkSet);
    switch (s.photometric) {
    case PHOTOMETRIC_MINISBLACK:
    case PHOTOMETRIC_MINISWHITE: s.colours = 1; break;
    case PHOTOMETRIC_RGB: s.colours = 3; break;
    case PHOTOMETRIC_SEPARATED:
        if (inkSet != INKSET_CMYK)
            return false;
        s.colours = 4;
        break;
    default: return false;
    }
    const bool bitsOk = s.format == SAMPLEFORMAT_IEEEFP ? s.bits == 32 : (s.bits >= 9 && s.bits <= 16) || s.bits == 32;
    if (!bitsOk || (s.format != SAMPLEFORMAT_UINT && s.format != SAMPLEFORMAT_INT && s.format != SAMPLEFORMAT_IEEEFP) ||
        s.perPixel < s.colours || (s.planar != PLANARCONFIG_CONTIG && s.planar != PLANARCONFIG_SEPARATE))
        return false;
    uint16_t extraCount = 0;
    uint16_t* extra = nullptr;
    if (TIFFGetField(tif, TIFFTAG_EXTRASAMPLES, &extraCount, &extra) && extraCount > 0 && extra &&
        s.perPixel > s.colours && (extra[0] == EXTRASAMPLE_ASSOCALPHA || extra[0] == EXTRASAMPLE_UNASSALPHA)) {
        s.alpha = s.colours;
        s.premultiplied = extra[0] == EXTRASAMPLE_ASSOCALPHA;
    }
    return true;
}

// Sample `index` of a row of samples packed at `bits` each (most significant bit first), scaled to 8 bits.
uint8_t SampleAt(const uint8_t* row, size_t index, const Samples& s)
{
    if (s.bits == 32) {
        uint32_t v;
        std::memcpy(&v, row + index * 4, 4);
        if (s.format == SAMPLEFORMAT_IEEEFP) {
            float f;
            std::memcpy(&f, &v, 4);
            // Floating-point samples run from 0 to 1.
            return uint8_t(std::isfinite(f) ? std::lround(std::clamp(f, 0.0f, 1.0f) * 255) : 0);
        }
        if (s.format == SAMPLEFORMAT_INT)
            v ^= 0x80000000u; // signed samples run from their most negative value
        return uint8_t(v >> 24);
    }
    if (s.bits == 16) {
        uint16_t v;
        std::memcpy(&v, row + index * 2, 2);
        if (s.format == SAMPLEFORMAT_INT)
            v ^= 0x8000u;
        return uint8_t(v >> 8);
    }
    // 9 to 15 bits: packed, most significant bit first.
    const size_t bit = index * s.bits;
    uint32_t v = 0;
    for (uint16_t b = 0; b < s.bits; ++b) {
        const size_t at = bit + b;
        v = v << 1 | ((row[at / 8] >> (7 - at % 8)) & 1u);
    }
    if (s.format == SAMPLEFORMAT_INT)
        v ^= 1u << (s.bits - 1);
    return uint8_t(v >> (s.bits - 8));
}

// Every sample of the picture, one plane after another for separate planes,
// through the scanline or tile interface; rows as stored.
bool ReadSamples(TIFF* tif, uint32_t width, uint32_t height, const Samples& s, std::vector<uint8_t>& out,
                 size_t& rowBytes)
{
    const int planes = s.planar == PLANARCONFIG_SEPARATE ? s.perPixel : 1;
    const uint64_t perRow = uint64_t(width) * (planes == 1 ? s.perPixel : 1);
    rowBytes = size_t((perRow * s.bits + 7) / 8);
    const uint64_t total = uint64_t(rowBytes) * height * uint64_t(planes);
    if (total > (uint64_t(1) << 32))
        return false;
    out.assign(size_t(total), 0);
    if (TIFFIsTiled(tif)) {
        uint32_t tw = 0, th = 0;
        TIFFGetField(tif, TIFFTAG_TILEWIDTH, &tw);
        TIFFGetField(tif, TIFFTAG_TILELENGTH, &th);
        const tmsize_t tileSize = TIFFTileSize(tif), tileRow = TIFFTileRowSize(tif);
        if (!tw || !th || tileSize <= 0 || tileRow <= 0 || (s.bits * (planes == 1 ? s.perPixel : 1)) % 8)
            return false;
        std::vector<uint8_t> tile(static_cast<size_t>(tileSize));
        const size_t pixelBytes = size_t(s.bits / 8) * (planes == 1 ? s.perPixel : 1);
        for (int plane = 0; plane < planes; ++plane)
            for (uint32_t ty = 0; ty < height; ty += th)
                for (uint32_t tx = 0; tx < width; tx += tw) {
                    if (TIFFReadTile(tif, tile.data(), tx, ty, 0, uint16_t(plane)) < 0)
                        return false;
                    const uint32_t cols = std::min(tw, width - tx), rows = std::min(th, height - ty);
                    for (uint32_t r = 0; r < rows; ++r)
                        std::memcpy(&out[(size_t(plane) * height + ty + r) * rowBytes + tx * pixelBytes],
                                    &tile[size_t(r) * size_t(tileRow)], cols * pixelBytes);
                }
        return true;
    }
    if (TIFFScanlineSize64(tif) > uint64_t(rowBytes))
        return false;
    for (int plane = 0; plane < planes; ++plane)
        for (uint32_t y = 0; y < height; ++y)
            if (TIFFReadScanline(tif, &out[(size_t(plane) * height + y) * rowBytes], y, uint16_t(plane)) < 0)
                return false;
    return true;
}

// Straight B, G, R, A pixels from the samples; inks become colours as the JPEG reader makes them.
void ToPixels(const std::vector<uint8_t>& samples, size_t rowBytes, const Samples& s, CLtBitmap& bitmap)
{
    const uint32_t width = uint32_t(bitmap.GetWidth()), height = uint32_t(bitmap.GetHeight());
    const bool separate = s.planar == PLANARCONFIG_SEPARATE;
    const auto sample = [&](uint32_t x, uint32_t y, int c) -> uint32_t {
        if (separate)
            return SampleAt(&samples[(size_t(c) * height + y) * rowBytes], x, s);
        return SampleAt(&samples[size_t(y) * rowBytes], size_t(x) * s.perPixel + size_t(c), s);
    };
    for (uint32_t y = 0; y < height; ++y) {
        uint8_t* p = bitmap.GetRow(int32_t(y));
        for (uint32_t x = 0; x < width; ++x, p += 4) {
            uint32_t r, g, b;
            if (s.colours == 1) {
                const uint32_t v = sample(x, y, 0);
                r = g = b = s.photometric == PHOTOMETRIC_MINISWHITE ? 255 - v : v;
            } else if (s.colours == 3) {
                r = sample(x, y, 0), g = sample(x, y, 1), b = sample(x, y, 2);
            } else {
                const uint32_t k = 255 - sample(x, y, 3);
                r = (255 - sample(x, y, 0)) * k / 255, g = (255 - sample(x, y, 1)) * k / 255,
                b = (255 - sample(x, y, 2)) * k / 255;
            }
            const uint32_t a = s.alpha >= 0 ? sample(x, y, s.alpha) : 255;
            if (s.premultiplied && a > 0 && a < 255)
                r = std::min<uint32_t>(255, r * 255 / a), g = std::min<uint32_t>(255, g * 255 / a),
                b = std::min<uint32_t>(255, b * 255 / a);
            p[0] = uint8_t(b), p[1] = uint8_t(g), p[2] = uint8_t(r), p[3] = uint8_t(a);
        }
    }
}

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
    uint16_t orientation = ORIENTATION_TOPLEFT;
    TIFFGetFieldDefaulted(tif.get(), TIFFTAG_ORIENTATION, &orientation);
    if (orientation < ORIENTATION_TOPLEFT || orientation > ORIENTATION_LEFTBOT)
        orientation = ORIENTATION_TOPLEFT;

    CLtBitmap bitmap;
    Samples samples;
    if (GeneralSamples(tif.get(), samples)) {
        std::vector<uint8_t> stored;
        size_t rowBytes = 0;
        if (!ReadSamples(tif.get(), width, height, samples, stored, rowBytes))
            throw CPictureException(CPictureException::kCorrupt, "TIFF: " + file.message);
        if (!bitmap.CreateNoFill(int32_t(width), int32_t(height), 32))
            throw CPictureException(CPictureException::kNoMemory, "no memory for the TIFF picture");
        ToPixels(stored, rowBytes, samples, bitmap);
        bitmap.SetPremultipliedFlag(false);
        bitmap.Premultiply();
    } else {
        char message[1024] = {};
        if (!TIFFRGBAImageOK(tif.get(), message))
            throw CPictureException(CPictureException::kUnsupported, std::string("TIFF: ") + message);
        if (!bitmap.CreateNoFill(int32_t(width), int32_t(height), 32))
            throw CPictureException(CPictureException::kNoMemory, "no memory for the TIFF picture");
        // The rows are contiguous (4 bytes per pixel, no padding), as libtiff
        // wants them. Asking for the file's own orientation gives the rows as
        // stored; turning them upright is done below, for all eight (libtiff
        // only flips, so it cannot turn the sideways ones).
        auto* raster = reinterpret_cast<uint32_t*>(bitmap.GetRow(0));
        if (!TIFFReadRGBAImageOriented(tif.get(), width, height, raster, orientation, 1))
            throw CPictureException(CPictureException::kCorrupt, "TIFF: " + file.message);
        // libtiff hands out premultiplied R, G, B, A bytes; the working format is B, G, R, A.
        for (int32_t y = 0; y < bitmap.GetHeight(); ++y) {
            uint8_t* p = bitmap.GetRow(y);
            for (int32_t x = 0; x < bitmap.GetWidth(); ++x, p += 4)
                std::swap(p[0], p[2]);
        }
        bitmap.SetPremultipliedFlag(true);
    }
    float xres = 0, yres = 0;
    uint16_t unit = RESUNIT_INCH;
    TIFFGetFieldDefaulted(tif.get(), TIFFTAG_RESOLUTIONUNIT, &unit);
    if (TIFFGetField(tif.get(), TIFFTAG_XRESOLUTION, &xres) && TIFFGetField(tif.get(), TIFFTAG_YRESOLUTION, &yres) &&
        unit != RESUNIT_NONE) {
        const double scale = unit == RESUNIT_CENTIMETER ? 2.54 : 1.0;
        bitmap.SetResolution(xres * scale, yres * scale);
    }
    // The orientation values are the ones Exif took over.
    ExifOrientation::Apply(bitmap, orientation);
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
