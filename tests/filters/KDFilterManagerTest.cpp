// Picture files entering a document through the program's filter manager:
// each raster format read from a real file, a file already in the document
// reused, and what the user is told when a file cannot be imported.
#include "filters/KDFilterManager.h"

#include "../document/DocumentFileSupport.h"
#include "document/core/KendrelDoc.h"
#include "document/records/WebBackgroundImageInfo.h"
#include "objects/IMergeFieldSource.h"
#include "objects/MergeFieldPicture.h"
#include "objects/PictureObject.h"
#include "objects/pictures/RegisterPictureClasses.h"
#include "platform/graphics/pictures/BitmapResource.h"
#include "platform/graphics/pictures/CLtBitmap.h"
#include "platform/graphics/pictures/PictureCodecs.h"
#include "support/TempDir.h"
#include "text/GlyphObject.h"
#include "text/KDObjectFactory.h"
#include "web/export/resources/AnimatedGIFResource.h"
#include "web/export/resources/DocResources.h"
#include "web/export/resources/ResourceManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <vector>

using namespace OrvelGDI;

namespace {

// A 7 x 5 picture in the format, written to the folder.
std::filesystem::path WritePicture(const vt::test::TempDir& dir, const std::string& name, PictureFormat format,
                                   uint32_t colour = 0x3366CC)
{
    CLtBitmap bitmap;
    EXPECT_TRUE(bitmap.Create(7, 5, 24));
    bitmap.Clear(colour, 255);
    const std::filesystem::path path = dir / name;
    PictureCodecs::WriteFile(bitmap, path, format);
    return path;
}

// Documents made from now on hold the resource table that reuses resources.
struct ResourceTables {
    ResourceTables() { InstallDocumentResourceTables(); }
};

struct Fixture {
    Fixture()
    {
        manager = KDFilterManager::GetInstance();
        manager->SetQuietMode(false);
    }
    ResourceManager& Table() { return dynamic_cast<ResourceManager&>(*doc.GetResourceTable()); }
    ResourceTables tables;
    vt::test::TempDir dir;
    vt::test::RecordingPrompt prompt;
    KendrelDoc doc;
    KDFilterManager* manager = nullptr;
};

// A record whose field names a picture file next to the data source.
struct FileField : IMergeFieldSource {
    std::wstring text;
    std::filesystem::path path;
    bool HasCurrentRecord() const override { return true; }
    bool GetFieldData(const std::wstring&, std::string&, unsigned&) const override { return false; }
    std::wstring GetFieldText(const std::wstring&) const override { return text; }
    std::filesystem::path GetSourcePath() const override { return path; }
};

} // namespace

TEST(KDFilterManager, EachRasterFormatReadsFromItsFileAsAPictureResource)
{
    Fixture f;
    EXPECT_EQ(&FilterManager::GetInstance(), f.manager) << "the library's callers reach the program's manager";
    const struct {
        const char* name;
        PictureFormat format;
    } formats[] = {{"a.png", PictureFormat::kPNG},   {"a.jpg", PictureFormat::kJPEG}, {"a.gif", PictureFormat::kGIF},
                   {"a.bmp", PictureFormat::kBMP},   {"a.tif", PictureFormat::kTIFF}, {"a.webp", PictureFormat::kWebP}};
    for (const auto& format : formats) {
        const std::filesystem::path path = WritePicture(f.dir, format.name, format.format);
        for (bool embed : {true, false}) {
            Kernel::CPtr<DocResource> resource = f.manager->ImportPictureFile(&f.doc, path, embed);
            auto* picture = dynamic_cast<BitmapResource*>(resource.get());
            ASSERT_NE(picture, nullptr) << format.name << " embed " << embed;
            EXPECT_EQ(picture->GetOriginalSize().cx, 7) << format.name;
            EXPECT_EQ(picture->GetOriginalSize().cy, 5) << format.name;
            EXPECT_EQ(picture->IsEmbedded(), embed) << format.name;
        }
    }
    EXPECT_TRUE(f.prompt.messages.empty());
}

