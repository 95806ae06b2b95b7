#include "tools/curve/PolyCurveEditTool.h"

VT_IMPLEMENT_DYNCREATE(PolyCurveEditTool, BezierEditTool)

void PolyCurveEditTool::AddContextBarControls()
{
    // 0 starts a group.
    for (uint32_t id : {40265u, 40269u, 0u, 40266u, 40270u, 0u, 40275u, 40272u, 40274u, 40276u, 40273u, 0u, 40268u,
                        40267u, 40271u, 0u, 40982u, 40983u, 0u, 40980u, 0u, 40981u, 0u, 40979u, 40985u, 40984u})
        UpdateContextBarControl(id);
}
