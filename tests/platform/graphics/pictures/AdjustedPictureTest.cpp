#include <gtest/gtest.h>

#include <memory>

#include "platform/common/props/OCClassPropertySession.h"
#include "platform/graphics/pictures/BitmapResource.h"
#include "platform/graphics/pictures/ContainerFormats.h"
#include "platform/graphics/pictures/FilterManager.h"
#include "platform/graphics/pictures/PictureCodecs.h"
#include "platform/graphics/pictures/PictureTestSupport.h"
#include "platform/graphics/pictures/VADBitmapResource.h"
#include "support/TempDir.h"

using namespace OrvelGDI;
using namespace picturetest;

namespace {

Kernel::CPtr<CLtBitmap> Shared(const CLtBitmap& bmp)
{
    CLtBitmap copy = bmp;
    copy.Premultiply();
    return Kernel::CPtr<CLtBitmap>(new CLtBitmap(std::move(copy)));
}

PictureFormat DataFormat(const DocResource& r) { return PictureCodecs::Detect(Bytes(r.GetResourceData())); }

} // namespace

// An adjusted or studio-made picture is kept in the HD Photo container
// (stored as lossless PNG) whichever order its maker sets the container
// format and the filter in, and says so again after the document is read.
TEST(AdjustedPicture, KeepsTheHdPhotoContainerLosslessly)
{
    DocResource::RegisterClasses();
    const CLtBitmap source = Gradient(24, 16, true);
    const Filter* wmp = FilterManager::GetInstance().ImportFilterFromGuid(GUID_ContainerFormatWmp);
    ASSERT_NE(wmp, nullptr);

    for (bool containerFirst : {true, false}) {
        SCOPED_TRACE(containerFirst ? "container format set before attaching" : "filter set after attaching");
        BitmapResource resource(nullptr, true);
        EXPECT_TRUE(resource.IsEmbedded());
        Kernel::CPtr<CLtBitmap> bitmap = Shared(source);
        if (containerFirst)
            bitmap->SetContainerFormat(GUID_ContainerFormatWmp);
        ASSERT_TRUE(resource.Attach(bitmap, true));
        if (!containerFirst)
            bitmap->SetContainerFormat(GUID_ContainerFormatWmp);
        resource.SetImportFilter(wmp);
        resource.SetFileName("holiday.wdp");

        EXPECT_EQ(DataFormat(resource), PictureFormat::kPNG);
        EXPECT_EQ(resource.GetContainerFormat(), GUID_ContainerFormatWmp);
        EXPECT_EQ(resource.GetBitmap(true).get(), bitmap.get()) << "the attached bitmap is shown as it is";
        EXPECT_EQ(resource.GetPreferredFileExtension(), L"png") << "what a browser can show";

        // Saved with the document (named properties) or as an archive record, and read back.
        auto session = OCClassPropertySession::Create();
        IClassProperty* node = session->CreateProperty(L"AdjustedResource");
        ASSERT_TRUE(resource.GetProperties(node));
        BitmapResource fromProperties;
        ASSERT_TRUE(fromProperties.SetProperties(node));
        std::unique_ptr<BitmapResource> fromArchive(RoundTripArchive(resource));
        for (BitmapResource* loaded : {&fromProperties, fromArchive.get()}) {
            EXPECT_EQ(loaded->GetContainerFormat(), GUID_ContainerFormatWmp);
            Kernel::CPtr<CLtBitmap> read = loaded->GetBitmap(true);
            ASSERT_TRUE(read);
            EXPECT_EQ(read->GetContainerFormat(), GUID_ContainerFormatWmp);
            EXPECT_LE(MaxDifference(Straight(*read), source), 1);
        }
    }

    // A copy that is not shared does not change with the caller's bitmap.
    BitmapResource copied;
    Kernel::CPtr<CLtBitmap> mine = Shared(source);
    ASSERT_TRUE(copied.Attach(mine, false));
    EXPECT_NE(copied.GetBitmap(true).get(), mine.get());
    EXPECT_FALSE(copied.Attach(nullptr));
}

TEST(AdjustedPicture, ConvertingToAContainerFormatReencodesOnlyWhenItDiffers)
{
    BitmapResource resource;
    ASSERT_TRUE(resource.CreateFromBitmap(Gradient(10, 10, false), PictureFormat::kPNG));
    const std::string png = resource.GetResourceData();
    EXPECT_TRUE(resource.ConvertFormat(GUID_ContainerFormatPng));
    EXPECT_EQ(resource.GetResourceData(), png);
    EXPECT_TRUE(resource.ConvertFormat(GUID_ContainerFormatJpeg));
    EXPECT_EQ(DataFormat(resource), PictureFormat::kJPEG);
    EXPECT_TRUE(resource.ConvertFormat(GUID_ContainerFormatWmp));
    EXPECT_EQ(DataFormat(resource), PictureFormat::kPNG);
    EXPECT_EQ(resource.GetContainerFormat(), GUID_ContainerFormatWmp);
    EXPECT_FALSE(resource.ConvertFormat(OCGuid::Create()));
    EXPECT_EQ(resource.GetContainerFormat(), GUID_ContainerFormatWmp);

    DocResource plain;
    plain.SetResourceData("not a picture");
    EXPECT_FALSE(plain.ConvertFormat(GUID_ContainerFormatPng));
    EXPECT_TRUE(plain.GetContainerFormat().IsNull());
}

