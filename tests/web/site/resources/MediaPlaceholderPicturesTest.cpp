#include "web/site/resources/MediaPlaceholderPictures.h"

#include "platform/graphics/pictures/CLtBitmap.h"
#include "platform/graphics/pictures/PictureCodecs.h"

#include <gtest/gtest.h>

#include <set>
#include <span>
#include <thread>
#include <vector>

namespace {

using Placeholder = Kernel::CPtr<OrvelGDI::BitmapResource>;

TEST(MediaPlaceholderPictures, ThreadsAskingAtOnceShareOnePicture)
{
    // Runs first, so the picture is drawn while the threads ask.
    std::vector<OrvelGDI::BitmapResource*> seen(8);
    std::vector<std::thread> threads;
    for (size_t i = 0; i < seen.size(); ++i)
        threads.emplace_back([&seen, i] { seen[i] = GetVideoPlaceholderPicture(6).get(); });
    for (std::thread& thread : threads)
        thread.join();
    for (OrvelGDI::BitmapResource* picture : seen)
        EXPECT_EQ(picture, seen.front());
    EXPECT_NE(seen.front(), nullptr);
}

TEST(MediaPlaceholderPictures, EachDisplayTypeHasItsOwnSmallPngAndNoneHasNoPicture)
{
    const std::vector<Placeholder> distinct = {
        GetVideoPlaceholderPicture(0), GetVideoPlaceholderPicture(1), GetVideoPlaceholderPicture(2),
        GetVideoPlaceholderPicture(4), GetVideoPlaceholderPicture(6), GetSoundPlaceholderPicture(0),
        GetSoundPlaceholderPicture(1), GetSoundPlaceholderPicture(2), GetSoundPlaceholderPicture(4),
        GetSoundPlaceholderPicture(6), GetFlashPlaceholderPicture()};
    std::set<std::string> contents;
    for (const Placeholder& picture : distinct) {
        ASSERT_TRUE(picture);
        const std::string& bytes = picture->GetResourceData();
        const std::span<const uint8_t> data(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
        EXPECT_EQ(OrvelGDI::PictureCodecs::Detect(data), OrvelGDI::PictureFormat::kPNG);
        const OrvelGDI::CLtBitmap bitmap = OrvelGDI::PictureCodecs::Read(data);
        EXPECT_GE(bitmap.GetWidth(), 24);
        EXPECT_LE(bitmap.GetWidth(), 64);
        EXPECT_LT(bytes.size(), 4096u);
        EXPECT_EQ(picture->GetFileName().extension(), ".png");
        contents.insert(bytes);
    }
    EXPECT_EQ(contents.size(), distinct.size()) << "every picture differs from the others";

    // Both inline types share the inline picture; each call gives the kept one.
    EXPECT_EQ(GetVideoPlaceholderPicture(5), GetVideoPlaceholderPicture(4));
    EXPECT_EQ(GetSoundPlaceholderPicture(5), GetSoundPlaceholderPicture(4));
    EXPECT_EQ(GetFlashPlaceholderPicture(), distinct.back());
    for (const int none : {3, 7, -1}) {
        EXPECT_FALSE(GetVideoPlaceholderPicture(none)) << none;
        EXPECT_FALSE(GetSoundPlaceholderPicture(none)) << none;
    }
}

} // namespace
