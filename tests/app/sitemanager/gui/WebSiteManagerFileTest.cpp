// The Site Manager's File tab on a real window: folders made, moved,
// deleted and given the images, scripts and hidden roles as undo steps,
// the selected item's address, and the open folders and selection kept
// when the tab is left and shown again.
#include "../../../commands/CommandTestDoc.h"

#include "app/sitemanager/SiteManagerMemory.h"
#include "app/sitemanager/gui/WebSiteManager.h"
#include "app/sitemanager/gui/WebSiteManagerFile.h"
#include "web/export/engine/RegisterExportClasses.h"
#include "web/export/properties/SiteExportProperties.h"
#include "web/site/filetree/InstallWebFileTreeItems.h"
#include "web/site/filetree/gui/WebFileTreeCtrl.h"
#include "web/site/files/SiteFolders.h"
#include "web/site/files/WebSiteDirectory.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/menu.h>
#include <wx/textctrl.h>

#include <memory>

using vt::test::CmdDoc;

namespace {

WebSiteManagerFile* FileTab(WebSiteManager& manager)
{
    for (WebSiteManagerPage* tab : manager.GetTabs())
        if (auto* file = dynamic_cast<WebSiteManagerFile*>(tab))
            return file;
    return nullptr;
}

bool MenuHas(wxMenu& menu, int id, bool enabled, bool checked)
{
    wxMenuItem* item = menu.FindItem(id);
    return item && item->IsEnabled() == enabled && (!item->IsCheckable() || item->IsChecked() == checked);
}

} // namespace

