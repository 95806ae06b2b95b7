#include "web/export/resources/ResourceManager.h"

#include "web/export/resources/FileResource.h"
#include "web/export/resources/IResourcePrompt.h"
#include "web/export/resources/VideoResource.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace fs = std::filesystem;
using OrvelGDI::DocResource;

namespace {

class CountingPrompt : public IResourcePrompt {
public:
    Answer AskMissing(const std::wstring& message) override
    {
        questions.push_back(message);
        return answer;
    }
    bool ChooseReplacement(const std::wstring& title, const fs::path&, fs::path& chosen) override
    {
        titles.push_back(title);
        if (replacement.empty())
            return false;
        chosen = replacement;
        return true;
    }
    void Warn(const std::wstring& message) override { warnings.push_back(message); }

    Answer answer = kYes;
    fs::path replacement;
    std::vector<std::wstring> questions, titles, warnings;
};

class ResourceManagerTest : public testing::Test {
protected:
    void SetUp() override
    {
        static bool once = (DocResource::RegisterClasses(), RegisterResourceClasses(), true);
        (void)once;
        manager.SetPrompt(&prompt);
        file = dir / "Clip.MP3";
        vt::test::WriteFileBytes(file, "ID3 sound bytes");
    }
    // Moves the file's time stamp on, as an edit in another program would.
    void Touch(const fs::path& path, const std::string& bytes)
    {
        vt::test::WriteFileBytes(path, bytes);
        fs::last_write_time(path, fs::last_write_time(path) + std::chrono::seconds(5));
    }

