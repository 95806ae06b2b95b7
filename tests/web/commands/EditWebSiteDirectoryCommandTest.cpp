// Edits of the site's folder tree: each done, undone and redone twice gives
// the tree, the pages' folders and the document's chosen folders of the
// state before or after; what would spoil the tree or the published files
// is refused.
#include "commands/CommandTestDoc.h"
#include "commands/SameSaved.h"

#include "attributes/WebPageProperties.h"
#include "attributes/WebSiteDirectoryConnection.h"
#include "web/commands/EditWebSiteDirectoryCmd.h"
#include "web/site/files/RegisterSiteFileClasses.h"
#include "web/site/files/WebSiteDirectory.h"

#include <gtest/gtest.h>

#include <functional>

using vt::test::CmdDoc;

namespace {

std::wstring Outline(const WebSiteDirectory& folder)
{
    std::wstring text = folder.GetName() + (folder.GetAddToRobot() ? L"*" : L"");
    if (!folder.GetFirstChild())
        return text;
    text += L"(";
    for (Tree* t = folder.GetFirstChild(); t; t = t->GetNextSibling())
        text += Outline(*dynamic_cast<WebSiteDirectory*>(t)) + (t->GetNextSibling() ? L" " : L"");
    return text + L")";
}

struct FolderSite {
    CmdDoc d{2};
    WebSiteDirectory* root = nullptr;
    WebSiteDirectory* pics = nullptr;
    WebSiteDirectory* old = nullptr;
    FolderSite()
    {
        RegisterSiteFileClasses();
        auto tree = WebSiteDirectory::MakeDefaultSite();
        root = tree.get();
        pics = new WebSiteDirectory(WebSiteDirectory::kUser, L"pics");
        old = new WebSiteDirectory(WebSiteDirectory::kUser, L"old");
        root->AppendChild(pics);
        pics->AppendChild(old);
        d.doc.SetKeyedObject(L"WebRootDir", std::move(tree));
        Page(0).SetSavedPath(L"pics/old/");
        Page(1).SetSavedPath(L"picsx/");
        auto scripts = std::make_unique<WebSiteDirectoryConnection>();
        scripts->SetSavedPath(L"pics/old/");
        d.doc.SetKeyedObject(L"WebScriptsDir", std::move(scripts));
    }
    WebSiteDirectoryConnection& Page(int i) { return d.doc.GetSpread(i)->GetWebPageProperties().GetWebSiteDirConn(); }
    std::wstring Keyed(const wchar_t* key) const
    {
        const auto* folder = dynamic_cast<const WebSiteDirectoryConnection*>(d.doc.GetKeyedObject(key));
        return folder ? folder->GetSavedPath() : L"-";
    }
    std::wstring State()
    {
        return Outline(*root) + L" | " + Page(0).GetSavedPath() + L" " + Page(1).GetSavedPath() + L" | " +
               Keyed(L"WebGeneratedDir") + L" " + Keyed(L"WebScriptsDir");
    }
};

} // namespace

