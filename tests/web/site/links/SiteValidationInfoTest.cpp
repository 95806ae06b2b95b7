// The site's search-engine verification: kept per engine, compared, copied
// and read back from the document's property bag.
#include "platform/common/props/IClassProperty.h"
#include "platform/common/props/OCClassPropertySession.h"
#include "platform/graphics/pictures/DocResource.h"
#include "support/TempDir.h"
#include "web/export/resources/FileResource.h"
#include "web/site/links/SiteValidationInfo.h"

#include <gtest/gtest.h>

TEST(SiteValidationInfo, EachEngineKeepsItsWayAndReadsBack)
{
    static bool once = (OrvelGDI::DocResource::RegisterClasses(), RegisterResourceClasses(), true);
    (void)once;
    vt::test::TempDir dir;
    vt::test::WriteFileBytes(dir.Path() / "google123.html", "google-site-verification: google123.html");
    Kernel::CPtr<FileResource> file(new FileResource);
    ASSERT_TRUE(file->Create(dir.Path() / "google123.html", true));

    SiteValidationInfo info;
    info.Get(SiteValidationInfo::kGoogle).kind = SiteValidationInfo::kFile;
    info.Get(SiteValidationInfo::kGoogle).file = file;
    info.Get(SiteValidationInfo::kBing).kind = SiteValidationInfo::kMetaTag;
    info.Get(SiteValidationInfo::kBing).metaTag = L"<meta name=\"msvalidate.01\" content=\"ABC\">";

    auto session = OCClassPropertySession::Create();
    IClassProperty* bag = session->CreateProperty(L"SiteValidationInfo");
    ASSERT_TRUE(info.GetProperties(bag));
    EXPECT_EQ(bag->GetAttributeStr(L"GoogleType"), L"File");
    EXPECT_EQ(bag->GetAttributeStr(L"BingType"), L"MetaTag");
    SiteValidationInfo back;
    ASSERT_TRUE(back.SetProperties(bag));
    EXPECT_TRUE(back.IsSame(info));
    ASSERT_TRUE(back.Get(SiteValidationInfo::kGoogle).file);
    back.Get(SiteValidationInfo::kGoogle).file->LoadResource();
    EXPECT_EQ(back.Get(SiteValidationInfo::kGoogle).file->GetResourceData(),
              "google-site-verification: google123.html");

    // A copy shares the file; a changed meta tag or kind is another record.
    const std::unique_ptr<SiteValidationInfo> copy = info.Clone();
    EXPECT_TRUE(copy->IsSame(info));
    EXPECT_EQ(copy->Get(SiteValidationInfo::kGoogle).file.get(), file.get());
    copy->Get(SiteValidationInfo::kBing).metaTag += L" ";
    EXPECT_FALSE(copy->IsSame(info));
    copy->Assign(info);
    copy->Get(SiteValidationInfo::kGoogle).file.reset();
    EXPECT_FALSE(copy->IsSame(info));

    // An engine without verification writes no kind.
    auto second = OCClassPropertySession::Create();
    IClassProperty* plain = second->CreateProperty(L"SiteValidationInfo");
    ASSERT_TRUE(SiteValidationInfo().GetProperties(plain));
    EXPECT_FALSE(plain->HasAttribute(L"GoogleType"));
    EXPECT_FALSE(plain->HasAttribute(L"BingType"));
    ASSERT_TRUE(back.SetProperties(plain));
    EXPECT_TRUE(back.IsSame(SiteValidationInfo()));
}
