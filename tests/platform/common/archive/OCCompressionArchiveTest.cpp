#include "platform/common/archive/OCCompressionArchive.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zip.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

namespace fs = std::filesystem;
using vt::test::ReadFileBytes;
using vt::test::TempDir;
using vt::test::WriteFileBytes;

namespace {

// Builds an archive with libzip directly, so tests can make what our writer refuses.
std::string RawZip(const std::function<void(zip_t*)>& fill)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* src = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_t* za = zip_open_from_source(src, ZIP_TRUNCATE, &error);
    zip_source_keep(src);
    fill(za);
    EXPECT_EQ(zip_close(za), 0);
    zip_stat_t st;
    zip_stat_init(&st);
    zip_source_stat(src, &st);
    std::string out(st.size, '\0');
    zip_source_open(src);
    zip_source_read(src, out.data(), st.size);
    zip_source_close(src);
    zip_source_free(src);
    zip_error_fini(&error);
    return out;
}

zip_int64_t AddRaw(zip_t* za, const char* name, const std::string& data)
{
    // The buffer must outlive the close; the strings here are static in practice.
    auto* copy = static_cast<char*>(malloc(data.size() + 1));
    memcpy(copy, data.data(), data.size());
    return zip_file_add(za, name, zip_source_buffer(za, copy, data.size(), 1), 0);
}

void PatchAll(std::string& bytes, const std::string& from, const std::string& to)
{
    for (size_t at = bytes.find(from); at != std::string::npos; at = bytes.find(from, at + 1))
        bytes.replace(at, to.size(), to);
}

// Sets the uncompressed size in the local and central headers.
void PatchDeclaredSize(std::string& bytes, uint32_t size)
{
    const auto put = [&](size_t at) { memcpy(&bytes[at], &size, 4); };
    put(bytes.find("PK\x03\x04") + 22);
    put(bytes.find("PK\x01\x02") + 24);
}

} // namespace

TEST(OCCompressionArchive, WritesAndReadsBackEveryKindOfEntry)
{
    TempDir dir;
    const fs::path path = dir / "doc.vtd";
    OCCompressionArchive out;
    EXPECT_FALSE(out.IsOpen());
    ASSERT_TRUE(out.CreateArchive(path, true, true));
    EXPECT_TRUE(out.AddFile("document.xml", std::string_view("<doc a=\"1\"/>")));
    EXPECT_TRUE(out.AddFile("Class.List", std::wstring_view(L"Caf\u00e9 \u4e2d")));
    std::string binary("\0\1\2\xff", 4);
    EXPECT_TRUE(out.AddBinary("resources\\1.bin", std::string(binary), false));
    ASSERT_TRUE(out.CloseArchive());
    EXPECT_TRUE(OCCompressionArchive::IsArchiveFile(path));

    OCCompressionArchive in;
    ASSERT_TRUE(in.OpenArchive(path)) << std::string(in.GetErrorText().begin(), in.GetErrorText().end());
    EXPECT_EQ(in.ListEntries(), (std::vector<std::string>{"document.xml", "Class.List", "resources/1.bin"}));
    std::wstring text;
    EXPECT_TRUE(in.Extract(text, "class.list"));  // case-insensitive fallback
    EXPECT_EQ(text, L"Caf\u00e9 \u4e2d");
    std::string bytes;
    EXPECT_TRUE(in.Extract(bytes, "resources\\1.bin"));
    EXPECT_EQ(bytes, binary);
    std::uint64_t size = 0;
    EXPECT_TRUE(in.GetFileSize("document.xml", size));
    EXPECT_EQ(size, 12u);
    EXPECT_FALSE(in.Extract(bytes, "missing.xml"));
    EXPECT_EQ(in.GetError(), OCArchiveError::EntryNotFound);
    EXPECT_FALSE(in.AddFile("x", std::string_view("y")));
    EXPECT_EQ(in.GetError(), OCArchiveError::ReadOnly);
    EXPECT_TRUE(in.CloseArchive());
}

