#include "tools/connector/ReverseConnectorCmd.h"

#include "document/Selection.h"
#include "objects/shapes/ConnectorObject.h"

namespace {

O2DPolyCurve Reversed(const ConnectorObject& connector)
{
    O2DPolyCurve curve = connector.GetCurve();
    curve.Reverse();
    return curve;
}

} // namespace

ReverseConnectorCmd::ReverseConnectorCmd(const ConnectorObject& connector)
    : PolyCurveCmd(kReverse, Reversed(connector))
{
}

void ReverseConnectorCmd::SetObjectCurve(const Selection& selection, const O2DPolyCurve* curve)
{
    PolyCurveCmd::SetObjectCurve(selection, curve);
    // Every exchange turns the curve round: the links follow each time.
    if (auto* connector = dynamic_cast<ConnectorObject*>(selection.GetSingleObject()); connector && curve)
        connector->SwapEndLinks();
}
