#pragma once
// The edit tool of curve objects: a selected curve object's nodes are
// edited in place (the object names this tool as its edit tool).
#include "tools/curve/BezierEditTool.h"

class PolyCurveEditTool : public BezierEditTool {
    VT_DECLARE_DYNCREATE(PolyCurveEditTool)
public:
    bool GetCurve(O2DPolyCurve& curve) override { return CopyCurveObjectCurve(GetEditedObject(), curve); }
    void AddContextBarControls() override;
};