TEST(OCCompressionArchive, MemoryArchivesRoundTripIncludingEmptyOnes)
{
    for (bool withEntry : {true, false}) {
        OCCompressionArchive out;
        ASSERT_TRUE(out.NewArchive());
        if (withEntry) {
            ASSERT_TRUE(out.AddBinary("a.txt", std::string(100000, 'a')));
        }
        ASSERT_TRUE(out.CloseArchive());
        std::string bytes = out.TakeMemory();
        ASSERT_FALSE(bytes.empty());

        OCCompressionArchive in;
        ASSERT_TRUE(in.OpenArchiveInMemory(bytes));
        EXPECT_EQ(in.ListEntries().size(), withEntry ? 1u : 0u);
        std::string back;
        EXPECT_EQ(in.Extract(back, "a.txt"), withEntry);
        if (withEntry) {
            EXPECT_EQ(back, std::string(100000, 'a'));
        }
    }
}

TEST(OCCompressionArchive, TextEntriesDecodeByteOrderMarks)
{
    const struct {
        std::string bytes;
        std::wstring text;
    } cases[] = {
        {"\xEF\xBB\xBFok", L"ok"},
        {std::string("\xFF\xFEo\0k\0", 6), L"ok"},
        {std::string("\xFE\xFF\0o\0k", 6), L"ok"},
        {std::string("\xFF\xFE\x3D\xD8\x00\xDE", 6), L"\U0001F600"},
    };
    for (const auto& c : cases) {
        OCCompressionArchive out;
        ASSERT_TRUE(out.NewArchive());
        ASSERT_TRUE(out.AddBinary("t", std::string(c.bytes)));
        ASSERT_TRUE(out.CloseArchive());
        OCCompressionArchive in;
        ASSERT_TRUE(in.OpenArchiveInMemory(out.TakeMemory()));
        std::wstring text;
        ASSERT_TRUE(in.Extract(text, "t"));
        EXPECT_EQ(text, c.text);
    }
}

TEST(OCCompressionArchive, RefusesFilesThatAreNotArchives)
{
    TempDir dir;
    WriteFileBytes(dir / "empty", "");
    WriteFileBytes(dir / "text", "just some text, not a package");
    OCCompressionArchive good;
    ASSERT_TRUE(good.NewArchive());
    ASSERT_TRUE(good.AddBinary("a", std::string(5000, 'x')));
    ASSERT_TRUE(good.CloseArchive());
    std::string whole = good.TakeMemory();
    WriteFileBytes(dir / "truncated", whole.substr(0, whole.size() / 2));
    fs::create_directory(dir / "folder");

    const struct {
        const char* name;
        OCArchiveError code;
        bool signature;  // IsArchiveFile only looks at the start of the file
    } cases[] = {
        {"missing", OCArchiveError::FileNotFound, false},
        {"empty", OCArchiveError::NotArchive, false},
        {"text", OCArchiveError::NotArchive, false},
        {"truncated", OCArchiveError::NotArchive, true},
        {"folder", OCArchiveError::NotArchive, false},
    };
    for (const auto& c : cases) {
        OCCompressionArchive a;
        EXPECT_FALSE(a.OpenArchive(dir / c.name)) << c.name;
        EXPECT_EQ(a.GetError(), c.code) << c.name;
        EXPECT_FALSE(a.GetErrorText().empty()) << c.name;
        EXPECT_FALSE(a.IsOpen());
        EXPECT_EQ(OCCompressionArchive::IsArchiveFile(dir / c.name), c.signature) << c.name;
    }
}

