#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include <webp/encode.h>
#include <webp/mux.h>

#include "platform/graphics/pictures/CPictureException.h"
#include "platform/graphics/pictures/PictureCodecs.h"
#include "platform/graphics/pictures/PictureTestSupport.h"

using namespace OrvelGDI;
using namespace picturetest;

namespace {

// A lossless two-frame animation: red, then green.
std::string MakeAnimation(int w, int h)
{
    WebPAnimEncoderOptions options;
    WebPAnimEncoderOptionsInit(&options);
    WebPAnimEncoder* encoder = WebPAnimEncoderNew(w, h, &options);
    WebPConfig config;
    WebPConfigInit(&config);
    config.lossless = 1;
    int timestamp = 0;
    for (uint32_t argb : {0xFFFF0000u, 0xFF00FF00u}) {
        WebPPicture picture;
        WebPPictureInit(&picture);
        picture.use_argb = 1;
        picture.width = w;
        picture.height = h;
        WebPPictureAlloc(&picture);
        for (int i = 0; i < w * h; ++i)
            picture.argb[i] = argb;
        WebPAnimEncoderAdd(encoder, &picture, timestamp, &config);
        WebPPictureFree(&picture);
        timestamp += 100;
    }
    WebPAnimEncoderAdd(encoder, nullptr, timestamp, nullptr);
    WebPData data;
    WebPDataInit(&data);
    WebPAnimEncoderAssemble(encoder, &data);
    std::string out(reinterpret_cast<const char*>(data.bytes), data.size);
    WebPDataClear(&data);
    WebPAnimEncoderDelete(encoder);
    return out;
}

} // namespace

TEST(WebpAnimation, FirstFrameIsRead)
{
    const std::string webp = MakeAnimation(6, 3);
    const CLtBitmap bmp = PictureCodecs::Read(Bytes(webp));
    ASSERT_EQ(bmp.Size(), (Kernel::PixelSize{6, 3}));
    const uint8_t* p = bmp.GetRow(2) + 4 * 5;
    EXPECT_EQ((std::vector<int>{p[0], p[1], p[2], p[3]}), (std::vector<int>{0, 0, 255, 255}));
    EXPECT_THROW(PictureCodecs::Read(Bytes(webp.substr(0, webp.size() - 20))), CPictureException);
}
