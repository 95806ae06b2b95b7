// Site-wide objects the document keeps by key: the colour schemes, the
// current scheme and the sitemap's output file survive save and reopen, and
// the save-defaults form writes each key.
#include "DocumentFileSupport.h"

#include "attributes/ColourScheme.h"
#include "attributes/ObStyle.h"
#include "attributes/ObStyleCategory.h"
#include "attributes/ObStyleSheet.h"
#include "attributes/RegisterAttributeClasses.h"
#include "attributes/WebOutputFile.h"
#include "document/RegisterDocumentClasses.h"
#include "objects/pictures/RegisterPictureClasses.h"
#include "platform/common/props/OCClassPropertySession.h"
#include "platform/graphics/CRGBColour.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;
using vt::test::BuildSite;
using vt::test::RecordingPrompt;

namespace {

class DocumentKeyedObjects : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        RegisterAttributeClasses();
        RegisterDocumentClasses();
        RegisterPictureClasses();
    }

    static std::unique_ptr<ColourScheme> Scheme(const wchar_t* name)
    {
        auto scheme = std::make_unique<ColourScheme>();
        scheme->SetName(name);
        return scheme;
    }

    vt::test::TempDir dir;
    RecordingPrompt prompt;
};

TEST_F(DocumentKeyedObjects, SchemesAndSitemapFileSurviveSaveAndReopen)
{
    const fs::path path = dir / "site.vtp";
    KendrelDoc doc;
    BuildSite(doc, 2, 1);
    ASSERT_TRUE(doc.AddScheme(Scheme(L"Harbour")));
    ASSERT_TRUE(doc.AddScheme(Scheme(L"Meadow")));
    ASSERT_TRUE(doc.SetKeyedObject(L"CurrentScheme", Scheme(L"Meadow")));
    auto sitemap = std::make_unique<WebOutputFile>();
    sitemap->SetFileName(L"map.xml");
    ASSERT_TRUE(doc.SetKeyedObject(L"SitemapOutputFile", std::move(sitemap)));
    ASSERT_TRUE(doc.OnSaveDocument(path));

    KendrelDoc back;
    ASSERT_TRUE(back.OnOpenDocument(path));
    ASSERT_EQ(back.GetSchemeCount(), 2);
    EXPECT_EQ(dynamic_cast<ColourScheme&>(*back.GetScheme(0)).GetName(), L"Harbour");
    EXPECT_EQ(dynamic_cast<ColourScheme&>(*back.GetScheme(1)).GetName(), L"Meadow");
    auto* current = dynamic_cast<ColourScheme*>(back.GetKeyedObject(L"CurrentScheme"));
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->GetName(), L"Meadow");
    auto* file = dynamic_cast<WebOutputFile*>(back.GetKeyedObject(L"SitemapOutputFile"));
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->GetFileName(), L"map.xml");
    EXPECT_EQ(back.GetKeyedObject(L"WebRootDir"), nullptr) << "absent objects stay absent";
    EXPECT_TRUE(prompt.messages.empty());

    back.DeleteContents();
    EXPECT_EQ(back.GetSchemeCount(), 0);
    EXPECT_EQ(back.GetKeyedObject(L"CurrentScheme"), nullptr);
}

TEST_F(DocumentKeyedObjects, TheObjectStyleSheetSurvivesSaveAndReopenAndIsLeftOutWhenAbsent)
{
    const fs::path path = dir / "styled.vtp";
    KendrelDoc doc;
    BuildSite(doc, 1, 1);
    auto sheet = std::make_unique<ObStyleSheet>(true);
    ObStyleCategory* category = sheet->EnsureDefaultCategory(true, nullptr, L"Buttons");
    ASSERT_NE(category, nullptr);
    const OCCryptoID categoryId = category->GetId();
    const OCCryptoID hidden = OCCryptoID::GenerateId();
    sheet->HideStyle(hidden);
    doc.SetObjectStyleSheet(std::move(sheet));
    ASSERT_TRUE(doc.OnSaveDocument(path));

    KendrelDoc back;
    ASSERT_TRUE(back.OnOpenDocument(path));
    auto* read = dynamic_cast<ObStyleSheet*>(back.GetObjectStyleSheet());
    ASSERT_NE(read, nullptr);
    ObStyleCategory* found = read->FindCategory(categoryId);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->GetName(), L"Buttons");
    EXPECT_TRUE(read->IsStyleHidden(hidden));
    EXPECT_TRUE(prompt.messages.empty());

    // A document without a sheet reads back without one.
    const fs::path plain = dir / "plain.vtp";
    KendrelDoc bare;
    BuildSite(bare, 1, 1);
    ASSERT_TRUE(bare.OnSaveDocument(plain));
    ASSERT_TRUE(back.OnOpenDocument(plain));
    EXPECT_EQ(back.GetObjectStyleSheet(), nullptr);
}