TEST(WebSiteManagerFile, FoldersAreMadeMovedAndGivenRolesAsUndoSteps)
{
    if (!std::getenv("DISPLAY"))
        GTEST_SKIP() << "no display";
    RegisterExportClasses();
    InstallWebFileTreeItems();
    SiteManagerMemory::Shared() = SiteManagerMemory{};
    CmdDoc d(2);
    SiteExportProperties settings = SiteExportProperties::Load(d.doc);
    settings.baseUrl = L"http://www.example.com";
    settings.writeRobots = true;
    ASSERT_TRUE(settings.Apply(d.doc));
    WebSiteDirectory* root = GetSiteRootFolder(&d.doc);
    ASSERT_NE(root, nullptr);
    auto* other = new WebSiteDirectory(WebSiteDirectory::kUser, L"Other");
    root->AppendChild(other);
    const int steps = d.Stack().GetSize();

    WebSiteManager manager(nullptr, d.doc, {0}, 19);
    WebSiteManagerFile* tab = FileTab(manager);
    ASSERT_NE(tab, nullptr);
    ASSERT_EQ(manager.GetCurrentTab(), tab);
    WebFileTreeCtrl* tree = tab->GetTree();
    const wxTreeItemId rootRow = tree->FindFolderRow(nullptr);
    ASSERT_TRUE(rootRow.IsOk());
    EXPECT_EQ(tree->GetSelection(), rootRow);
    EXPECT_EQ(tab->GetUrlBox()->GetValue(), L"http://www.example.com/");
    EXPECT_TRUE(tab->GetNewFolderButton()->IsEnabled());
    EXPECT_FALSE(tab->GetDeleteButton()->IsEnabled()); // the root stays
    EXPECT_FALSE(tab->DeleteRow(rootRow));

    // Two new folders in a row: the second is numbered.
    const wxTreeItemId first = tab->NewFolder(rootRow);
    const wxTreeItemId second = tab->NewFolder(rootRow);
    ASSERT_TRUE(first.IsOk() && second.IsOk());
    EXPECT_EQ(tree->GetItemText(first), L"new folder");
    EXPECT_EQ(tree->GetItemText(second), L"new folder (1)");
    EXPECT_EQ(tree->GetSelection(), second);
    EXPECT_EQ(tab->GetUrlBox()->GetValue().BeforeLast(L'/').AfterLast(L'/'), L"new folder (1)");
    EXPECT_TRUE(tab->GetDeleteButton()->IsEnabled());
    EXPECT_EQ(d.Stack().GetSize(), steps + 2);

    // Roles from the context menu of "Other".
    const wxTreeItemId otherRow = tree->FindFolderRow(other);
    ASSERT_TRUE(otherRow.IsOk());
    std::unique_ptr<wxMenu> menu(tab->MakeContextMenu(otherRow));
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(MenuHas(*menu, WebSiteManagerFile::kImagesFolderId, true, false));
    EXPECT_TRUE(MenuHas(*menu, WebSiteManagerFile::kRobotsId, true, false));
    EXPECT_TRUE(MenuHas(*menu, WebSiteManagerFile::kDeleteId, true, false));
    tab->RunMenuCommand(WebSiteManagerFile::kImagesFolderId, otherRow);
    tab->RunMenuCommand(WebSiteManagerFile::kRobotsId, otherRow);
    EXPECT_EQ(GetImagesFolder(&d.doc), other);
    EXPECT_TRUE(other->GetAddToRobot());
    menu.reset(tab->MakeContextMenu(otherRow));
    EXPECT_TRUE(MenuHas(*menu, WebSiteManagerFile::kImagesFolderId, false, true));
    EXPECT_TRUE(MenuHas(*menu, WebSiteManagerFile::kRobotsId, true, true));
    EXPECT_EQ(menu->FindItem(WebSiteManagerFile::kDeleteId), nullptr); // the images folder stays

    // Without a robots file the hidden flag cannot be chosen.
    settings.writeRobots = false;
    ASSERT_TRUE(settings.Apply(d.doc));
    menu.reset(tab->MakeContextMenu(otherRow));
    EXPECT_TRUE(MenuHas(*menu, WebSiteManagerFile::kRobotsId, false, true));

    // Move the first new folder into "Other"; a cancelled choice moves nothing.
    tab->SetFolderChooser([](WebSiteDirectory*) { return nullptr; });
    EXPECT_FALSE(tab->MoveRow(first));
    WebSiteDirectory* offered = nullptr;
    tab->SetFolderChooser([&](WebSiteDirectory* current) {
        offered = current;
        return other;
    });
    ASSERT_TRUE(tab->MoveRow(tree->FindChildRowByText(rootRow, L"new folder")));
    EXPECT_EQ(offered, root);
    EXPECT_TRUE(tree->FindChildRowByText(tree->FindFolderRow(other), L"new folder").IsOk());
    // A move makes the rows afresh: the root's row is looked up again.
    EXPECT_FALSE(tree->FindChildRowByText(tree->FindFolderRow(nullptr), L"new folder").IsOk());
    EXPECT_EQ(tree->GetItemText(tree->GetSelection()), L"new folder");

    // Delete the numbered one.
    const wxTreeItemId numbered = tree->FindChildRowByText(tree->FindFolderRow(nullptr), L"new folder (1)");
    ASSERT_TRUE(numbered.IsOk());
    EXPECT_TRUE(tree->CanDeleteRow(numbered));
    ASSERT_TRUE(tab->DeleteRow(numbered));
    EXPECT_FALSE(tree->FindChildRowByText(tree->FindFolderRow(nullptr), L"new folder (1)").IsOk());
    EXPECT_EQ(d.Stack().GetSize(), steps + 6);

    // Leaving and coming back keeps "Other" open and the selection.
    tree->Expand(tree->FindFolderRow(other));
    tree->SelectItem(tree->FindChildRowByText(tree->FindFolderRow(other), L"new folder"));
    ASSERT_TRUE(manager.SelectTab(manager.GetTabs().front()));
    ASSERT_TRUE(manager.SelectTab(tab));
    EXPECT_TRUE(tree->IsExpanded(tree->FindFolderRow(other)));
    ASSERT_TRUE(tree->GetSelection().IsOk());
    EXPECT_EQ(tree->GetItemText(tree->GetSelection()), L"new folder");
    EXPECT_EQ(tree->GetItemParent(tree->GetSelection()), tree->FindFolderRow(other));
    EXPECT_FALSE(tab->GetDisplayButton()->IsEnabled()); // a folder shows nothing

    // Display shows a page file's page.
    std::vector<int> shownPages;
    manager.SetPageShower([&](int index) { shownPages.push_back(index); });
    wxTreeItemId pageRow;
    std::vector<wxTreeItemId> pending{tree->FindFolderRow(nullptr)};
    while (!pending.empty() && !pageRow.IsOk()) {
        const wxTreeItemId row = pending.back();
        pending.pop_back();
        if (const WebFileTreeItem* item = tree->GetRowItem(row); item && item->GetSpread() == d.doc.GetSpread(1))
            pageRow = row;
        wxTreeItemIdValue cookie;
        for (wxTreeItemId child = tree->GetFirstChild(row, cookie); child.IsOk(); child = tree->GetNextChild(row, cookie))
            pending.push_back(child);
    }
    ASSERT_TRUE(pageRow.IsOk());
    tree->SelectItem(pageRow);
    EXPECT_TRUE(tab->GetDisplayButton()->IsEnabled());
    EXPECT_TRUE(tab->ShowRow(pageRow));
    EXPECT_FALSE(tab->ShowRow(tree->FindFolderRow(nullptr)));
    EXPECT_EQ(shownPages, (std::vector<int>{1}));
}
