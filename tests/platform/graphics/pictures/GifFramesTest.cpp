#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include <gif_lib.h>

#include "platform/graphics/pictures/BitmapResource.h"
#include "platform/graphics/pictures/CPictureException.h"
#include "platform/graphics/pictures/GifCodec.h"
#include "platform/graphics/pictures/PictureTestSupport.h"

using namespace OrvelGDI;
using namespace picturetest;

namespace {

struct FrameSpec {
    int left, top, width, height;
    uint8_t index;
    int disposal;
    int delayCs;
};

int Append(GifFileType* gif, const GifByteType* in, int n)
{
    static_cast<std::string*>(gif->UserData)->append(reinterpret_cast<const char*>(in), size_t(n));
    return n;
}

// A 4 × 4 animation over a palette of black, red, green; index 3 is transparent.
std::string MakeAnimation(const std::vector<FrameSpec>& frames)
{
    std::string out;
    int error = 0;
    GifFileType* gif = EGifOpen(&out, Append, &error);
    GifColorType colours[4] = {{0, 0, 0}, {255, 0, 0}, {0, 255, 0}, {0, 0, 0}};
    ColorMapObject* map = GifMakeMapObject(4, colours);
    EGifSetGifVersion(gif, true);
    EGifPutScreenDesc(gif, 4, 4, 2, 0, map);
    for (const FrameSpec& f : frames) {
        GraphicsControlBlock gcb{f.disposal, false, f.delayCs, 3};
        GifByteType ext[4];
        EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, int(EGifGCBToExtension(&gcb, ext)), ext);
        EGifPutImageDesc(gif, f.left, f.top, f.width, f.height, false, nullptr);
        std::vector<GifByteType> line(size_t(f.width), f.index);
        for (int y = 0; y < f.height; ++y)
            EGifPutLine(gif, line.data(), f.width);
    }
    GifFreeMapObject(map);
    EGifCloseFile(gif, &error);
    return out;
}

uint32_t Pixel(const CLtBitmap& bmp, int x, int y)
{
    uint32_t v;
    std::memcpy(&v, bmp.GetRow(y) + 4 * x, 4);
    return v;
}

constexpr uint32_t kRed = 0xFFFF0000u, kGreen = 0xFF00FF00u, kClear = 0;

} // namespace

TEST(GifFrames, FramesAreComposedWithTheirDisposal)
{
    const std::string gif = MakeAnimation({
        {0, 0, 4, 4, 1, DISPOSE_DO_NOT, 10},     // all red, kept
        {1, 1, 2, 2, 2, DISPOSE_PREVIOUS, 20},   // green square, then undone
        {2, 2, 2, 2, 2, DISPOSE_BACKGROUND, 30}, // green corner, then cleared
        {0, 0, 1, 1, 3, DISPOSE_DO_NOT, 0},      // transparent pixel leaves the canvas
    });
    const auto frames = GifCodec::ReadFrames(Bytes(gif));
    ASSERT_EQ(frames.size(), 4u);
    EXPECT_EQ(frames[0].delayMs, 100);
    EXPECT_EQ(frames[1].delayMs, 200);
    EXPECT_EQ(Pixel(frames[1].bitmap, 1, 1), kGreen);
    EXPECT_EQ(Pixel(frames[1].bitmap, 0, 0), kRed);
    EXPECT_EQ(Pixel(frames[2].bitmap, 1, 1), kRed);   // the previous frame came back
    EXPECT_EQ(Pixel(frames[2].bitmap, 3, 3), kGreen);
    EXPECT_EQ(Pixel(frames[3].bitmap, 3, 3), kClear); // the background is transparent
    EXPECT_EQ(Pixel(frames[3].bitmap, 0, 0), kRed);

    EXPECT_EQ(Pixel(GifCodec::Read(Bytes(gif)), 1, 1), kRed);
}

// Images with no delay after them are drawn at once by the next: browsers
// show them together, as one frame (pictures made of tiles rely on it).
TEST(GifFrames, ImagesWithoutADelayMakeOneFrame)
{
    const std::string tiles = MakeAnimation({
        {0, 0, 2, 4, 1, DISPOSE_DO_NOT, 0},  // left half red
        {2, 0, 2, 4, 2, DISPOSE_DO_NOT, 0},  // right half green
        {0, 0, 1, 1, 2, DISPOSE_DO_NOT, 50}, // a green corner ends the frame
        {0, 0, 4, 1, 1, DISPOSE_DO_NOT, 0},  // the last images make one more
        {0, 3, 4, 1, 1, DISPOSE_DO_NOT, 0},
    });
    const CLtBitmap still = GifCodec::Read(Bytes(tiles));
    EXPECT_EQ(Pixel(still, 1, 2), kRed);
    EXPECT_EQ(Pixel(still, 3, 2), kGreen);
    EXPECT_EQ(Pixel(still, 0, 0), kGreen);
    const auto frames = GifCodec::ReadFrames(Bytes(tiles));
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0].delayMs, 500);
    EXPECT_EQ(MaxDifference(frames[0].bitmap, still), 0);
    EXPECT_EQ(Pixel(frames[1].bitmap, 3, 0), kRed);
    EXPECT_EQ(Pixel(frames[1].bitmap, 3, 3), kRed);
    EXPECT_EQ(Pixel(frames[1].bitmap, 3, 2), kGreen);
}

