#include "platform/common/OCFileName.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace fs = std::filesystem;

TEST(OCFileName, SplitsNames)
{
    struct Case { const wchar_t* path; const wchar_t* title; const wchar_t* name; const wchar_t* ext; const wchar_t* folder; };
    const Case cases[] = {
        {L"a/b/Photo.tar.gz", L"Photo.tar.gz", L"Photo.tar", L"gz", L"a/b/"},
        {L"/x/readme", L"readme", L"readme", L"", L"/x/"},
        {L"My Photo (2).JPG", L"My Photo (2).JPG", L"My Photo (2)", L"JPG", L""},
        {L"a.b c.png", L"a.b c.png", L"a.b c", L"png", L""},
        {L"dir/.profile", L".profile", L".profile", L"", L"dir/"},
        {L"name.", L"name.", L"name", L"", L""},
        {L"a/b/", L"", L"", L"", L"a/b/"},
        {L"/top.txt", L"top.txt", L"top", L"txt", L"/"},
    };
    for (const auto& c : cases) {
        const OCFileName f(c.path);
        EXPECT_EQ(f.GetTitle(), c.title) << c.path;
        EXPECT_EQ(f.GetName(), c.name) << c.path;
        EXPECT_EQ(f.GetExt(), c.ext) << c.path;
        EXPECT_EQ(f.GetPath(), c.folder) << c.path;
    }
    EXPECT_EQ(OCFileName(L"a/b/c.txt").GetParent(), L"a/b/");
    EXPECT_EQ(OCFileName(L"a/b/").GetParent(), L"a/");
    EXPECT_EQ(OCFileName(L"a/b/").GetPath(false), L"a/b");

    OCFileName f(L"dir/pic.jpeg");
    f.SetExt(L".png");
    EXPECT_EQ(f.GetFullName(), L"dir/pic.png");
    f.SetExt(L"");
    EXPECT_EQ(f.GetFullName(), L"dir/pic");
}

