#include <gtest/gtest.h>

#include <fstream>
#include <thread>

#include "platform/classlib/CArchive.h"
#include "platform/classlib/CArchiveException.h"
#include "platform/classlib/CMemFile.h"
#include "platform/common/props/OCClassPropertySession.h"
#include "platform/graphics/pictures/BitmapResource.h"
#include "platform/graphics/pictures/CGDIResourceManager.h"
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

class ResourceTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { DocResource::RegisterClasses(); }
    vt::test::TempDir dir;
};

// Answers the manager's questions from a fixed folder.
class FolderManager : public CGDIResourceManager {
public:
    explicit FolderManager(std::filesystem::path folder) : m_folder(std::move(folder)) {}
    bool AddResource(DocResource*) override { return true; }
    bool RemoveResource(DocResource*) override { return true; }
    bool Confirm(const std::wstring&) override { return true; }
    bool LocateInResourceImageFolders(const std::filesystem::path& name, std::filesystem::path& found) override
    {
        found = m_folder / name;
        return std::filesystem::exists(found);
    }
    bool BrowseForMissingFile(const std::filesystem::path&, std::filesystem::path&) override { return false; }

private:
    std::filesystem::path m_folder;
};

} // namespace

TEST_F(ResourceTest, LinkedPictureLoadsValidatesAndFollowsItsFile)
{
    const auto path = dir / "photo.png";
    WriteFile(path, PictureCodecs::Write(Gradient(64, 32, true), PictureFormat::kPNG));
    Kernel::CPtr<BitmapResource> res(new BitmapResource);
    ASSERT_TRUE(res->Create(path, false));
    EXPECT_FALSE(res->IsEmbedded());
    EXPECT_TRUE(res->ValidateLink());
    EXPECT_EQ(res->GetOriginalSize(), (Kernel::PixelSize{64, 32}));
    EXPECT_FALSE(res->NeedUpdate());

    // The file changes on disk: the resource notices and reads it again.
    WriteFile(path, PictureCodecs::Write(Gradient(10, 10, false), PictureFormat::kPNG));
    std::filesystem::last_write_time(path, std::filesystem::last_write_time(path) + std::chrono::seconds(5));
    EXPECT_TRUE(res->NeedUpdate());
    ASSERT_TRUE(res->UpdateLinked());
    EXPECT_EQ(res->GetOriginalSize(), (Kernel::PixelSize{10, 10}));

    // The file moves: the link breaks, and is found again in another folder.
    std::filesystem::create_directory(dir / "moved");
    std::filesystem::rename(path, dir / "moved" / "photo.png");
    EXPECT_FALSE(res->ValidateLink());
    EXPECT_TRUE(res->LocateResource({dir / "nowhere", dir / "moved"}));
    EXPECT_EQ(res->GetFileName(), dir / "moved" / "photo.png");

    std::filesystem::rename(dir / "moved" / "photo.png", dir / "photo2.png");
    FolderManager manager(dir.Path());
    res->AttachToManager(&manager);
    res->SetFileName(dir / "gone" / "photo2.png");
    EXPECT_TRUE(res->LocateResource({}));
    EXPECT_TRUE(res->ValidateLink());

    // Embedding reads the file into the document; the file is no longer needed.
    ASSERT_TRUE(res->SetEmbedding(true));
    std::filesystem::remove(dir / "photo2.png");
    EXPECT_TRUE(res->ValidateLink());
    res->FreeResource(); // embedded bytes are the only copy and stay
    EXPECT_TRUE(res->GetBitmap());
}

TEST_F(ResourceTest, FilesThatAreNotPicturesAreRefused)
{
    WriteFile(dir / "notes.png", "plain text, whatever the name says");
    BitmapResource res;
    EXPECT_FALSE(res.Create(dir / "notes.png", true));
    EXPECT_FALSE(res.Create(dir / "missing.png", true));
    EXPECT_EQ(res.GetDataSize(), 0u);

    // Damaged embedded data gives no bitmap and a reason, never a crash.
    res.SetResourceData("\x89PNG\r\n\x1a\n broken");
    res.SetEmbedding(true);
    EXPECT_FALSE(res.GetBitmap());
    EXPECT_FALSE(res.GetLoadError().empty());
}

