#pragma once
// Draws a new hotspot: a placement of an empty rectangular hotspot polygon,
// whose hyperlink editing opens as soon as it is placed.
#include "tools/placement/PlacementTool.h"

class HotSpotTool : public PlacementTool {
    VT_DECLARE_DYNCREATE(HotSpotTool)
public:
    // The hyperlink command of the view's command targets.
    static constexpr uint32_t kCmdHyperlink = 40831;

    bool StaysAsTemporaryTool() override { return true; }
    void Activate() override;
    int OnDragEnd(uint32_t flags) override;
};
