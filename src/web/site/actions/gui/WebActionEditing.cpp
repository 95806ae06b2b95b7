#include "web/site/actions/gui/WebActionEditing.h"

#include "web/site/actions/WebActionAlert.h"
#include "web/site/actions/WebActionCustom.h"
#include "web/site/actions/WebActionOpacity.h"
#include "web/site/actions/WebActionPrint.h"
#include "web/site/actions/WebActionSlider.h"
#include "web/site/actions/WebActionSliderFeedback.h"
#include "web/site/actions/WebActionVisibility.h"
#include "web/site/actions/WebActionZIndex.h"
#include "web/site/actions/gui/WebActionAlertDlg.h"
#include "web/site/actions/gui/WebActionCustomDlg.h"
#include "web/site/actions/gui/WebActionOpacityDlg.h"
#include "web/site/actions/gui/WebActionSliderDlg.h"
#include "web/site/actions/gui/WebActionSliderFeedbackDlg.h"
#include "web/site/actions/gui/WebActionVisibilityDlg.h"
#include "web/site/actions/gui/WebActionZIndexDlg.h"

namespace {

template <class Dialog, class Action, class... Extra>
bool RunDialog(Action& action, const Extra&... extra)
{
    Dialog dialog(nullptr, action, extra...);
    if (dialog.ShowModal() != wxID_OK)
        return false;
    dialog.CopyTo(action);
    return true;
}

template <class Dialog, class Action, class... Extra>
std::unique_ptr<WebAction> CreateWithDialog(const Extra&... extra)
{
    auto action = std::make_unique<Action>();
    if (!RunDialog<Dialog>(*action, extra...))
        return nullptr;
    return action;
}

} // namespace

std::unique_ptr<WebAction> CreateAlertAction()
{
    return CreateWithDialog<WebActionAlertDlg, WebActionAlert>();
}

std::unique_ptr<WebAction> CreateCustomAction()
{
    return CreateWithDialog<WebActionCustomDlg, WebActionCustom>();
}

std::unique_ptr<WebAction> CreatePrintAction()
{
    return std::make_unique<WebActionPrint>();
}

std::unique_ptr<WebAction> CreateZIndexAction()
{
    return CreateWithDialog<WebActionZIndexDlg, WebActionZIndex>();
}

std::unique_ptr<WebAction> CreateOpacityAction()
{
    return CreateWithDialog<WebActionOpacityDlg, WebActionOpacity>();
}

std::unique_ptr<WebAction> CreateSliderAction(const WebActionTargetIds& ids)
{
    return CreateWithDialog<WebActionSliderDlg, WebActionSlider>(ids.sliders);
}

std::unique_ptr<WebAction> CreateSliderFeedbackAction(const WebActionTargetIds& ids)
{
    return CreateWithDialog<WebActionSliderFeedbackDlg, WebActionSliderFeedback>(ids.sliders);
}

std::unique_ptr<WebAction> CreateVisibilityAction(const WebActionTargetIds& ids)
{
    return CreateWithDialog<WebActionVisibilityDlg, WebActionVisibility>(ids.panels);
}

bool EditWebAction(WebAction& action, const WebActionTargetIds& ids)
{
    if (auto* a = DynamicDowncast<WebActionAlert>(&action))
        return RunDialog<WebActionAlertDlg>(*a);
    if (auto* a = DynamicDowncast<WebActionCustom>(&action))
        return RunDialog<WebActionCustomDlg>(*a);
    if (auto* a = DynamicDowncast<WebActionZIndex>(&action))
        return RunDialog<WebActionZIndexDlg>(*a);
    if (auto* a = DynamicDowncast<WebActionOpacity>(&action))
        return RunDialog<WebActionOpacityDlg>(*a);
    if (auto* a = DynamicDowncast<WebActionSlider>(&action))
        return RunDialog<WebActionSliderDlg>(*a, ids.sliders);
    if (auto* a = DynamicDowncast<WebActionSliderFeedback>(&action))
        return RunDialog<WebActionSliderFeedbackDlg>(*a, ids.sliders);
    if (auto* a = DynamicDowncast<WebActionVisibility>(&action))
        return RunDialog<WebActionVisibilityDlg>(*a, ids.panels);
    return false;
}