TEST_F(ResourceTest, SubsampledLevelsHalveTheSidesAndHonourLocks)
{
    BitmapResource res;
    ASSERT_TRUE(res.CreateFromBitmap(Gradient(400, 100, false)));
    EXPECT_EQ(res.GetNearestSubsampledIndex({100, 25}), 2);
    EXPECT_EQ(res.GetNearestSubsampledIndex({101, 25}), 1);
    EXPECT_EQ(res.GetNearestSubsampledIndex({1000, 1000}), 0);

    ASSERT_TRUE(res.SetSubSamplingIndex(2));
    const auto level = res.GetBitmap();
    ASSERT_TRUE(level);
    EXPECT_EQ(level->Size(), (Kernel::PixelSize{100, 25}));
    EXPECT_EQ(res.GetBitmap(true)->Size(), (Kernel::PixelSize{400, 100}));

    res.IncrementSubSampleLevelLock();
    EXPECT_FALSE(res.SetSubSamplingIndex(0));
    EXPECT_EQ(res.GetSubSamplingIndex(), 2);
    res.DecrementSubSampleLevelLock();
    EXPECT_TRUE(res.SetSubSamplingIndex(0));
    EXPECT_FALSE(res.SetSubSamplingIndex(BitmapResource::kMaxSubsampling + 1));

    // A bitmap handed out stays valid after the resource drops its copies.
    res.Unload();
    EXPECT_EQ(level->GetWidth(), 100);
}

TEST_F(ResourceTest, ConcurrentReadersShareOneDecode)
{
    BitmapResource res;
    ASSERT_TRUE(res.CreateFromBitmap(Gradient(300, 300, true)));
    std::vector<Kernel::CPtr<CLtBitmap>> seen(4);
    std::vector<std::thread> threads;
    for (size_t i = 0; i < seen.size(); ++i)
        threads.emplace_back([&, i] { seen[i] = res.GetBitmap(); });
    for (auto& t : threads)
        t.join();
    for (const auto& b : seen)
        EXPECT_EQ(b.get(), seen[0].get());
}

TEST_F(ResourceTest, ArchiveRecordRoundTrip)
{
    BitmapResource res;
    ASSERT_TRUE(res.CreateFromBitmap(Gradient(8, 8, true)));
    res.SetFileName(dir / "logo.png");
    res.SetOriginalRes(300);
    ASSERT_TRUE(res.EmbedOriginal());
    ASSERT_TRUE(res.ConvertFormat(PictureFormat::kBMP));
    EXPECT_EQ(PictureCodecs::Detect(Bytes(res.GetResourceData())), PictureFormat::kBMP);
    EXPECT_EQ(res.GetPreferredFileExtension(), L"bmp"); // the data's format, not the name's
    DocResource plain;
    plain.SetFileName(L"clip.MP4");
    EXPECT_EQ(plain.GetPreferredFileExtension(), L"MP4");

    std::unique_ptr<BitmapResource> read(RoundTripArchive(res));
    ASSERT_TRUE(read);
    EXPECT_TRUE(*read == res);
    EXPECT_EQ(read->GetFileName(), res.GetFileName());
    EXPECT_DOUBLE_EQ(read->GetOriginalRes(), 300);
    EXPECT_TRUE(read->HasOriginal());
    EXPECT_EQ(read->GetOriginalSize(), (Kernel::PixelSize{8, 8}));

    // A linked resource stores only its name.
    DocResource linked;
    linked.SetFileName(dir / "movie.mp4");
    std::unique_ptr<DocResource> readLinked(RoundTripArchive(linked));
    ASSERT_TRUE(readLinked);
    EXPECT_FALSE(readLinked->IsEmbedded());
    EXPECT_EQ(readLinked->GetFileName(), linked.GetFileName());

    // A cut record throws instead of giving a half-read resource.
    CMemFile out;
    {
        CArchive ar(&out, CArchive::store);
        ar << static_cast<const CObject*>(&res);
        ar.Close();
    }
    CMemFile cut(out.GetData().substr(0, out.GetData().size() / 2));
    CArchive ar(&cut, CArchive::load);
    BitmapResource* none = nullptr;
    EXPECT_THROW(ar >> none, CArchiveException);
}

