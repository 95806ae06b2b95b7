// The Master Page Manager on a real window: its buttons follow the
// selections, Set for all pages asks first, Delete asks and deletes.
#include "../../../commands/CommandTestDoc.h"

#include "app/sitemanager/gui/MasterOrderList.h"
#include "app/sitemanager/gui/MasterPageManagerDlg.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checklst.h>
#include <wx/choice.h>
#include <wx/listbox.h>

using vt::test::CmdDoc;

TEST(MasterPageManagerDlg, ListsMastersAndSetsTheOrderOfOnePageOrAllAfterAsking)
{
    if (!std::getenv("DISPLAY"))
        GTEST_SKIP() << "no display";
    CmdDoc d(2);
    MasterPageManagerDlg dialog(nullptr, d.doc, 0);
    std::vector<std::wstring> asked;
    bool yes = false;
    dialog.SetAsker([&](const std::wstring& question) {
        asked.push_back(question);
        return yes;
    });
    ASSERT_EQ(dialog.GetMasterList()->GetCount(), 1u);
    EXPECT_EQ(dialog.GetMasterList()->GetString(0), "Master A");
    EXPECT_FALSE(dialog.GetViewButton()->IsEnabled()) << "no view to show it in";
    EXPECT_TRUE(dialog.GetDeleteButton()->IsEnabled()) << "the first master starts selected";
    ASSERT_EQ(dialog.GetPagePicker()->GetCount(), 3u) << "All Pages and the two pages";

    dialog.AddMaster();
    ASSERT_EQ(dialog.GetMasterList()->GetCount(), 2u);
    wxArrayInt selected;
    dialog.GetMasterList()->GetSelections(selected);
    EXPECT_EQ(std::vector<int>(selected.begin(), selected.end()), std::vector<int>{1}) << "the new master";
    int shown = -1;
    dialog.SetMasterShower([&](int index) { shown = index; });
    dialog.ViewSelected();
    EXPECT_EQ(shown, 1);

    // One page: Master B ticked and moved to the front, set without a question.
    dialog.ChoosePage(1);
    ASSERT_EQ(dialog.GetLayerList()->GetCount(), 3u);
    EXPECT_EQ(dialog.GetLayerList()->GetString(2), "Master B");
    dialog.GetLayerList()->Check(2, true);
    dialog.GetLayerList()->SetSelection(2);
    dialog.MoveRow(-1);
    dialog.MoveRow(-1);
    EXPECT_FALSE(dialog.GetUpButton()->IsEnabled()) << "at the top";
    dialog.SetOrder();
    EXPECT_TRUE(asked.empty());
    const int32_t own = MasterPageManager::kContents;
    EXPECT_EQ(MasterPageManager::PageOrder(*d.PageSpread(0)), (std::vector<int32_t>{1, own, 0}));

    // All pages, which now differ: refused, then accepted.
    dialog.ChoosePage(0);
    dialog.SetOrder();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], MasterPageManagerDlg::kAllPagesQuestion);
    EXPECT_EQ(MasterPageManager::PageOrder(*d.PageSpread(0)), (std::vector<int32_t>{1, own, 0}));
    yes = true;
    dialog.SetOrder();
    EXPECT_EQ(MasterPageManager::PageOrder(*d.PageSpread(0)), (std::vector<int32_t>{own}));
    EXPECT_EQ(MasterPageManager::PageOrder(*d.PageSpread(1)), (std::vector<int32_t>{own}));

    dialog.GetMasterList()->DeselectAll();
    dialog.GetMasterList()->SetSelection(0);
    dialog.DeleteSelected();
    EXPECT_EQ(asked.back(), MasterPageManagerDlg::kDeleteQuestion);
    EXPECT_EQ(dialog.GetMasterList()->GetCount(), 1u);
    EXPECT_EQ(d.doc.GetMasterSpreadCount(), 1);
}
