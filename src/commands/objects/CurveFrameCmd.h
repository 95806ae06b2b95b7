#pragma once
// An outline edit of a curved text frame, which moves when its outline is
// set: the frame's places before and after are kept and put back with the
// outline.
#include "commands/objects/PolyCurveCmd.h"
#include "document/ObjectPositions.h"

class CurveFrameCmd : public PolyCurveCmd {
public:
    CurveFrameCmd(int kind, const O2DPolyCurve& curve) : PolyCurveCmd(kind, curve) {}
    void DoSelection(Selection& selection) override;
    void Undo() override { Run(m_before); }
    void Redo() override { Run(m_after); }

private:
    void Run(ObjectPositions& positions);

    ObjectPositions m_after;
    ObjectPositions m_before;
};
