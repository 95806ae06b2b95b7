#include "app/MultiDocTemplate.h"
#include "document/RegisterDocumentClasses.h"
#include "document/core/IDocumentPrompt.h"
#include "document/core/IHintHandler.h"
#include "document/core/KendrelDoc.h"
#include "objects/pictures/RegisterPictureClasses.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cwctype>

namespace fs = std::filesystem;

namespace {

struct TemplatePrompt : IDocumentPrompt {
    TemplatePrompt() { SetDocumentPrompt(this); }
    ~TemplatePrompt() override { SetDocumentPrompt(nullptr); }
    void ShowMessage(const std::wstring& text, Icon) override { messages.push_back(text); }
    bool AskRetry(const std::wstring& text) override { return false; }
    bool AskYesNo(const std::wstring& text) override
    {
        messages.push_back(text);
        return false;
    }
    int AskYesNoCancel(const std::wstring&) override { return 0; }
    int AskOverwriteVersion(const std::wstring&) override { return 2; }
    bool AskSaveFileName(fs::path&, bool) override { return false; }
    std::vector<std::wstring> messages;
};

class MultiDocTemplateTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        RegisterDocumentClasses();
        RegisterPictureClasses();
    }

    // A saved site of one page.
    fs::path SaveSite(const std::string& name)
    {
        const fs::path path = dir / name;
        KendrelDoc doc;
        doc.SetQuiet(true);
        EXPECT_TRUE(doc.OnNewDocument());
        EXPECT_TRUE(doc.OnSaveDocument(path));
        doc.GetFileLock().Release();
        return path;
    }

    vt::test::TempDir dir;
    TemplatePrompt prompt;
};

} // namespace

TEST_F(MultiDocTemplateTest, ABlankDocumentIsReusedForTheNextFile)
{
    MultiDocTemplate templ;
    EXPECT_EQ(templ.GetDocumentName(), L"Site");
    KendrelDoc* blank = templ.NewDocument();
    ASSERT_NE(blank, nullptr);
    EXPECT_EQ(blank->GetTitle(), L"Site1");
    EXPECT_TRUE(MultiDocTemplate::IsPristine(*blank));

    const fs::path site = SaveSite("site.vtp");
    KendrelDoc* opened = templ.OpenDocumentFileEx(site);
    EXPECT_EQ(opened, blank) << "no second window for the file";
    EXPECT_EQ(templ.GetDocuments().size(), 1u);
    EXPECT_EQ(opened->GetPathName(), site);

    std::wstring upper = site.wstring();
    std::transform(upper.begin(), upper.end(), upper.begin(), [](wchar_t c) { return std::towupper(c); });
    EXPECT_EQ(templ.FindDocumentByPath(upper), opened);
    EXPECT_EQ(templ.FindReusableDocument(), nullptr) << "a document with a path is not blank";
    opened->GetFileLock().Release();
}

TEST_F(MultiDocTemplateTest, AnEmptyFileOpensAsANewDocumentBoundToItsPath)
{
    MultiDocTemplate templ;
    KendrelDoc* blank = templ.NewDocument();
    const fs::path empty = dir / "empty.vtp";
    vt::test::WriteFileBytes(empty, "");
    KendrelDoc* opened = templ.OpenDocumentFileEx(empty);
    ASSERT_NE(opened, nullptr);
    EXPECT_NE(opened, blank) << "even when a blank document is open";
    EXPECT_EQ(opened->GetPathName(), empty);
    EXPECT_EQ(opened->GetTitle(), empty.wstring());
    EXPECT_EQ(templ.GetDocuments().size(), 2u);
}

TEST_F(MultiDocTemplateTest, BackupFilesAndRequestedOpensBecomeUntitledCopies)
{
    MultiDocTemplate templ;
    const fs::path site = SaveSite("site.vtp");
    fs::copy_file(site, dir / "site.vtp.bak");
    KendrelDoc* backup = templ.OpenDocumentFileEx(dir / "site.vtp.bak");
    ASSERT_NE(backup, nullptr);
    EXPECT_TRUE(backup->GetPathName().empty());
    EXPECT_EQ(backup->GetTitle(), L"Site1");
    EXPECT_TRUE(prompt.messages.empty()) << "no question for a backup";

    KendrelDoc* design = templ.OpenDocumentUntitled(site);
    ASSERT_NE(design, nullptr);
    EXPECT_NE(design, backup);
    EXPECT_TRUE(design->GetPathName().empty());
    EXPECT_EQ(design->GetTitle(), L"Site2");
    EXPECT_TRUE(design->IsModified()) << "saving asks for a name";

    MultiDocTemplate::SetNextOpenUntitled(true);
    KendrelDoc* once = templ.OpenDocumentFileEx(site);
    EXPECT_TRUE(once->GetPathName().empty());
    KendrelDoc* again = templ.OpenDocumentFileEx(site);
    EXPECT_EQ(again->GetPathName(), site) << "the request holds for one open only";
    again->GetFileLock().Release();
    EXPECT_EQ(templ.GetUntitledCount(), 3);
}

TEST_F(MultiDocTemplateTest, MissingFilesAndRevert)
{
    MultiDocTemplate templ;
    EXPECT_EQ(templ.OpenDocumentFileEx(dir / "nowhere.vtp"), nullptr);
    EXPECT_EQ(prompt.messages.size(), 1u) << "the user is told";
    EXPECT_TRUE(templ.GetDocuments().empty());

    const fs::path site = SaveSite("site.vtp");
    KendrelDoc* doc = templ.OpenDocumentFileEx(site);
    ASSERT_NE(doc, nullptr);
    const int spreads = doc->GetSpreadCount();
    doc->RemoveAllSpreads();
    doc->SetModifiedFlag(true);
    struct Titles : IHintHandler {
        int count = 0;
        void OnUpdateHint(int hint, CObject*) override { count += hint == KendrelDoc::HINT_TITLE; }
    } titles;
    doc->AddHintHandler(&titles);
    ASSERT_TRUE(templ.RevertDocument(*doc));
    EXPECT_EQ(doc->GetSpreadCount(), spreads);
    EXPECT_FALSE(doc->IsModified());
    EXPECT_GE(titles.count, 1);
    doc->RemoveHintHandler(&titles);
    doc->GetFileLock().Release();

    KendrelDoc* untitled = templ.NewDocument();
    EXPECT_FALSE(templ.RevertDocument(*untitled)) << "no file to go back to";
    templ.CloseDocument(untitled);
    EXPECT_EQ(templ.GetDocuments().size(), 1u);
}
