#include "document/DocModelMultiple.h"
#include "document/Layer.h"
#include "document/PagePosition.h"
#include "document/PageSize.h"
#include "document/RegisterDocumentClasses.h"
#include "document/Spread.h"
#include "document/core/IDocumentPrompt.h"
#include "document/core/KendrelDoc.h"
#include "objects/PictureObject.h"
#include "objects/RegisterObjectClasses.h"
#include "objects/pictures/RegisterPictureClasses.h"
#include "objects/web/RegisterWebObjectClasses.h"
#include "platform/common/archive/OCCompressionArchive.h"
#include "document/DocumentFileSupport.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A saved site whose one picture is stored as a rollover, a kind this
// version no longer makes.
fs::path SiteWithOldRollover(const fs::path& folder)
{
    RegisterDocumentClasses();
    RegisterObjectClasses();
    RegisterPictureClasses();
    RegisterWebObjectClasses();
    KendrelDoc doc;
    auto model = std::make_unique<DocModelMultiple>();
    DocModelMultiple* m = model.get();
    doc.SetDocModel(std::move(model));
    m->AssignPageSize(PageSize(L"Test", 200000, 300000));
    m->CreateDefaultPages();
    auto* old = new PictureObject;
    old->SetSize(CSize(216000, 72000));
    doc.GetSpread(0)->GetTopLayer()->AppendChild(old);
    const fs::path path = folder / "old.vtp";
    EXPECT_TRUE(doc.OnSaveDocument(path));

    OCCompressionArchive archive;
    EXPECT_TRUE(archive.OpenArchive(path, true));
    int replaced = 0;
    for (const std::string& entry : archive.ListEntries()) {
        std::string text;
        if (entry.size() < 4 || entry.substr(entry.size() - 4) != ".xml" || !archive.Extract(text, entry))
            continue;
        for (size_t at = text.find("\"PictureObject\""); at != std::string::npos;
             at = text.find("\"PictureObject\"", at)) {
            text.replace(at, 15, "\"RolloverObject\"");
            ++replaced;
        }
        archive.AddFile(entry, std::string_view(text));
    }
    EXPECT_TRUE(archive.CloseArchive());
    EXPECT_EQ(replaced, 1);
    return path;
}

int CountOnPage(KendrelDoc& doc)
{
    int count = 0;
    for (Tree* o = doc.GetSpread(0)->GetTopLayer()->GetFirstChild(); o; o = o->GetNextSibling())
        ++count;
    return count;
}

} // namespace

TEST(OldWebObjectLoadHook, AnOldRolloverBecomesANamedPlaceholderWhenTheUserKeepsIt)
{
    vt::test::TempDir dir;
    const fs::path path = SiteWithOldRollover(dir.Path());
    vt::test::RecordingPrompt prompt;
    KendrelDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(path));
    ASSERT_EQ(CountOnPage(doc), 1);
    auto* placeholder = static_cast<DrawObject*>(doc.GetSpread(0)->GetTopLayer()->GetFirstChild());
    EXPECT_EQ(placeholder->GetObjectName(), L"Replaced Rollover 1");
    EXPECT_EQ(placeholder->GetObjectSize(), CSize(216000, 72000));
    int questions = 0;
    for (const std::wstring& m : prompt.messages)
        questions += m.find(L"no longer supported") != std::wstring::npos ? 1 : 0;
    EXPECT_EQ(questions, 1);
    EXPECT_TRUE(prompt.Said(L"replaced with a placeholder"));
}

TEST(OldWebObjectLoadHook, AnOldRolloverIsRemovedWhenTheUserSaysSo)
{
    vt::test::TempDir dir;
    const fs::path path = SiteWithOldRollover(dir.Path());
    vt::test::RecordingPrompt prompt;
    prompt.yes = true;
    KendrelDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(path));
    EXPECT_EQ(CountOnPage(doc), 0);
    EXPECT_TRUE(prompt.Said(L"have been removed"));
}
