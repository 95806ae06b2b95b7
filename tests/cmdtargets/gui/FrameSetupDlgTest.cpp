// The frame setup and align dialogs show their values in points and give them back
// in document units.
#include "cmdtargets/gui/AlignDialog.h"
#include "cmdtargets/gui/DeletePageDlg.h"
#include "cmdtargets/gui/FrameSetupDlg.h"
#include "cmdtargets/gui/ObjectSizeDialog.h"
#include "cmdtargets/gui/SendToLayerDlg.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobox.h>
#include <wx/radiobut.h>
#include <wx/spinctrl.h>

TEST(FrameSetupDlg, ShowsTheSetupInPointsAndReadsBackWhatWasChanged)
{
    if (!std::getenv("DISPLAY"))
        GTEST_SKIP() << "no display";
    ICommandPrompt::FrameSetup setup;
    setup.columns = 3;
    setup.gap = 9000; // 9 pt
    setup.textWraps = false;
    setup.left = 4500;
    setup.bottom = 72000;
    FrameSetupDlg dialog(nullptr, setup);
    EXPECT_EQ(dialog.GetColumns()->GetValue(), 3);
    EXPECT_DOUBLE_EQ(dialog.GetLength(0)->GetValue(), 9.0);
    EXPECT_DOUBLE_EQ(dialog.GetLength(1)->GetValue(), 4.5);
    EXPECT_EQ(dialog.GetSetup(), setup) << "unchanged controls give the setup back";

    dialog.GetColumns()->SetValue(2);
    dialog.GetLength(2)->SetValue(12.5);
    dialog.GetWraps()->SetValue(true);
    ICommandPrompt::FrameSetup expected = setup;
    expected.columns = 2;
    expected.top = 12500;
    expected.textWraps = true;
    EXPECT_EQ(dialog.GetSetup(), expected);
}

TEST(AlignDialog, ShowsTheChoiceAndReadsItBackInDocumentUnits)
{
    if (!std::getenv("DISPLAY"))
        GTEST_SKIP() << "no display";
    ICommandPrompt::AlignChoice choice{2, 5, 3000, -1500, 1};
    AlignDialog dialog(nullptr, choice);
    EXPECT_EQ(dialog.GetVertical()->GetSelection(), 2);
    EXPECT_EQ(dialog.GetRelativeTo()->GetStringSelection(), "Last Selected");
    EXPECT_DOUBLE_EQ(dialog.GetSpacingAcross()->GetValue(), -1.5);
    EXPECT_EQ(dialog.GetChoice(), choice);
    dialog.GetHorizontal()->SetSelection(1);
    dialog.GetSpacingDown()->SetValue(12.5);
    choice.horizontal = 1;
    choice.spacingDown = 12500;
    EXPECT_EQ(dialog.GetChoice(), choice);

    ObjectSizeDialog size(nullptr);
    EXPECT_FALSE(size.GetChoice().sameWidth);
    size.GetSameHeight()->SetValue(true);
    EXPECT_TRUE(size.GetChoice().sameHeight);
    EXPECT_FALSE(size.GetChoice().sameWidth);
}

TEST(DeletePageDlg, RemoveOrRedirectAndWhenRedirectingIsNotOffered)
{
    if (!std::getenv("DISPLAY"))
        GTEST_SKIP() << "no display";
    ICommandPrompt::DeletePageChoice choice;
    choice.pageName = L"About";
    choice.targets = {L"Home", L"Shop"};
    DeletePageDlg dialog(nullptr, choice);
    EXPECT_TRUE(dialog.GetRemove()->GetValue());
    EXPECT_FALSE(dialog.GetTargets()->IsEnabled());
    EXPECT_EQ(dialog.GetChoice().redirect, -1);
    dialog.GetRedirect()->SetValue(true);
    dialog.EnableControls();
    EXPECT_TRUE(dialog.GetTargets()->IsEnabled());
    dialog.GetTargets()->SetSelection(1);
    dialog.GetAnchorLinks()->SetValue(false);
    EXPECT_EQ(dialog.GetChoice().redirect, 1);
    EXPECT_FALSE(dialog.GetChoice().removeAnchorLinks);
    dialog.GetRemove()->SetValue(true);
    dialog.EnableControls();
    EXPECT_EQ(dialog.GetChoice().redirect, -1) << "Remove again: no target";
    EXPECT_TRUE(dialog.TransferDataFromWindow()) << "no index file: no second question";

    choice.targets.clear();
    choice.canRedirect = false;
    DeletePageDlg only(nullptr, choice);
    EXPECT_FALSE(only.GetRedirect()->IsEnabled());
}

TEST(SendToLayerDlg, ShowsTheOfferedLayersWithTheOneProposed)
{
    if (!std::getenv("DISPLAY"))
        GTEST_SKIP() << "no display";
    SendToLayerDlg dialog(nullptr, {{L"Top", L"Middle", L"Bottom"}, 1});
    EXPECT_EQ(dialog.GetLayers()->GetCount(), 3u);
    EXPECT_EQ(dialog.GetChosen(), 1);
    dialog.GetLayers()->SetSelection(2);
    EXPECT_EQ(dialog.GetChosen(), 2);
    SendToLayerDlg none(nullptr, {{}, -1});
    EXPECT_EQ(none.GetChosen(), -1);
}
