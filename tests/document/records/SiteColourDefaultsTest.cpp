// A new site's colour scheme comes from the user's library as the settings
// choose it, with site colours on the scheme's link slots; both survive a
// save and reopen, and a file of its own keeps what it stored.
#include "document/core/PropertyBagHelpers.h"
#include "document/records/SiteColourDefaults.h"
#include "attributes/ColourScheme.h"
#include "attributes/ColourSchemeTable.h"
#include "attributes/RegisterAttributeClasses.h"
#include "attributes/SchemeColour.h"
#include "document/RegisterDocumentClasses.h"
#include "document/core/AppSettingsSource.h"
#include "document/core/KendrelDoc.h"
#include "document/records/DocColours.h"
#include "document/records/RegisterRecordClasses.h"
#include "platform/common/config/OCAttributesMgr.h"
#include "platform/common/props/OCClassPropertySession.h"
#include "platform/graphics/CRGBColour.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

using OrvelGDI::CRGBColour;

Kernel::CPtr<ColourScheme> Scheme(const wchar_t* name, OrvelGDI::COLORREF base)
{
    Kernel::CPtr<ColourScheme> scheme(new ColourScheme);
    scheme->SetName(name);
    for (int i = 0; i < ColourScheme::kSlots; ++i)
        scheme->SetColour(i, CRGBColour(base + OrvelGDI::COLORREF(i)));
    return scheme;
}

ColourScheme* CurrentScheme(const KendrelDoc& doc)
{
    return dynamic_cast<ColourScheme*>(doc.GetKeyedObject(L"CurrentScheme"));
}

class SiteColourDefaultsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        RegisterAttributeClasses();
        RegisterDocumentClasses();
        RegisterRecordClasses();
    }
    void SetUp() override
    {
        // A loaded library of two schemes.
        library.SetProperties(OCClassPropertySession::Create()->GetFork(L"document", true));
        library.Append(*Scheme(L"Sea", 0x100));
        library.Append(*Scheme(L"Forest", 0x200));
        SetAppSettingsSource(&settings);
        KendrelDoc::SetSiteColourDefaults(&defaults);
    }
    void TearDown() override
    {
        KendrelDoc::SetSiteColourDefaults(nullptr);
        SetAppSettingsSource(nullptr);
    }

    ColourSchemeTable library;
    SiteColourDefaults defaults {&library};
    OCAttributesMgr settings;
};

TEST_F(SiteColourDefaultsTest, ANewSiteTakesTheSchemeTheSettingNamesElseTheFirst)
{
    struct Case {
        const wchar_t* setting;
        const wchar_t* expected;
        OrvelGDI::COLORREF base;
    } cases[] = {{L"forest", L"Forest", 0x200}, {L"Unknown", L"Sea", 0x100}, {L"", L"Sea", 0x100}};
    for (const Case& c : cases) {
        settings.Set(L"Colour Scheme", std::wstring(c.setting));
        KendrelDoc doc;
        ColourScheme* scheme = CurrentScheme(doc);
        ASSERT_NE(scheme, nullptr) << c.setting;
        EXPECT_EQ(scheme->GetName(), c.expected);
        EXPECT_EQ(scheme->GetColour(3)->GetUntintedRGB(), c.base + 3);
        EXPECT_NE(scheme, library.GetByName(c.expected)) << "the document's own copy";
    }

    // An empty library gives the built-in default; emptying the document
    // (a new file) makes the site's scheme afresh.
    ColourSchemeTable empty;
    empty.SetProperties(OCClassPropertySession::Create()->GetFork(L"document", true));
    SiteColourDefaults fallback(&empty);
    KendrelDoc::SetSiteColourDefaults(&fallback);
    KendrelDoc doc;
    ASSERT_NE(CurrentScheme(doc), nullptr);
    EXPECT_EQ(CurrentScheme(doc)->GetName(), L"Default");
    EXPECT_EQ(CurrentScheme(doc)->GetColour(1)->GetUntintedRGB(), 0x1AA47Eu);
    ASSERT_TRUE(doc.SetKeyedObject(L"CurrentScheme", nullptr));
    ASSERT_TRUE(doc.OnNewDocument());
    EXPECT_NE(CurrentScheme(doc), nullptr);
}

