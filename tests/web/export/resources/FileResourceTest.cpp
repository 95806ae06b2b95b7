#include "web/export/resources/FileResource.h"

#include "attributes/WebOutputFile.h"

#include "platform/classlib/CArchive.h"
#include "platform/classlib/CArchiveException.h"
#include "platform/classlib/CMemFile.h"
#include "platform/classlib/OCFF.h"
#include "platform/common/props/OCClassPropertySession.h"
#include "platform/common/props/OCXmlProperties.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class FileResourceTest : public testing::Test {
protected:
    void SetUp() override
    {
        static bool once = (OrvelGDI::DocResource::RegisterClasses(), RegisterResourceClasses(), true);
        (void)once;
        m_file = m_dir / "clip.mp3";
        vt::test::WriteFileBytes(m_file, "ID3 sound bytes");
    }

    // Stores a resource with the object writer and reads it back.
    static std::unique_ptr<CObject> ArchiveRoundTrip(const CObject& object)
    {
        CMemFile stored;
        {
            CArchive ar(&stored, CArchive::store);
            ar.WriteObject(&object);
            ar.Close();
        }
        CMemFile loaded(stored.Detach());
        CArchive ar(&loaded, CArchive::load);
        return std::unique_ptr<CObject>(ar.ReadNewObject(RUNTIME_CLASS(FileResource)));
    }

    vt::test::TempDir m_dir;
    std::filesystem::path m_file;
};

TEST_F(FileResourceTest, CreateLinksEvenAMissingFileButEmbedsOnlyAReadableOne)
{
    FileResource linked;
    ASSERT_TRUE(linked.Create(m_dir / "absent.mp4", false));
    EXPECT_FALSE(linked.IsEmbedded());
    EXPECT_EQ(linked.GetFileName(), m_dir / "absent.mp4");
    EXPECT_FALSE(linked.LoadResource());

    FileResource missing;
    EXPECT_FALSE(missing.Create(m_dir / "absent.mp4", true));

    FileResource embedded;
    ASSERT_TRUE(embedded.Create(m_file, true));
    EXPECT_TRUE(embedded.IsEmbedded());
    EXPECT_EQ(embedded.GetResourceData(), "ID3 sound bytes");

    // Re-pointing an embedded resource at a link drops the old bytes.
    ASSERT_TRUE(embedded.Create(m_dir / "other.mp3", false));
    EXPECT_FALSE(embedded.IsEmbedded());
    EXPECT_EQ(embedded.GetDataSize(), 0u);
}

TEST_F(FileResourceTest, EqualityNeedsTheSameClassAndFile)
{
    FileResource a, b, c;
    a.Create(m_file, false);
    b.Create(m_file, false);
    c.Create(m_dir / "other.mp3", false);
    OrvelGDI::DocResource plain;
    plain.SetFileName(m_file);
    EXPECT_TRUE(a == a);
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a == c);
    EXPECT_FALSE(a == plain);
    EXPECT_EQ(a.GetHash(), b.GetHash());
    EXPECT_NE(a.GetHash(), c.GetHash());

    // Made from another resource: its file, embedding and data, as a file resource.
    OrvelGDI::DocResource source;
    ASSERT_TRUE(source.Create(m_file, true));
    FileResource converted(source);
    EXPECT_EQ(converted.GetFileName(), m_file);
    EXPECT_TRUE(converted.IsEmbedded());
    EXPECT_EQ(converted.GetResourceData(), "ID3 sound bytes");
    EXPECT_FALSE(converted == source);
    FileResource assigned;
    assigned = converted;
    EXPECT_TRUE(assigned == converted);
}