TEST(OCCompressionArchive, RefusesHostileEntryNames)
{
    std::string duplicate = RawZip([](zip_t* za) {
        AddRaw(za, "aa", "1");
        AddRaw(za, "ab", "2");
    });
    PatchAll(duplicate, "ab", "aa");
    const struct {
        const char* what;
        std::string bytes;
        OCArchiveError code;
    } cases[] = {
        {"parent", RawZip([](zip_t* za) { AddRaw(za, "../evil.txt", "x"); }), OCArchiveError::UnsafeName},
        {"nested parent", RawZip([](zip_t* za) { AddRaw(za, "a/..\\..\\evil", "x"); }), OCArchiveError::UnsafeName},
        {"absolute", RawZip([](zip_t* za) { AddRaw(za, "/tmp/evil", "x"); }), OCArchiveError::UnsafeName},
        {"drive", RawZip([](zip_t* za) { AddRaw(za, "C:\\evil", "x"); }), OCArchiveError::UnsafeName},
        {"link", RawZip([](zip_t* za) {
             zip_int64_t i = AddRaw(za, "link", "/etc/passwd");
             zip_file_set_external_attributes(za, i, 0, ZIP_OPSYS_UNIX, (S_IFLNK | 0777u) << 16);
         }),
         OCArchiveError::UnsafeName},
        {"duplicate", duplicate, OCArchiveError::DuplicateName},
    };
    for (const auto& c : cases) {
        OCCompressionArchive a;
        EXPECT_FALSE(a.OpenArchiveInMemory(c.bytes)) << c.what;
        EXPECT_EQ(a.GetError(), c.code) << c.what;
    }
}

TEST(OCCompressionArchive, InflatesIntoMemoryTheCallerGives)
{
    TempDir dir;
    const fs::path path = dir / "p.zip";
    const std::string packed(70000, 'p');
    const std::string stored("\0\1\2", 3);
    OCCompressionArchive a;
    ASSERT_TRUE(a.CreateArchive(path));
    ASSERT_TRUE(a.AddBinary("packed.bin", std::string(packed), true));
    ASSERT_TRUE(a.AddBinary("stored.bin", std::string(stored), false));
    ASSERT_TRUE(a.AddBinary("empty.bin", std::string(), true));
    ASSERT_TRUE(a.CloseArchive());

    ASSERT_TRUE(a.OpenArchive(path, true));
    ASSERT_TRUE(a.AddFile("added.txt", std::string_view("not written yet")));
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"packed.bin", packed}, {"stored.bin", stored}, {"empty.bin", {}}, {"added.txt", "not written yet"}};
    for (const auto& c : cases) {
        // Filled with a marker, to see that exactly the entry's bytes are written.
        std::vector<char> memory;
        int asked = 0;
        ASSERT_TRUE(a.Extract(c.name, [&](size_t size) {
            ++asked;
            memory.assign(size + 1, '#');
            return memory.data();
        })) << c.name;
        EXPECT_EQ(asked, 1) << c.name;
        EXPECT_EQ(std::string(memory.data(), memory.size() - 1), c.bytes) << c.name;
        EXPECT_EQ(memory.back(), '#') << c.name;
    }
    bool asked = false;
    EXPECT_FALSE(a.Extract("missing.bin", [&](size_t) {
        asked = true;
        return nullptr;
    }));
    EXPECT_FALSE(asked);
}

TEST(OCCompressionArchive, NeverInflatesPastTheLimitOrTheDeclaredSize)
{
    const std::string big(4 << 20, 'z');
    std::string bomb = RawZip([&](zip_t* za) { AddRaw(za, "bomb", big); });
    std::string liar = RawZip([&](zip_t* za) { AddRaw(za, "liar", big); });
    PatchDeclaredSize(liar, 16);
    std::string damaged = RawZip([](zip_t* za) {
        std::string text;
        for (int i = 0; i < 2000; ++i)
            text += std::to_string(i * 7919) + ",";
        AddRaw(za, "damaged", text);
    });
    size_t data = damaged.find("damaged") + 7;  // compressed data follows the local name
    for (size_t i = data + 20; i < data + 60; ++i)
        damaged[i] = static_cast<char>(damaged[i] ^ 0x5A);

    const auto previous = OCCompressionArchive::GetEntrySizeLimit();
    OCCompressionArchive::SetEntrySizeLimit(1 << 20);
    const struct {
        const std::string& bytes;
        const char* name;
        OCArchiveError code;
    } cases[] = {
        {bomb, "bomb", OCArchiveError::TooLarge},
        {liar, "liar", OCArchiveError::Corrupt},
        {damaged, "damaged", OCArchiveError::Corrupt},
    };
    TempDir dir;
    for (const auto& c : cases) {
        OCCompressionArchive a;
        ASSERT_TRUE(a.OpenArchiveInMemory(c.bytes)) << c.name;
        std::string out;
        EXPECT_FALSE(a.Extract(out, c.name)) << c.name;
        EXPECT_EQ(a.GetError(), c.code) << c.name;
        EXPECT_TRUE(out.empty() || c.code == OCArchiveError::TooLarge);
        // Into the caller's memory: never more than the declared size is asked
        // for, and nothing at all past the limit.
        a.ClearError();
        size_t asked = 0;
        std::vector<char> memory;
        EXPECT_FALSE(a.Extract(c.name, [&](size_t size) {
            asked = size;
            memory.resize(size);
            return memory.data();
        })) << c.name;
        EXPECT_EQ(a.GetError(), c.code) << c.name;
        EXPECT_LE(asked, c.code == OCArchiveError::TooLarge ? 0u : big.size()) << c.name;
        // Streamed to disk, the same entry leaves no file, whole or partial.
        a.SetBasePath(dir.Path());
        a.ClearError();
        EXPECT_FALSE(a.ExtractToFolder(c.name)) << c.name;
        EXPECT_EQ(a.GetError(), c.code) << c.name;
        EXPECT_TRUE(fs::is_empty(dir.Path())) << c.name;
    }
    OCCompressionArchive::SetEntrySizeLimit(previous);
}

