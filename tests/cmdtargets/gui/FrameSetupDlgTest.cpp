// The frame setup dialog shows a frame's setup in points and gives it back
// in document units.
#include "cmdtargets/gui/FrameSetupDlg.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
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