TEST(GifFrames, FramesOutsideTheScreenAreClipped)
{
    const auto frames = GifCodec::ReadFrames(Bytes(MakeAnimation({{3, 3, 5, 5, 2, DISPOSE_DO_NOT, 0}})));
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(Pixel(frames[0].bitmap, 3, 3), kGreen);
    EXPECT_EQ(Pixel(frames[0].bitmap, 2, 2), kClear);
}

TEST(GifFrames, ABadFrameKeepsTheGoodOnesBeforeIt)
{
    const std::string good = MakeAnimation({{0, 0, 4, 4, 1, DISPOSE_DO_NOT, 0}, {0, 0, 4, 4, 2, DISPOSE_DO_NOT, 0}});
    // Cut inside the second frame's pixel data.
    const std::string cut = good.substr(0, good.size() - 6);
    const auto frames = GifCodec::ReadFrames(Bytes(cut));
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(Pixel(frames[0].bitmap, 2, 2), kRed);
    // Cut inside the first frame: nothing to show.
    const std::string first = MakeAnimation({{0, 0, 4, 4, 1, DISPOSE_DO_NOT, 0}});
    EXPECT_THROW(GifCodec::ReadFrames(Bytes(first.substr(0, first.size() - 6))), CPictureException);
}

TEST(GifFrames, ResourceShowsTheSelectedImage)
{
    BitmapResource animation;
    animation.SetResourceData(MakeAnimation({{0, 0, 4, 4, 1, DISPOSE_DO_NOT, 10}, {0, 0, 4, 4, 2, DISPOSE_DO_NOT, 10}}));
    animation.SetEmbedding(true);
    EXPECT_EQ(animation.GetImageCount(), 2);
    EXPECT_EQ(animation.GenerateBitmapSelectionIndex(), 0);
    EXPECT_EQ(Pixel(*animation.GetBitmap(true), 1, 1), kRed);
    ASSERT_TRUE(animation.SetBitmapSelectionIndex(1));
    EXPECT_EQ(Pixel(*animation.GetBitmap(true), 1, 1), kGreen);
    EXPECT_FALSE(animation.SetBitmapSelectionIndex(2));
    EXPECT_EQ(animation.GetBitmapSelectionIndex(), 1);
    BitmapResource::ImageInfo info;
    ASSERT_TRUE(animation.GetImageInfo(info));
    EXPECT_EQ(info.size, (Kernel::PixelSize{4, 4}));
    EXPECT_EQ(info.format, PictureFormat::kGIF);
    EXPECT_EQ(info.imageCount, 2);

    // A locked bitmap survives Unload; the copy shows the same image.
    const CLtBitmap* shown = animation.GetBitmap(true).get();
    animation.LockBitmap();
    animation.Unload();
    EXPECT_EQ(animation.GetBitmap(true).get(), shown);
    animation.UnlockBitmap();
    Kernel::CPtr<DocResource> copy = animation.Clone();
    EXPECT_EQ(Pixel(*static_cast<BitmapResource&>(*copy).GetBitmap(true), 1, 1), kGreen);

    BitmapResource single;
    single.SetResourceData(MakeAnimation({{0, 0, 4, 4, 1, DISPOSE_DO_NOT, 0}}));
    EXPECT_EQ(single.GenerateBitmapSelectionIndex(), -1) << "nothing to choose";
    BitmapResource broken;
    broken.SetResourceData("not a picture");
    BitmapResource::ImageInfo none;
    EXPECT_FALSE(broken.GetImageInfo(none));
    EXPECT_EQ(broken.GetImageCount(), 0);
}

TEST(GifFrames, AnimationsAreNotTurnedFrameByFrame)
{
    BitmapResource animation;
    animation.SetResourceData(MakeAnimation({{0, 0, 4, 4, 1, DISPOSE_DO_NOT, 10}, {0, 0, 2, 2, 2, DISPOSE_DO_NOT, 10}}));
    ASSERT_EQ(animation.GetImageCount(), 2);
    const std::string before = animation.GetResourceData();
    EXPECT_FALSE(animation.ExifRotateRight());
    EXPECT_EQ(animation.GetResourceData(), before);
}
