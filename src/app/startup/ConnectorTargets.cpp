#include "app/startup/ConnectorTargets.h"

#include "commands/objects/InsertConnectorCmd.h"
#include "view/KendrelView.h"

#include <algorithm>

void InstallConnectorTargets()
{
    InsertConnectorCmd::SetViewTargetFinder([](KendrelView* view, Spread* spread, CPoint point, CPoint& attach) {
        const CSize snap = view->GetSnapTolerance();
        const int32_t tolerance = std::max(snap.cx, snap.cy);
        // A document without a snapping distance still catches ends near an object.
        return InsertConnectorCmd::FindConnectionTarget(
            spread, point, attach, tolerance > 0 ? tolerance : InsertConnectorCmd::kDefaultTolerance);
    });
}
