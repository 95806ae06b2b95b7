#pragma once
// What the actions page runs: one creation entry per kind (its dialog on a
// new action; null on Cancel) and the editing of an existing action. The
// dialogs open without a parent, over the active window.
#include "web/site/actions/WebAction.h"
#include "web/site/actions/gui/WebActionTargetIds.h"

#include <memory>

std::unique_ptr<WebAction> CreateAlertAction();
std::unique_ptr<WebAction> CreateCustomAction();
// No dialog: always a new print action.
std::unique_ptr<WebAction> CreatePrintAction();
std::unique_ptr<WebAction> CreateZIndexAction();
std::unique_ptr<WebAction> CreateOpacityAction();
std::unique_ptr<WebAction> CreateSliderAction(const WebActionTargetIds& ids);
std::unique_ptr<WebAction> CreateSliderFeedbackAction(const WebActionTargetIds& ids);
std::unique_ptr<WebAction> CreateVisibilityAction(const WebActionTargetIds& ids);

// Runs the action's dialog; true, with the action changed, when the user
// pressed OK. False for kinds without a dialog.
bool EditWebAction(WebAction& action, const WebActionTargetIds& ids);