TEST(OCCompressionArchive, FailedOrAbortedSaveLeavesTheOldFileAlone)
{
    TempDir dir;
    const fs::path path = dir / "site.vtd";
    WriteFileBytes(path, "previous contents");
    {
        OCCompressionArchive a;
        ASSERT_TRUE(a.CreateArchive(path));
        ASSERT_TRUE(a.AddFile("document.xml", std::string_view("<new/>")));
        ASSERT_TRUE(a.CloseArchive(true));
    }
    EXPECT_EQ(ReadFileBytes(path), "previous contents");

    // Creating without overwrite refuses.
    OCCompressionArchive b;
    EXPECT_FALSE(b.CreateArchive(path, false));
    EXPECT_EQ(b.GetError(), OCArchiveError::FileExists);

    // A target that cannot be replaced: the close fails and says so.
    fs::create_directories(dir / "busy" / "inside");
    OCCompressionArchive c;
    ASSERT_TRUE(c.CreateArchive(dir / "busy"));
    ASSERT_TRUE(c.AddFile("x", std::string_view("y")));
    EXPECT_FALSE(c.CloseArchive());
    EXPECT_EQ(c.GetError(), OCArchiveError::WriteFailed);
    EXPECT_TRUE(fs::is_directory(dir / "busy" / "inside"));

    // No temporary file is left behind by any of this.
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir.Path()))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"busy", "site.vtd"}));
}

TEST(OCCompressionArchive, SavingThroughALinkReplacesTheFileItNames)
{
    TempDir dir;
    fs::create_directories(dir / "real");
    fs::create_symlink(dir / "real" / "site.vtd", dir / "link.vtd");
    for (bool reopen : {false, true}) {
        OCCompressionArchive a;
        ASSERT_TRUE(reopen ? a.OpenArchive(dir / "link.vtd", true) : a.CreateArchive(dir / "link.vtd"));
        ASSERT_TRUE(a.AddFile(reopen ? "second" : "first", std::string_view("x")));
        ASSERT_TRUE(a.CloseArchive());
        EXPECT_TRUE(fs::is_symlink(dir / "link.vtd"));
    }
    OCCompressionArchive in;
    ASSERT_TRUE(in.OpenArchive(dir / "real" / "site.vtd"));
    EXPECT_EQ(in.ListEntries(), (std::vector<std::string>{"first", "second"}));
}

