#include "commands/objects/WarpEditCmd.h"

#include "commands/CmdHints.h"
#include "objects/shapes/WarpObject.h"

bool WarpEditCmd::SwapWith(WarpObject& warp, OrvelGDI::CWarpMesh& mesh)
{
    if (!warp.GetMesh())
        return false;
    OrvelGDI::CWarpMesh current = *warp.GetMesh();
    warp.SetMesh(&mesh);
    mesh = std::move(current);
    return true;
}

void WarpEditCmd::SwapMesh()
{
    auto* warp = dynamic_cast<WarpObject*>(SingleObject());
    if (!warp)
        return;
    NotifyViews(CmdHint::kHideFeedback);
    SwapWith(*warp, m_mesh);
    warp->InvalidateWarp();
    // The views hid their feedback: they show it again whatever happened.
    NotifyViews(CmdHint::kShowFeedback);
    NotifyViews(CmdHint::kWrapChanged);
}
