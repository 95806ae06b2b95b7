// Before a site is published to a folder: the folder text, the files that
// would be overwritten and the question that names them, and the write
// check that leaves every existing file as it was.
#include "commands/CommandTestDoc.h"

#include "attributes/WebPageProperties.h"
#include "support/TempDir.h"
#include "web/export/engine/DocumentExportSettings.h"
#include "web/export/engine/RegisterExportClasses.h"
#include "web/export/publish/PublishFolderCheck.h"

#include <gtest/gtest.h>

#include <fstream>

namespace fs = std::filesystem;

namespace {

void Write(const fs::path& file, const std::string& bytes)
{
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

std::string Read(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(PublishFolderCheck, FolderTextsThatNameNoFolderAreRefused)
{
    const wchar_t* refused[] = {L"", L"relative/site", L"/tmp/a<b", L"/tmp/a|b", L"/tmp/\"q\"", L"/tmp/*"};
    for (const wchar_t* text : refused)
        EXPECT_EQ(PublishFolderCheck::FolderTextProblem(text), L"Invalid path.\nPlease choose a valid path.") << text;
    EXPECT_EQ(PublishFolderCheck::FolderTextProblem(L"/home/u/Web/site"), L"");
    EXPECT_EQ(PublishFolderCheck::DefaultFolder("/data/Shop Site.vtp").filename(), "Shop Site");
    EXPECT_EQ(PublishFolderCheck::DefaultFolder("/data/Shop Site.vtp").parent_path().filename(), "Web");
}

TEST(PublishFolderCheck, TheListNamesFiveFilesOrFourAndHowManyMore)
{
    std::vector<fs::path> files;
    for (int i = 1; i <= 6; ++i)
        files.push_back("/out/p" + std::to_string(i) + ".html");
    EXPECT_EQ(PublishFolderCheck::ListText({files.begin(), files.begin() + 5}),
              L"\n/out/p1.html\n/out/p2.html\n/out/p3.html\n/out/p4.html\n/out/p5.html");
    EXPECT_EQ(PublishFolderCheck::ListText(files),
              L"\n/out/p1.html\n/out/p2.html\n/out/p3.html\n/out/p4.html\n...and 2 more HTML files");
}

class PublishFolderChecks : public testing::Test {
protected:
    static void SetUpTestSuite() { RegisterExportClasses(); }
    void SetUp() override
    {
        d.PageSpread(1)->GetWebPageProperties().SetFileName(L"about.html");
        d.PageSpread(1)->GetWebPageProperties().GetWebSiteDirConn().SetSavedPath(L"info/");
    }
    PublishFolderCheck Check(std::vector<int> pages = {})
    {
        return PublishFolderCheck(&d.doc, MakeDocumentExportSettings(d.doc), dir.Path() / "site", std::move(pages));
    }

    vt::test::CmdDoc d{3};
    vt::test::TempDir dir;
};

TEST_F(PublishFolderChecks, TheQuestionNamesThePageFilesAlreadyThere)
{
    const fs::path site = dir.Path() / "site";
    EXPECT_EQ(Check().GetTargetFiles(),
              (std::vector<fs::path>{site / "index.html", site / "info" / "about.html", site / "page3.html"}));
    EXPECT_EQ(Check({1}).GetTargetFiles(), std::vector<fs::path>{site / "info" / "about.html"});
    EXPECT_EQ(Check().OverwriteQuestion(false), L"") << "no folder yet";

    Write(site / "notes.txt", "mine");
    EXPECT_EQ(Check().OverwriteQuestion(false),
              L"Directory '" + site.wstring() +
                  L"' is not empty.\nPublishing to this folder may overwrite previously published contents and "
                  L"files. Continue?");

    Write(site / "info" / "about.html", "old page");
    const std::wstring question = Check().OverwriteQuestion(false);
    EXPECT_NE(question.find(L"will overwrite"), std::wstring::npos) << question;
    EXPECT_NE(question.find(L"\n" + (site / "info" / "about.html").wstring()), std::wstring::npos) << question;
    EXPECT_EQ(Check({0}).OverwriteQuestion(false).find(L"about.html"), std::wstring::npos)
        << "only the chosen pages' files";
    EXPECT_EQ(Check().OverwriteQuestion(true).find(L"about.html"), std::wstring::npos) << "merging lists no files";

    // The write check makes what folders it needs and leaves files alone.
    EXPECT_TRUE(Check().UnwritableFiles().empty());
    EXPECT_EQ(Read(site / "info" / "about.html"), "old page");
    EXPECT_EQ(Read(site / "notes.txt"), "mine");
    EXPECT_EQ(PublishFolderCheck::UnwritableText({}), L"");
    EXPECT_EQ(PublishFolderCheck::UnwritableText({site / "a.html"}),
              L"Unable to create files:\n" + (site / "a.html").wstring() +
                  L".\n\nPlease make sure the disk is not full or write-protected.");
}

TEST_F(PublishFolderChecks, AFileWhereAFolderMustGoCannotBeWritten)
{
    const fs::path site = dir.Path() / "site";
    Write(site / "info", "a file, not a folder");
    EXPECT_EQ(Check().UnwritableFiles(), std::vector<fs::path>{site / "info" / "about.html"});
}

} // namespace