TEST(OCCompressionArchive, WritableOpenChangesAnExistingArchive)
{
    TempDir dir;
    const fs::path path = dir / "p.zip";
    OCCompressionArchive a;
    ASSERT_TRUE(a.CreateArchive(path));
    ASSERT_TRUE(a.AddFile("keep", std::string_view("1")));
    ASSERT_TRUE(a.AddFile("drop", std::string_view("2")));
    ASSERT_TRUE(a.CloseArchive());
    const std::string before = ReadFileBytes(path);

    ASSERT_TRUE(a.OpenArchive(path, true));
    EXPECT_TRUE(a.FileExists("DROP"));
    ASSERT_TRUE(a.DeleteFile("drop"));
    EXPECT_FALSE(a.FileExists("DROP"));
    ASSERT_TRUE(a.AddFile("keep", std::string_view("one")));
    ASSERT_TRUE(a.AddFile("New.xml", std::string_view("<n/>")));
    EXPECT_TRUE(a.FileExists("new.XML"));  // case-insensitive lookup sees entries added since
    EXPECT_FALSE(a.AddFile("keep", std::string_view("x"), true, false));
    EXPECT_EQ(a.GetError(), OCArchiveError::DuplicateName);
    std::string pending;
    ASSERT_TRUE(a.Extract(pending, "keep"));  // an entry added in this session reads back
    EXPECT_EQ(pending, "one");
    ASSERT_TRUE(a.CloseArchive(true));
    EXPECT_EQ(ReadFileBytes(path), before);

    ASSERT_TRUE(a.OpenArchive(path, true));
    ASSERT_TRUE(a.DeleteFile("drop"));
    ASSERT_TRUE(a.AddFile("keep", std::string_view("one")));
    ASSERT_TRUE(a.CloseArchive());
    ASSERT_TRUE(a.OpenArchive(path));
    EXPECT_EQ(a.ListEntries(), std::vector<std::string>{"keep"});
    std::string keep;
    ASSERT_TRUE(a.Extract(keep, "keep"));
    EXPECT_EQ(keep, "one");
}

TEST(OCCompressionArchive, RefusesUnsafeNamesWhenWriting)
{
    OCCompressionArchive a;
    ASSERT_TRUE(a.NewArchive());
    for (const char* name : {"../x", "/abs", "", "a/../../b"}) {
        EXPECT_FALSE(a.AddFile(name, std::string_view("x"))) << name;
        EXPECT_EQ(a.GetError(), OCArchiveError::UnsafeName) << name;
    }
}

TEST(OCCompressionArchive, ExtractsIntoItsFolderOnly)
{
    TempDir dir;
    const fs::path base = dir / "out";
    const fs::path outside = dir / "outside";
    fs::create_directories(base);
    fs::create_directories(outside);
    fs::create_directory_symlink(outside, base / "sneaky");

    OCCompressionArchive out;
    ASSERT_TRUE(out.NewArchive());
    ASSERT_TRUE(out.AddFile("pages/index.html", std::string_view("<p>hi</p>")));
    ASSERT_TRUE(out.AddFile("sneaky/owned.txt", std::string_view("x")));
    ASSERT_TRUE(out.AddFile("sneaky/deeper/owned.txt", std::string_view("x")));
    ASSERT_TRUE(out.AddBinary("media/big.bin", std::string(3 << 20, 'm')));  // streamed in pieces
    ASSERT_TRUE(out.CloseArchive());

    OCCompressionArchive in;
    ASSERT_TRUE(in.OpenArchiveInMemory(out.TakeMemory()));
    in.SetBasePath(base);
    EXPECT_TRUE(in.ExtractToFolder("pages/index.html"));
    EXPECT_EQ(ReadFileBytes(base / "pages" / "index.html"), "<p>hi</p>");
    EXPECT_TRUE(in.ExtractToFolder("media/big.bin"));
    EXPECT_EQ(ReadFileBytes(base / "media" / "big.bin"), std::string(3 << 20, 'm'));
    for (const char* name : {"sneaky/owned.txt", "sneaky/deeper/owned.txt"}) {
        EXPECT_FALSE(in.ExtractToFolder(name)) << name;
        EXPECT_EQ(in.GetError(), OCArchiveError::UnsafeName) << name;
    }
    EXPECT_TRUE(fs::is_empty(outside));  // not even a folder made there
}

