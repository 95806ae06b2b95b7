#pragma once
// After a load, re-makes the connector links a document lost: wherever a
// connector's port and another object's port meet on the spread, both get a
// link to the other. The outer walk (no connector) binds a nested walk of
// the connector's spread to each connector it meets.
#include "visitors/Visitor.h"

class ConnectorValidateVisitor : public Visitor {
public:
    explicit ConnectorValidateVisitor(DrawObject* connector) : Visitor(0, true), m_connector(connector) {}
    int VisitConnectorObject(Visited<ConnectorObject> connector) override;
    int VisitDrawObject(Visited<DrawObject> object) override;

private:
    DrawObject* m_connector;
};
