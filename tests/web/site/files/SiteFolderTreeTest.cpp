// The document keeps its site's folder tree: a new document starts with the
// default site's folders, and the tree the user made comes back when the
// document is reopened.
#include "attributes/RegisterAttributeClasses.h"
#include "attributes/WebOutputFile.h"
#include "attributes/WebSiteDirectoryConnection.h"
#include "document/RegisterDocumentClasses.h"
#include "document/core/KendrelDoc.h"
#include "support/TempDir.h"
#include "web/site/files/RegisterSiteFileClasses.h"
#include "web/site/files/SiteFolders.h"
#include "web/site/files/WebSiteDirectory.h"

#include <gtest/gtest.h>

namespace {

class SiteFolderTree : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        RegisterAttributeClasses();
        RegisterDocumentClasses();
        RegisterSiteFileClasses();
    }

    static std::wstring Names(const WebSiteDirectory* folder)
    {
        std::wstring text = folder->GetName();
        if (!folder->GetFirstChild())
            return text;
        text += L"(";
        for (Tree* t = folder->GetFirstChild(); t; t = t->GetNextSibling())
            text += Names(dynamic_cast<WebSiteDirectory*>(t)) + (t->GetNextSibling() ? L" " : L"");
        return text + L")";
    }

    vt::test::TempDir dir;
};

TEST_F(SiteFolderTree, ANewDocumentHasTheDefaultFoldersWithImagesAndScriptsChosen)
{
    KendrelDoc doc;
    WebSiteDirectory* root = GetSiteRootFolder(&doc);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->GetType(), WebSiteDirectory::kRoot);
    EXPECT_EQ(Names(root), L"Root(vtimages vtscripts)");
    EXPECT_EQ(GetImagesFolder(&doc), root->FindChild(L"vtimages"));
    EXPECT_EQ(GetScriptsFolder(&doc), root->FindChild(L"vtscripts"));

    // A chosen folder wins over the default names; a choice that names no
    // folder gives none.
    auto* media = new WebSiteDirectory(WebSiteDirectory::kUser, L"media");
    root->AppendChild(media);
    auto chosen = std::make_unique<WebSiteDirectoryConnection>();
    chosen->SetSavedPath(L"media/");
    ASSERT_TRUE(doc.SetKeyedObject(L"WebGeneratedDir", std::move(chosen)));
    EXPECT_EQ(GetImagesFolder(&doc), media);
    auto gone = std::make_unique<WebSiteDirectoryConnection>();
    gone->SetSavedPath(L"nowhere/");
    ASSERT_TRUE(doc.SetKeyedObject(L"WebScriptsDir", std::move(gone)));
    EXPECT_EQ(GetScriptsFolder(&doc), nullptr);

    std::wstring folderText, name;
    EXPECT_EQ(SplitSitePath(&doc, L"media/clip.mp4", folderText, name), media);
    EXPECT_EQ(folderText, L"media/");
    EXPECT_EQ(name, L"clip.mp4");
    EXPECT_EQ(SplitSitePath(&doc, L"index.html", folderText, name), root) << "no folder: the root";
    EXPECT_EQ(name, L"index.html");
    EXPECT_EQ(SplitSitePath(&doc, L"gone/a.html", folderText, name), nullptr);

    WebOutputFile file;
    file.SetSavedPath(L"MEDIA/");
    EXPECT_EQ(GetDirectory(&doc, file), media) << "folder names ignore case";
    file.SetSavedPath(L"media\\");
    EXPECT_EQ(GetDirectory(&doc, file), nullptr);
    EXPECT_EQ(GetDirectory(nullptr, file), nullptr);
}

TEST_F(SiteFolderTree, TheUsersFoldersSurviveSaveAndReopenAndANewDocumentStartsAfresh)
{
    const auto path = dir / "folders.vtp";
    KendrelDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    WebSiteDirectory* root = GetSiteRootFolder(&doc);
    ASSERT_NE(root, nullptr);
    auto* photos = new WebSiteDirectory(WebSiteDirectory::kUser, L"Photos");
    root->FindChild(L"vtimages")->AppendChild(photos);
    photos->SetAddToRobot(true);
    root->FindChild(L"vtscripts")->SetName(L"js");
    ASSERT_TRUE(doc.OnSaveDocument(path));

    KendrelDoc back;
    ASSERT_TRUE(back.OnOpenDocument(path));
    WebSiteDirectory* read = GetSiteRootFolder(&back);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(Names(read), L"Root(vtimages(Photos) js)");
    ASSERT_NE(read->FindByPath(L"vtimages/photos/"), nullptr);
    EXPECT_TRUE(read->FindByPath(L"vtimages/photos/")->GetAddToRobot());

    ASSERT_TRUE(back.OnNewDocument());
    ASSERT_NE(GetSiteRootFolder(&back), nullptr);
    EXPECT_EQ(Names(GetSiteRootFolder(&back)), L"Root(vtimages vtscripts)");
}

} // namespace
