#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

#include "platform/common/props/OCClassPropertySession.h"
#include "platform/graphics/pictures/FilterManager.h"
#include "platform/graphics/pictures/PictureCodecs.h"
#include "platform/graphics/pictures/PictureTestSupport.h"
#include "support/TempDir.h"

using namespace OrvelGDI;
using namespace picturetest;

namespace {

void WriteFile(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
}

} // namespace

TEST(FilterManager, ImportsPicturesByTheirBytesAndOtherFilesPlainly)
{
    vt::test::TempDir dir;
    FilterManager& filters = FilterManager::GetInstance();
    WriteFile(dir / "photo.jpeg.bin", PictureCodecs::Write(Gradient(20, 10, false), PictureFormat::kJPEG));
    WriteFile(dir / "readme.txt", "words");
    WriteFile(dir / "fake.png", "not a picture at all");

    EXPECT_TRUE(filters.IsRasterFormat(dir / "photo.jpeg.bin"));
    EXPECT_FALSE(filters.IsRasterFormat(dir / "fake.png"));
    EXPECT_TRUE(filters.IsRasterFormat(dir / "not-yet-there.webp"));
    EXPECT_EQ(filters.GetResourceClass(dir / "readme.txt"), RUNTIME_CLASS(DocResource));

    const auto photo = filters.Import(dir / "photo.jpeg.bin", true, {1, false});
    ASSERT_TRUE(photo);
    EXPECT_EQ(photo->GetType(), DocResource::kTypeBitmap);
    auto* bitmap = static_cast<BitmapResource*>(photo.get());
    EXPECT_EQ(bitmap->GetSubSamplingIndex(), 1);
    EXPECT_EQ(bitmap->GetBitmap()->Size(), (Kernel::PixelSize{10, 5}));

    const auto text = filters.Import(dir / "readme.txt", false);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->GetType(), DocResource::kTypeFile);
    EXPECT_FALSE(filters.Import(dir / "missing.png", true));

    filters.SetRasterImportMode(FilterManager::kConvertToPng);
    const auto converted = filters.Import(dir / "photo.jpeg.bin", true);
    filters.SetRasterImportMode(FilterManager::kKeepOriginal);
    ASSERT_TRUE(converted);
    EXPECT_EQ(PictureCodecs::Detect(Bytes(converted->GetResourceData())), PictureFormat::kPNG);
    EXPECT_TRUE(converted->HasOriginal());
}

TEST(FilterManager, ExportWithoutTransparencyComposesOverItsColour)
{
    CLtBitmap bmp;
    ASSERT_TRUE(bmp.Create(2, 1, 32));
    bmp.SetPremultipliedFlag(false);
    const uint8_t px[8] = {0, 0, 0, 0, /**/ 0, 0, 255, 128};
    std::memcpy(bmp.GetRow(0), px, 8);
    Filter::tagExportInfo info;
    info.format = PictureFormat::kPNG;
    info.SetTransparent(false);
    info.transparentColour = 0x00FF00; // green
    EXPECT_FALSE(info.IsPalTransparent());
    const CLtBitmap read = PictureCodecs::Read(Bytes(FilterManager::GetInstance().Encode(bmp, info)));
    const uint8_t* p = read.GetRow(0);
    EXPECT_EQ((std::vector<int>{p[0], p[1], p[2], p[3]}), (std::vector<int>{0, 255, 0, 255}));
    EXPECT_NEAR(p[5], 127, 1); // half green ...
    EXPECT_NEAR(p[6], 128, 1); // ... and half red
}

TEST(FilterManager, ImageProperties)
{
    auto session = OCClassPropertySession::Create();
    IClassProperty* node = session->CreateProperty(L"Preview");
    FilterManager& filters = FilterManager::GetInstance();
    ASSERT_TRUE(filters.ExportImageProperty(node, Gradient(9, 7, true)));
    const auto read = filters.ImportImageProperty(node);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->GetOriginalSize(), (Kernel::PixelSize{9, 7}));
    EXPECT_FALSE(filters.ImportImageProperty(session->CreateProperty(L"Empty")));
    EXPECT_FALSE(filters.ImportImageProperty(nullptr));
}

TEST(FilterManager, FiltersByExtensionAndContainerFormat)
{
    const FilterManager& filters = FilterManager::GetInstance();
    for (const wchar_t* name : {L"jpg", L".JPEG", L"Holiday Photo.jpe"}) {
        const Filter* f = filters.ImportFilterFromExtn(name);
        ASSERT_NE(f, nullptr) << name;
        EXPECT_EQ(f->GetFormat(), PictureFormat::kJPEG) << name;
    }
    for (const wchar_t* name : {L"", L"txt", L"archive.tar", L"."})
        EXPECT_EQ(filters.ImportFilterFromExtn(name), nullptr) << name;
    EXPECT_EQ(filters.ExportFilterFromExtn(L"webp")->GetFormat(), PictureFormat::kWebP);

    // Every filter is found again by its own identifier, and the identifiers differ.
    for (const Filter& f : Filter::All()) {
        EXPECT_FALSE(f.GetContainerFormat().IsNull());
        EXPECT_EQ(filters.ImportFilterFromGuid(f.GetContainerFormat()), &f);
    }
    EXPECT_EQ(filters.ImportFilterFromGuid(OCGuid{}), nullptr);
    EXPECT_EQ(filters.ImportFilterFromGuid(OCGuid::Create()), nullptr);

    // A decoded picture carries the container format of its bytes, whatever its file is called.
    vt::test::TempDir dir;
    WriteFile(dir / "really-a-gif.png", PictureCodecs::Write(Gradient(8, 8, false), PictureFormat::kGIF));
    const auto resource = filters.Import(dir / "really-a-gif.png", true, {1, false});
    ASSERT_TRUE(resource);
    auto* bitmap = static_cast<BitmapResource*>(resource.get());
    EXPECT_EQ(bitmap->GetBitmap()->GetContainerFormat(),
              filters.ImportFilterFromExtn(L"gif")->GetContainerFormat()) << "sub-sampled level";
    EXPECT_EQ(bitmap->GetBitmap(true)->GetContainerFormat(), filters.ImportFilterFromExtn(L"gif")->GetContainerFormat());

    // The import filter set on a resource travels with its copies.
    EXPECT_EQ(resource->GetImportFilter(), nullptr);
    resource->SetImportFilter(filters.ImportFilterFromExtn(L"gif"));
    std::unique_ptr<DocResource> copy(resource->Clone());
    EXPECT_EQ(copy->GetImportFilter(), resource->GetImportFilter());
}
