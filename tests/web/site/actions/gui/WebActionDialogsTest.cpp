#include "web/site/actions/WebActionCustom.h"
#include "web/site/actions/WebActionOpacity.h"
#include "web/site/actions/WebActionPrint.h"
#include "web/site/actions/WebActionVisibility.h"
#include "web/site/actions/WebActionZIndex.h"
#include "web/site/actions/gui/WebActionCustomDlg.h"
#include "web/site/actions/gui/WebActionEditing.h"
#include "web/site/actions/gui/WebActionOpacityDlg.h"
#include "web/site/actions/gui/WebActionSliderDlg.h"
#include "web/site/actions/gui/WebActionSliderFeedbackDlg.h"
#include "web/site/actions/gui/WebActionVisibilityDlg.h"
#include "web/site/actions/gui/WebActionZIndexDlg.h"

#include "platform/gui/WxTestEnvironment.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/slider.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>

namespace {

const auto* const g_env = ::testing::AddGlobalTestEnvironment(new vt::test::WxTestEnvironment());

// A click on the check box, as the user makes it.
void Click(wxCheckBox* box, bool value)
{
    box->SetValue(value);
    wxCommandEvent event(wxEVT_CHECKBOX, box->GetId());
    event.SetEventObject(box);
    event.SetInt(value ? 1 : 0);
    box->GetEventHandler()->ProcessEvent(event);
}

} // namespace

TEST(WebActionDialogs, CustomShowsTheOfferedEventAndStoresItsName)
{
    WebActionCustomDlg dialog(nullptr, WebActionCustom(L"focus", L"f();"));
    EXPECT_EQ(dialog.GetEventCombo()->GetValue(), "focus (An element gets focus=)");
    WebActionCustom stored;
    dialog.CopyTo(stored);
    EXPECT_EQ(stored.GetEvent(), L"focus");
    EXPECT_EQ(stored.GetCode(), L"f();");

    WebActionCustomDlg typed(nullptr, WebActionCustom(L"touchstart", L"t();"));
    EXPECT_EQ(typed.GetEventCombo()->GetValue(), "touchstart");
    typed.CopyTo(stored);
    EXPECT_EQ(stored.GetEvent(), L"touchstart");
}

TEST(WebActionDialogs, CustomOkNeedsEventThenScript)
{
    WebActionCustomDlg dialog(nullptr, WebActionCustom(L"", L""));
    auto problem = dialog.CheckInput();
    EXPECT_EQ(problem.message, L"Select a JavaScript event to trigger this action");
    EXPECT_EQ(problem.control, dialog.GetEventCombo());

    dialog.GetEventCombo()->SetValue("click");
    problem = dialog.CheckInput();
    EXPECT_EQ(problem.message, L"Enter the JavaScript code to run when this action is triggered");
    EXPECT_EQ(problem.control, dialog.GetCodeEdit());

    dialog.GetCodeEdit()->SetValue("go();");
    EXPECT_TRUE(dialog.CheckInput().message.empty());
}

TEST(WebActionDialogs, FadeControlsFollowTheCheckBox)
{
    WebActionOpacityDlg dialog(nullptr, WebActionOpacity(false, 10));
    WebActionSpeedControl& speed = dialog.GetSpeedControl();
    EXPECT_FALSE(speed.GetTrack()->IsEnabled());
    EXPECT_FALSE(speed.GetEdit()->IsEnabled());

    Click(speed.GetFadeBox(), true);
    EXPECT_TRUE(speed.GetTrack()->IsEnabled());
    speed.SetSpeed(7);
    WebActionOpacity stored;
    dialog.CopyTo(stored);
    EXPECT_TRUE(stored.GetFade());
    EXPECT_EQ(stored.GetSpeed(), 7);

    Click(speed.GetFadeBox(), false);
    EXPECT_FALSE(speed.GetEdit()->IsEnabled());
    dialog.CopyTo(stored);
    EXPECT_EQ(stored.GetSpeed(), 10) << "without fade the speed is the default";
}

