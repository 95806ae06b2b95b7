#include "app/KDDocManager.h"
#include "app/MultiDocTemplate.h"
#include "document/RegisterDocumentClasses.h"
#include "document/core/IDocumentPrompt.h"
#include "document/core/KendrelDoc.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Prompt : IDocumentPrompt {
    bool answer = false;
    int asked = 0;
    void ShowMessage(const std::wstring&, Icon) override {}
    bool AskRetry(const std::wstring&) override { return false; }
    bool AskYesNo(const std::wstring&) override
    {
        ++asked;
        return answer;
    }
    int AskYesNoCancel(const std::wstring&) override { return -1; }
    int AskOverwriteVersion(const std::wstring&) override { return 0; }
    bool AskSaveFileName(std::filesystem::path&, bool) override { return false; }
};

struct DocManagerFixture : ::testing::Test {
    vt::test::TempDir dir;
    Prompt prompt;
    MultiDocTemplate docTemplate;
    std::string log;
    bool studio = false;
    KDDocManager manager{docTemplate,
                         {[this] { return studio; }, [this](KendrelDoc&) { log += "activate "; },
                          [this](KendrelDoc&) { log += "reload "; }, [this](KendrelDoc&) { log += "opened "; }}};

    static void SetUpTestSuite() { RegisterDocumentClasses(); }
    DocManagerFixture() { SetDocumentPrompt(&prompt); }
    ~DocManagerFixture() override { SetDocumentPrompt(nullptr); }

    std::filesystem::path SavedSite(const char* name)
    {
        KendrelDoc document;
        document.OnNewDocument();
        const auto path = dir / name;
        EXPECT_TRUE(document.OnSaveDocument(path));
        return path;
    }
};

} // namespace

TEST_F(DocManagerFixture, AnOpenDocumentComesForwardAndAQuotedPathIsTheSameFile)
{
    const auto path = SavedSite("a.vtp");
    KendrelDoc* first = manager.OpenDocumentFile(path.wstring());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(log, "opened ");
    log.clear();
    EXPECT_EQ(manager.OpenDocumentFile(L"\"" + path.wstring() + L"\""), first);
    EXPECT_EQ(log, "activate ") << "not modified: only brought forward";
    EXPECT_EQ(prompt.asked, 0);

    first->SetModifiedFlag(true);
    log.clear();
    prompt.answer = false;
    EXPECT_EQ(manager.OpenDocumentFile(path.wstring()), first);
    EXPECT_EQ(log, "activate ") << "refusing to abandon the changes keeps them";
    EXPECT_TRUE(first->IsModified());
    log.clear();
    prompt.answer = true;
    manager.OpenDocumentFile(path.wstring());
    EXPECT_EQ(log, "reload activate ");
    EXPECT_FALSE(first->IsModified()) << "reloaded from the file";
}

TEST_F(DocManagerFixture, NothingOpensWhileAStudioIsActiveAndOpenAnewOpensAgain)
{
    const auto path = SavedSite("b.vtp");
    studio = true;
    EXPECT_EQ(manager.OpenDocumentFile(path.wstring()), nullptr);
    EXPECT_TRUE(docTemplate.GetDocuments().empty());
    studio = false;
    KendrelDoc* first = manager.OpenDocumentFile(path.wstring());
    manager.SetOpenAnew(true);
    KendrelDoc* second = manager.OpenDocumentFile(path.wstring());
    EXPECT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(manager.OpenDocumentFile(L"\"\""), nullptr);
}

TEST(KDDocManager, OpenFiltersFollowTheModes)
{
    const auto plain = KDDocManager::OpenFilters(false);
    ASSERT_GE(plain.size(), 2u);
    EXPECT_EQ(plain[0].pattern, L"*.vtp");
    EXPECT_EQ(plain[1].pattern, L"*.vtx");
    const auto wizard = KDDocManager::OpenFilters(true);
    EXPECT_EQ(wizard.back().pattern, L"*.zip");
    EXPECT_EQ(wizard.size(), plain.size() + 1);
}
