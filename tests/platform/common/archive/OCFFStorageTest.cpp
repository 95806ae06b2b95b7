#include "platform/common/archive/OCFFStorage.h"

#include "support/TempDir.h"

#include <gsf/gsf.h>
#include <gtest/gtest.h>

namespace fs = std::filesystem;
using vt::test::TempDir;
using vt::test::WriteFileBytes;

namespace {

void WriteStream(GsfOutfile* parent, const char* name, const std::string& bytes)
{
    GsfOutput* out = gsf_outfile_new_child(parent, name, FALSE);
    gsf_output_write(out, bytes.size(), reinterpret_cast<const guint8*>(bytes.data()));
    gsf_output_close(out);
    g_object_unref(out);
}

void Insert(GsfDocMetaData* md, const char* name, GValue* value)
{
    gsf_doc_meta_data_insert(md, g_strdup(name), value);
}

GValue* StringValue(const char* text)
{
    GValue* v = g_new0(GValue, 1);
    g_value_init(v, G_TYPE_STRING);
    g_value_set_string(v, text);
    return v;
}

// Closes the document and gives the bytes written.
std::string Finish(GsfOutfile* ole, GsfOutput* sink)
{
    gsf_output_close(GSF_OUTPUT(ole));
    g_object_unref(ole);
    std::string bytes(reinterpret_cast<const char*>(gsf_output_memory_get_bytes(GSF_OUTPUT_MEMORY(sink))),
                      static_cast<size_t>(gsf_output_size(sink)));
    g_object_unref(sink);
    return bytes;
}

// A document of `count` streams named s0, s1, ..., still open for more.
GsfOutfile* Siblings(int count, GsfOutput*& sink)
{
    gsf_init();
    sink = gsf_output_memory_new();
    GsfOutfile* ole = gsf_outfile_msole_new(sink);
    for (int i = 0; i < count; ++i)
        WriteStream(ole, ("s" + std::to_string(i)).c_str(), "content " + std::to_string(i));
    return ole;
}

// A small legacy document, written with the library's own writer.
std::string MakeCompoundFile()
{
    gsf_init();
    GsfOutput* sink = gsf_output_memory_new();
    GsfOutfile* ole = gsf_outfile_msole_new(sink);
    WriteStream(ole, "contents", std::string(70000, 'c'));  // beyond the small-block limit
    WriteStream(ole, "tiny", "abc");
    GsfOutput* pictures = gsf_outfile_new_child(ole, "Pictures", TRUE);
    WriteStream(GSF_OUTFILE(pictures), "1", "picture one");
    gsf_output_close(pictures);
    g_object_unref(pictures);

    GsfDocMetaData* md = gsf_doc_meta_data_new();
    Insert(md, GSF_META_NAME_TITLE, StringValue("Summer fair"));
    Insert(md, GSF_META_NAME_CREATOR, StringValue("Ann Smith"));
    Insert(md, GSF_META_NAME_LAST_SAVED_BY, StringValue("Bob"));
    GValue* pages = g_new0(GValue, 1);
    g_value_init(pages, G_TYPE_INT);
    g_value_set_int(pages, 12);
    Insert(md, GSF_META_NAME_PAGE_COUNT, pages);
    GsfTimestamp* ts = gsf_timestamp_new();
    gsf_timestamp_set_time(ts, 1600000000);
    GValue* created = g_new0(GValue, 1);
    g_value_init(created, GSF_TIMESTAMP_TYPE);
    gsf_timestamp_to_value(ts, created);
    gsf_timestamp_free(ts);
    Insert(md, GSF_META_NAME_DATE_CREATED, created);
    GsfOutput* summary = gsf_outfile_new_child(ole, "\005SummaryInformation", FALSE);
    gsf_doc_meta_data_write_to_msole(md, summary, FALSE);
    gsf_output_close(summary);
    g_object_unref(summary);
    g_object_unref(md);

    return Finish(ole, sink);
}

} // namespace

