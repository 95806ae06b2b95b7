#include "web/export/resources/FileResourceList.h"
#include "web/export/resources/ResourceOutputPairList.h"

#include "attributes/RegisterAttributeClasses.h"
#include "attributes/WebPageProperties.h"
#include "platform/classlib/CArchive.h"
#include "platform/classlib/CMemFile.h"
#include "platform/common/props/OCClassPropertySession.h"
#include "platform/common/props/OCXmlProperties.h"
#include "web/export/resources/SoundResource.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

class ResourceOutputPairTest : public testing::Test {
protected:
    void SetUp() override
    {
        static bool once = (OrvelGDI::DocResource::RegisterClasses(), RegisterResourceClasses(),
                            RegisterAttributeClasses(), true);
        (void)once;
        vt::test::WriteFileBytes(dir / "My Tune (2).MP3", "ID3 tune");
        tune.reset(new SoundResource);
        ASSERT_TRUE(tune->Create(dir / "My Tune (2).MP3", true));
    }
    static WebOutputFile At(const std::wstring& folder, const std::wstring& name)
    {
        WebOutputFile file;
        file.SetSavedPath(folder);
        file.SetFileName(name);
        return file;
    }

    vt::test::TempDir dir;
    Kernel::CPtr<FileResource> tune;
};

TEST_F(ResourceOutputPairTest, ThePublishedPathFollowsTheSourceUnlessAStoredNameIsSet)
{
    const WebOutputFile media = At(L"media/", L"");
    ResourceOutputPair pair(tune, &media);
    WebFileNameFlags flags;
    EXPECT_EQ(pair.GetResourcePath(flags), L"media/My Tune (2).MP3");
    flags = {true, false, true};
    EXPECT_EQ(pair.GetResourcePath(flags), L"media/mytune2.mp3");
    pair.SetOutputFile(At(L"", L"song.mp3"));
    EXPECT_EQ(pair.GetResourcePath(flags), L"song.mp3");
    pair.Clear();
    EXPECT_FALSE(pair.HasResource());
    EXPECT_TRUE(pair.GetOutputFile().IsEmpty());
}

TEST_F(ResourceOutputPairTest, PairsAreEqualForEqualResourcesAtTheSameLocation)
{
    const WebOutputFile lower = At(L"m/", L"a.mp3");
    const WebOutputFile upper = At(L"m/", L"A.mp3");
    Kernel::CPtr<FileResource> same(new SoundResource(static_cast<const OrvelGDI::DocResource&>(*tune)));
    EXPECT_EQ(ResourceOutputPair(tune, &lower), ResourceOutputPair(same, &lower));
    EXPECT_NE(ResourceOutputPair(tune, &lower), ResourceOutputPair(tune, &upper));
    EXPECT_NE(ResourceOutputPair(tune, &lower), ResourceOutputPair(nullptr, &lower));
    EXPECT_EQ(ResourceOutputPair(nullptr, &lower), ResourceOutputPair(nullptr, &lower));
    // A sound and a video of one file are different resources.
    Kernel::CPtr<FileResource> asFile(new FileResource(static_cast<const OrvelGDI::DocResource&>(*tune)));
    EXPECT_NE(ResourceOutputPair(tune, &lower), ResourceOutputPair(asFile, &lower));
    EXPECT_NE(ResourceOutputPair(tune, &lower).GetHash(), ResourceOutputPair(tune, &upper).GetHash());
}

TEST_F(ResourceOutputPairTest, AnOldResourceHandsItsLocationToThePair)
{
    const WebOutputFile kept = At(L"x/", L"kept.mp3");
    ResourceOutputPair empty(nullptr, &kept);
    empty.ResetOutputFile();
    EXPECT_EQ(empty.GetOutputFile().GetStoredPath(), L"x/kept.mp3") << "no resource: untouched";
    ResourceOutputPair pair(tune, &kept);
    pair.ResetOutputFile();
    EXPECT_TRUE(pair.GetOutputFile().IsEmpty()) << "the resource carried no location";
}

TEST_F(ResourceOutputPairTest, ListsRoundTripThroughTheArchiveSharingResources)
{
    ResourceOutputPairList list;
    const WebOutputFile a = At(L"media/", L"a.mp3");
    const WebOutputFile b = At(L"", L"");
    list.Add(std::make_unique<ResourceOutputPair>(tune, &a));
    list.Add(std::make_unique<ResourceOutputPair>(tune, &b));
    CMemFile stored;
    {
        CArchive ar(&stored, CArchive::store);
        list.SerializeList(ar);
        ar.Close();
    }
    CMemFile loaded(stored.Detach());
    CArchive ar(&loaded, CArchive::load);
    ResourceOutputPairList back;
    back.SerializeList(ar);
    ASSERT_EQ(back.GetSize(), 2u);
    EXPECT_EQ(back.GetAt(0), list.GetAt(0));
    EXPECT_EQ(back.GetAt(1), list.GetAt(1));
    EXPECT_EQ(back.GetAt(0).GetResource(), back.GetAt(1).GetResource()) << "one resource, read once";
    EXPECT_THROW(back.GetAt(2), std::out_of_range);

    ResourceOutputPairList copy(back);
    ASSERT_EQ(copy.GetSize(), 2u);
    EXPECT_NE(&copy.GetAt(0), &back.GetAt(0));
    EXPECT_EQ(copy.GetAt(0), back.GetAt(0));
}