    vt::test::TempDir dir;
    CountingPrompt prompt;
    ResourceManager manager;
    fs::path file;
};

TEST_F(ResourceManagerTest, FindOrCreateSharesOneResourcePerFileAndEmbedding)
{
    const CRuntimeClass* cls = RUNTIME_CLASS(FileResource);
    Kernel::CPtr<DocResource> linked = manager.FindOrCreateResource(file, false, cls);
    ASSERT_TRUE(linked);
    EXPECT_EQ(linked->GetManager(), &manager);
    EXPECT_EQ(manager.FindOrCreateResource(file, false, cls), linked);
    EXPECT_EQ(manager.FindResource(file, false, nullptr), linked.get());
    // Names that differ by case are different files here.
    vt::test::WriteFileBytes(dir / "clip.mp3", "another sound");
    Kernel::CPtr<DocResource> other = manager.FindOrCreateResource(dir / "clip.mp3", false, cls);
    ASSERT_TRUE(other);
    EXPECT_NE(other, linked);
    fs::remove(dir / "clip.mp3");
    // Embedded and linked copies of one file are different resources.
    EXPECT_EQ(manager.FindResource(file, true, cls), nullptr);
    Kernel::CPtr<DocResource> embedded = manager.FindOrCreateResource(file, true, cls);
    ASSERT_TRUE(embedded);
    EXPECT_NE(embedded, linked);
    EXPECT_EQ(manager.GetCount(), 3u);
    // Another class of resource for the same file is not the same resource.
    EXPECT_EQ(manager.FindResource(file, false, RUNTIME_CLASS(VideoResource)), nullptr);
    // A file that is gone finds nothing, even with a resource named after it.
    fs::remove(file);
    EXPECT_EQ(manager.FindResource(file, false, cls), nullptr);
    EXPECT_FALSE(manager.FindOrCreateResource(dir / "none.mp3", true, cls));
    EXPECT_EQ(manager.GetCount(), 3u);
}

TEST_F(ResourceManagerTest, AnEmbeddedCopyOfAnEditedFileIsNotReused)
{
    const CRuntimeClass* cls = RUNTIME_CLASS(FileResource);
    Kernel::CPtr<DocResource> first = manager.FindOrCreateResource(file, true, cls);
    ASSERT_TRUE(first);
    Touch(file, "new sound bytes");
    Kernel::CPtr<DocResource> second = manager.FindOrCreateResource(file, true, cls);
    ASSERT_TRUE(second);
    EXPECT_NE(first, second);
    EXPECT_EQ(second->GetResourceData(), "new sound bytes");
    EXPECT_EQ(first->GetResourceData(), "ID3 sound bytes");
}

TEST_F(ResourceManagerTest, CopiesFromElsewhereAreRegisteredOnceAndTheSourceNever)
{
    Kernel::CPtr<DocResource> registered = manager.FindOrCreateResource(file, false, RUNTIME_CLASS(FileResource));
    const size_t before = manager.GetCount();
    EXPECT_EQ(manager.AddResourceCopy(*registered, false), registered);
    EXPECT_EQ(manager.GetCount(), before);

    ResourceManager elsewhere;
    Kernel::CPtr<DocResource> foreign = elsewhere.FindOrCreateResource(file, false, RUNTIME_CLASS(FileResource));
    Kernel::CPtr<DocResource> embeddedCopy = manager.AddResourceCopy(*foreign, true);
    ASSERT_TRUE(embeddedCopy);
    EXPECT_NE(embeddedCopy, foreign);
    EXPECT_TRUE(embeddedCopy->IsEmbedded());
    EXPECT_FALSE(foreign->IsEmbedded());
    EXPECT_EQ(foreign->GetManager(), &elsewhere);
    EXPECT_EQ(embeddedCopy->GetManager(), &manager);
    // A second copy of the same source finds the first.
    EXPECT_EQ(manager.AddResourceCopy(*foreign, true), embeddedCopy);
    // A linked copy of a linked source equal to the registered one is that one.
    EXPECT_EQ(manager.AddResourceCopy(*foreign, false), registered);
}

TEST_F(ResourceManagerTest, MergingReadResourcesKeepsOnePerContentUnlessLoadingTheTable)
{
    Kernel::CPtr<DocResource> registered = manager.FindOrCreateResource(file, true, RUNTIME_CLASS(FileResource));
    // As read from an archive: no manager yet.
    Kernel::CPtr<DocResource> read = registered->Clone();
    read->AttachToManager(nullptr);
    EXPECT_EQ(manager.MergeReadResource(read), registered);
    manager.SetLoadingFromArchive(true);
    EXPECT_EQ(manager.MergeReadResource(read), read);
    EXPECT_TRUE(manager.SetLoadingFromArchive(false));
    Kernel::CPtr<DocResource> other(new FileResource);
    other->SetResourceData("other bytes");
    EXPECT_EQ(manager.MergeReadResource(other), other);
    EXPECT_EQ(other->GetManager(), &manager);
}

TEST_F(ResourceManagerTest, UniqueNamesSkipNamesInUseWhateverTheirCase)
{
    int counter = 0;
    EXPECT_EQ(manager.MakeUniqueFileName(L"Picture", counter, L"png"), L"Picture 1.png");
    Kernel::CPtr<DocResource> taken(new FileResource);
    taken->SetFileName(L"picture 2.PNG");
    manager.AddResource(taken.get());
    EXPECT_EQ(manager.MakeUniqueFileName(L"Picture", counter, L"png"), L"Picture 3.png");
    EXPECT_EQ(counter, 3);
    EXPECT_FALSE(manager.IsFileNameFree(L"PICTURE 2.png"));
}

TEST_F(ResourceManagerTest, ChangedLinkedFilesAreReloadedAndVanishedOnesLeftAlone)
{
    Kernel::CPtr<DocResource> linked = manager.FindOrCreateResource(file, false, RUNTIME_CLASS(FileResource));
    ASSERT_TRUE(linked);
    linked->LoadResource();
    EXPECT_FALSE(manager.UpdateLinkedResources());
    Touch(file, "edited");
    EXPECT_TRUE(manager.UpdateLinkedResources());
    EXPECT_EQ(linked->GetResourceData(), "edited");
    EXPECT_FALSE(manager.UpdateLinkedResources());
    fs::remove(file);
    EXPECT_FALSE(manager.UpdateLinkedResources());
    EXPECT_EQ(linked->GetFileName(), file);
}

TEST_F(ResourceManagerTest, NoToAllAnswersEveryLaterMissingFile)
{
    prompt.answer = IResourcePrompt::kNoToAll;
    fs::path chosen;
    EXPECT_FALSE(manager.BrowseForMissingFile(dir / "a.png", chosen));
    EXPECT_FALSE(manager.BrowseForMissingFile(dir / "b.png", chosen));
    ASSERT_EQ(prompt.questions.size(), 1u);
    EXPECT_NE(prompt.questions[0].find(L"a.png"), std::wstring::npos);
    EXPECT_TRUE(prompt.titles.empty());
}

TEST_F(ResourceManagerTest, AMissingLinkedFileIsRelinkedToTheChosenReplacement)
{
    Kernel::CPtr<DocResource> linked = manager.FindOrCreateResource(file, false, RUNTIME_CLASS(FileResource));
    ASSERT_TRUE(linked);
    fs::remove(file);
    const fs::path moved = dir / "moved" / "Clip.MP3";
    fs::create_directories(moved.parent_path());
    vt::test::WriteFileBytes(moved, "ID3 sound bytes");
    // Without asking nothing is found.
    EXPECT_EQ(manager.RelinkMissingResources(false), 0);
    EXPECT_TRUE(prompt.questions.empty());
    prompt.replacement = moved;
    EXPECT_EQ(manager.RelinkMissingResources(true), 1);
    EXPECT_EQ(linked->GetFileName(), moved);
    ASSERT_EQ(prompt.titles.size(), 1u);
    EXPECT_NE(prompt.titles[0].find(L"Clip.MP3"), std::wstring::npos);
}

TEST_F(ResourceManagerTest, ResourcesOutlivingTheManagerForgetIt)
{
    Kernel::CPtr<DocResource> kept;
    {
        ResourceManager shortLived;
        kept = shortLived.FindOrCreateResource(file, true, RUNTIME_CLASS(FileResource));
        ASSERT_EQ(kept->GetManager(), &shortLived);
        EXPECT_FALSE(shortLived.AddResource(kept.get())) << "listed once";
    }
    EXPECT_EQ(kept->GetManager(), nullptr);
}

TEST(ResourceFiles, EmptyAndUnreadableFilesAreRefusedWithAWarning)
{
    vt::test::TempDir dir;
    CountingPrompt prompt;
    vt::test::WriteFileBytes(dir / "empty.png", "");
    vt::test::WriteFileBytes(dir / "full.png", "x");
    EXPECT_TRUE(IsZeroLengthFile(dir / "empty.png", true, &prompt));
    EXPECT_TRUE(IsZeroLengthFile(dir / "missing.png", false, &prompt));
    EXPECT_FALSE(IsZeroLengthFile(dir / "full.png", true, &prompt));
    ASSERT_EQ(prompt.warnings.size(), 1u);
    EXPECT_NE(prompt.warnings[0].find(L"empty.png"), std::wstring::npos);
}

TEST(ResourceFiles, OnlyLargeFilesOfVideoKindsAreLargeVideos)
{
    FileResource resource;
    resource.SetResourceData(std::string(100000001, 'v'));
    for (const auto& [name, large] : std::vector<std::pair<const wchar_t*, bool>>{
             {L"film.MOV", true}, {L"film.mp4", true}, {L"film.mkv", false}, {L"film", false}}) {
        resource.SetFileName(name);
        EXPECT_EQ(IsLargeVideoResource(resource), large) << fs::path(name);
    }
    resource.SetResourceData(std::string(100000000, 'v'));
    resource.SetFileName(L"film.mov");
    EXPECT_FALSE(IsLargeVideoResource(resource)) << "exactly the limit is not over it";
}

} // namespace
