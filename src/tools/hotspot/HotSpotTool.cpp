#include "tools/hotspot/HotSpotTool.h"

#include "objects/shapes/HotSpot.h"
#include "platform/classlib/CCmdTarget.h"
#include "view/KendrelView.h"

VT_IMPLEMENT_DYNCREATE(HotSpotTool, PlacementTool)

void HotSpotTool::Activate()
{
    PlacementTool::Activate();
    SetPendingObject(std::make_unique<HotSpot>());
}

int HotSpotTool::OnDragEnd(uint32_t flags)
{
    const bool placing = m_dragMode == kModeRectangle && GetPendingObject();
    KendrelView* view = GetView();
    const int result = PlacementTool::OnDragEnd(flags);
    // The new hotspot is selected: its link is asked for at once.
    if (placing && view && !GetPendingObject())
        view->OnCmdMsg(kCmdHyperlink, CN_COMMAND, nullptr);
    return result;
}
