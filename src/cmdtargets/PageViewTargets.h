#pragma once
// The page view's chain of command targets in its fixed order (a later
// target is asked first). Targets of modules above this one are appended by
// the caller at their named places.
#include <functional>
#include <string_view>

class KendrelView;

// Called at each place of the chain whose target another module owns, with
// that target's class name ("ToolCmdTarget", "FileCmdTarget", ...).
using ForeignTargetHook = std::function<void(KendrelView& view, std::string_view targetClass)>;

void AppendPageViewCommandTargets(KendrelView& view, const ForeignTargetHook& foreign = {});

// Makes every page view build that chain when it is first updated.
void InstallPageViewCommandTargets(ForeignTargetHook foreign = {});