TEST(AdjustedPicture, DrawingLevelsTakeAndGiveBackTheFullSizeLock)
{
    BitmapResource resource;
    ASSERT_TRUE(resource.CreateFromBitmap(Gradient(64, 32, false), PictureFormat::kPNG));
    EXPECT_EQ(resource.GetNearestSubsampledIndex({16, 8}), 2);
    ASSERT_TRUE(resource.SetSubSamplingIndex(2, true, true, false));
    EXPECT_FALSE(resource.SubSampleLevelLocked()) << "only full size is locked";

    ASSERT_TRUE(resource.SetSubSamplingIndex(0, true, true, true));
    EXPECT_TRUE(resource.SubSampleLevelLocked(0));
    EXPECT_FALSE(resource.SubSampleLevelLocked(1));
    EXPECT_FALSE(resource.SetSubSamplingIndex(1, false, false, false)) << "no coarser level while drawn at full size";
    EXPECT_TRUE(resource.SetSubSamplingIndex(0, false, false, false));
    resource.DecrementSubSampleLevelLock();
    EXPECT_FALSE(resource.SubSampleLevelLocked());
    EXPECT_TRUE(resource.SetSubSamplingIndex(1, false, false, false));

    BitmapResource unreadable;
    unreadable.SetResourceData("no picture here");
    EXPECT_EQ(unreadable.GetNearestSubsampledIndex({16, 8}), -1);
}

TEST(ProgramPictures, AreLoadedByIdAndTypeOrByFileName)
{
    BitmapResource placeholder;
    ASSERT_TRUE(placeholder.Load(21258, L"PNG")) << placeholder.GetLoadError();
    EXPECT_TRUE(placeholder.IsEmbedded());
    EXPECT_EQ(placeholder.GetFileName(), std::filesystem::path("21258.png"));
    EXPECT_EQ(placeholder.GetOriginalSize(), (Kernel::PixelSize{32, 24}));

    BitmapResource byName;
    EXPECT_TRUE(byName.Load(0, L"PNG", L"21258.png"));
    for (const auto& [id, type, name] : {std::tuple<uint32_t, const wchar_t*, const wchar_t*>{21259, L"PNG", L""},
                                         {21258, L"GIF", L""},
                                         {21258, L"PNG", L"../bitmaps/../strings/missing.png"},
                                         {21258, L"", L""}}) {
        BitmapResource missing;
        EXPECT_FALSE(missing.Load(id, type, name)) << id << " " << name;
    }
    // Only the name's last part counts, so no name reaches outside the folder.
    EXPECT_EQ(BitmapResource::ProgramResourcePath(0, L"", L"..\\..\\bitmaps\\21258.png").filename(),
              std::filesystem::path("21258.png"));
    EXPECT_TRUE(BitmapResource::ProgramResourcePath(0, L"", L"../version").empty());
}

TEST(AdjustedPicture, BorderArtRecordsKeepTheirOwnLayout)
{
    DocResource::RegisterClasses();
    VADBitmapResource art;
    ASSERT_TRUE(art.CreateFromBitmap(Gradient(12, 12, false), 3, 4, 2, 5));
    std::unique_ptr<VADBitmapResource> read(RoundTripArchive(art));
    ASSERT_TRUE(read);
    int left = 0, right = 0, top = 0, bottom = 0;
    read->GetEdgeWidths(left, right, top, bottom);
    EXPECT_EQ(std::vector<int>({left, right, top, bottom}), std::vector<int>({3, 4, 2, 5}));
    EXPECT_TRUE(*read == art);
}

TEST(ProgramPictures, PreviewsAreTheirPictureAtTheAskedSize)
{
    const std::filesystem::path file = BitmapResource::ProgramResourcePath(21258, L"PNG");
    ASSERT_FALSE(file.empty());
    const Kernel::PixelSize fitted = Filter::GetThumbnailSize({32, 24}, 16);
    const auto fromFile = BitmapResource::GetPreview(file, fitted);
    ASSERT_TRUE(fromFile);
    EXPECT_EQ(fromFile->Size(), (Kernel::PixelSize{16, 12}));
    EXPECT_FALSE(BitmapResource::GetPreview(file, {0, 12}));
    EXPECT_FALSE(BitmapResource::GetPreview(file.parent_path() / "missing.png", fitted));

    BitmapResource resource;
    ASSERT_TRUE(resource.Load(21258, L"PNG"));
    const auto own = resource.GetPreview(fitted);
    ASSERT_TRUE(own);
    EXPECT_EQ(MaxDifference(Straight(*own), Straight(*fromFile)), 0);
    DocResource plain;
    plain.SetResourceData("bytes");
    EXPECT_FALSE(plain.GetPreview(fitted));
}

TEST(PictureTurns, OtherFormatsAreTurnedAndLinkedFilesStayAsTheyWere)
{
    vt::test::TempDir dir;
    const CLtBitmap source = Gradient(6, 3, true);
    const std::string png = PictureCodecs::Write(source, PictureFormat::kPNG);
    vt::test::WriteFileBytes(dir / "linked.png", png);
    BitmapResource linked;
    ASSERT_TRUE(linked.Create(dir / "linked.png", false));
    ASSERT_TRUE(linked.ExifRotateLeft());
    EXPECT_TRUE(linked.IsEmbedded()) << "turning keeps the turn in the document";
    EXPECT_EQ(vt::test::ReadFileBytes(dir / "linked.png"), png);
    EXPECT_EQ(DataFormat(linked), PictureFormat::kPNG);
    CLtBitmap expected = source;
    expected.Rotate(-1);
    EXPECT_LE(MaxDifference(Straight(*linked.GetBitmap(true)), expected), 1);

    BitmapResource nothing;
    nothing.SetResourceData("no picture");
    EXPECT_FALSE(nothing.ExifRotateRight());
}
