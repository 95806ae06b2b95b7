#include "document/recent/RecentFileList.h"
#include "app/restart/IRestartSession.h"
#include "app/restart/RestartData.h"
#include "app/restart/SampleDocuments.h"
#include "platform/system/OCRegistry.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Documents as the restart list sees them; copies are real files so that
// their deletion shows.
struct Session : IRestartSession {
    bool hasTemplate = true;
    std::vector<Document> documents;
    std::vector<std::string> log;
    bool copyOpens = true;

    bool HasTemplate() const override { return hasTemplate; }
    size_t GetDocumentCount() const override { return documents.size(); }
    Document Describe(size_t index) const override { return documents[index]; }
    bool SaveCopy(size_t index, const fs::path& copy) override
    {
        std::ofstream(copy) << "copy of " << index;
        return true;
    }
    bool SaveAssetPackCopy(size_t index, const fs::path& copy) override
    {
        std::ofstream(copy) << "pack of " << index;
        return true;
    }
    void CloseAll() override { log.push_back("close all"); }
    void OpenDocument(const fs::path& path) override { log.push_back("open " + path.filename().string()); }
    int OpenCopy(const fs::path& copy, const fs::path& path, const std::wstring& title) override
    {
        EXPECT_TRUE(fs::exists(copy)) << "the copy is there while it opens";
        log.push_back("copy as '" + path.filename().string() + "' titled " + std::string(title.begin(), title.end()));
        return copyOpens ? static_cast<int>(log.size()) : -1;
    }
    void ReattachAssetPack(int, const fs::path& packPath) override
    {
        log.push_back("pack " + packPath.filename().string());
    }
    void RestoreAssetPack(int, const fs::path& copy, const fs::path& packPath) override
    {
        EXPECT_TRUE(fs::exists(copy));
        log.push_back("restore pack as " + packPath.filename().string());
    }
};

struct RestartFixture : ::testing::Test {
    vt::test::TempDir dir;
    OCRegistry registry{L"Test", {dir / "user.conf"}, false};
    int temps = 0;
    RestartData data{registry, [this](const wchar_t* ext) {
                         return dir / ("tmp" + std::to_string(temps++) + "." + std::string(ext, ext + 3));
                     }};
};

} // namespace

TEST_F(RestartFixture, ASavedAndAnUntitledModifiedDocumentComeBackAsTheyWere)
{
    Session session;
    session.documents.push_back({dir / "saved.vtp", L"saved.vtp", false, true, dir / "saved.vta", false});
    session.documents.push_back({{}, L"Site2", true, true, dir / "new.vta", true});
    data.SaveRestartDocuments(session);
    EXPECT_EQ(session.log, std::vector<std::string>{"close all"});

    EXPECT_EQ(registry.GetString(RestartData::kSection, L"file00o"), (dir / "saved.vtp").wstring());
    EXPECT_EQ(registry.GetString(RestartData::kSection, L"file00n"), L"");
    EXPECT_EQ(registry.GetString(RestartData::kSection, L"file01o"), L"");
    const fs::path copy = registry.GetString(RestartData::kSection, L"file01n");
    const fs::path packCopy = registry.GetString(RestartData::kSection, L"file01ta");
    EXPECT_TRUE(fs::exists(copy));
    EXPECT_TRUE(fs::exists(packCopy));
    EXPECT_EQ(registry.GetString(RestartData::kSection, L"file01t"), L"Site2");

    Session next;
    EXPECT_TRUE(data.RecoverRestartDocuments(next));
    EXPECT_EQ(next.log, (std::vector<std::string>{"open saved.vtp", "copy as '' titled Site2", "restore pack as new.vta"}));
    EXPECT_FALSE(fs::exists(copy)) << "the copy is deleted once read";
    EXPECT_FALSE(registry.HasKey(RestartData::kSection)) << "the list is read once";
}

TEST_F(RestartFixture, TheListEndsAtTheFirstIncompleteEntryAndEmptyEntriesAreSkipped)
{
    auto put = [this](int i, const wchar_t* o, bool withPackCopy) {
        wchar_t name[16];
        const wchar_t* suffixes[] = {L"o", L"n", L"t", L"oa", L"ta"};
        for (const wchar_t* s : suffixes) {
            if (!withPackCopy && std::wstring(s) == L"ta")
                continue;
            std::swprintf(name, 16, L"file%02d%ls", i, s);
            registry.Set(RestartData::kSection, name, std::wstring(s) == L"o" ? o : L"");
        }
    };
    put(0, L"", true);
    put(1, L"/sites/b.vtp", true);
    put(2, L"/sites/c.vtp", false);
    put(3, L"/sites/d.vtp", true);
    Session session;
    EXPECT_TRUE(data.RecoverRestartDocuments(session));
    EXPECT_EQ(session.log, std::vector<std::string>{"open b.vtp"});
}

TEST_F(RestartFixture, ACopyThatNoLongerOpensIsStillDeletedAndWithoutATemplateNothingOpens)
{
    Session session;
    session.documents.push_back({dir / "a.vtp", L"a.vtp", true, false, {}, false});
    data.SaveRestartDocuments(session);
    const fs::path copy = registry.GetString(RestartData::kSection, L"file00n");
    ASSERT_TRUE(fs::exists(copy));
    Session broken;
    broken.copyOpens = false;
    EXPECT_FALSE(data.RecoverRestartDocuments(broken));
    EXPECT_FALSE(fs::exists(copy));

    data.SaveRestartDocuments(session);
    Session none;
    none.hasTemplate = false;
    EXPECT_FALSE(data.RecoverRestartDocuments(none));
    EXPECT_TRUE(none.log.empty());
    EXPECT_FALSE(registry.HasKey(RestartData::kSection));
}

TEST(SampleDocuments, SeedTheRecentFilesInNameOrderAndAreRecognised)
{
    vt::test::TempDir dir;
    for (const char* name : {"b.vtp", "a.vtp", "c.vtp", "notes.txt"})
        std::ofstream(dir / name) << "x";
    const SampleDocuments samples(dir.Path(), L"vtp");
    RecentFileList recent(10);
    recent.Add(dir / "mine.vtp");
    ASSERT_TRUE(samples.SeedRecentFiles(recent));
    EXPECT_EQ(recent.GetPaths(), (std::vector<fs::path>{dir / "a.vtp", dir / "b.vtp", dir / "c.vtp", dir / "mine.vtp"}));
    EXPECT_TRUE(samples.IsSampleDocument(dir.Path() / "sub" / ".." / "b.vtp"));
    EXPECT_FALSE(samples.IsSampleDocument(dir / "notes.txt"));

    RecentFileList untouched(10);
    EXPECT_FALSE(SampleDocuments({}, L"vtp").SeedRecentFiles(untouched));
    EXPECT_TRUE(untouched.GetPaths().empty());
}