TEST_F(DocumentKeyedObjects, OnlyKnownKeysAndFittingClassesAreKept)
{
    KendrelDoc doc;
    EXPECT_FALSE(doc.SetKeyedObject(L"NoSuchKey", Scheme(L"x")));
    EXPECT_FALSE(doc.SetKeyedObject(L"SitemapOutputFile", Scheme(L"x"))) << "the reader would make a WebOutputFile";
    EXPECT_EQ(doc.GetKeyedObject(L"SitemapOutputFile"), nullptr);
    ASSERT_TRUE(doc.SetKeyedObject(L"CurrentScheme", Scheme(L"x")));
    ASSERT_TRUE(doc.SetKeyedObject(L"CurrentScheme", nullptr));
    EXPECT_EQ(doc.GetKeyedObject(L"CurrentScheme"), nullptr);
}

// The colours the site gives its hosted web resources are kept while it
// overrides them, and neither written nor read while it does not.
TEST_F(DocumentKeyedObjects, OverrideColoursAreKeptOnlyWhileTheSiteOverrides)
{
    const wchar_t* const keys[] = {L"OvwColourText1", L"OvwColourText2", L"OvwColourText3", L"OvwColourHyperlink"};
    KendrelDoc doc;
    doc.OnNewDocument();
    doc.GetSiteSettings().ovwColourOverride = true;
    OrvelGDI::COLORREF value = 0x102030;
    for (const wchar_t* key : keys)
        ASSERT_TRUE(doc.SetKeyedObject(key, std::make_unique<OrvelGDI::CRGBColour>(value++)));
    auto session = OCClassPropertySession::Create();
    IClassProperty* bag = session->GetFork(L"document", true);
    ASSERT_TRUE(doc.SavePropertyBag(bag, 0));

    KendrelDoc back;
    back.OnNewDocument();
    ASSERT_TRUE(back.LoadPropertyBag(bag, 0));
    value = 0x102030;
    for (const wchar_t* key : keys) {
        auto* colour = dynamic_cast<OrvelGDI::CColour*>(back.GetKeyedObject(key));
        ASSERT_NE(colour, nullptr);
        EXPECT_EQ(colour->GetUntintedRGB(), value++);
    }

    doc.GetSiteSettings().ovwColourOverride = false;
    auto off = OCClassPropertySession::Create();
    IClassProperty* offBag = off->GetFork(L"document", true);
    ASSERT_TRUE(doc.SavePropertyBag(offBag, 0));
    for (const wchar_t* key : keys)
        EXPECT_EQ(offBag->GetChild(key), nullptr);
    // A bag that holds them with the override off (edited by hand) gives none.
    bag->RemoveAttribute(L"OvwColourOverride");
    KendrelDoc ignored;
    ignored.OnNewDocument();
    ASSERT_TRUE(ignored.LoadPropertyBag(bag, 0));
    EXPECT_EQ(ignored.GetKeyedObject(keys[0]), nullptr);
}

TEST_F(DocumentKeyedObjects, SaveDefaultsWritesEveryKeyAndThePlainFormReadsBackEmpty)
{
    KendrelDoc doc;
    doc.OnNewDocument();
    auto session = OCClassPropertySession::Create();
    session->SetSaveDefaults(true);
    IClassProperty* bag = session->GetFork(L"document", true);
    ASSERT_TRUE(doc.SavePropertyBag(bag, 0));
    for (const wchar_t* key :
         {L"CurrentScheme", L"WebPictureOptions", L"WebRootDir", L"WebGeneratedDir", L"WebScriptsDir",
          L"SitemapOutputFile"})
        EXPECT_NE(bag->GetChild(key), nullptr) << std::string(key, key + wcslen(key));

    // Without save-defaults only the always-written sitemap file appears;
    // the empty children of the other form read back as no object.
    auto plain = OCClassPropertySession::Create();
    IClassProperty* plainBag = plain->GetFork(L"document", true);
    ASSERT_TRUE(doc.SavePropertyBag(plainBag, 0));
    EXPECT_EQ(plainBag->GetChild(L"CurrentScheme"), nullptr);
    EXPECT_NE(plainBag->GetChild(L"SitemapOutputFile"), nullptr);
    KendrelDoc back;
    back.OnNewDocument();
    ASSERT_TRUE(back.LoadPropertyBag(bag, 0));
    EXPECT_EQ(back.GetKeyedObject(L"CurrentScheme"), nullptr);
    EXPECT_NE(back.GetKeyedObject(L"SitemapOutputFile"), nullptr);
}

} // namespace
