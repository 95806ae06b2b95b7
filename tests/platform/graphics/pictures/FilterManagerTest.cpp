#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

#include "platform/common/OCStringConv.h"
#include "platform/common/props/OCClassPropertySession.h"
#include "platform/graphics/pictures/CPictureException.h"
#include "platform/graphics/pictures/ContainerFormats.h"
#include "platform/graphics/pictures/FilterManager.h"
#include "platform/graphics/pictures/PictureCodecs.h"
#include "platform/graphics/pictures/PictureTestSupport.h"
#include "support/TempDir.h"

using namespace OrvelGDI;
using namespace picturetest;

namespace {

void WriteFilterFile(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
}

} // namespace

TEST(FilterManager, ImportsPicturesByTheirBytesAndOtherFilesPlainly)
{
    vt::test::TempDir dir;
    FilterManager& filters = FilterManager::GetInstance();
    WriteFilterFile(dir / "photo.jpeg.bin", PictureCodecs::Write(Gradient(20, 10, false), PictureFormat::kJPEG));
    WriteFilterFile(dir / "readme.txt", "words");
    WriteFilterFile(dir / "fake.png", "not a picture at all");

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
    WriteFilterFile(dir / "really-a-gif.png", PictureCodecs::Write(Gradient(8, 8, false), PictureFormat::kGIF));
    const auto resource = filters.Import(dir / "really-a-gif.png", true, {1, false});
    ASSERT_TRUE(resource);
    auto* bitmap = static_cast<BitmapResource*>(resource.get());
    EXPECT_EQ(bitmap->GetBitmap()->GetContainerFormat(),
              filters.ImportFilterFromExtn(L"gif")->GetContainerFormat()) << "sub-sampled level";
    EXPECT_EQ(bitmap->GetBitmap(true)->GetContainerFormat(), filters.ImportFilterFromExtn(L"gif")->GetContainerFormat());

    // The import filter set on a resource travels with its copies.
    EXPECT_EQ(resource->GetImportFilter(), nullptr);
    resource->SetImportFilter(filters.ImportFilterFromExtn(L"gif"));
    Kernel::CPtr<DocResource> copy = resource->Clone();
    EXPECT_EQ(copy->GetImportFilter(), resource->GetImportFilter());
}

TEST(FilterManager, ActiveConversionByExtensionOrContainerFormat)
{
    FilterManager& filters = FilterManager::GetInstance();
    struct Case {
        const wchar_t* ext;
        OCGuid guid;
        std::wstring storedExt;
        const Filter* expected;
    } cases[] = {
        // The metafile kinds are not this library's: no raster filter answers them.
        {L"emf", {}, L"emf", nullptr},
        {L".WMF", {}, L"wmf", nullptr},
        {L"PNG", {}, L"png", filters.ImportFilterFromExtn(L"png")},
        {L"emf", GUID_ContainerFormatJpeg, L"emf", filters.ImportFilterFromExtn(L"jpg")},
        {L"", GUID_ContainerFormatWmp, L"", filters.ImportFilterFromGuid(GUID_ContainerFormatWmp)},
        {L"", OCGuid::Create(), L"", nullptr},
    };
    for (const Case& c : cases) {
        filters.SetActvConvertExt(c.ext);
        filters.SetActvConvertGuid(c.guid);
        EXPECT_EQ(filters.GetActvConvertExt(), c.storedExt) << c.ext;
        EXPECT_EQ(filters.GetActvConvertGuid(), c.guid) << c.ext;
        EXPECT_EQ(filters.GetActvConvertFilter(), c.expected) << c.ext;
    }
    filters.SetActvConvertExt(L"");
    filters.SetActvConvertGuid({});
    EXPECT_TRUE(filters.IsRasterFormat(GUID_ContainerFormatWmp));
    EXPECT_FALSE(filters.IsRasterFormat(OCGuid{}));
}