TEST_F(ResourceOutputPairTest, AnEmptyLocationIsLeftOutOfTheNamedPropertiesAndReadsBackEmpty)
{
    ResourceOutputPair pair(tune, nullptr);
    auto session = OCClassPropertySession::Create();
    IClassProperty* node = session->GetFork(L"document", true)->AddProperty(L"Pair");
    ASSERT_TRUE(pair.GetProperties(node));
    EXPECT_NE(node->GetChild(L"FileResource"), nullptr);
    EXPECT_EQ(node->GetChild(L"WebOutputFile"), nullptr);
    std::string xml;
    ASSERT_TRUE(WriteProperties(session->GetFork(L"document", false), xml));

    auto reader = OCClassPropertySession::Create();
    IClassProperty* root = reader->GetFork(L"document", true);
    ASSERT_TRUE(XMLReadProperties(root, xml));
    ResourceOutputPair back;
    ASSERT_TRUE(back.SetProperties(root->GetChild(L"Pair")));
    ASSERT_TRUE(back.HasResource());
    EXPECT_TRUE(*back.GetResource() == *tune);
    EXPECT_TRUE(back.GetOutputFile().IsEmpty());
    EXPECT_EQ(back.GetResourcePath({}), L"My Tune (2).MP3");

    // With a location it comes back too.
    pair.SetOutputFile(At(L"media/", L"t.mp3"));
    auto second = OCClassPropertySession::Create();
    IClassProperty* again = second->GetFork(L"document", true)->AddProperty(L"Pair");
    ASSERT_TRUE(pair.GetProperties(again));
    ASSERT_TRUE(WriteProperties(second->GetFork(L"document", false), xml));
    auto reader2 = OCClassPropertySession::Create();
    IClassProperty* root2 = reader2->GetFork(L"document", true);
    ASSERT_TRUE(XMLReadProperties(root2, xml));
    ResourceOutputPair back2;
    ASSERT_TRUE(back2.SetProperties(root2->GetChild(L"Pair")));
    EXPECT_EQ(back2.GetOutputFile().GetStoredPath(), L"media/t.mp3");
}

TEST_F(ResourceOutputPairTest, EmptyPairsAreDroppedButDataWithoutANameIsKept)
{
    ResourceOutputPairList list;
    Kernel::CPtr<FileResource> nothing(new FileResource);
    Kernel::CPtr<FileResource> fromMemory(new FileResource);
    fromMemory->SetResourceData("bytes");
    list.Add(std::make_unique<ResourceOutputPair>(nothing, nullptr));
    list.Add(std::make_unique<ResourceOutputPair>(tune, nullptr));
    list.Add(std::make_unique<ResourceOutputPair>(fromMemory, nullptr));
    list.Add(std::make_unique<ResourceOutputPair>(nullptr, nullptr));
    list.RemoveEmptyPairs();
    ASSERT_EQ(list.GetSize(), 2u);
    EXPECT_EQ(list.GetAt(0).GetResource(), tune);
    EXPECT_EQ(list.GetAt(1).GetResource(), fromMemory);
}

TEST_F(ResourceOutputPairTest, AnOldFileListBecomesPairsWithTheLocationsItsRecordsCarried)
{
    FileResourceList old;
    old.Add(tune);
    old.Add(Kernel::CPtr<FileResource>(new FileResource)); // names nothing
    old.Add(nullptr);
    old.Add(tune);
    ResourceOutputPairList list;
    list.AddFileResources(old);
    ASSERT_EQ(list.GetSize(), 2u);
    EXPECT_EQ(list.GetAt(0).GetResource(), tune);
    EXPECT_EQ(list.GetAt(1).GetResource(), tune);
    EXPECT_TRUE(list.GetAt(0).GetOutputFile().IsEmpty());
}

TEST_F(ResourceOutputPairTest, FileResourceListsShareTheirResourcesAndCheckIndexes)
{
    FileResourceList list;
    list.Add(tune);
    EXPECT_THROW(list.SetAt(1, tune), std::out_of_range);
    list.SetAt(0, nullptr);
    EXPECT_EQ(list.GetAt(0), nullptr);
    list.SetAt(0, tune);
    list.Add(tune);
    CMemFile stored;
    {
        CArchive ar(&stored, CArchive::store);
        list.SerializeList(ar);
        ar.Close();
    }
    CMemFile loaded(stored.Detach());
    CArchive ar(&loaded, CArchive::load);
    FileResourceList back;
    back.SerializeList(ar);
    ASSERT_EQ(back.GetSize(), 2u);
    EXPECT_EQ(back.GetAt(0), back.GetAt(1));
    EXPECT_TRUE(*back.GetAt(0) == *tune);
}

} // namespace