TEST(WebActionDialogs, ZIndexTakesWholeNumbersOnly)
{
    WebActionZIndexDlg dialog(nullptr, WebActionZIndex(150));
    EXPECT_EQ(dialog.GetZIndexEdit()->GetValue(), "150");
    for (const char* bad : {"", "abc", "1.5", "99999999999"}) {
        dialog.GetZIndexEdit()->SetValue(bad);
        EXPECT_EQ(dialog.CheckInput().control, dialog.GetZIndexEdit()) << bad;
    }
    dialog.GetZIndexEdit()->SetValue(" -5 ");
    EXPECT_TRUE(dialog.CheckInput().message.empty());
    WebActionZIndex stored;
    dialog.CopyTo(stored);
    EXPECT_EQ(stored.GetZIndex(), -5);
}

TEST(WebActionDialogs, SliderPanelNumberOnlyForPanelCommand)
{
    using C = WebActionSlider::Command;
    WebActionSliderDlg next(nullptr, WebActionSlider(L"slider_1", C::Next, 6), {L"slider_1", L"slider_2"});
    EXPECT_EQ(next.GetPanelEdit()->GetValue(), 1) << "the panel of another command is not shown";
    EXPECT_FALSE(next.GetPanelEdit()->IsEnabled());
    EXPECT_EQ(next.GetIdCombo()->GetCount(), 2u);

    WebActionSliderDlg panel(nullptr, WebActionSlider(L"", C::PanelIndex, 5), {});
    EXPECT_EQ(panel.GetPanelEdit()->GetValue(), 5);
    EXPECT_TRUE(panel.GetPanelEdit()->IsEnabled());
    panel.SetCommand(C::Last);
    EXPECT_FALSE(panel.GetPanelEdit()->IsEnabled());
    WebActionSlider stored;
    panel.CopyTo(stored);
    EXPECT_EQ(stored.GetCommand(), C::Last);
    EXPECT_EQ(stored.GetSliderId(), L"");
}

TEST(WebActionDialogs, FeedbackStoresDownOrDisabled)
{
    using F = WebActionSliderFeedback;
    WebActionSliderFeedbackDlg dialog(nullptr, F(L"s", F::Condition::Paused, F::State::Disabled, 4), {L"s"});
    EXPECT_EQ(dialog.GetStateChoice()->GetSelection(), 1);
    EXPECT_EQ(dialog.GetPanelEdit()->GetValue(), 1);
    EXPECT_FALSE(dialog.GetPanelEdit()->IsEnabled());

    dialog.GetStateChoice()->SetSelection(0);
    dialog.SetCondition(F::Condition::PanelIndex);
    EXPECT_TRUE(dialog.GetPanelEdit()->IsEnabled());
    dialog.GetPanelEdit()->SetValue(3);
    F stored;
    dialog.CopyTo(stored);
    EXPECT_TRUE(stored.IsEqual(F(L"s", F::Condition::PanelIndex, F::State::Down, 3)));
}

TEST(WebActionDialogs, VisibilityOffersThePanelsAndNeedsOne)
{
    WebActionVisibilityDlg fresh(nullptr, WebActionVisibility(), {L"panel_2", L"panel_5"});
    EXPECT_EQ(fresh.GetIdCombo()->GetValue(), "panel_2") << "a new action names the first panel";
    EXPECT_EQ(fresh.GetEventChoice()->GetCount(), 7u);
    EXPECT_EQ(fresh.GetEventChoice()->GetString(3), "Show on click; hide when click elsewhere");

    WebActionVisibilityDlg none(nullptr, WebActionVisibility(), {});
    auto problem = none.CheckInput();
    EXPECT_EQ(problem.message, L"Enter the id of the object you want to show or hide");
    EXPECT_EQ(problem.control, none.GetIdCombo());

    fresh.GetEventChoice()->SetSelection(6);
    Click(fresh.GetSpeedControl().GetFadeBox(), false);
    WebActionVisibility stored;
    fresh.CopyTo(stored);
    EXPECT_EQ(stored.GetPanelId(), L"panel_2");
    EXPECT_EQ(stored.GetEvent(), WebActionVisibility::Event::ShowAsPopup);
    EXPECT_FALSE(stored.GetFade());
}

TEST(WebActionDialogs, PrintNeedsNoDialog)
{
    auto print = CreatePrintAction();
    ASSERT_NE(print, nullptr);
    EXPECT_TRUE(print->IsKindOf(RUNTIME_CLASS(WebActionPrint)));
    EXPECT_FALSE(EditWebAction(*print, {}));
}