TEST(FilterManager, SavesABitmapInAContainerFormatAtADepth)
{
    vt::test::TempDir dir;
    const FilterManager& filters = FilterManager::GetInstance();
    CLtBitmap bmp;
    ASSERT_TRUE(bmp.Create(2, 1, 32)); // fully transparent black
    filters.SaveBitmap(bmp, dir / "kept.png", GUID_ContainerFormatPng, 32);
    filters.SaveBitmap(bmp, dir / "flat.tif", GUID_ContainerFormatTiff, 24);
    EXPECT_EQ(PictureCodecs::ReadFile(dir / "kept.png").GetAlphaAtPixel(0, 0), 0);
    const CLtBitmap flat = PictureCodecs::ReadFile(dir / "flat.tif");
    EXPECT_EQ(PictureCodecs::Detect(Bytes(vt::test::ReadFileBytes(dir / "flat.tif"))), PictureFormat::kTIFF);
    EXPECT_EQ(flat.GetAlphaAtPixel(0, 0), 255);
    EXPECT_GE(flat.GetRow(0)[0], 250) << "composed over white";
    try {
        filters.SaveBitmap(bmp, dir / "none.xyz", OCGuid::Create());
        ADD_FAILURE() << "saved without a filter";
    } catch (const CPictureException& e) {
        EXPECT_EQ(e.GetCause(), CPictureException::kUnsupported);
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "none.xyz"));
}

TEST(FilterManager, ImportsPictureBytesByContainerFormat)
{
    const FilterManager& filters = FilterManager::GetInstance();
    const std::string png = PictureCodecs::Write(Gradient(6, 4, true), PictureFormat::kPNG);
    struct Case {
        std::string bytes;
        OCGuid container;
        bool ok;
    } cases[] = {
        {png, {}, true},
        {png, GUID_ContainerFormatPng, true},
        {png, GUID_ContainerFormatWmp, true}, // the HD Photo container holds PNG
        {png, GUID_ContainerFormatJpeg, false},
        {png.substr(0, png.size() / 2), {}, false},
        {"plain words", {}, false},
        {png, OCGuid::Create(), false},
    };
    for (const Case& c : cases) {
        const auto resource = filters.Import(c.bytes, c.container, {1, false});
        ASSERT_EQ(bool(resource), c.ok) << c.container.IsNull() << " " << c.bytes.size();
        if (!resource)
            continue;
        EXPECT_TRUE(resource->IsEmbedded());
        EXPECT_EQ(resource->GetContainerFormat(), c.container.IsNull() ? GUID_ContainerFormatPng : c.container);
        EXPECT_EQ(static_cast<BitmapResource*>(resource.get())->GetSubSamplingIndex(), 1);
    }
}

TEST(FilterManager, FileDialogFiltersComeInPairs)
{
    const FilterManager& filters = FilterManager::GetInstance();
    for (const std::wstring& text : {filters.GetImportFilterString(), filters.GetRasterImportFilterString()}) {
        std::vector<std::wstring> parts;
        for (size_t start = 0;;) {
            const size_t bar = text.find(L'|', start);
            parts.push_back(text.substr(start, bar - start));
            if (bar == std::wstring::npos)
                break;
            start = bar + 1;
        }
        ASSERT_EQ(parts.size() % 2, 0u) << OCToUtf8(text);
        for (size_t i = 1; i < parts.size(); i += 2)
            EXPECT_EQ(parts[i].rfind(L"*.", 0), 0u) << OCToUtf8(parts[i]);
        EXPECT_NE(parts[1].find(L"*.webp"), std::wstring::npos) << "every picture in the first entry";
    }
    const std::wstring import = filters.GetImportFilterString();
    EXPECT_EQ(import.substr(import.size() - 4), L"|*.*");
    EXPECT_EQ(filters.GetRasterImportFilterString().find(L"*.*"), std::wstring::npos);
}