TEST_F(ResourceTest, NamedPropertiesRoundTrip)
{
    BitmapResource res;
    ASSERT_TRUE(res.CreateFromBitmap(Gradient(6, 4, false), PictureFormat::kGIF));
    res.SetFileName(L"pictures/plan.gif");
    auto session = OCClassPropertySession::Create();
    IClassProperty* node = session->CreateProperty(L"Resource");
    ASSERT_TRUE(res.GetProperties(node));

    BitmapResource read;
    ASSERT_TRUE(read.SetProperties(node));
    EXPECT_TRUE(read == res);
    EXPECT_EQ(read.GetFileName(), res.GetFileName());
    EXPECT_EQ(read.GetOriginalSize(), (Kernel::PixelSize{6, 4}));

    // An embedded resource whose bytes are missing is refused.
    node->RemoveAttribute(L"Data");
    node->RemoveAttribute(L"DataId");
    BitmapResource broken;
    EXPECT_FALSE(broken.SetProperties(node));
}

TEST_F(ResourceTest, AttachedBitmapIsTheOneShownAndIsStoredAsPng)
{
    BitmapResource resource;
    EXPECT_FALSE(resource.Attach({}));
    EXPECT_FALSE(resource.Attach(Kernel::CPtr<CLtBitmap>(new CLtBitmap)));
    Kernel::CPtr<CLtBitmap> bitmap(new CLtBitmap(picturetest::Gradient(6, 4, true)));
    ASSERT_TRUE(resource.Attach(bitmap));
    EXPECT_EQ(resource.GetBitmap(true).get(), bitmap.get());
    EXPECT_EQ(resource.GetOriginalSize(), (Kernel::PixelSize{6, 4}));
    EXPECT_TRUE(resource.IsEmbedded());
    EXPECT_EQ(PictureCodecs::Detect(picturetest::Bytes(resource.GetResourceData())), PictureFormat::kPNG);
    // New bytes replace it.
    resource.SetResourceData(PictureCodecs::Write(picturetest::Gradient(3, 3, false), PictureFormat::kPNG));
    EXPECT_NE(resource.GetBitmap(true).get(), bitmap.get());
    EXPECT_EQ(resource.GetOriginalSize(), (Kernel::PixelSize{3, 3}));
}

TEST_F(ResourceTest, CopiesItsBytesToAFileAndLinksFiles)
{
    const std::string bytes = PictureCodecs::Write(Gradient(4, 4, false), PictureFormat::kPNG);
    WriteFile(dir / "source.png", bytes);
    DocResource linked;
    ASSERT_TRUE(linked.LinkFile(dir / "source.png"));
    EXPECT_FALSE(linked.IsEmbedded());
    linked.FreeResource();
    ASSERT_TRUE(linked.CopyResourceTo(dir / "copy.png")) << "linked bytes are read again first";
    EXPECT_EQ(vt::test::ReadFileBytes(dir / "copy.png"), bytes);

    // Nothing to copy, or nowhere to write: the file that was there stays whole.
    WriteFile(dir / "keep.png", "old");
    DocResource gone;
    gone.SetFileName(dir / "missing.png");
    EXPECT_FALSE(gone.CopyResourceTo(dir / "keep.png"));
    EXPECT_FALSE(linked.CopyResourceTo(dir / "no-such-folder" / "x.png"));
    EXPECT_EQ(vt::test::ReadFileBytes(dir / "keep.png"), "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 3) << "no temporary file left";
    EXPECT_FALSE(linked.LinkFile(dir / "missing.png"));
}