namespace {

// The page as the archive gives it back.
std::unique_ptr<WebPageProperties> ArchivedCopy(const WebPageProperties& page)
{
    CMemFile stored;
    {
        CArchive ar(&stored, CArchive::store);
        ar.WriteObject(&page);
        ar.Close();
    }
    CMemFile loaded(stored.Detach());
    CArchive ar(&loaded, CArchive::load);
    return std::unique_ptr<WebPageProperties>(
        static_cast<WebPageProperties*>(ar.ReadObject(RUNTIME_CLASS(WebPageProperties))));
}

} // namespace

TEST_F(ResourceOutputPairTest, APagesBackgroundSoundRoundTripsThroughTheArchiveAndTheNamedProperties)
{
    WebPageProperties page;
    IPageSound* made = page.GetSound(true);
    ASSERT_NE(made, nullptr) << "the page makes its sound by the registered class";
    auto* sound = dynamic_cast<ResourceOutputPair*>(made);
    ASSERT_NE(sound, nullptr);
    sound->SetResource(tune);
    sound->SetOutputFile(At(L"media/", L"tune.mp3"));
    page.SetSoundLoop(true);

    const std::unique_ptr<WebPageProperties> archived = ArchivedCopy(page);
    ASSERT_NE(archived, nullptr);
    EXPECT_TRUE(archived->IsEqual(page, WebPageProperties::kComparePageName));
    const auto* back = dynamic_cast<const ResourceOutputPair*>(archived->GetSound());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(*back, *sound);

    auto session = OCClassPropertySession::Create();
    IClassProperty* node = session->GetFork(L"document", true)->AddProperty(L"Page");
    ASSERT_TRUE(page.GetProperties(node));
    ASSERT_NE(node->GetChild(L"Sound"), nullptr);
    std::string xml;
    ASSERT_TRUE(WriteProperties(session->GetFork(L"document", false), xml));
    auto reader = OCClassPropertySession::Create();
    IClassProperty* root = reader->GetFork(L"document", true);
    ASSERT_TRUE(XMLReadProperties(root, xml));
    WebPageProperties bagged;
    ASSERT_TRUE(bagged.SetProperties(root->GetChild(L"Page")));
    EXPECT_TRUE(bagged.IsEqual(page, WebPageProperties::kComparePageName));
    ASSERT_NE(dynamic_cast<const ResourceOutputPair*>(bagged.GetSound()), nullptr);
    EXPECT_EQ(dynamic_cast<const ResourceOutputPair&>(*bagged.GetSound()), *sound);
    EXPECT_TRUE(bagged.GetSoundLoop());

    // A copy has its own sound; another location is another page.
    WebPageProperties copy(page);
    ASSERT_NE(copy.GetSound(), nullptr);
    EXPECT_NE(copy.GetSound(), page.GetSound());
    dynamic_cast<ResourceOutputPair*>(copy.GetSound(false))->SetOutputFile(At(L"", L"other.mp3"));
    EXPECT_FALSE(copy.IsEqual(page, 0));

    // A page without the element drops the sound it held.
    auto empty = OCClassPropertySession::Create();
    ASSERT_TRUE(bagged.SetProperties(empty->CreateProperty(L"Page")));
    EXPECT_EQ(bagged.GetSound(), nullptr);
}

TEST_F(ResourceOutputPairTest, ASoundWithoutItsFileIsNoSound)
{
    WebPageProperties page, none;
    ASSERT_NE(page.GetSound(true), nullptr);
    EXPECT_TRUE(page.IsEqual(none, 0)) << "an empty record is no sound";

    // Written as an element, it reads back as none; the archive keeps none.
    auto session = OCClassPropertySession::Create();
    IClassProperty* node = session->CreateProperty(L"Page");
    ASSERT_TRUE(page.GetProperties(node));
    WebPageProperties read;
    read.GetSound(true);
    ASSERT_TRUE(read.SetProperties(node));
    EXPECT_EQ(read.GetSound(), nullptr);

    const std::unique_ptr<WebPageProperties> archived = ArchivedCopy(page);
    ASSERT_NE(archived, nullptr);
    EXPECT_EQ(archived->GetSound(), nullptr);

    // Handing a sound over gives the held one back to the caller.
    std::unique_ptr<IPageSound> previous = page.SetSound(std::make_unique<ResourceOutputPair>(tune, nullptr));
    ASSERT_NE(previous, nullptr);
    EXPECT_FALSE(previous->HasSoundFile());
    EXPECT_TRUE(page.GetSound()->HasSoundFile());
}