TEST(OCFFStorage, ReadsStreamsStoragesAndSummary)
{
    TempDir dir;
    WriteFileBytes(dir / "old.vtd", MakeCompoundFile());
    OCFFStorage storage(dir / "old.vtd");
    ASSERT_TRUE(storage.IsOpen());

    std::string bytes;
    ASSERT_TRUE(storage.OpenStream(L"contents", bytes));
    EXPECT_EQ(bytes, std::string(70000, 'c'));
    ASSERT_TRUE(storage.OpenStream(L"tiny", bytes));
    EXPECT_EQ(bytes, "abc");
    EXPECT_TRUE(storage.HasStorage(L"Pictures"));
    EXPECT_FALSE(storage.HasStream(L"Pictures"));
    EXPECT_TRUE(storage.HasStream(L"tiny"));
    EXPECT_FALSE(storage.OpenStream(L"Pictures", bytes));
    EXPECT_EQ(storage.GetError(), OCArchiveError::EntryNotFound);

    auto pictures = storage.OpenStorage(L"Pictures");
    ASSERT_NE(pictures, nullptr);
    EXPECT_EQ(pictures->GetChildNames(), std::vector<std::wstring>{L"1"});
    ASSERT_TRUE(pictures->OpenStream(L"1", bytes));
    EXPECT_EQ(bytes, "picture one");
    EXPECT_EQ(storage.OpenStorage(L"tiny"), nullptr);

    OCFFSummaryInfo info;
    ASSERT_TRUE(storage.StorageSummaryInfo(info));
    EXPECT_EQ(info.title, L"Summer fair");
    EXPECT_EQ(info.author, L"Ann Smith");
    EXPECT_EQ(info.lastAuthor, L"Bob");
    EXPECT_EQ(info.pageCount, 12);
    EXPECT_EQ(info.created, 1600000000);
}

TEST(OCFFStorage, SubStorageOfAMemoryFileOutlivesItsParent)
{
    std::unique_ptr<OCFFStorage> pictures;
    {
        OCFFStorage storage;
        ASSERT_TRUE(storage.OpenArchiveInMemory(MakeCompoundFile()));
        pictures = storage.OpenStorage(L"Pictures");
    }
    ASSERT_NE(pictures, nullptr);
    std::string bytes;
    ASSERT_TRUE(pictures->OpenStream(L"1", bytes));
    EXPECT_EQ(bytes, "picture one");
}

TEST(OCFFStorage, RefusesDamagedOrForeignFilesWithoutCrashing)
{
    const std::string good = MakeCompoundFile();
    TempDir dir;
    WriteFileBytes(dir / "text", "plain text");
    WriteFileBytes(dir / "truncated", good.substr(0, 700));
    WriteFileBytes(dir / "zip", std::string("PK\x05\x06", 4) + std::string(18, '\0'));

    for (const char* name : {"missing", "text", "zip"}) {
        OCFFStorage storage(dir / name);
        EXPECT_FALSE(storage.IsOpen()) << name;
        EXPECT_NE(storage.GetError(), OCArchiveError::None) << name;
    }
    // A cut file may still open; the stream that lay beyond the cut must not read.
    OCFFStorage cut(dir / "truncated");
    std::string bytes;
    EXPECT_FALSE(cut.IsOpen() && cut.OpenStream(L"contents", bytes));
}

TEST(OCFFStorage, StreamsLargerThanTheLimitAreRefused)
{
    OCFFStorage storage;
    ASSERT_TRUE(storage.OpenArchiveInMemory(MakeCompoundFile()));
    OCFFStorage::SetStreamSizeLimit(1000);
    std::string bytes;
    EXPECT_FALSE(storage.OpenStream(L"contents", bytes));
    EXPECT_EQ(storage.GetError(), OCArchiveError::TooLarge);
    EXPECT_TRUE(storage.OpenStream(L"tiny", bytes));
    OCFFStorage::SetStreamSizeLimit(256ull << 20);
}

TEST(OCFFSummaryInfo, DefaultCarriesAnAuthorAndTimes)
{
    OCFFSummaryInfo info = OCFFSummaryInfo::CreateDefault();
    EXPECT_FALSE(info.author.empty());
    EXPECT_GT(info.created, 0);
}