TEST(OCCompressionArchive, FindNextWalksMatchingEntries)
{
    OCCompressionArchive out;
    ASSERT_TRUE(out.NewArchive());
    for (const char* name : {"Items/1.xml", "preview.jpg", "items/2.xml", "Items/sub/3.png"})
        ASSERT_TRUE(out.AddFile(name, std::string_view("x")));
    ASSERT_TRUE(out.CloseArchive());
    OCCompressionArchive in;
    ASSERT_TRUE(in.OpenArchiveInMemory(out.TakeMemory()));
    std::vector<std::string> found;
    for (int i = in.FindNext("items/*.xml"); i >= 0; i = in.FindNext("items/*.xml", i))
        found.push_back(in.GetMatchName());
    EXPECT_EQ(found, (std::vector<std::string>{"Items/1.xml", "items/2.xml"}));
    EXPECT_EQ(in.FindNext("*.gif"), -1);
}

TEST(OCCompressionArchive, ExclusiveOpenKeepsOthersOut)
{
    TempDir dir;
    const fs::path path = dir / "p.zip";
    OCCompressionArchive w;
    ASSERT_TRUE(w.CreateArchive(path));
    ASSERT_TRUE(w.AddFile("a", std::string_view("1")));
    ASSERT_TRUE(w.CloseArchive());

    OCCompressionArchive first, second;
    ASSERT_TRUE(first.OpenArchive(path, false, false, true));
    EXPECT_TRUE(first.IsShared());
    EXPECT_TRUE(second.OpenArchive(path, false, false, true));
    second.CloseArchive();
    first.CloseArchive();
    ASSERT_TRUE(first.OpenArchive(path, false, false, true));
    EXPECT_TRUE(second.OpenArchive(path, true, false, true));  // a shared writer is let in
    second.CloseArchive(true);
    first.CloseArchive();
    ASSERT_TRUE(first.OpenArchive(path, false, false, false));
    EXPECT_FALSE(first.IsShared());
    EXPECT_FALSE(second.OpenArchive(path, false, false, true));
    EXPECT_FALSE(second.OpenArchive(path, true, false, true));
}

TEST(OCCompressionArchive, ReportsTheLastErrorThroughTheReporter)
{
    struct Recorder : IOCArchiveErrorReporter {
        OCArchiveError code = OCArchiveError::None;
        std::wstring text;
        void ReportArchiveError(OCArchiveError c, const std::wstring& t) override
        {
            code = c;
            text = t;
        }
    } recorder;
    OCCompressionArchive::SetErrorReporter(&recorder);
    OCCompressionArchive a;
    EXPECT_FALSE(a.OpenArchive("/nonexistent/folder/x.zip"));
    a.SetIfError(OCArchiveError::Corrupt, L"ignored: an error is set already");
    a.ReportError();
    OCCompressionArchive::SetErrorReporter(nullptr);
    EXPECT_EQ(recorder.code, OCArchiveError::FileNotFound);
    EXPECT_NE(recorder.text.find(L"x.zip"), std::wstring::npos);
}

TEST(OCCompressionArchive, FilesGoInFromOneFolderAndOutToAnother)
{
    TempDir dir;
    fs::create_directories(dir / "site" / "pages");
    WriteFileBytes(dir / "site" / "pages" / "index.html", "<h1>Home</h1>");
    OCCompressionArchive out;
    ASSERT_TRUE(out.NewArchive());
    out.SetBasePath(dir / "site");
    EXPECT_TRUE(out.AddDiskFile("pages/index.html"));
    EXPECT_FALSE(out.AddDiskFile("pages/missing.html"));
    EXPECT_EQ(out.GetError(), OCArchiveError::FileNotFound);
    EXPECT_FALSE(out.AddDiskFile("../outside.txt"));
    EXPECT_EQ(out.GetError(), OCArchiveError::UnsafeName);
    ASSERT_TRUE(out.CloseArchive());

    OCCompressionArchive in;
    ASSERT_TRUE(in.OpenArchiveInMemory(out.TakeMemory()));
    in.SetBasePath(dir / "copy");
    ASSERT_TRUE(in.ExtractToFolder("pages/index.html"));
    EXPECT_EQ(ReadFileBytes(dir / "copy" / "pages" / "index.html"), "<h1>Home</h1>");
}

