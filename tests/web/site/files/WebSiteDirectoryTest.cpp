#include "objects/RegisterObjectClasses.h"
#include "platform/classlib/CArchive.h"
#include "platform/classlib/CMemFile.h"
#include "platform/common/props/IClassProperty.h"
#include "platform/common/props/OCClassPropertySession.h"
#include "web/site/files/RegisterSiteFileClasses.h"
#include "web/site/files/WebSiteDirectory.h"

#include <gtest/gtest.h>

namespace {

std::unique_ptr<WebSiteDirectory> Site()
{
    auto root = WebSiteDirectory::MakeDefaultSite();
    auto* images = root->FindChild(L"vtimages");
    auto* photos = new WebSiteDirectory(WebSiteDirectory::kUser, L"Photos");
    images->AppendChild(photos);
    photos->SetAddToRobot(true);
    return root;
}

TEST(WebSiteDirectoryTest, FoldersAreFoundByTheirSavedPaths)
{
    auto root = Site();
    EXPECT_EQ(root->GetName(), L"Root");
    EXPECT_EQ(root->FindByPath(L""), root.get());
    WebSiteDirectory* images = root->FindByPath(L"VTIMAGES/");
    ASSERT_NE(images, nullptr);
    EXPECT_EQ(images->GetName(), L"vtimages");
    EXPECT_EQ(root->FindByPath(L"vtimages\\"), nullptr) << "backslashes are not separators";
    EXPECT_EQ(root->FindByPath(L"nowhere/"), nullptr);
    WebSiteDirectory* photos = root->FindByPath(L"vtimages/photos/");
    ASSERT_NE(photos, nullptr);
    EXPECT_EQ(photos->GetRelativePath(), L"vtimages\\Photos");
    EXPECT_EQ(WebSiteDirectory::GetUrlPath(photos), L"vtimages/Photos/");
    EXPECT_EQ(WebSiteDirectory::GetUrlPath(root.get()), L"");
    EXPECT_EQ(WebSiteDirectory::GetUrlPath(nullptr), L"");
    std::vector<std::wstring> robots;
    root->CollectRobotFolders(robots);
    EXPECT_EQ(robots, std::vector<std::wstring>{L"vtimages/Photos/"});
}

void ExpectSameTree(WebSiteDirectory* a, WebSiteDirectory* b)
{
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->GetType(), b->GetType());
    EXPECT_EQ(a->GetName(), b->GetName());
    EXPECT_EQ(a->GetAddToRobot(), b->GetAddToRobot());
    Tree* x = a->GetFirstChild();
    Tree* y = b->GetFirstChild();
    for (; x && y; x = x->GetNextSibling(), y = y->GetNextSibling()) {
        EXPECT_EQ(y->GetParent(), b);
        ExpectSameTree(static_cast<WebSiteDirectory*>(x), dynamic_cast<WebSiteDirectory*>(y));
    }
    EXPECT_EQ(x, y) << "the same number of children";
}

TEST(WebSiteDirectoryTest, TheTreeSurvivesBothStoredForms)
{
    RegisterObjectClasses();
    RegisterSiteFileClasses();
    auto root = Site();

    CMemFile out;
    {
        CArchive ar(&out, CArchive::store);
        ar.WriteObject(root.get());
        ar.Close();
    }
    CMemFile in(out.Detach());
    CArchive reader(&in, CArchive::load);
    std::unique_ptr<CObject> loaded(reader.ReadObject(RUNTIME_CLASS(WebSiteDirectory)));
    ExpectSameTree(root.get(), dynamic_cast<WebSiteDirectory*>(loaded.get()));

    auto session = OCClassPropertySession::Create();
    IClassProperty* bag = session->CreateProperty(L"Site");
    ASSERT_TRUE(bag->WriteObject("WebSiteDirectory", root.get()));
    IPropHandler* handler = nullptr;
    int error = 0;
    ASSERT_TRUE(bag->ReadObject(handler, nullptr, error));
    std::unique_ptr<IPropHandler> owned(handler);
    ExpectSameTree(root.get(), dynamic_cast<WebSiteDirectory*>(handler));
}

} // namespace
