#include "objects/shapes/ConnectorDraft.h"

#include "platform/graphics/CLineStyle.h"

void ConnectorDraft::Begin(CPoint p, CPoint q, const OCAttributesMgr* defaults)
{
    m_start = p;
    m_working = std::make_unique<O2DCurve>();
    m_working->StartCurve(p);
    m_working->AddLine(q);
    m_connector = std::make_unique<ConnectorObject>();
    m_connector->SetRouteType(m_type);
    m_connector->SetConnectorCurve(*m_working);
    if (defaults)
        m_connector->ApplyDefaultAttributes(*defaults);
    // The arrow heads sit inside the curve, so that they end at the objects' ports.
    std::unique_ptr<OrvelGDI::CLineStyle> style = m_connector->GetEffectiveLineStyle().Clone();
    style->SetIsInternalEnds(true);
    m_connector->SetLineStyle(*style);
}

void ConnectorDraft::Move(CPoint q, const IConnectorEndSnapper* tool)
{
    if (!m_working || q == m_start)
        return;
    m_working->SetPoint(m_working->GetPointCount() - 1, q);
    m_connector->Reroute(tool, *m_working);
}

std::unique_ptr<ConnectorObject> ConnectorDraft::End(CPoint q, const IConnectorEndSnapper* tool,
                                                     const O2DLtBase& viewToSpread)
{
    if (!m_working)
        return nullptr;
    if (q == m_start) {
        Cancel();
        return nullptr;
    }
    m_working->SetPoint(m_working->GetPointCount() - 1, q);
    m_connector->Reroute(tool, *m_working);
    m_working->Transform(viewToSpread);
    m_connector->SetConnectorCurve(*m_working);
    m_working.reset();
    return std::move(m_connector);
}

void ConnectorDraft::Cancel()
{
    m_working.reset();
    m_connector.reset();
}