TEST_F(FileResourceTest, ArchiveRecordRoundTripsAndOlderVersionsRead)
{
    FileResource embedded;
    ASSERT_TRUE(embedded.Create(m_file, true));
    auto back = ArchiveRoundTrip(embedded);
    auto* read = DynamicDowncast<FileResource>(back.get());
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(*read == embedded);
    EXPECT_EQ(read->GetResourceData(), "ID3 sound bytes");

    // Version 0 carried the bytes after the base record; version 2 an output
    // location before it.
    auto record = [&](int schema) {
        CMemFile file;
        CArchive ar(&file, CArchive::store);
        OCFF::SerializeSchema(ar, schema);
        if (schema == 2) {
            WebOutputFile where;
            where.SetSavedPath(L"media/");
            where.SetFileName(L"tune.mp3");
            where.Serialize(ar);
        }
        FileResource linked;
        linked.Create(m_file, false);
        linked.OrvelGDI::DocResource::Serialize(ar);
        std::string data = "old bytes";
        if (schema == 0)
            OCFF::SerializeBlob(ar, data);
        ar.Close();
        return file.Detach();
    };
    {
        CMemFile file(record(0));
        CArchive ar(&file, CArchive::load);
        FileResource old;
        old.Serialize(ar);
        EXPECT_EQ(old.GetFileName(), m_file);
        EXPECT_EQ(old.GetResourceData(), "old bytes");
    }
    {
        CMemFile file(record(2));
        CArchive ar(&file, CArchive::load);
        FileResource old;
        old.Serialize(ar);
        EXPECT_EQ(old.GetFileName(), m_file);
        ASSERT_NE(old.GetOutputFile(), nullptr);
        EXPECT_EQ(old.GetOutputFile()->GetStoredPath(), L"media/tune.mp3");
        // A copy carries its own copy of the location.
        FileResource copy(old);
        std::unique_ptr<WebOutputFile> taken = old.TakeOutputFile();
        ASSERT_TRUE(taken);
        EXPECT_EQ(old.GetOutputFile(), nullptr);
        ASSERT_NE(copy.GetOutputFile(), nullptr);
        EXPECT_EQ(copy.GetOutputFile()->GetFileName(), L"tune.mp3");
    }
    {
        CMemFile file(record(4));
        CArchive ar(&file, CArchive::load);
        FileResource unknown;
        EXPECT_THROW(unknown.Serialize(ar), CArchiveException);
    }
}

TEST_F(FileResourceTest, NamedPropertiesRoundTripByClassName)
{
    // Counted objects live on the heap: the session keeps a reference.
    Kernel::CPtr<FileResource> resource(new FileResource);
    FileResource& embedded = *resource;
    ASSERT_TRUE(embedded.Create(m_file, true));
    auto session = OCClassPropertySession::Create();
    IClassProperty* node = session->GetFork(L"document", true)->AddProperty(L"FileResource");
    ASSERT_TRUE(node->WriteObject(embedded.GetOutputRuntimeClassName(), &embedded));
    EXPECT_EQ(node->GetClassName(), "FileResource");

    std::string xml;
    ASSERT_TRUE(WriteProperties(session->GetFork(L"document", false), xml));

    auto reader = OCClassPropertySession::Create();
    IClassProperty* root = reader->GetFork(L"document", true);
    ASSERT_TRUE(XMLReadProperties(root, xml));
    IPropHandler* handler = nullptr;
    int error = 0;
    ASSERT_TRUE(root->GetChild(L"FileResource")->ReadObject(handler, nullptr, error)) << error;
    auto* read = dynamic_cast<FileResource*>(handler);
    ASSERT_NE(read, nullptr);
    Kernel::CPtr<FileResource> held(read);  // counted: the session may hold it too
    EXPECT_TRUE(*read == embedded);
}

} // namespace

#include "web/export/resources/JavaClassResource.h"
#include "web/export/resources/SoundResource.h"
#include "web/export/resources/VideoResource.h"

namespace {

TEST_F(FileResourceTest, KindsDifferByClassAndKeepItThroughCopiesAndRecords)
{
    SoundResource sound;
    VideoResource video;
    SoundResource other;
    sound.Create(m_file, false);
    video.Create(m_file, false);
    other.Create(m_file, false);
    EXPECT_FALSE(sound == video);  // one file, two kinds
    EXPECT_TRUE(sound == other);

    Kernel::CPtr<OrvelGDI::DocResource> clone = video.Clone();
    EXPECT_NE(DynamicDowncast<VideoResource>(clone.get()), nullptr);
    EXPECT_TRUE(*clone == video);

    JavaClassResource applet;
    ASSERT_TRUE(applet.Create(m_file, true));
    auto back = ArchiveRoundTrip(applet);  // read where a file resource is asked
    auto* read = DynamicDowncast<JavaClassResource>(back.get());
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(*read == applet);
    EXPECT_EQ(read->GetResourceData(), "ID3 sound bytes");

    // Made from another resource's file, a kind takes its file and data.
    VideoResource converted(static_cast<const OrvelGDI::DocResource&>(applet));
    EXPECT_EQ(converted.GetResourceData(), "ID3 sound bytes");
    EXPECT_FALSE(converted == applet);

    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        int schema = 2;  // a kind version this program does not know
        OCFF::SerializeSchema(ar, schema);
        sound.FileResource::Serialize(ar);
        ar.Close();
    }
    CMemFile in(file.Detach());
    CArchive ar(&in, CArchive::load);
    SoundResource refused;
    EXPECT_THROW(refused.Serialize(ar), CArchiveException);
}

} // namespace
