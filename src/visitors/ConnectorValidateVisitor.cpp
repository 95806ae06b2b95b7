#include "visitors/ConnectorValidateVisitor.h"

#include "document/Spread.h"
#include "objects/DrawObject.h"
#include "objects/Port.h"
#include "objects/shapes/ConnectorObject.h"

namespace {

CPoint PortOnSpread(DrawObject& owner, const Port& port)
{
    return owner.GetTotalTransform().Applied(port.GetPosition());
}

bool HasLink(const DrawObject& from, int fromPort, const DrawObject* to, int toPort)
{
    for (int i = 0; i < from.GetLinkCount(); ++i) {
        const Link* l = from.GetLink(i);
        if (l->GetFromPort() == fromPort && l->GetToObject() == to && l->GetToPort() == toPort)
            return true;
    }
    return false;
}

} // namespace

int ConnectorValidateVisitor::VisitConnectorObject(Visited<ConnectorObject> connector)
{
    if (!m_connector)
        if (auto* spread = DynamicDowncast<Spread>(connector->GetSpread())) {
            ConnectorValidateVisitor nested(connector);
            nested.VisitPageContent(spread);
        }
    return VisitDrawObject(connector.As<DrawObject>());
}

int ConnectorValidateVisitor::VisitDrawObject(Visited<DrawObject> object)
{
    if (m_connector && object.Get() != m_connector) {
        for (int c = 0; c < m_connector->GetPortCount(); ++c) {
            const CPoint at = PortOnSpread(*m_connector, *m_connector->GetPort(c));
            for (int p = 0; p < object->GetPortCount(); ++p) {
                if (PortOnSpread(*object, *object->GetPort(p)) != at)
                    continue;
                // A link that survived the load is not doubled.
                if (!HasLink(*m_connector, c, object, p))
                    m_connector->AddLink(std::make_unique<Link>(m_connector, c, object, p, at));
                if (!HasLink(*object, p, m_connector, c))
                    object->AddLink(std::make_unique<Link>(object, p, m_connector, c, at));
            }
        }
    }
    return Visitor::VisitDrawObject(object);
}