namespace {

// The archive with its one entry listed `copies` times in the central
// directory, each copy under its own name (the first letter changed) and all
// pointing at the one compressed stream.
std::string WithSharedData(const std::string& zip, int copies)
{
    const size_t central = zip.find("PK\x01\x02");
    const size_t end = zip.find("PK\x05\x06");
    const std::string record = zip.substr(central, end - central);
    const uint16_t nameLength = static_cast<uint16_t>(static_cast<unsigned char>(record[28]) | record[29] << 8);
    std::string directory;
    for (int i = 0; i < copies; ++i) {
        std::string copy = record;
        copy[46] = static_cast<char>('A' + i % 26);
        if (nameLength > 1)
            copy[47] = static_cast<char>('A' + i / 26 % 26);
        directory += copy;
    }
    std::string tail = zip.substr(end);
    const auto put16 = [&](size_t at, uint16_t v) { memcpy(&tail[at], &v, 2); };
    const auto put32 = [&](size_t at, uint32_t v) { memcpy(&tail[at], &v, 4); };
    put16(8, static_cast<uint16_t>(copies));
    put16(10, static_cast<uint16_t>(copies));
    put32(12, static_cast<uint32_t>(directory.size()));
    return zip.substr(0, central) + directory + tail;
}

} // namespace

// Entries that share their compressed data are refused at the open: each
// would inflate the one stream again (a small file, minutes of work).
TEST(OCCompressionArchive, RefusesEntriesThatShareTheirData)
{
    std::string text;
    for (int i = 0; i < 5000; ++i)
        text += std::to_string(i) + " ";
    const std::string one = RawZip([&](zip_t* za) { AddRaw(za, "aa.xml", text); });
    const std::string shared = WithSharedData(one, 300);
    TempDir dir;
    WriteFileBytes(dir / "shared.zip", shared);
    {
        OCCompressionArchive plain;
        ASSERT_TRUE(plain.OpenArchiveInMemory(WithSharedData(one, 1)));
        std::string out;
        EXPECT_TRUE(plain.Extract(out, "AA.xml"));
        EXPECT_EQ(out, text);
    }
    OCCompressionArchive a;
    EXPECT_FALSE(a.OpenArchiveInMemory(shared));
    EXPECT_EQ(a.GetError(), OCArchiveError::Corrupt);
    EXPECT_FALSE(a.OpenArchive(dir / "shared.zip"));
    EXPECT_EQ(a.GetError(), OCArchiveError::Corrupt);
    EXPECT_FALSE(a.IsOpen());
}

// What one package inflates in all is bounded by its size: a method that
// packs far tighter than deflate can does not make a small file a huge one.
TEST(OCCompressionArchive, InflatesAtMostABudgetRelativeToThePackage)
{
    if (!zip_compression_method_supported(ZIP_CM_BZIP2, 1))
        GTEST_SKIP() << "libzip without bzip2";
    const std::string zeros(OCCompressionArchive::kInflateFloor + (1 << 20), '\0');
    const auto make = [&](zip_int32_t method) {
        return RawZip([&](zip_t* za) {
            const zip_int64_t index = AddRaw(za, "zeros", zeros);
            zip_set_file_compression(za, static_cast<zip_uint64_t>(index), method, 9);
            AddRaw(za, "small", "small text");
        });
    };
    const std::string tight = make(ZIP_CM_BZIP2), deflated = make(ZIP_CM_DEFLATE);
    ASSERT_LT(tight.size() * OCCompressionArchive::kInflateRatio, OCCompressionArchive::kInflateFloor);

    OCCompressionArchive a;
    ASSERT_TRUE(a.OpenArchiveInMemory(tight));
    std::string out;
    EXPECT_FALSE(a.Extract(out, "zeros"));
    EXPECT_EQ(a.GetError(), OCArchiveError::TooLarge);
    EXPECT_TRUE(a.Extract(out, "small")) << "the rest of the budget stays for other entries";
    a.CloseArchive();

    ASSERT_TRUE(a.OpenArchiveInMemory(deflated));
    EXPECT_TRUE(a.Extract(out, "zeros"));
    EXPECT_EQ(out.size(), zeros.size());
    EXPECT_TRUE(a.Extract(out, "zeros")) << "reading an entry again costs nothing more";
}
