#include "cmdtargets/PageViewTargets.h"

#include "cmdtargets/ArrangeCmdTarget.h"
#include "cmdtargets/ClipboardCmdTarget.h"
#include "cmdtargets/FillsCmdTarget.h"
#include "cmdtargets/FrameCmdTarget.h"
#include "cmdtargets/GeneralCmdTarget.h"
#include "cmdtargets/InsertCmdTarget.h"
#include "cmdtargets/ObStyleCmdTarget.h"
#include "cmdtargets/UndoCmdTarget.h"
#include "view/KendrelView.h"
#include "view/ViewCmdTarget.h"

#include <memory>

namespace {

using Make = std::unique_ptr<BaseCmdTarget> (*)();

template <class T>
std::unique_ptr<BaseCmdTarget> Create()
{
    return std::make_unique<T>();
}

struct Place {
    const char* name;
    Make make; // null: another module's target
};

// The order of creation.
constexpr Place kChain[] = {
    {"FillsCmdTarget", &Create<FillsCmdTarget>},
    {"TransCmdTarget", &Create<TransCmdTarget>},
    {"ViewCmdTarget", &Create<ViewCmdTarget>},
    {"ToolCmdTarget", nullptr},
    {"CropCmdTarget", nullptr},
    {"TableCmdTarget", nullptr},
    {"PrintCmdTarget", nullptr},
    {"ImageCmdTarget", nullptr},
    {"GeneralCmdTarget", &Create<GeneralCmdTarget>},
    {"FileCmdTarget", nullptr},
    {"MainUndoCmdTarget", &Create<MainUndoCmdTarget>},
    {"InsertCmdTarget", &Create<InsertCmdTarget>},
    {"ToolsCmdTarget", nullptr},
    {"ArrangeCmdTarget", &Create<ArrangeCmdTarget>},
    {"FrameCmdTarget", &Create<FrameCmdTarget>},
    {"CurveCmdTarget", nullptr},
    {"HelpCmdTarget", nullptr},
    {"WizardCmdTarget", nullptr},
    {"ClipboardCmdTarget", &Create<ClipboardCmdTarget>},
    {"ObStyleCmdTarget", &Create<ObStyleCmdTarget>},
    {"HtmlPreviewCmdTarget", nullptr},
    {"DockTabCmdTarget", nullptr},
    {"ObBrowserCmdTarget", nullptr},
    {"WindowCmdTarget", nullptr},
    {"SnapCmdTarget", nullptr},
    {"LineAsObjectCmdTarget", nullptr},
    {"ButtonCmdTarget", nullptr},
    {"ThemeGraphicCmdTarget", nullptr},
    {"WebFormCmdTarget", nullptr},
    {"WebSiteViewCmdTarget", nullptr},
    {"DrawStudioViewCmdTarget", nullptr},
    {"ButtonStudioViewCmdTarget", nullptr},
    {"WizardModeCmdTarget", nullptr},
};

} // namespace

void AppendPageViewCommandTargets(KendrelView& view, const ForeignTargetHook& foreign)
{
    for (const Place& place : kChain) {
        if (place.make)
            view.AddCommandTarget(place.make());
        else if (foreign)
            foreign(view, place.name);
    }
}

void InstallPageViewCommandTargets(ForeignTargetHook foreign)
{
    KendrelView::SetCommandTargetBuilder(
        [foreign = std::move(foreign)](KendrelView& view) { AppendPageViewCommandTargets(view, foreign); });
}