TEST(KDFilterManager, AFileTheDocumentHoldsIsReusedOnlyWithTheSameEmbeddingAndForACopyTheSameFileTime)
{
    Fixture f;
    const std::filesystem::path path = WritePicture(f.dir, "photo.png", PictureFormat::kPNG);
    Kernel::CPtr<DocResource> linked = f.manager->ImportPictureFile(&f.doc, path, false);
    Kernel::CPtr<DocResource> embedded = f.manager->ImportPictureFile(&f.doc, path, true);
    ASSERT_TRUE(linked && embedded);
    EXPECT_NE(linked, embedded);
    // Not in the document yet (no object uses them): nothing to reuse.
    EXPECT_NE(f.manager->ImportPictureFile(&f.doc, path, false), linked);
    ASSERT_TRUE(f.Table().AddResource(linked.get()));
    ASSERT_TRUE(f.Table().AddResource(embedded.get()));
    EXPECT_EQ(f.manager->ImportPictureFile(&f.doc, path, false), linked);
    EXPECT_EQ(f.manager->ImportPictureFile(&f.doc, path, true), embedded);
    EXPECT_NE(f.manager->ImportPictureFile(static_cast<KendrelDoc*>(nullptr), path, true), embedded) << "no document, nothing to reuse";

    // The file changes: the embedded copy no longer stands for it.
    WritePicture(f.dir, "photo.png", PictureFormat::kPNG, 0xCC3333);
    std::filesystem::last_write_time(path, std::filesystem::last_write_time(path) + std::chrono::seconds(5));
    Kernel::CPtr<DocResource> fresh = f.manager->ImportPictureFile(&f.doc, path, true);
    ASSERT_TRUE(fresh);
    EXPECT_NE(fresh, embedded);

    // A page background takes the document's resource for its picture.
    WebBackgroundImageInfo background;
    ASSERT_TRUE(background.ImportFile(path, false, &f.doc));
    EXPECT_EQ(background.GetImage(), linked.get());
    EXPECT_TRUE(f.prompt.messages.empty());
}

TEST(KDFilterManager, AFailedImportTellsWhyUnlessQuiet)
{
    Fixture f;
    const std::filesystem::path missing = f.dir / "missing.png";
    const std::filesystem::path empty = f.dir / "empty.png";
    std::ofstream(empty).close();
    // A picture whose header claims 9000 x 9000 pixels: refused before it is decoded.
    const std::filesystem::path huge = WritePicture(f.dir, "huge.png", PictureFormat::kPNG);
    {
        std::fstream file(huge, std::ios::in | std::ios::out | std::ios::binary);
        const unsigned char size[8] = {0, 0, 0x23, 0x28, 0, 0, 0x23, 0x28};
        file.seekp(16);
        file.write(reinterpret_cast<const char*>(size), sizeof size);
    }
    const struct {
        std::filesystem::path path;
        std::wstring message;
    } cases[] = {
        {missing, L"Failed to load file " + missing.wstring()},
        {std::filesystem::path(), L"Failed to load file "},
        {empty, L"Failed to load file " + empty.wstring()},
        {huge, L"Image huge.png exceeds 64 megapixels. Try resizing it before importing it."},
    };
    for (const auto& c : cases) {
        f.prompt.messages.clear();
        EXPECT_FALSE(f.manager->ImportPictureFile(&f.doc, c.path, true)) << c.path;
        ASSERT_EQ(f.prompt.messages.size(), 1u) << c.path;
        EXPECT_EQ(f.prompt.messages[0], c.message);

        f.prompt.messages.clear();
        f.manager->SetQuietMode(true);
        EXPECT_FALSE(f.manager->ImportPictureFile(&f.doc, c.path, true)) << c.path;
        EXPECT_TRUE(f.prompt.messages.empty()) << c.path;
        EXPECT_TRUE(f.manager->GetLastErrorText().empty());
        f.manager->SetQuietMode(false);
    }
    // A message prepared for one file is not shown for the next.
    f.prompt.messages.clear();
    EXPECT_FALSE(f.manager->ImportPictureFile(&f.doc, huge, true));
    EXPECT_FALSE(f.manager->ImportPictureFile(&f.doc, missing, true));
    ASSERT_EQ(f.prompt.messages.size(), 2u);
    EXPECT_EQ(f.prompt.messages[1], L"Failed to load file " + missing.wstring());
}

