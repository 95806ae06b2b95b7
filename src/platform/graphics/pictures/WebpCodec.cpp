#include "platform/graphics/pictures/WebpCodec.h"

#include <algorithm>
#include <cstring>

#include <webp/decode.h>
#include <webp/encode.h>

#include "platform/graphics/pictures/BitmapConvert.h"
#include "platform/graphics/pictures/CPictureException.h"
#include "platform/graphics/pictures/PictureLimits.h"

namespace OrvelGDI {

bool WebpCodec::Sniff(std::span<const uint8_t> data)
{
    return data.size() >= 12 && std::memcmp(data.data(), "RIFF", 4) == 0 && std::memcmp(data.data() + 8, "WEBP", 4) == 0;
}

CLtBitmap WebpCodec::Read(std::span<const uint8_t> data)
{
    if (!Sniff(data))
        throw CPictureException(CPictureException::kUnknownFormat, "not a WebP picture");
    WebPBitstreamFeatures features;
    const VP8StatusCode status = WebPGetFeatures(data.data(), data.size(), &features);
    if (status == VP8_STATUS_NOT_ENOUGH_DATA)
        throw CPictureException(CPictureException::kTruncated, "WebP header ends early");
    if (status != VP8_STATUS_OK)
        throw CPictureException(CPictureException::kCorrupt, "WebP header is damaged");
    if (features.has_animation)
        throw CPictureException(CPictureException::kUnsupported, "animated WebP pictures are not read");
    PictureLimits::CheckDeclaredSize(features.width, features.height, data.size());
    CLtBitmap bitmap;
    if (!bitmap.CreateNoFill(features.width, features.height, 32))
        throw CPictureException(CPictureException::kNoMemory, "no memory for the WebP picture");
    const size_t size = size_t(bitmap.GetStride()) * size_t(bitmap.GetHeight());
    // Decoded straight and premultiplied by the bitmap, whose rounding every codec shares.
    WebPDecoderConfig config;
    WebPInitDecoderConfig(&config);
    config.output.colorspace = MODE_BGRA;
    config.output.is_external_memory = 1;
    config.output.u.RGBA.rgba = bitmap.GetRow(0);
    config.output.u.RGBA.stride = bitmap.GetStride();
    config.output.u.RGBA.size = size;
    const VP8StatusCode decoded = WebPDecode(data.data(), data.size(), &config);
    WebPFreeDecBuffer(&config.output);
    if (decoded != VP8_STATUS_OK)
        throw CPictureException(decoded == VP8_STATUS_NOT_ENOUGH_DATA ? CPictureException::kTruncated
                                                                      : CPictureException::kCorrupt,
                                "WebP picture data is damaged");
    bitmap.SetPremultipliedFlag(false);
    bitmap.Premultiply();
    return bitmap;
}

std::string WebpCodec::Write(const Kernel::CBaseBitmap& source, const PictureWriteOptions& options)
{
    Kernel::CBaseBitmap straight;
    if (!ConvertBitmap(source, Kernel::kIterBGR32, straight, false))
        throw CPictureException(CPictureException::kEmpty, "no picture to write");
    if (straight.GetWidth() > WEBP_MAX_DIMENSION || straight.GetHeight() > WEBP_MAX_DIMENSION)
        throw CPictureException(CPictureException::kTooLarge, "WebP pictures are at most 16383 pixels wide and high");
    uint8_t* output = nullptr;
    size_t size;
    if (options.lossless)
        size = WebPEncodeLosslessBGRA(straight.GetRow(0), straight.GetWidth(), straight.GetHeight(),
                                      straight.GetStride(), &output);
    else
        size = WebPEncodeBGRA(straight.GetRow(0), straight.GetWidth(), straight.GetHeight(), straight.GetStride(),
                              float(std::clamp(options.quality, 1, 100)), &output);
    if (!size || !output) {
        WebPFree(output);
        throw CPictureException(CPictureException::kWriteFailed, "WebP: the picture could not be written");
    }
    std::string out(reinterpret_cast<const char*>(output), size);
    WebPFree(output);
    return out;
}

} // namespace OrvelGDI