TEST(OCFileName, RelativePathsLeadFromOneToTheOther)
{
    struct Case { const wchar_t* from; const wchar_t* to; const wchar_t* rel; };
    const Case cases[] = {
        {L"a/page.html", L"a/pic.png", L"pic.png"},
        {L"a/page.html", L"b/c/pic.png", L"../b/c/pic.png"},
        {L"a/b/", L"a/pic.png", L"../pic.png"},
        {L"", L"vtimages/x.png", L"vtimages/x.png"},
        {L"index.html", L"vtimages/", L"vtimages/"},
        {L"a/x.html", L"a/", L""},
        {L"/home/u/site/", L"/home/u/pics/p.jpg", L"../pics/p.jpg"},
        {L"relative/", L"/abs/p.jpg", L"/abs/p.jpg"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(OCFileName::GetRelativePath(c.from, c.to), c.rel) << c.from << " -> " << c.to;
        if (*c.to != L'/' && *c.rel) {
            EXPECT_EQ(OCFileName::ResolveRelativePath(OCFileName(c.from).GetPath(), c.rel),
                      fs::path(c.to).lexically_normal().wstring()) << c.from << " -> " << c.to;
        }
    }
    // An existing folder named without a trailing separator is a folder.
    vt::test::TempDir tmp;
    fs::create_directories(tmp / "site");
    const std::wstring site = (tmp / "site").wstring();
    EXPECT_EQ(OCFileName::GetRelativePath(site, site + L"/img/a.png"), L"img/a.png");
    EXPECT_EQ(OCFileName::GetRelativePath(site, site + L"/img/a.png", 0, -1), L"site/img/a.png");
}

TEST(OCFileName, InvalidCharacterSets)
{
    const std::wstring& name = OCFileName::GetInvalidCharacters();
    for (wchar_t c : std::wstring(L"/\\:*?\"<>|\x01\x1f"))
        EXPECT_NE(name.find(c), std::wstring::npos) << int(c);
    EXPECT_EQ(name.find(L'.'), std::wstring::npos);
    EXPECT_EQ(name.find(L' '), std::wstring::npos);
    EXPECT_EQ(OCFileName::GetInvalidCharacters(true, false).find(L'/'), std::wstring::npos);
    EXPECT_EQ(OCFileName::GetInvalidCharacters(false, true).find(L'*'), std::wstring::npos);
    const std::wstring& rel = OCFileName::GetInvalidRelPathCharacters();
    EXPECT_EQ(rel.find(L'/'), std::wstring::npos);
    EXPECT_NE(rel.find(L'\\'), std::wstring::npos);
    EXPECT_NE(rel.find(L'*'), std::wstring::npos);
}

TEST(OCFileName, FileSystemQueries)
{
    vt::test::TempDir tmp;
    const fs::path file = tmp / "a.zip";
    vt::test::WriteFileBytes(file, std::string("PK\x03\x04rest", 8));
    vt::test::WriteFileBytes(tmp / "plain.txt", "hello");
    vt::test::WriteFileBytes(tmp / "empty.zip", std::string("PK\x05\x06", 4));

    EXPECT_TRUE(OCFileName(file).Exists());
    EXPECT_TRUE(OCFileName(file).ExistsAsFile());
    EXPECT_FALSE(OCFileName(file).ExistsAsDir());
    EXPECT_TRUE(OCFileName(tmp.Path()).ExistsAsDir());
    EXPECT_EQ(OCFileName(file).GetSize(), 8);
    EXPECT_EQ(OCFileName(tmp / "missing").GetSize(), -1);
    EXPECT_GT(OCFileName(file).GetModifiedTimeStamp(), 0);
    EXPECT_EQ(OCFileName(tmp / "missing").GetModifiedTimeStamp(), 0);

    EXPECT_TRUE(OCFileName(file).IsCompressionArchiveFile());
    EXPECT_TRUE(OCFileName(tmp / "empty.zip").IsCompressionArchiveFile());
    EXPECT_FALSE(OCFileName(tmp / "plain.txt").IsCompressionArchiveFile());
    EXPECT_FALSE(OCFileName(tmp / "missing").IsCompressionArchiveFile());

    fs::create_symlink(file, tmp / "link.zip");
    EXPECT_TRUE(OCFileName(tmp / "link.zip").IsSameFileAs(OCFileName(file)));
    EXPECT_TRUE(OCFileName(tmp / "x/../a.zip").IsSameFileAs(OCFileName(file)));
    EXPECT_FALSE(OCFileName(tmp / "plain.txt").IsSameFileAs(OCFileName(file)));
    EXPECT_TRUE(OCFileName(tmp / "new/./n.txt").IsSameFileAs(OCFileName(tmp / "new/n.txt")));
    EXPECT_EQ(OCFileName(tmp / "d/../a.zip").GetCanonicalForm(), fs::canonical(file));

    EXPECT_TRUE(OCFileName::WildcardFileExists(tmp / "a.*"));
    EXPECT_FALSE(OCFileName::WildcardFileExists(tmp / "b.*"));
}

TEST(OCFileName, FoldersAreCreatedAndDeleted)
{
    vt::test::TempDir tmp;
    const OCFileName target(tmp / "x/y/z/file.txt");
    EXPECT_TRUE(target.CreateFolder());
    EXPECT_TRUE(fs::is_directory(tmp / "x/y/z"));
    EXPECT_FALSE(target.Exists());
    EXPECT_TRUE(OCFileName(tmp / "x/y/z").IsEmptyDirectory());
    vt::test::WriteFileBytes(tmp / "x/y/z/file.txt", "1");
    EXPECT_FALSE(OCFileName(tmp / "x/y/z").IsEmptyDirectory());
    EXPECT_TRUE(OCFileName(tmp / "x").DeleteDirectory());
    EXPECT_FALSE(fs::exists(tmp / "x"));
}

TEST(OCFileName, TemporaryNamesAreNewAndOurs)
{
    vt::test::TempDir tmp;
    const fs::path a = OCFileName::GetNewTempFileName(L"~KD", L"png", tmp.Path());
    const fs::path b = OCFileName::GetNewTempFileName(L"~KD", L".png", tmp.Path());
    ASSERT_FALSE(a.empty());
    EXPECT_NE(a, b);
    EXPECT_EQ(a.parent_path(), tmp.Path());
    EXPECT_EQ(a.extension(), ".png");
    EXPECT_EQ(a.filename().string().rfind("~KD", 0), 0u);
    EXPECT_TRUE(fs::exists(a)); // created, so no one else can take it
    struct stat st {};
    ASSERT_EQ(::stat(a.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 077, 0u);

    const fs::path dir = OCFileName::CreateNewTempDirectory(tmp.Path(), L"cache");
    ASSERT_FALSE(dir.empty());
    EXPECT_TRUE(fs::is_directory(dir));
    EXPECT_NE(dir, OCFileName::CreateNewTempDirectory(tmp.Path(), L"cache"));
    EXPECT_TRUE(OCFileName::GetNewTempFileName(L"x", L"txt", tmp / "no-such-folder").empty());

    OCFileName unique;
    ASSERT_TRUE(unique.SetToUnique(false, L"~KD", L"jpg", tmp.Path()));
    EXPECT_FALSE(unique.Exists());
    EXPECT_EQ(unique.GetExt(), L"jpg");
}

TEST(OCFileName, BackupNamesAndSeparators)
{
    EXPECT_EQ(OCFileName::MakeBackupName("/d/site.vtp"), fs::path("/d/site.vtp.bak"));
    EXPECT_EQ(OCFileName::MakeBackupName("/d/site.vtp", L"orvelbackup"), fs::path("/d/site.vtp.orvelbackup"));
    struct Case { const wchar_t* in; const wchar_t* added; const wchar_t* removed; };
    const Case cases[] = {{L"", L"", L""}, {L"a", L"a/", L"a"}, {L"a/", L"a/", L"a"}, {L"/", L"/", L"/"}};
    for (const auto& c : cases) {
        std::wstring add = c.in, remove = c.in;
        OCFileName::AddBackslash(add);
        OCFileName::RemoveBackslash(remove);
        EXPECT_EQ(add, c.added) << c.in;
        EXPECT_EQ(remove, c.removed) << c.in;
    }
}
