#include "attributes/Hyperlink.h"
#include "attributes/RegisterAttributeClasses.h"
#include "attributes/SpreadSecurityAttributes.h"
#include "attributes/WebPageProperties.h"
#include "platform/classlib/CArchive.h"
#include "platform/classlib/CMemFile.h"
#include "platform/common/props/OCClassPropertySession.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

WebPageProperties AwayFromDefaults()
{
    WebPageProperties p;
    p.SetPageName(L"Home");
    p.SetUseTitle(true);
    p.SetTitleText(L"Welcome");
    p.SetFileName(L"index.html");
    p.GetWebSiteDirConn().SetSavedPath(L"pages/");
    p.SetCentre(WebPageProperties::kCentreCentre);
    p.GetTarget().SetKind(HyperlinkTarget::kTop);
    p.SetActiveFrameRedirect(true);
    p.SetSoundLoop(true);
    p.SetSearchWords(L"a, b");
    p.SetDescription(L"About");
    p.SetWebLanguage(L"en");
    p.SetIncludeSiteKeywords(false);
    p.SetSearchEngineFlags(0x13);
    p.SetSitemapFrequency(2);
    p.SetSitemapPriority(9);
    p.SetRedirect(std::make_unique<Hyperlink>(), 5, 3, 800, 600);
    p.SetSecurityAttributes(std::make_unique<SpreadSecurityAttributes>(true, L"Members", L"g-1", "token"));
    return p;
}

void ExpectAllFields(const WebPageProperties& read, const WebPageProperties& source)
{
    EXPECT_TRUE(read.IsEqual(source, WebPageProperties::kComparePageName));
    // Fields the comparison leaves out.
    EXPECT_EQ(read.GetSitemapPriority(), source.GetSitemapPriority());
    EXPECT_EQ(read.GetRedirectCondition(), source.GetRedirectCondition());
    EXPECT_EQ(read.GetRedirectScreenWidth(), source.GetRedirectScreenWidth());
    EXPECT_EQ(read.GetRedirectScreenHeight(), source.GetRedirectScreenHeight());
    EXPECT_NE(read.GetRedirectLink(), nullptr);
    ASSERT_NE(read.GetSecurityAttributes(), nullptr);
    EXPECT_EQ(read.GetSecurityAttributes()->GetName(), L"Members");
}

} // namespace

TEST(WebPageProperties, EveryFieldRoundTripsThroughArchiveAndProperties)
{
    RegisterAttributeClasses();
    const WebPageProperties source = AwayFromDefaults();
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        ar.WriteObject(&source);
        ar.Close();
    }
    CMemFile in(file.Detach());
    CArchive ar(&in, CArchive::load);
    std::unique_ptr<WebPageProperties> archived(
        static_cast<WebPageProperties*>(ar.ReadObject(RUNTIME_CLASS(WebPageProperties))));
    ASSERT_NE(archived, nullptr);
    ExpectAllFields(*archived, source);

    auto session = OCClassPropertySession::Create();
    IClassProperty* node = session->CreateProperty(L"Page");
    source.GetProperties(node);
    EXPECT_EQ(node->GetAttributeStr(L"Centre"), L"Centre");
    WebPageProperties bagged;
    bagged.SetProperties(node);
    ExpectAllFields(bagged, source);
}

TEST(WebPageProperties, FreshPagesWriteOnlyTheirElementsAndMissingKeysReadDefaults)
{
    RegisterAttributeClasses();
    auto session = OCClassPropertySession::Create();
    IClassProperty* node = session->CreateProperty(L"Page");
    WebPageProperties().GetProperties(node);
    EXPECT_TRUE(node->GetAttributes().empty());
    EXPECT_NE(node->GetChild(L"WebSiteDirConn"), nullptr);
    EXPECT_NE(node->GetChild(L"Target"), nullptr);

    session->SetLoadDefaults(true);
    WebPageProperties read;
    read.SetProperties(session->CreateProperty(L"Empty"));
    EXPECT_EQ(read.GetRedirectScreenWidth(), 0) << "reading defaults the size to 0, not 400";
    EXPECT_EQ(read.GetSearchEngineFlags(), WebPageProperties::kDefaultSearchEngineFlags);
}

TEST(WebPageProperties, ComparisonIgnoresThePageNameAndPriorityUnlessAsked)
{
    WebPageProperties a, b;
    b.SetPageName(L"Other");
    b.SetSitemapPriority(1);
    EXPECT_TRUE(a.IsEqual(b, 0));
    EXPECT_FALSE(a.IsEqual(b, WebPageProperties::kComparePageName));
    b.SetUseTitle(true);
    EXPECT_EQ(b.GetEffectiveName(), L"") << "a used title wins even when empty";
}

TEST(WebPageProperties, APageKeepsItsSecuritySettingsOnlyWhileTheyProtectIt)
{
    RegisterAttributeClasses();
    WebPageProperties page;
    EXPECT_EQ(page.GetSecurityAttributes(), nullptr);
    ASSERT_NE(page.GetSecurityAttributes(true), nullptr) << "made on request";
    EXPECT_FALSE(page.GetSecurityAttributes()->IsProtected());

    // An unprotected record reads back as none.
    auto session = OCClassPropertySession::Create();
    IClassProperty* node = session->CreateProperty(L"Page");
    page.GetProperties(node);
    WebPageProperties read;
    read.SetProperties(node);
    EXPECT_EQ(read.GetSecurityAttributes(), nullptr) << "settings that protect nothing are not kept";

    // Two pages without settings compare equal; one with them does not.
    WebPageProperties a, b;
    EXPECT_TRUE(a.IsEqual(b, 0));
    b.SetSecurityAttributes(std::make_unique<SpreadSecurityAttributes>(true, L"Members", L"g-1", "token"));
    EXPECT_FALSE(a.IsEqual(b, 0));
    a.Assign(b);
    EXPECT_TRUE(a.IsEqual(b, 0)) << "copied whole";
    EXPECT_NE(a.GetSecurityAttributes(), b.GetSecurityAttributes()) << "as a copy of its own";
}

// The data-merge placeholders of the page name and title are stored in their
// fixed form and shown again on reading.
TEST(WebPageProperties, NameAndTitleStorePlaceholdersInTheirFixedForm)
{
    WebPageProperties page;
    page.SetPageName(L"About %home%");
    page.SetTitleText(L"%thistitle% page");
    auto session = OCClassPropertySession::Create();
    IClassProperty* node = session->CreateProperty(L"Page");
    page.GetProperties(node);
    EXPECT_EQ(node->GetAttributeStr(L"PageName").find(L"%home%"), std::wstring::npos);
    EXPECT_NE(node->GetAttributeStr(L"TitleText").find(L"HTMLID_THISTITLE_TOKEN"), std::wstring::npos);
    WebPageProperties read;
    read.SetProperties(node);
    EXPECT_EQ(read.GetPageName(), L"About %home%");
    EXPECT_EQ(read.GetTitleText(), L"%thistitle% page");
}
