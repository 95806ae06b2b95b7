// The site file tree and the site folder dialogs, driven as the user does:
// rows in the site's order, names typed on rows, an edit of a row's source
// replacing exactly its rows, and folders chosen or made in the dialogs.
#include "commands/CommandTestDoc.h"

#include "attributes/Hyperlink.h"
#include "attributes/WebExportInfo.h"
#include "attributes/WebPageProperties.h"
#include "attributes/WebSiteDirectoryConnection.h"
#include "objects/pictures/BitmapObject.h"
#include "objects/shapes/HotSpot.h"
#include "platform/graphics/pictures/BitmapResource.h"
#include "platform/graphics/pictures/CLtBitmap.h"
#include "platform/gui/WxTestEnvironment.h"
#include "web/export/engine/RegisterExportClasses.h"
#include "web/export/resources/FileResource.h"
#include "web/site/edit/EditWebDirectoryConnectionCmd.h"
#include "web/site/edit/IWebEditHost.h"
#include "web/site/filetree/InstallWebFileTreeItems.h"
#include "web/site/filetree/gui/WebDirBrowserDlg.h"
#include "web/site/filetree/gui/WebFileTreeCtrl.h"
#include "web/site/filetree/gui/WebNewFolderDlg.h"
#include "web/site/files/SiteFolders.h"
#include "web/site/files/WebSiteDirectory.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include <functional>

namespace {

const auto* const g_env = ::testing::AddGlobalTestEnvironment(new vt::test::WxTestEnvironment());

Kernel::CPtr<OrvelGDI::BitmapResource> Picture()
{
    OrvelGDI::CLtBitmap bitmap;
    EXPECT_TRUE(bitmap.Create(4, 4, 24, OrvelGDI::CLtBitmap::kOrderRGB));
    Kernel::CPtr<OrvelGDI::BitmapResource> resource(new OrvelGDI::BitmapResource);
    EXPECT_TRUE(resource->CreateFromBitmap(bitmap));
    return resource;
}

// Answers the page-properties editor by moving the page into a folder, as
// the dialog's own undoable command would.
class MovingHost : public IWebEditHost {
public:
    KendrelDoc* GetDocument() const override { return document; }
    void ShowObject(DrawObject*) override {}
    void ShowSpread(Spread*) override {}
    void ShowPage(Page*) override {}
    unsigned GetEditCommandId(DrawObject*) override { return 0; }
    void PostCommand(unsigned) override {}
    void EditObject(DrawObject*, DrawObject**) override {}
    void EditObjectHyperlink(DrawObject*) override {}
    void EditHtmlId(DrawObject*) override {}
    void EditWebObjectProperties(DrawObject*, int) override {}
    void EditActions(DrawObject*) override {}
    void EditSiteProperties(int) override {}
    void EditPageProperties(Spread* spread, int) override
    {
        CmdTransaction transaction;
        transaction.Open(document);
        transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(
            new EditWebDirectoryConnectionCmd(&spread->GetWebPageProperties().GetWebSiteDirConn(), moveTo)));
        transaction.Close();
        ++edits;
    }
    void OpenSiteManager(int) override {}

    KendrelDoc* document = nullptr;
    std::wstring moveTo;
    int edits = 0;
};

