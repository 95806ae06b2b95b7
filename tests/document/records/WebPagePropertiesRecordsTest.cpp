// A page's web properties with the records of the layer above: who may see
// the page, and its background under its key, under the key of this
// program's earlier files, and as the separate keys of older records.
#include "attributes/RegisterAttributeClasses.h"
#include "attributes/WebPageProperties.h"
#include "document/core/PropertyBagHelpers.h"
#include "document/records/RegisterRecordClasses.h"
#include "attributes/SpreadSecurityAttributes.h"
#include "document/records/WebBackgroundInfo.h"
#include "platform/classlib/CArchive.h"
#include "platform/classlib/CMemFile.h"
#include "platform/common/props/OCClassPropertySession.h"

#include <gtest/gtest.h>

namespace {

class WebPagePropertiesRecords : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        RegisterAttributeClasses();
        RegisterRecordClasses();
    }
};

const SpreadSecurityAttributes* Security(const WebPageProperties& page)
{
    return dynamic_cast<const SpreadSecurityAttributes*>(page.GetSecurityAttributes());
}

TEST_F(WebPagePropertiesRecords, ProtectionRoundTripsAndUnprotectedRecordsAreNotKept)
{
    WebPageProperties page;
    page.SetSecurityAttributes(std::make_unique<SpreadSecurityAttributes>(true, L"Members", L"h4sh", "k"));

    auto session = OCClassPropertySession::Create();
    IClassProperty* node = session->CreateProperty(L"Page");
    page.GetProperties(node);
    ASSERT_NE(node->GetChild(L"SecurityAttributes"), nullptr);
    WebPageProperties bagged;
    bagged.SetProperties(node);
    ASSERT_NE(Security(bagged), nullptr);
    EXPECT_EQ(Security(bagged)->GetName(), L"Members");
    EXPECT_TRUE(bagged.IsEqual(page, 0));

    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        ar.WriteObject(&page);
        ar.Close();
    }
    CMemFile in(file.Detach());
    CArchive ar(&in, CArchive::load);
    std::unique_ptr<WebPageProperties> archived(
        static_cast<WebPageProperties*>(ar.ReadObject(RUNTIME_CLASS(WebPageProperties))));
    ASSERT_NE(archived, nullptr);
    ASSERT_NE(Security(*archived), nullptr);
    EXPECT_TRUE(archived->IsEqual(page, 0));
    EXPECT_TRUE(WebPageProperties(page).IsEqual(page, 0)) << "copies carry it";

    // An element that protects nothing, and a missing one, leave the page without.
    WebPageProperties open;
    open.SetSecurityAttributes(std::make_unique<SpreadSecurityAttributes>(false, L"All", L"", ""));
    EXPECT_FALSE(open.IsEqual(page, 0));
    IClassProperty* openNode = session->CreateProperty(L"Open");
    open.GetProperties(openNode);
    ASSERT_NE(openNode->GetChild(L"SecurityAttributes"), nullptr);
    bagged.SetProperties(openNode);
    EXPECT_EQ(Security(bagged), nullptr);
    IClassProperty* plain = session->CreateProperty(L"Plain");
    WebPageProperties().GetProperties(plain);
    EXPECT_EQ(plain->GetChild(L"SecurityAttributes"), nullptr);
    WebPageProperties reread;
    reread.SetSecurityAttributes(std::make_unique<SpreadSecurityAttributes>(true, L"x", L"", ""));
    reread.SetProperties(plain);
    EXPECT_EQ(Security(reread), nullptr);
    ASSERT_NE(reread.GetSecurityAttributes(true), nullptr) << "made on asking";
    EXPECT_FALSE(reread.GetSecurityAttributes()->IsProtected());
}

TEST_F(WebPagePropertiesRecords, TheBackgroundIsStoredAsBackgroundInfoAndTheEarlierKeyStillReads)
{
    WebPageProperties page;
    auto background = std::make_unique<WebBackgroundInfo>();
    background->SetBackgroundType(WebBackgroundInfo::kOwn);
    page.SetBackground(std::move(background));
    auto session = OCClassPropertySession::Create();
    IClassProperty* node = session->CreateProperty(L"Page");
    page.GetProperties(node);
    ASSERT_NE(node->GetChild(L"BackgroundInfo"), nullptr);
    EXPECT_EQ(node->GetChild(L"PageBackground"), nullptr);
    WebPageProperties read;
    read.SetProperties(node);
    ASSERT_NE(read.GetBackground(), nullptr);
    EXPECT_TRUE(read.IsEqual(page, 0));

    // A session of its own: the background is not yet written there.
    auto earlierSession = OCClassPropertySession::Create();
    IClassProperty* earlier = earlierSession->GetFork(L"document", true);
    WebPageProperties().GetProperties(earlier);
    WritePropertyObject(earlier, L"PageBackground", page.GetBackground());
    WebPageProperties fromEarlier;
    fromEarlier.SetProperties(earlier);
    ASSERT_NE(fromEarlier.GetBackground(), nullptr);
    EXPECT_TRUE(fromEarlier.IsEqual(page, 0));
}

TEST_F(WebPagePropertiesRecords, OlderRecordsKeptTheBackgroundAsKeysOfThePage)
{
    auto session = OCClassPropertySession::Create();
    session->SetLoadDefaults(true);
    IClassProperty* node = session->CreateProperty(L"Older");
    PropWriteBool(node, L"UseBackground", true, false);
    PropWriteBool(node, L"TransparentBg", true, false);
    PropWriteInt(node, L"OnPageBackgroundColour", 0x00FF00, -1);
    WebPageProperties page;
    page.SetProperties(node);
    const auto* background = dynamic_cast<const WebBackgroundInfo*>(page.GetBackground());
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->GetBackgroundType(), WebBackgroundInfo::kOwn);
    EXPECT_EQ(background->GetBackgroundColour(), nullptr) << "transparent";
    ASSERT_NE(background->GetPageColour(), nullptr) << "a missing flag reads as not transparent";
    EXPECT_EQ(background->GetPageColour()->GetUntintedRGB(), 0x00FF00u);
    EXPECT_EQ(background->GetImageCount(), 0);

    // Without load defaults a missing page flag keeps the page transparent;
    // the background colour defaults to white.
    auto plainSession = OCClassPropertySession::Create();
    IClassProperty* plain = plainSession->CreateProperty(L"Older");
    PropWriteBool(plain, L"UseBackground", false, true);
    WebPageProperties unused;
    unused.SetProperties(plain);
    background = dynamic_cast<const WebBackgroundInfo*>(unused.GetBackground());
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->GetBackgroundType(), WebBackgroundInfo::kSite);
    EXPECT_EQ(background->GetPageColour(), nullptr);
    ASSERT_NE(background->GetBackgroundColour(), nullptr);
    EXPECT_EQ(background->GetBackgroundColour()->GetUntintedRGB(), 0xFFFFFFu);

    // A record of ours without a background keeps none.
    WebPageProperties none;
    none.SetProperties(session->CreateProperty(L"Empty"));
    EXPECT_EQ(none.GetBackground(), nullptr);
}

} // namespace
