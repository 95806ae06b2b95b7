#include <gtest/gtest.h>

#include "../ArchiveRoundTrip.h"
#include "platform/common/props/OCClassProperty.h"
#include "platform/graphics/pictures/BitmapResource.h"
#include "platform/graphics/pictures/CExportCacheData.h"
#include "platform/graphics/pictures/PictureCodecs.h"
#include "platform/graphics/pictures/PictureTestSupport.h"
#include "support/TempDir.h"

using namespace OrvelGDI;
using namespace picturetest;

TEST(ExportCacheData, KeepsItsCopyInTheCacheFolder)
{
    vt::test::TempDir dir;
    CExportCacheData data;
    EXPECT_FALSE(data.GetId().IsNull());
    EXPECT_NE(CExportCacheData().GetId(), data.GetId());
    EXPECT_TRUE(data.GetImageFile().empty());
    EXPECT_FALSE(data.StoreImage(Gradient(4, 4, true))) << "no folder yet";

    data.SetCachePath(dir.Path());
    EXPECT_EQ(data.GetImageFile().parent_path(), dir.Path());
    EXPECT_FALSE(data.HasCachedImage());
    EXPECT_FALSE(data.LoadImage());
    ASSERT_TRUE(data.StoreImage(Gradient(6, 4, true)));
    const auto copy = data.LoadImage();
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->Size(), (Kernel::PixelSize{6, 4}));

    // A damaged copy reads as none; Discard removes it.
    vt::test::WriteFileBytes(data.GetImageFile(), "not a picture");
    EXPECT_FALSE(data.LoadImage());
    data.Discard();
    EXPECT_FALSE(data.HasCachedImage());
}

TEST(ExportCacheData, RecordsKeepTheIdAndRefuseOnesThatAreNotIdentifiers)
{
    CExportCacheData data;
    data.SetPersistedImage(true);
    OCClassProperty node(L"ExportCache");
    ASSERT_TRUE(data.GetProperties(&node));
    CExportCacheData read;
    ASSERT_TRUE(read.SetProperties(&node));
    EXPECT_EQ(read, data);

    CExportCacheData loaded;
    vt::test::ArchiveRoundTrip(data, loaded);
    EXPECT_EQ(loaded, data);

    // The id names a file in the cache folder: a path in its place is refused.
    for (const wchar_t* bad : {L"../../home/user/.bashrc", L"", L"00000000-0000-0000-0000-000000000000"}) {
        OCClassProperty hostile(L"ExportCache");
        hostile.AddAttribute(L"Id", CVariant(bad));
        CExportCacheData target;
        const OCGuid before = target.GetId();
        EXPECT_FALSE(target.SetProperties(&hostile)) << bad;
        EXPECT_EQ(target.GetId(), before);
    }
}

TEST(ExportCacheData, ResourceDrawsFromTheCopyUntilItsLevelChanges)
{
    vt::test::TempDir dir;
    BitmapResource resource;
    ASSERT_TRUE(resource.CreateFromBitmap(Gradient(40, 20, false)));
    CExportCacheData data;
    data.SetCachePath(dir.Path());
    ASSERT_TRUE(data.StoreImage(Gradient(10, 5, false)));

    EXPECT_FALSE(resource.LoadFromExportCache(data)) << "the record does not allow it yet";
    data.SetLoadFromCache(true);
    resource.IncrementSubSampleLevelLock();
    EXPECT_FALSE(resource.LoadFromExportCache(data)) << "a level lock keeps the level";
    resource.DecrementSubSampleLevelLock();
    ASSERT_TRUE(resource.LoadFromExportCache(data));
    EXPECT_EQ(resource.GetBitmap()->Size(), (Kernel::PixelSize{10, 5}));
    EXPECT_EQ(resource.GetBitmap(true)->Size(), (Kernel::PixelSize{40, 20}));

    ASSERT_TRUE(resource.SetSubSamplingIndex(1));
    EXPECT_EQ(resource.GetBitmap()->Size(), (Kernel::PixelSize{20, 10}));
    data.Discard();
    EXPECT_FALSE(resource.LoadFromExportCache(data));
}
