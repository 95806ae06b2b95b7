#pragma once
// Reverses the selected connector's curve and swaps the ends of its links
// in the same step, so that its attachments stay where they are and undo
// brings both back together.
#include "commands/objects/PolyCurveCmd.h"

class ConnectorObject;

class ReverseConnectorCmd : public PolyCurveCmd {
public:
    explicit ReverseConnectorCmd(const ConnectorObject& connector);

    void SetObjectCurve(const Selection& selection, const O2DPolyCurve* curve) override;
};