class WebFileTree : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        RegisterExportClasses();
        InstallWebFileTreeItems();
    }

    void SetUp() override
    {
        frame = new wxFrame(nullptr, wxID_ANY, "tree");
        root = GetSiteRootFolder(&d.doc);
        ASSERT_NE(root, nullptr);
        other = new WebSiteDirectory(WebSiteDirectory::kUser, L"Other");
        root->AppendChild(other);
        d.PageSpread(0)->GetWebPageProperties().SetFileName(L"page10.html");
        d.PageSpread(1)->GetWebPageProperties().SetFileName(L"page2.html");
        d.PageSpread(2)->GetWebPageProperties().SetFileName(L"about.html");
        Kernel::CPtr<FileResource> applet(new FileResource);
        applet->SetFileName(L"/tmp/Applet.class");
        auto* spot = new HotSpot;
        spot->InitialiseInRect(CRect(0, 0, 7500, 7500));
        Hyperlink toFile;
        toFile.SetFile(applet.get(), L"");
        spot->SetHyperlink(&toFile);
        d.PageSpread(2)->GetTopLayer()->AppendChild(spot);
        picture = new BitmapObject(Picture().get());
        picture->InitialiseInRect(CRect(0, 0, 7500, 7500));
        WebExportInfo* settings = picture->GetWebExportInfo(true);
        settings->webPictureOption = WebExportInfo::kUserName;
        settings->GetOutputFile().SetSavedPath(L"vtimages/");
        settings->GetOutputFile().SetFileName(L"logo.png");
        d.PageSpread(0)->GetTopLayer()->AppendChild(picture);
        tree = new WebFileTreeCtrl(frame, wxID_ANY, &d.doc);
        WebFileTreeItem::Ui ui;
        ui.warn = [this](const std::wstring& text) { warnings.push_back(text); };
        ui.confirm = [this](const std::wstring& text) {
            questions.push_back(text);
            return yes;
        };
        ui.askLowerCase = [](const std::wstring&) { return 0; };
        tree->SetUi(ui);
        tree->CreateImageList();
        tree->Fill(false);
    }
    void TearDown() override { frame->Destroy(); }

    // Rows as "name(children...)", in the tree's order.
    std::wstring Outline(wxTreeItemId row = wxTreeItemId()) const
    {
        if (!row.IsOk())
            row = tree->FindFolderRow(nullptr);
        std::wstring text = tree->GetItemText(row).ToStdWstring();
        if (!tree->ItemHasChildren(row))
            return text;
        text += L"(";
        wxTreeItemIdValue cookie;
        for (wxTreeItemId child = tree->GetFirstChild(row, cookie); child.IsOk();) {
            text += Outline(child);
            child = tree->GetNextChild(row, cookie);
            text += child.IsOk() ? L" " : L"";
        }
        return text + L")";
    }
    wxTreeItemId Row(const wchar_t* text, wxTreeItemId from = wxTreeItemId()) const
    {
        if (!from.IsOk())
            from = tree->FindFolderRow(nullptr);
        if (tree->GetItemText(from) == text)
            return from;
        wxTreeItemIdValue cookie;
        for (wxTreeItemId child = tree->GetFirstChild(from, cookie); child.IsOk();
             child = tree->GetNextChild(from, cookie))
            if (const wxTreeItemId found = Row(text, child); found.IsOk())
                return found;
        return {};
    }

    vt::test::CmdDoc d{3};
    wxFrame* frame = nullptr;
    WebFileTreeCtrl* tree = nullptr;
    WebSiteDirectory* root = nullptr;
    WebSiteDirectory* other = nullptr;
    BitmapObject* picture = nullptr;
    std::vector<std::wstring> warnings, questions;
    bool yes = true;
};

TEST_F(WebFileTree, RowsShowTheSitesFoldersFirstThenItsFilesInNaturalOrder)
{
    EXPECT_EQ(Outline(), L"Root(vtimages(logo.png) vtscripts Other about.html Applet.class page2.html page10.html)");
    // A second report of the same file adds no row.
    auto again = WebFileTreeItem::Make(WebFileTreeItem::Kind::kSpread, &d.doc, L"page2.html");
    again->SetSource(d.PageSpread(1), nullptr, nullptr);
    EXPECT_FALSE(tree->AddFileRow(nullptr, std::move(again)).IsOk());

    // Folders are named afresh beside those that exist, whatever their case.
    root->AppendChild(new WebSiteDirectory(WebSiteDirectory::kUser, L"new folder"));
    root->AppendChild(new WebSiteDirectory(WebSiteDirectory::kUser, L"New Folder (1)"));
    const wxTreeItemId top = tree->FindFolderRow(nullptr);
    tree->SyncFolder(top, true, true);
    EXPECT_EQ(tree->MakeNewFolderName(top), L"new folder (2)");

    // Only a folder without files (empty sub-folders aside) may go.
    other->AppendChild(new WebSiteDirectory(WebSiteDirectory::kUser, L"empty"));
    tree->SyncFolder(top, true, true);
    EXPECT_TRUE(tree->CanDeleteRow(Row(L"Other")));
    EXPECT_FALSE(tree->CanDeleteRow(Row(L"vtimages")));
    EXPECT_FALSE(tree->CanDeleteRow(top));
    ASSERT_TRUE(tree->MoveRow(Row(L"page2.html"), Row(L"empty")));
    EXPECT_EQ(d.PageSpread(1)->GetWebPageProperties().GetWebSiteDirConn().GetSavedPath(), L"Other/empty/");
    EXPECT_FALSE(tree->CanDeleteRow(Row(L"Other")));
    EXPECT_NE(Outline().find(L"Other(empty(page2.html))"), std::wstring::npos) << Outline();
}

