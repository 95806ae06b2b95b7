#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include <lcms2.h>
#include <png.h>
#include <zlib.h>

#include "platform/graphics/pictures/BitmapResource.h"
#include "platform/graphics/pictures/CPictureException.h"
#include "platform/graphics/pictures/FilterManager.h"
#include "platform/graphics/pictures/PngCodec.h"
#include "platform/graphics/pictures/PictureMakers.h"
#include "platform/graphics/pictures/PictureTestSupport.h"

using namespace OrvelGDI;
using namespace picturetest;

namespace {

using ColourToSrgbPrimaries = Primaries;

ColourChunks Chunks(std::optional<double> gamma, std::optional<ColourToSrgbPrimaries> primaries = std::nullopt,
                    bool srgb = false, std::string profile = {})
{
    ColourChunks c;
    c.gamma = gamma, c.primaries = primaries, c.srgb = srgb, c.profile = std::move(profile);
    return c;
}

// A one-row PNG of the given pixels (R, G, B each) with colour chunks.
std::string MakePng(const std::vector<uint8_t>& rgb, const ColourChunks& chunks)
{
    return picturetest::MakePng(int(rgb.size() / 3), 1, rgb, chunks);
}

// An RGB profile of sRGB's primaries whose samples are linear light.
std::string LinearProfile()
{
    const cmsCIExyY white{0.3127, 0.3290, 1};
    const cmsCIExyYTRIPLE rgb{{0.64, 0.33, 1}, {0.30, 0.60, 1}, {0.15, 0.06, 1}};
    cmsToneCurve* linear = cmsBuildGamma(nullptr, 1.0);
    cmsToneCurve* curves[3] = {linear, linear, linear};
    cmsHPROFILE profile = cmsCreateRGBProfile(&white, &rgb, curves);
    cmsUInt32Number size = 0;
    cmsSaveProfileToMem(profile, nullptr, &size);
    std::string bytes(size, '\0');
    cmsSaveProfileToMem(profile, bytes.data(), &size);
    cmsCloseProfile(profile);
    cmsFreeToneCurve(linear);
    return bytes;
}

// Pixel x of a read picture as R, G, B.
std::vector<int> Rgb(const CLtBitmap& bmp, int x)
{
    const uint8_t* p = bmp.GetRow(0) + 4 * x;
    return {p[2], p[1], p[0]};
}

bool Near(const std::vector<int>& a, const std::vector<int>& b, int tolerance)
{
    for (size_t i = 0; i < a.size(); ++i)
        if (std::abs(a[i] - b[i]) > tolerance)
            return false;
    return true;
}

void PutBE32(std::string& s, uint32_t v)
{
    for (int i = 3; i >= 0; --i)
        s += char(v >> (8 * i));
}

// A chunk with its length, type, data and checksum.
std::string Chunk(const char* type, const std::string& data, std::optional<uint32_t> declared = std::nullopt)
{
    std::string s;
    PutBE32(s, declared.value_or(uint32_t(data.size())));
    std::string body = std::string(type, 4) + data;
    s += body;
    PutBE32(s, uint32_t(crc32(0, reinterpret_cast<const Bytef*>(body.data()), uInt(body.size()))));
    return s;
}

} // namespace

// Each case: what a browser shows of a stored mid grey (98) and a stored pure red.
TEST(PngVariants, ColoursShowAsBrowsersShowThem)
{
    const std::vector<uint8_t> pixels = {98, 98, 98, 255, 0, 0};
    // sRGB's primaries with red and blue exchanged: the stored red is the colour sRGB calls blue.
    const ColourToSrgbPrimaries swapped = {0.3127, 0.3290, 0.15, 0.06, 0.30, 0.60, 0.64, 0.33};
    struct Case {
        const char* what;
        ColourChunks chunks;
        std::vector<int> grey, red;
    } cases[] = {
        {"no colour chunks: the samples are sRGB", {}, {98, 98, 98}, {255, 0, 0}},
        {"gamma of sRGB writers", Chunks(0.45455), {98, 98, 98}, {255, 0, 0}},
        {"linear samples (gamma 1): grey lightens", Chunks(1.0), {167, 167, 167}, {255, 0, 0}},
        {"sRGB chunk", Chunks(std::nullopt, std::nullopt, true), {98, 98, 98}, {255, 0, 0}},
        {"primaries with red and blue exchanged", Chunks(0.45455, swapped), {98, 98, 98}, {0, 0, 255}},
        {"embedded linear profile", Chunks(std::nullopt, std::nullopt, false, LinearProfile()), {167, 167, 167}, {255, 0, 0}},
        {"embedded profile wins over a gamma", Chunks(0.45455, std::nullopt, false, LinearProfile()), {167, 167, 167},
         {255, 0, 0}},
    };
    for (const Case& c : cases) {
        const CLtBitmap bmp = PngCodec::Read(Bytes(MakePng(pixels, c.chunks)));
        EXPECT_PRED3(Near, Rgb(bmp, 0), c.grey, 2) << c.what;
        EXPECT_PRED3(Near, Rgb(bmp, 1), c.red, 8) << c.what;
    }
}

TEST(PngVariants, APictureImportedAsItIsKeepsItsBytes)
{
    const std::string png = MakePng({98, 98, 98}, Chunks(1.0));
    Kernel::CPtr<DocResource> resource = FilterManager::GetInstance().Import(png, OCGuid());
    ASSERT_TRUE(resource);
    EXPECT_EQ(resource->GetResourceData(), png);
    auto* picture = dynamic_cast<BitmapResource*>(resource.get());
    ASSERT_NE(picture, nullptr);
    EXPECT_PRED3(Near, Rgb(*picture->GetBitmap(true), 0), (std::vector<int>{167, 167, 167}), 2);
}

// Chunks that declare more than the file holds are refused before anything is
// allocated for them; text chunks the picture does not use are skipped unread.
TEST(PngVariants, HugeDeclaredChunksAreRefusedAndTextIsSkipped)
{
    const std::string png = MakePng({1, 2, 3}, {});
    const size_t afterHeader = 8 + 25; // signature and IHDR
    const auto withChunk = [&](const std::string& chunk) {
        return png.substr(0, afterHeader) + chunk + png.substr(afterHeader);
    };
    const auto started = std::chrono::steady_clock::now();
    for (const uint32_t declared : {0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFFu, uint32_t(png.size())}) {
        try {
            PngCodec::Read(Bytes(withChunk(Chunk("tEXt", "a", declared))));
            ADD_FAILURE() << "a text chunk declaring " << declared << " bytes was read";
        } catch (const CPictureException& e) {
            EXPECT_EQ(e.GetCause(), CPictureException::kTruncated) << declared;
        }
    }
    // Only the bytes of the little file were ever looked at.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2));

    // A text chunk of many megabytes, beyond libpng's per-chunk allocation
    // limit, does not keep the picture from being read.
    const std::string big = withChunk(Chunk("tEXt", "Comment" + std::string(1, '\0') + std::string(12 << 20, 'x')));
    EXPECT_EQ(Rgb(PngCodec::Read(Bytes(big)), 0), (std::vector<int>{1, 2, 3}));
}