TEST_F(SiteColourDefaultsTest, TheSiteColoursStandOnTheLinkSlotsAndSurviveAReopen)
{
    settings.Set(L"Colour Scheme", std::wstring(L"Forest"));
    KendrelDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    auto* colours = dynamic_cast<DocColours*>(doc.GetKeyedObject(L"DocColours"));
    ASSERT_NE(colours, nullptr);
    const int slots[] = {5, 6, 8, 9};
    for (int link = 0; link < DocColours::kLinkCount; ++link) {
        const auto* colour = dynamic_cast<const SchemeColour*>(colours->GetLinkColour(link));
        ASSERT_NE(colour, nullptr) << link;
        EXPECT_EQ(colour->GetIndex(), slots[link]);
        EXPECT_EQ(colour->GetScheme(), CurrentScheme(doc));
        EXPECT_EQ(colour->GetRGB(), 0x200u + OrvelGDI::COLORREF(slots[link]));
    }
    EXPECT_EQ(colours->GetBackgroundInfo()->GetBackgroundColour()->GetRGB(), 0x200u);

    // Saved to a file and opened again, as the user does.
    vt::test::TempDir dir;
    const auto path = dir / "site.vtp";
    doc.SetQuiet(true);
    ASSERT_TRUE(doc.OnSaveDocument(path));

    // The user has chosen another scheme since: the file keeps its own.
    settings.Set(L"Colour Scheme", std::wstring(L"Sea"));
    KendrelDoc back;
    back.SetQuiet(true);
    back.OnNewDocument();
    ASSERT_EQ(CurrentScheme(back)->GetName(), L"Sea");
    ASSERT_TRUE(back.OnOpenDocument(path));
    ASSERT_EQ(CurrentScheme(back)->GetName(), L"Forest");
    EXPECT_TRUE(CurrentScheme(back)->IsEqual(*CurrentScheme(doc)));
    auto* read = dynamic_cast<DocColours*>(back.GetKeyedObject(L"DocColours"));
    ASSERT_NE(read, nullptr);
    for (int link = 0; link < DocColours::kLinkCount; ++link) {
        const auto* colour = dynamic_cast<const SchemeColour*>(read->GetLinkColour(link));
        ASSERT_NE(colour, nullptr) << link;
        EXPECT_EQ(colour->GetIndex(), slots[link]);
        EXPECT_EQ(colour->GetScheme(), CurrentScheme(back)) << "bound to the scheme read, not the new site's";
        EXPECT_EQ(colour->GetRGB(), 0x200u + OrvelGDI::COLORREF(slots[link]));
    }
    EXPECT_EQ(read->GetBackgroundInfo()->GetBackgroundColour()->GetRGB(), 0x200u);
}

// An older file that tied the hosted resources' colours to the scheme gets
// scheme colours of slots 0, 1, 2 and 9 and the override on.
TEST_F(SiteColourDefaultsTest, OlderFilesMatchingTheSchemeGetSchemeColoursForTheHostedResources)
{
    settings.Set(L"Colour Scheme", std::wstring(L"Sea"));
    KendrelDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    auto session = OCClassPropertySession::Create();
    session->SetDocument(&doc);
    IClassProperty* bag = session->GetFork(L"document", true);
    ASSERT_TRUE(doc.SavePropertyBag(bag, 0));
    PropWriteBool(bag, L"OvwSchemeMatch", true, false);

    KendrelDoc older;
    older.OnNewDocument();
    session->SetDocument(&older);
    ASSERT_TRUE(older.LoadPropertyBag(bag, 0));
    EXPECT_TRUE(older.GetSiteSettings().ovwColourOverride);
    const struct {
        const wchar_t* key;
        int slot;
    } expected[] = {{L"OvwColourText1", 0}, {L"OvwColourText2", 1}, {L"OvwColourText3", 2}, {L"OvwColourHyperlink", 9}};
    for (const auto& e : expected) {
        const auto* colour = dynamic_cast<const SchemeColour*>(older.GetKeyedObject(e.key));
        ASSERT_NE(colour, nullptr) << e.slot;
        EXPECT_EQ(colour->GetIndex(), e.slot);
        EXPECT_EQ(colour->GetScheme(), CurrentScheme(older));
        EXPECT_EQ(colour->GetRGB(), 0x100u + OrvelGDI::COLORREF(e.slot));
    }
}

} // namespace
