// The site's pages as the document names them, and the idle step over real
// spreads.
#include "DocumentFileSupport.h"

#include "document/RegisterDocumentClasses.h"
#include "objects/pictures/RegisterPictureClasses.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <set>

using namespace vt::test;

namespace {

class Registered : public ::testing::Environment {
public:
    void SetUp() override
    {
        RegisterDocumentClasses();
        RegisterPictureClasses();
    }
};
const auto* const g_registered = ::testing::AddGlobalTestEnvironment(new Registered);

std::wstring Lower(std::wstring s)
{
    for (wchar_t& c : s)
        c = static_cast<wchar_t>(std::towlower(c));
    return s;
}

} // namespace

TEST(DocumentSitePages, GeneratedFileNamesNeverClash)
{
    KendrelDoc doc;
    BuildSite(doc, 5, 0);
    // Stored names take what the generated ones would be, in another case.
    doc.GetSpread(0)->SetSitePageFileName(L"PAGE3.html");
    doc.GetSpread(4)->SetSitePageFileName(L"page3.html"); // two stored names may clash
    doc.GetSpread(2)->SetSitePageFileName(L"");
    EXPECT_EQ(doc.GetPageFileName(0), L"PAGE3.html");
    EXPECT_EQ(doc.GetPageFileName(4), L"page3.html") << "a stored name is kept as it is";
    EXPECT_EQ(doc.GetPageFileName(1), L"page2.html");
    EXPECT_EQ(doc.GetPageFileName(2), L"page4.html") << "the next free index's name";
    EXPECT_EQ(doc.GetPageFileName(3), L"page4a.html") << "then 'a' appended until free";
    EXPECT_EQ(doc.GetPageFileName(5), L"");
    EXPECT_EQ(doc.GetPageFileName(-1), L"");
    EXPECT_EQ(doc.GetPageFileTitle(3), L"page4a");

    doc.FillMissingPageNames();
    std::set<std::wstring> generated;
    for (int i = 1; i < 4; ++i)
        EXPECT_TRUE(generated.insert(Lower(doc.GetSpread(i)->GetSitePageFileName())).second) << i;
    EXPECT_FALSE(generated.count(L"page3.html"));
    EXPECT_EQ(doc.GetSpread(1)->GetSitePageTitle(), L"Page 2");
    EXPECT_EQ(doc.GetSpread(1)->GetSitePageName(), L"Page 2");
    EXPECT_EQ(doc.GetSpread(0)->GetSitePageTitle(), L"Home");
    // Once stored, the names stay what they were.
    EXPECT_EQ(doc.GetPageFileName(3), L"page4a.html");
}

TEST(DocumentSitePages, ExtensionsAndTitles)
{
    KendrelDoc doc;
    BuildSite(doc, 2, 0);
    doc.GetSiteSettings().pageFileExt = L"htm";
    EXPECT_EQ(doc.GetPageFileName(0), L"index.htm");
    EXPECT_TRUE(KendrelDoc::IsWebPageExtension(L"PHP"));
    EXPECT_FALSE(KendrelDoc::IsWebPageExtension(L"xyz"));
    EXPECT_FALSE(KendrelDoc::IsWebPageExtension(L""));
    doc.GetSiteSettings().pageFileExt = L"xyz";
    EXPECT_EQ(doc.GetPageFileName(1), L"page2.xyz.xyz") << "an unknown extension gets the site's after a dot";

    doc.GetSpread(1)->SetSitePageTitle(L"Contact");
    EXPECT_EQ(doc.GetPageTitle(1), L"Contact");
    EXPECT_EQ(doc.GetPageTitle(0), L"Home");
    EXPECT_EQ(doc.GetPageTitle(2), L"");
    doc.SetTitle(L"shop");
    EXPECT_EQ(doc.GetPageKeyName(1, false), L"shop_1_s");
    EXPECT_EQ(doc.GetPageKeyName(0, true), L"shop_0_m");
    EXPECT_EQ(doc.GetPageKeyName(1, true), L"");
}

TEST(DocumentSitePages, FilledNamesSurviveSaveAndReopen)
{
    RecordingPrompt prompt;
    TempDir dir;
    const auto path = dir / "site.vtp";
    {
        KendrelDoc doc;
        doc.SetQuiet(true);
        ASSERT_TRUE(doc.OnNewDocument());
        BuildSite(doc, 3, 1);
        doc.FillMissingPageNames();
        doc.SetWebSiteCentre(false);
        doc.SetUnits(3, true, false);
        ASSERT_TRUE(doc.OnSaveDocument(path));
    }
    KendrelDoc reopened;
    reopened.SetQuiet(true);
    ASSERT_TRUE(reopened.OnOpenDocument(path));
    EXPECT_EQ(reopened.GetSpread(2)->GetSitePageFileName(), L"page3.html");
    EXPECT_EQ(reopened.GetSpread(0)->GetSitePageTitle(), L"Home");
    EXPECT_FALSE(reopened.GetWebSiteCentre()) << "the document's settings travel with it";
    EXPECT_EQ(reopened.GetUnits(), 3);
    EXPECT_FALSE(reopened.GetLineWidthsInPoints());
    reopened.GetFileLock().Release();
}

TEST(DocumentIdle, EffectsOfEverySpreadAreRunOnceThenTheDocumentRests)
{
    KendrelDoc doc;
    BuildSite(doc, 2, 2);
    doc.ResetEffects(true);
    int steps = 0;
    while (doc.IdleStep(true) && steps < 100)
        ++steps;
    EXPECT_GE(steps, 3) << "two page spreads and a master, one step each at least";
    EXPECT_TRUE(doc.IsEffectsDone());
    for (int i = 0; i < doc.GetSpreadCount(); ++i)
        EXPECT_TRUE(doc.GetSpread(i)->IsEffectsDone());
    EXPECT_FALSE(doc.IdleStep(true));

    doc.GetSpread(1)->ResetEffects(true);
    EXPECT_FALSE(doc.GetSpread(1)->IsEffectsDone());
    EXPECT_FALSE(doc.IdleStep(true)) << "the document stays done until it is re-armed";
    doc.ResetEffects(true);
    EXPECT_TRUE(doc.IdleStep(true));
}