TEST(FilterManager, LoadsPictureFilesAndTellsWhatTheyAre)
{
    vt::test::TempDir dir;
    const FilterManager& filters = FilterManager::GetInstance();
    WriteFilterFile(dir / "photo.jpg", PictureCodecs::Write(Gradient(20, 10, false), PictureFormat::kJPEG));
    WriteFilterFile(dir / "notes.txt", "words");

    const auto bitmap = filters.Load(dir / "photo.jpg");
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(bitmap->Size(), (Kernel::PixelSize{20, 10}));
    EXPECT_EQ(bitmap->GetContainerFormat(), GUID_ContainerFormatJpeg);
    EXPECT_TRUE(filters.Load(dir / "photo.jpg", GUID_ContainerFormatJpeg));
    EXPECT_FALSE(filters.Load(dir / "photo.jpg", GUID_ContainerFormatPng)) << "not in the asked format";
    EXPECT_FALSE(filters.Load(dir / "notes.txt"));
    EXPECT_FALSE(filters.Load(dir / "missing.png"));

    BitmapResource::ImageInfo info;
    ASSERT_TRUE(filters.GetInfo(dir / "photo.jpg", info));
    EXPECT_EQ(info.size, (Kernel::PixelSize{20, 10}));
    EXPECT_EQ(info.format, PictureFormat::kJPEG);
    EXPECT_EQ(info.imageCount, 1);
    EXPECT_FALSE(filters.GetInfo(dir / "notes.txt", info));
    EXPECT_FALSE(filters.GetInfo(dir / "missing.png", info));

    // The size alone: from the header, or by decoding when the header keeps it elsewhere (TIFF).
    WriteFilterFile(dir / "scan.tif", PictureCodecs::Write(Gradient(7, 5, false), PictureFormat::kTIFF));
    for (const char* name : {"photo.jpg", "scan.tif"}) {
        Kernel::PixelSize size;
        ASSERT_TRUE(filters.GetPictureSize(dir / name, size)) << name;
        EXPECT_EQ(size, filters.Load(dir / name)->Size()) << name;
    }
    Kernel::PixelSize size;
    EXPECT_FALSE(filters.GetPictureSize(dir / "notes.txt", size));
}

namespace {

// A program's own manager: hears of pictures over the size limit.
class LimitedFilters : public FilterManager {
public:
    void OnImageTooLarge(const std::filesystem::path& path, Kernel::PixelSize size) const override
    {
        refused.push_back({path.filename().string(), size});
    }
    mutable std::vector<std::pair<std::string, Kernel::PixelSize>> refused;
};

} // namespace

TEST(FilterManager, PicturesOverTheSizeLimitAreRefusedAndReported)
{
    vt::test::TempDir dir;
    LimitedFilters filters;
    filters.SetImageSizeLimit(150);
    struct Case {
        const char* name;
        PictureFormat format;
        Kernel::PixelSize size;
        bool imported;
    } cases[] = {
        {"small.png", PictureFormat::kPNG, {10, 10}, true},
        {"wide.png", PictureFormat::kPNG, {20, 10}, false},
        {"wide.jpg", PictureFormat::kJPEG, {20, 10}, false},
        {"wide.tif", PictureFormat::kTIFF, {20, 10}, false}, // only decoding tells its size
    };
    for (const Case& c : cases) {
        WriteFilterFile(dir / c.name, PictureCodecs::Write(Gradient(c.size.cx, c.size.cy, false), c.format));
        filters.refused.clear();
        EXPECT_EQ(bool(filters.Import(dir / c.name, true)), c.imported) << c.name;
        if (c.imported) {
            EXPECT_TRUE(filters.refused.empty()) << c.name;
        } else {
            ASSERT_EQ(filters.refused.size(), 1u) << c.name;
            EXPECT_EQ(filters.refused[0].first, c.name);
            EXPECT_EQ(filters.refused[0].second, c.size) << c.name;
        }
    }
    filters.SetImageSizeLimit(0);
    EXPECT_TRUE(filters.Import(dir / "wide.png", true)) << "no limit";
}

TEST(FilterManager, TheProgramsOwnManagerServesEveryCaller)
{
    FilterManager& library = FilterManager::GetInstance();
    LimitedFilters program;
    FilterManager::SetInstance(&program);
    EXPECT_EQ(&FilterManager::GetInstance(), &program);
    FilterManager::SetInstance(nullptr);
    EXPECT_EQ(&FilterManager::GetInstance(), &library);
}