TEST_F(WebFileTree, TypedNamesAreCheckedBeforeTheRowsItemRenamesItsFile)
{
    const int steps = d.Stack().GetSize();
    // Only spaces: the old name stays, nothing is done.
    EXPECT_FALSE(tree->RenameRow(Row(L"page2.html"), L"   "));
    EXPECT_EQ(tree->GetItemText(Row(L"page2.html")), "page2.html");
    // An applet's class file: the user is asked first; "no" keeps it.
    yes = false;
    EXPECT_FALSE(tree->RenameRow(Row(L"Applet.class"), L"Other.class"));
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_NE(questions[0].find(L"Java Applet Class file"), std::wstring::npos);
    EXPECT_EQ(d.Stack().GetSize(), steps);
    yes = true;
    ASSERT_TRUE(tree->RenameRow(Row(L"Applet.class"), L"Other.class"));
    EXPECT_EQ(d.Stack().GetUndo(0), L"Rename web file");
    EXPECT_TRUE(Row(L"Other.class").IsOk());

    // Another page extension needs no question.
    questions.clear();
    ASSERT_TRUE(tree->RenameRow(Row(L"page2.html"), L" page.htm "));
    EXPECT_TRUE(questions.empty());
    EXPECT_EQ(d.PageSpread(1)->GetWebPageProperties().GetFileName(), L"page.htm");
    EXPECT_TRUE(Row(L"page.htm").IsOk());
    // A name that is no page's: the extension rule proposes the site's.
    ASSERT_TRUE(tree->RenameRow(Row(L"page.htm"), L"notes.txt"));
    EXPECT_EQ(questions.size(), 1u);
    EXPECT_EQ(d.PageSpread(1)->GetWebPageProperties().GetFileName(), L"notes.html");
    // Declining the proposed extension offers the typed name again.
    yes = false;
    EXPECT_FALSE(tree->RenameRow(Row(L"notes.html"), L"notes.pdf"));
    EXPECT_EQ(tree->GetTextToRetype(), L"notes.pdf");
    EXPECT_EQ(tree->GetItemText(Row(L"notes.html")), "notes.html");
    yes = true;
    // A name that would leave its folder is refused.
    EXPECT_FALSE(tree->RenameRow(Row(L"notes.html"), L"../up.html"));
    EXPECT_EQ(warnings, std::vector<std::wstring>{L"This filename includes invalid characters"});

    // Renaming a folder keeps its rows below it.
    ASSERT_TRUE(tree->RenameRow(Row(L"vtimages"), L"pictures"));
    EXPECT_EQ(Outline(Row(L"pictures")), L"pictures(logo.png)");
    EXPECT_EQ(picture->GetWebExportInfo()->GetOutputFile().GetSavedPath(), L"pictures/");
}

