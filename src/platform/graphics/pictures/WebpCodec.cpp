#include "platform/graphics/pictures/WebpCodec.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include <webp/decode.h>
#include <webp/demux.h>
#include <webp/encode.h>

#include "platform/graphics/pictures/BitmapConvert.h"
#include "platform/graphics/pictures/CPictureException.h"
#include "platform/graphics/pictures/ExifOrientation.h"
#include "platform/graphics/pictures/PictureLimits.h"

namespace OrvelGDI {

namespace {

// The first frame of an animation, composed on its canvas.
CLtBitmap ReadFirstFrame(std::span<const uint8_t> data)
{
    WebPAnimDecoderOptions options;
    WebPAnimDecoderOptionsInit(&options);
    options.color_mode = MODE_BGRA;
    options.use_threads = 0;
    const WebPData input{data.data(), data.size()};
    std::unique_ptr<WebPAnimDecoder, void (*)(WebPAnimDecoder*)> decoder(WebPAnimDecoderNew(&input, &options),
                                                                          WebPAnimDecoderDelete);
    WebPAnimInfo info;
    uint8_t* frame = nullptr;
    int timestamp = 0;
    if (!decoder || !WebPAnimDecoderGetInfo(decoder.get(), &info) ||
        !WebPAnimDecoderGetNext(decoder.get(), &frame, &timestamp) || !frame)
        throw CPictureException(CPictureException::kCorrupt, "WebP animation is damaged");
    CLtBitmap bitmap;
    if (!bitmap.CreateNoFill(int32_t(info.canvas_width), int32_t(info.canvas_height), 32))
        throw CPictureException(CPictureException::kNoMemory, "no memory for the WebP picture");
    const size_t row = size_t(info.canvas_width) * 4;
    for (int32_t y = 0; y < bitmap.GetHeight(); ++y)
        std::memcpy(bitmap.GetRow(y), frame + size_t(y) * row, row);
    bitmap.SetPremultipliedFlag(false);
    bitmap.Premultiply();
    return bitmap;
}

// The orientation of the file's EXIF chunk (1 when it has none). The chunk
// holds the TIFF block itself; some writers put the JPEG marker's
// "Exif\0\0" in front of it.
int Orientation(std::span<const uint8_t> data)
{
    const WebPData input{data.data(), data.size()};
    std::unique_ptr<WebPDemuxer, void (*)(WebPDemuxer*)> demux(WebPDemux(&input), WebPDemuxDelete);
    if (!demux || !(WebPDemuxGetI(demux.get(), WEBP_FF_FORMAT_FLAGS) & EXIF_FLAG))
        return 1;
    WebPChunkIterator chunk;
    if (!WebPDemuxGetChunk(demux.get(), "EXIF", 1, &chunk))
        return 1;
    std::string block(reinterpret_cast<const char*>(chunk.chunk.bytes), chunk.chunk.size);
    WebPDemuxReleaseChunkIterator(&chunk);
    if (block.compare(0, 6, std::string("Exif\0\0", 6)) != 0)
        block.insert(0, "Exif\0\0", 6);
    return ExifOrientation::Read(reinterpret_cast<const uint8_t*>(block.data()), block.size());
}

// A still picture, straight alpha premultiplied by the bitmap, whose rounding every codec shares.
CLtBitmap ReadStill(std::span<const uint8_t> data, const WebPBitstreamFeatures& features)
{
    CLtBitmap bitmap;
    if (!bitmap.CreateNoFill(features.width, features.height, 32))
        throw CPictureException(CPictureException::kNoMemory, "no memory for the WebP picture");
    const size_t size = size_t(bitmap.GetStride()) * size_t(bitmap.GetHeight());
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

} // namespace

bool WebpCodec::Sniff(std::span<const uint8_t> data)
{
    return data.size() >= 12 && std::memcmp(data.data(), "RIFF", 4) == 0 && std::memcmp(data.data() + 8, "WEBP", 4) == 0;
}

bool WebpCodec::ReadSize(std::span<const uint8_t> data, Kernel::PixelSize& size)
{
    WebPBitstreamFeatures features;
    if (!Sniff(data) || WebPGetFeatures(data.data(), data.size(), &features) != VP8_STATUS_OK)
        return false;
    const bool sideways = !features.has_animation && Orientation(data) >= 5;
    size = {sideways ? features.height : features.width, sideways ? features.width : features.height};
    return true;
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
    PictureLimits::CheckDeclaredSize(features.width, features.height, data.size());
    if (features.has_animation)
        return ReadFirstFrame(data);
    CLtBitmap bitmap = ReadStill(data, features);
    // Cameras and phones record how to turn the picture, as in their JPEGs.
    ExifOrientation::Apply(bitmap, Orientation(data));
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
