#pragma once
// A connector being drawn by the connector tool's click-drag, in view
// coordinates: the working curve from the press to the pointer (routed again
// on every move for an elbow), and the connector it becomes on release. The
// tool inserts the finished connector; a click without movement makes none.
#include "objects/shapes/ConnectorObject.h"
#include "platform/geometry/O2DCurve.h"

#include <memory>

class OCAttributesMgr;

class ConnectorDraft {
public:
    explicit ConnectorDraft(ConnectorRouteType type = ConnectorRouteType::Straight) : m_type(type) {}

    ConnectorRouteType GetRouteType() const { return m_type; }
    void SetRouteType(ConnectorRouteType type) { m_type = type; }

    // The drag starts: from the press `p` to the pointer `q` (both snapped).
    // The new connector takes the document's object defaults (none without
    // them) and keeps its line ends inside its curve.
    void Begin(CPoint p, CPoint q, const OCAttributesMgr* defaults);
    // The pointer moved: the curve's end follows and is routed again.
    void Move(CPoint q, const IConnectorEndSnapper* tool);
    // The release: the connector with its curve carried into the spread's
    // coordinates, for the tool to insert; null when the pointer is back at
    // the press (no connector is made) or nothing was begun.
    std::unique_ptr<ConnectorObject> End(CPoint q, const IConnectorEndSnapper* tool, const O2DLtBase& viewToSpread);
    // Drops the working state.
    void Cancel();

    bool IsDrawing() const { return bool(m_working); }
    const O2DCurve* GetWorkingCurve() const { return m_working.get(); }
    const ConnectorObject* GetConnector() const { return m_connector.get(); }

private:
    ConnectorRouteType m_type;
    CPoint m_start;
    std::unique_ptr<ConnectorObject> m_connector;
    std::unique_ptr<O2DCurve> m_working; // view coordinates
};