// Many siblings, each found by its name through the directory read once.
TEST(OCFFStorage, FindsEachOfManySiblingsByName)
{
    constexpr int kStreams = 300;
    GsfOutput* sink = nullptr;
    GsfOutfile* ole = Siblings(kStreams, sink);
    GsfOutput* folder = gsf_outfile_new_child(ole, "folder", TRUE);
    WriteStream(GSF_OUTFILE(folder), "s1", "inner");
    gsf_output_close(folder);
    g_object_unref(folder);
    const std::string bytes = Finish(ole, sink);

    OCFFStorage storage;
    ASSERT_TRUE(storage.OpenArchiveInMemory(bytes));
    EXPECT_EQ(storage.GetChildNames().size(), size_t(kStreams + 1));
    std::string read;
    for (int i = kStreams - 1; i >= 0; --i) {
        const std::wstring name = L"s" + std::to_wstring(i);
        ASSERT_TRUE(storage.HasStream(name)) << i;
        ASSERT_TRUE(storage.OpenStream(name, read)) << i;
        EXPECT_EQ(read, "content " + std::to_string(i));
    }
    EXPECT_TRUE(storage.HasStorage(L"folder"));
    EXPECT_FALSE(storage.HasStream(L"folder"));
    for (const wchar_t* missing : {L"s300", L"", L"S1"})
        EXPECT_FALSE(storage.HasStream(missing) || storage.HasStorage(missing));
    auto inner = storage.OpenStorage(L"folder");
    ASSERT_NE(inner, nullptr);
    ASSERT_TRUE(inner->OpenStream(L"s1", read));
    EXPECT_EQ(read, "inner");
    EXPECT_FALSE(inner->HasStream(L"s2"));
}

// A directory larger than any document's, or a storage with more children
// than any document's, is refused before it is read: the library's reading
// of a storage takes time that grows with the square of its children.
TEST(OCFFStorage, RefusesDirectoriesAndFamiliesLargerThanAnyDocumentHas)
{
    const int children = int(OCFFStorage::kMaxChildren);
    struct Case {
        int storages;   // sub-storages, each of `each` streams
        int each;
        int rootStreams;
        bool fits;
    } cases[] = {
        {0, 0, children, true},
        {0, 0, children + 1, false},
        {1, children + 1, 0, false},                      // in a sub-storage too
        {3, children, children - 8, true},                // near the entry limit, families within theirs
        {4, children, 0, false},                          // over the entry limit
    };
    for (const Case& c : cases) {
        GsfOutput* sink = nullptr;
        GsfOutfile* ole = Siblings(c.rootStreams, sink);
        for (int f = 0; f < c.storages; ++f) {
            GsfOutput* folder = gsf_outfile_new_child(ole, ("f" + std::to_string(f)).c_str(), TRUE);
            for (int i = 0; i < c.each; ++i)
                WriteStream(GSF_OUTFILE(folder), ("t" + std::to_string(i)).c_str(), "x");
            gsf_output_close(folder);
            g_object_unref(folder);
        }
        const std::string bytes = Finish(ole, sink);
        TempDir dir;
        WriteFileBytes(dir / "many.doc", bytes);
        const std::string what = std::to_string(c.storages) + "x" + std::to_string(c.each) + "+" +
                                 std::to_string(c.rootStreams);
        OCFFStorage inMemory, onDisk;
        EXPECT_EQ(inMemory.OpenArchiveInMemory(bytes), c.fits) << what;
        EXPECT_EQ(onDisk.OpenArchive(dir / "many.doc"), c.fits) << what;
        if (c.fits) {
            EXPECT_EQ(inMemory.GetChildNames().size(), size_t(c.storages + c.rootStreams)) << what;
        } else {
            EXPECT_EQ(inMemory.GetError(), OCArchiveError::TooLarge) << what;
            EXPECT_EQ(onDisk.GetError(), OCArchiveError::TooLarge) << what;
        }
    }
}