TEST(KDFilterManager, AGifOfSeveralFramesComesInAsAnAnimatedGifAndIsReusedAsOne)
{
    Fixture f;
    // Two frames of one pixel each, a tenth of a second apart.
    std::string gif = std::string("GIF89a\x01\x00\x01\x00\x80\x00\x00", 13) + std::string("\x00\x00\x00\xFF\xFF\xFF", 6);
    const std::string frame = std::string("\x21\xF9\x04\x00\x0A\x00\x00\x00", 8) +
                              std::string("\x2C\x00\x00\x00\x00\x01\x00\x01\x00\x00", 10) +
                              std::string("\x02\x02\x44\x01\x00", 5);
    gif += frame + frame + "\x3B";
    const std::filesystem::path path = f.dir / "moving.gif";
    vt::test::WriteFileBytes(path, gif);

    Kernel::CPtr<DocResource> moving = f.manager->ImportPictureFile(&f.doc, path, true);
    auto* animated = dynamic_cast<AnimatedGIFResource*>(moving.get());
    ASSERT_NE(animated, nullptr);
    EXPECT_EQ(animated->GetPixelSize(), CSize(1, 1));
    ASSERT_TRUE(f.Table().AddResource(moving.get()));
    EXPECT_EQ(f.manager->ImportPictureFile(&f.doc, path, true), moving);

    // One frame: an ordinary picture.
    const std::filesystem::path still = WritePicture(f.dir, "still.gif", PictureFormat::kGIF);
    EXPECT_NE(dynamic_cast<BitmapResource*>(f.manager->ImportPictureFile(&f.doc, still, true).get()), nullptr);
    EXPECT_TRUE(f.prompt.messages.empty());
}

// Merge pictures (linked unless the settings say embed) and pictures placed
// in text (embedded) take the same road as Insert Picture.
TEST(KDFilterManager, MergePicturesAndPicturesInTextReuseTheDocumentsFileAndTellFailures)
{
    Fixture f;
    RegisterPictureClasses();
    const std::filesystem::path path = WritePicture(f.dir, "photo.png", PictureFormat::kPNG);
    const std::filesystem::path notAPicture = f.dir / "notes.png";
    std::ofstream(notAPicture) << "not a picture";
    Kernel::CPtr<DocResource> linked = f.manager->ImportPictureFile(&f.doc, path, false);
    Kernel::CPtr<DocResource> embedded = f.manager->ImportPictureFile(&f.doc, path, true);
    ASSERT_TRUE(linked && embedded);
    ASSERT_TRUE(f.Table().AddResource(linked.get()));
    ASSERT_TRUE(f.Table().AddResource(embedded.get()));

    FileField record;
    record.path = f.dir / "list.csv";
    KDObjectFactory factory(&f.doc);
    auto inText = [&](const std::filesystem::path& file) -> DocResource* {
        Kernel::CPtr<Story::CGlyphPlaceHolder> glyph = factory.CreatePictureFromFile(file, {});
        auto* object = glyph ? dynamic_cast<GlyphObject*>(glyph.get()) : nullptr;
        auto* picture = object ? dynamic_cast<PictureObject*>(object->GetObject()) : nullptr;
        return picture ? picture->GetResource() : nullptr;
    };
    record.text = L"photo.png";
    EXPECT_EQ(CreateResourceFromMergeField(&record, L"Photo", f.doc.GetResourceTable()), linked);
    EXPECT_EQ(inText(path), embedded.get());
    EXPECT_TRUE(f.prompt.messages.empty());

    record.text = L"notes.png";
    EXPECT_FALSE(CreateResourceFromMergeField(&record, L"Photo", f.doc.GetResourceTable()));
    EXPECT_EQ(inText(notAPicture), nullptr);
    ASSERT_EQ(f.prompt.messages.size(), 2u);
    for (const std::wstring& message : f.prompt.messages)
        EXPECT_EQ(message, L"Failed to load file " + notAPicture.wstring());
}
