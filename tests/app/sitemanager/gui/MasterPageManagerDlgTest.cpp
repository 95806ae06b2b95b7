// The Master Page Manager on a real window: its buttons follow the
// selections, Set for all pages asks first, Delete asks and deletes, Add
// and Properties ask for the masters' settings.
#include "../../../commands/CommandTestDoc.h"

#include "app/sitemanager/ManagerPixels.h"
#include "app/sitemanager/gui/MasterOrderList.h"
#include "app/sitemanager/gui/MasterPageManagerDlg.h"
#include "app/sitemanager/gui/MasterPropertiesDlg.h"
#include "attributes/Hyperlink.h"
#include "document/Layer.h"
#include "document/Spread.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checklst.h>
#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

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

    // Add asks for the new master's properties; a cancel adds none.
    dialog.SetPropertiesAsker([](MasterProperties& properties) { return !properties.IsNew(); });
    dialog.AddMaster();
    ASSERT_EQ(dialog.GetMasterList()->GetCount(), 1u);
    dialog.SetPropertiesAsker([](MasterProperties& properties) { return properties.IsNew(); });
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

TEST(MasterPageManagerDlg, CopyTakesTheChosenSourceAndDeleteCanKeepLinksToAnchors)
{
    if (!std::getenv("DISPLAY"))
        GTEST_SKIP() << "no display";
    CmdDoc d(2);
    Spread* master = d.doc.GetMasterSpread(0);
    auto* target = new QuickShape();
    target->InitialiseInRect(CRect(1000, 1000, 4000, 4000));
    target->SetAnchorName(L"top");
    master->GetTopLayer()->AppendChild(target);
    QuickShape* linked = d.AddShape(0, CRect(5000, 1000, 8000, 4000));
    Hyperlink link;
    link.SetAnchorOnPage(1, L"top");
    linked->SetHyperlink(&link);

    MasterPageManagerDlg dialog(nullptr, d.doc, 0);
    MasterPageManager::CopyChoice asked{false, false, false};
    dialog.SetCopyAsker([&](int& source, MasterPageManager::CopyChoice& choice) {
        EXPECT_EQ(source, 0) << "the selected master is offered";
        choice = asked;
        return true;
    });
    EXPECT_TRUE(dialog.GetCopyButton()->IsEnabled());
    dialog.CopySelected();
    ASSERT_EQ(d.doc.GetMasterSpreadCount(), 2);
    EXPECT_EQ(d.doc.GetMasterSpread(1)->GetTopLayer()->GetFirstChild(), nullptr) << "objects not asked for";
    asked.objects = true;
    dialog.GetMasterList()->DeselectAll();
    dialog.GetMasterList()->SetSelection(0);
    dialog.CopySelected();
    ASSERT_EQ(d.doc.GetMasterSpreadCount(), 3);
    EXPECT_NE(d.doc.GetMasterSpread(2)->GetTopLayer()->GetFirstChild(), nullptr);
    ASSERT_TRUE(d.Stack().Undo());
    EXPECT_EQ(d.doc.GetMasterSpreadCount(), 2) << "one copy, one step";

    std::vector<std::wstring> labels;
    dialog.SetDeleteAsker([&](const std::wstring& label, bool& removeLinks) {
        labels.push_back(label);
        removeLinks = false;
        return true;
    });
    dialog.GetMasterList()->DeselectAll();
    dialog.GetMasterList()->SetSelection(0);
    dialog.DeleteSelected();
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0], L"Master A");
    EXPECT_EQ(d.doc.GetMasterSpreadCount(), 1);
    EXPECT_NE(linked->GetHyperlink(), nullptr) << "links kept when asked";
}

TEST(MasterPageManagerDlg, PropertiesOfTheSelectedMastersAreOneUndoStep)
{
    if (!std::getenv("DISPLAY"))
        GTEST_SKIP() << "no display";
    CmdDoc d(1);
    MasterPageManager(d.doc).AddMaster();
    d.doc.GetMasterSpread(1)->SetMasterSpreadName(L"Wide");
    const int steps = d.Stack().GetSize();

    // The dialog's controls: a size typed out of range is refused, an
    // empty one is left alone, a new name shows in the ID line.
    MasterProperties both(d.doc, {0, 1});
    {
        MasterPropertiesDlg properties(nullptr, both);
        EXPECT_EQ(properties.GetNameCtrl()->GetValue(), "Wide");
        properties.GetNameCtrl()->SetValue("Top");
        EXPECT_EQ(properties.GetIdCtrl()->GetLabel(), "Top B");
        std::wstring problem;
        properties.GetWidthCtrl()->SetValue("5");
        EXPECT_FALSE(properties.Store(problem));
        EXPECT_FALSE(problem.empty());
        properties.GetWidthCtrl()->SetValue("");
        properties.GetHeightCtrl()->SetValue("321");
        properties.GetBackgroundCtrl()->SetSelection(1);
        ASSERT_TRUE(properties.Store(problem));
    }
    EXPECT_FALSE(both.width.has_value());
    EXPECT_EQ(both.height, 321);
    EXPECT_TRUE(both.nameChanged && both.settingsChanged && both.backgroundChanged);

    MasterPageManagerDlg dialog(nullptr, d.doc, 0);
    dialog.GetMasterList()->SetSelection(1);
    ASSERT_TRUE(dialog.GetPropertiesButton()->IsEnabled());
    dialog.SetPropertiesAsker([](MasterProperties& properties) {
        properties.height = 321;
        properties.settingsChanged = true;
        properties.name = L"Top";
        properties.nameChanged = true;
        return true;
    });
    dialog.EditSelected();
    EXPECT_EQ(d.Stack().GetSize(), steps + 1);
    EXPECT_EQ(d.doc.GetMasterSpread(0)->GetPageRect(0).Height(), 321 * ManagerPixels::kUnitsPerPixel);
    EXPECT_EQ(d.doc.GetMasterSpread(1)->GetPageRect(0).Height(), 321 * ManagerPixels::kUnitsPerPixel);
    EXPECT_EQ(dialog.GetMasterList()->GetString(1), "Top B");
    // A cancel writes nothing.
    dialog.SetPropertiesAsker([](MasterProperties&) { return false; });
    dialog.EditSelected();
    EXPECT_EQ(d.Stack().GetSize(), steps + 1);
}
