#pragma once
// JPEG, WebP and PNG files made in code, for the reader tests and the
// comparison with what a browser shows.

#include <array>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include <jpeglib.h>
#include <png.h>
#include <webp/encode.h>
#include <webp/mux.h>

namespace picturetest {

// A w × h JPEG of `components` (3: RGB, 4: CMYK as given) filled by `pixel`,
// with an optional APP1 payload.
template <class Pixel>
std::string MakeJpeg(int w, int h, int components, Pixel pixel, const std::string& app1 = {},
                     void (*configure)(jpeg_compress_struct&) = nullptr)
{
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr err{};
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_compress(&cinfo);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = JDIMENSION(w);
    cinfo.image_height = JDIMENSION(h);
    cinfo.input_components = components;
    cinfo.in_color_space = components == 4 ? JCS_CMYK : JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 100, TRUE);
    if (configure)
        configure(cinfo);
    jpeg_start_compress(&cinfo, TRUE);
    if (!app1.empty())
        jpeg_write_marker(&cinfo, JPEG_APP0 + 1, reinterpret_cast<const JOCTET*>(app1.data()), unsigned(app1.size()));
    std::vector<uint8_t> row(size_t(w * components));
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x)
            pixel(x, y, &row[size_t(x * components)]);
        JSAMPROW r = row.data();
        jpeg_write_scanlines(&cinfo, &r, 1);
    }
    jpeg_finish_compress(&cinfo);
    std::string out(reinterpret_cast<const char*>(buffer), size);
    jpeg_destroy_compress(&cinfo);
    std::free(buffer);
    return out;
}

// A lossless WebP of w × h B, G, R, A pixels, with an EXIF chunk when given.
inline std::string MakeWebp(int w, int h, const std::string& bgra, const std::string& exif)
{
    uint8_t* encoded = nullptr;
    const size_t size = WebPEncodeLosslessBGRA(reinterpret_cast<const uint8_t*>(bgra.data()), w, h, 4 * w, &encoded);
    std::string out(reinterpret_cast<const char*>(encoded), size);
    WebPFree(encoded);
    if (exif.empty())
        return out;
    const WebPData image{reinterpret_cast<const uint8_t*>(out.data()), out.size()};
    WebPMux* mux = WebPMuxCreate(&image, 1);
    const WebPData chunk{reinterpret_cast<const uint8_t*>(exif.data()), exif.size()};
    WebPMuxSetChunk(mux, "EXIF", &chunk, 1);
    WebPData assembled;
    WebPMuxAssemble(mux, &assembled);
    out.assign(reinterpret_cast<const char*>(assembled.bytes), assembled.size);
    WebPDataClear(&assembled);
    WebPMuxDelete(mux);
    return out;
}

// What a PNG says about its colours: white point, then red, green and blue, as CIE xy.
using Primaries = std::array<double, 8>;
struct ColourChunks {
    std::optional<double> gamma; // the gAMA value (0.45455 for 1/2.2)
    std::optional<Primaries> primaries;
    bool srgb = false;
    std::string profile; // an ICC profile for iCCP
};

inline void AppendPngData(png_structp png, png_bytep in, size_t length)
{
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(in), length);
}

// An 8-bit RGB PNG of w × h pixels (R, G, B each, row by row) with colour chunks.
inline std::string MakePng(int w, int h, const std::vector<uint8_t>& rgb, const ColourChunks& chunks)
{
    std::string out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(png, &out, AppendPngData, nullptr);
    png_set_IHDR(png, info, png_uint_32(w), png_uint_32(h), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (chunks.gamma)
        png_set_gAMA_fixed(png, info, png_fixed_point(*chunks.gamma * 100000 + 0.5));
    if (chunks.primaries) {
        const auto& p = *chunks.primaries;
        png_set_cHRM(png, info, p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7]);
    }
    if (chunks.srgb)
        png_set_sRGB(png, info, PNG_sRGB_INTENT_PERCEPTUAL);
    if (!chunks.profile.empty())
        png_set_iCCP(png, info, "test", 0, reinterpret_cast<png_const_bytep>(chunks.profile.data()),
                     png_uint_32(chunks.profile.size()));
    png_write_info(png, info);
    std::vector<uint8_t> row(size_t(3 * w));
    for (int y = 0; y < h; ++y) {
        row.assign(rgb.begin() + 3 * w * y, rgb.begin() + 3 * w * (y + 1));
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

} // namespace picturetest