TEST(EditWebSiteDirectoryCommand, EachEditIsDoneUndoneAndRedone)
{
    const std::wstring start = L"Root(vtimages vtscripts pics(old)) | pics/old/ picsx/ | - pics/old/";
    struct Case {
        const char* name;
        std::function<bool(EditWebSiteDirectoryCmd&, FolderSite&)> set;
        std::wstring done;
        const wchar_t* description;
    } const cases[] = {
        {"add", [](auto& c, auto& s) { return c.SetAddFolder(s.pics, L"new"); },
         L"Root(vtimages vtscripts pics(old new)) | pics/old/ picsx/ | - pics/old/", L"Edit file structure"},
        {"delete the first folder: undo puts it back first",
         [](auto& c, auto& s) { return c.SetDeleteFolder(s.root->FindChild(L"vtimages")); },
         L"Root(vtscripts pics(old)) | pics/old/ picsx/ | - pics/old/", L"Edit file structure"},
        {"rename: references under the old path follow, a look-alike stays",
         [](auto& c, auto& s) { return c.SetRenameFolder(s.pics, L"art"); },
         L"Root(vtimages vtscripts art(old)) | art/old/ picsx/ | - art/old/", L"Edit file structure"},
        {"move", [](auto& c, auto& s) { return c.SetMoveFolder(s.old, s.root->FindChild(L"vtimages")); },
         L"Root(vtimages(old) vtscripts pics) | vtimages/old/ picsx/ | - vtimages/old/", L"Edit file structure"},
        {"generated files", [](auto& c, auto& s) { return c.SetGeneratedFolder(s.old); },
         L"Root(vtimages vtscripts pics(old)) | pics/old/ picsx/ | pics/old/ pics/old/", L"Edit file structure"},
        {"scripts", [](auto& c, auto& s) { return c.SetScriptsFolder(s.pics); },
         L"Root(vtimages vtscripts pics(old)) | pics/old/ picsx/ | - pics/", L"Edit file structure"},
        {"robots", [](auto& c, auto& s) { return c.SetToggleRobots(s.pics); },
         L"Root(vtimages vtscripts pics*(old)) | pics/old/ picsx/ | - pics/old/",
         L"Hide Folder From Search Engines"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FolderSite s;
        ASSERT_EQ(s.State(), start);
        const std::string before = s.d.Saved();
        auto* command = new EditWebSiteDirectoryCmd(&s.d.doc);
        ASSERT_TRUE(c.set(*command, s));
        EXPECT_EQ(command->GetDescription(0), c.description);
        s.d.Run(Kernel::CPtr<DocumentCmd>(command));
        EXPECT_EQ(s.State(), c.done);
        const std::string after = s.d.Saved();
        for (int round = 0; round < 2; ++round) {
            ASSERT_TRUE(s.d.Stack().Undo());
            EXPECT_EQ(s.State(), start);
            EXPECT_TRUE(vt::test::SameSaved(s.d.Saved(), before));
            ASSERT_TRUE(s.d.Stack().Redo());
            EXPECT_EQ(s.State(), c.done);
            EXPECT_TRUE(vt::test::SameSaved(s.d.Saved(), after));
        }
        // Left undone: the added folder (or, done, the deleted one) goes with
        // the stack.
        ASSERT_TRUE(s.d.Stack().Undo());
        s.d.Stack().Clear();
    }
}

TEST(EditWebSiteDirectoryCommand, EditsThatWouldSpoilTheTreeOrTheFilesAreRefused)
{
    struct Case {
        const char* name;
        std::function<bool(EditWebSiteDirectoryCmd&, FolderSite&)> set;
    } const cases[] = {
        {"a name climbing out", [](auto& c, auto& s) { return c.SetAddFolder(s.pics, L".."); }},
        {"a name with a separator", [](auto& c, auto& s) { return c.SetRenameFolder(s.pics, L"a/b"); }},
        {"a sibling's name in other case", [](auto& c, auto& s) { return c.SetRenameFolder(s.pics, L"VTIMAGES"); }},
        {"an added name taken", [](auto& c, auto& s) { return c.SetAddFolder(s.pics, L"Old"); }},
        {"a folder into its own child", [](auto& c, auto& s) { return c.SetMoveFolder(s.pics, s.old); }},
        {"a folder into itself", [](auto& c, auto& s) { return c.SetMoveFolder(s.pics, s.pics); }},
        {"the root deleted", [](auto& c, auto& s) { return c.SetDeleteFolder(s.root); }},
        {"the root renamed", [](auto& c, auto& s) { return c.SetRenameFolder(s.root, L"top"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FolderSite s;
        const std::wstring before = s.State();
        auto* command = new EditWebSiteDirectoryCmd(&s.d.doc);
        EXPECT_FALSE(c.set(*command, s));
        s.d.Run(Kernel::CPtr<DocumentCmd>(command));
        EXPECT_EQ(s.State(), before);
    }
}