TEST_F(WebFileTree, AnEditReplacesOnlyTheRowsOfItsFilesAndSelectsTheNewOne)
{
    MovingHost host;
    host.document = &d.doc;
    host.moveTo = L"Other/";
    const wxTreeItemId logo = Row(L"logo.png");
    const WebFileTreeItem* untouched = tree->GetRowItem(logo);
    tree->ApplyEdit(host, Row(L"page2.html"));
    EXPECT_EQ(host.edits, 1);
    EXPECT_EQ(Outline(), L"Root(vtimages(logo.png) vtscripts Other(page2.html) about.html Applet.class page10.html)");
    EXPECT_EQ(tree->GetSelection(), Row(L"page2.html"));
    EXPECT_EQ(tree->GetRowItem(Row(L"logo.png")), untouched) << "other rows stay as they were";
}

TEST_F(WebFileTree, TheFolderDialogChecksTheNameAndMakesFoldersAsUndoableSteps)
{
    WebDirBrowserDlg named(frame, &d.doc, L"Place", L"Choose the folder and name:", L"clip.mp4", true,
                           L"mp4;webm", L"mp4", std::wstring(L"clip.mp4"), other);
    EXPECT_TRUE(named.GetUseDefaultCtrl()->GetValue());
    EXPECT_FALSE(named.GetNameCtrl()->IsEnabled());
    std::wstring problem;
    ASSERT_TRUE(named.CheckInput(problem));
    EXPECT_EQ(named.GetFolder(), other);
    EXPECT_EQ(named.GetFileName(), L"") << "the default name";

    named.GetChooseNameCtrl()->SetValue(true);
    named.UpdateControls();
    EXPECT_TRUE(named.GetNameCtrl()->IsEnabled());
    const std::pair<const wchar_t*, const wchar_t*> refused[] = {
        {L"a<b.mp4", L"This filename includes invalid characters"},
        {L"", L"You must choose a name for the file"},
    };
    for (const auto& [typed, message] : refused) {
        named.GetNameCtrl()->ChangeValue(typed);
        EXPECT_FALSE(named.CheckInput(problem));
        EXPECT_EQ(problem, message);
    }
    named.GetNameCtrl()->ChangeValue(L"movie.webm");
    ASSERT_TRUE(named.CheckInput(problem));
    EXPECT_EQ(named.GetFileName(), L"movie.webm");

    WebDirBrowserDlg folders(frame, &d.doc, L"Folder", L"Select a folder within your web site:", root);
    std::vector<std::wstring> told;
    folders.SetWarn([&told](const std::wstring& text) { told.push_back(text); });
    folders.GetTree()->Unselect();
    folders.UpdateControls();
    EXPECT_FALSE(folders.FindWindow(wxID_OK)->IsEnabled()) << "no folder row chosen";
    folders.GetTree()->SelectItem(folders.GetTree()->FindFolderRow(root));
    folders.UpdateControls();
    EXPECT_TRUE(folders.FindWindow(wxID_OK)->IsEnabled());

    // "other" is taken by "Other": asked again with what was typed.
    std::vector<std::wstring> offered;
    std::vector<std::wstring> typed = {L"other", L"media"};
    folders.SetAskFolderName([&](std::wstring& name) {
        offered.push_back(name);
        if (typed.empty())
            return false;
        name = typed.front();
        typed.erase(typed.begin());
        return true;
    });
    const int steps = d.Stack().GetSize();
    folders.NewFolder();
    EXPECT_EQ(offered, (std::vector<std::wstring>{L"new folder", L"other"}));
    EXPECT_EQ(told, std::vector<std::wstring>{L"An item with that name already exists"});
    ASSERT_NE(root->FindChild(L"media"), nullptr);
    EXPECT_EQ(d.Stack().GetSize(), steps + 1);
    ASSERT_TRUE(folders.CheckInput(problem));
    EXPECT_EQ(folders.GetFolder(), root->FindChild(L"media")) << "the new folder is chosen";
    ASSERT_TRUE(d.Stack().Undo());
    EXPECT_EQ(root->FindChild(L"media"), nullptr);

    WebNewFolderDlg ask(frame, L"");
    EXPECT_EQ(ask.CheckInput(), L"Enter a name for the new folder");
    ask.GetNameCtrl()->ChangeValue(L"x");
    EXPECT_EQ(ask.CheckInput(), L"");
}

} // namespace
