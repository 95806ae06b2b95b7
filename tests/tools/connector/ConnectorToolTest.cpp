// The connector tool on a page view driven by synthetic events: a
// connector drawn from a port of one shape to a port of another, the marks
// it shows while hovering, a click or an Escape that makes nothing, and an
// elbow connector routed around the shapes it joins.
#include "../ToolTestSupport.h"

#include "commands/KendrelCmdStack.h"
#include "document/Selection.h"
#include "document/tile/TileEngine.h"
#include "objects/Link.h"
#include "objects/Port.h"
#include "objects/shapes/QuickShape.h"
#include "objects/shapes/RegisterShapeClasses.h"
#include "tools/connector/ConnectorTool.h"

#include <gtest/gtest.h>

namespace {

struct ConnectorScene {
    ConnectorScene()
    {
        RegisterShapeClasses();
        d.doc.SetUndoStack(std::make_unique<KendrelCmdStack>(&d.doc, KendrelCmdStack::kDefaultLevels));
        spread = d.doc.GetSpread(0);
        left = AddShape({100, 200}, {200, 300});
        right = AddShape({500, 200}, {600, 300});
        tool = d.Use<ConnectorTool>();
    }
    QuickShape* AddShape(CPoint topLeft, CPoint bottomRight)
    {
        auto* shape = new QuickShape();
        shape->InitialiseInRect(CRect(OnSpread(topLeft), OnSpread(bottomRight)));
        shape->UpdateFixedPorts();
        spread->GetTopLayer()->AppendChild(shape);
        return shape;
    }
    CPoint OnSpread(CPoint client)
    {
        return d.view->GetTileEngine()->GetViewToSpreadTransform(spread).Applied(d.view->ClientToPaper(client));
    }
    CPoint ClientOf(CPoint onSpread)
    {
        return d.view->PaperToClient(d.view->GetTileEngine()->GetSpreadToViewTransform(spread).Applied(onSpread));
    }
    // The client point of the shape's port nearest to a client point.
    CPoint PortNear(QuickShape* shape, CPoint client)
    {
        CPoint best;
        int64_t bestDistance = -1;
        for (int i = 0; i < shape->GetPortCount(); ++i) {
            const CPoint at = ClientOf(shape->GetTotalTransform().Applied(shape->GetPort(i)->GetPosition()));
            const int64_t dx = at.x - client.x, dy = at.y - client.y;
            if (bestDistance < 0 || dx * dx + dy * dy < bestDistance) {
                best = at;
                bestDistance = dx * dx + dy * dy;
            }
        }
        return best;
    }
    std::vector<ConnectorObject*> Connectors() const
    {
        std::vector<ConnectorObject*> found;
        for (Tree* o = spread->GetTopLayer()->GetFirstChild(); o; o = o->GetNextSibling())
            if (auto* c = dynamic_cast<ConnectorObject*>(o))
                found.push_back(c);
        return found;
    }
    OCCmdStack& Stack() { return *d.doc.GetUndoStack(); }

    vt::test::ToolDoc d{1};
    Spread* spread = nullptr;
    QuickShape* left = nullptr;
    QuickShape* right = nullptr;
    ConnectorTool* tool = nullptr;
};

} // namespace

TEST(ConnectorTool, ADragFromPortToPortLinksBothEndsInOneStep)
{
    ConnectorScene s;
    std::wstring status;
    ASSERT_TRUE(s.tool->GetStatusText(status));
    EXPECT_EQ(status, L"Connector:: |Click-drag| to add a new connector.");

    const CPoint from = s.PortNear(s.left, {200, 250});
    const CPoint to = s.PortNear(s.right, {500, 250});
    s.d.view->OnMouseMove(0, from);
    EXPECT_EQ(s.tool->GetDragMode(), ConnectorEditor::kDrawMode) << "every press starts a connector";
    EXPECT_EQ(s.tool->GetHoveredObject(), s.left);
    int cursor = 0;
    ASSERT_TRUE(s.tool->GetCursor(cursor));
    EXPECT_EQ(cursor, ConnectorTool::kCursorDraw);

    // Released a few pixels off the port: the end snaps onto it.
    s.d.Drag({from, from + CPoint(100, 10), to + CPoint(2, -2)});
    const std::vector<ConnectorObject*> made = s.Connectors();
    ASSERT_EQ(made.size(), 1u);
    ConnectorObject* connector = made[0];
    ASSERT_NE(connector->GetStartLink(), nullptr);
    ASSERT_NE(connector->GetEndLink(), nullptr);
    EXPECT_EQ(connector->GetStartLink()->GetToObject(), s.left);
    EXPECT_EQ(connector->GetEndLink()->GetToObject(), s.right);
    EXPECT_EQ(s.ClientOf(connector->GetTotalTransform().Applied(connector->GetSubCurve(0).GetLastPoint())), to);
    ASSERT_NE(connector->GetLineStyle(), nullptr);
    EXPECT_TRUE(connector->GetLineStyle()->IsInternalEnds()) << "arrow heads end at the ports";
    ASSERT_NE(s.d.view->GetSelection(), nullptr);
    EXPECT_EQ(s.d.view->GetSelection()->GetSingleObject(), connector);
    EXPECT_FALSE(s.tool->GetDraft().IsDrawing());

    ASSERT_EQ(s.Stack().GetSize(), 1);
    ASSERT_TRUE(s.Stack().Undo());
    EXPECT_TRUE(s.Connectors().empty());
    EXPECT_EQ(s.left->GetLinkCount(), 0);
    EXPECT_EQ(s.right->GetLinkCount(), 0);
}

TEST(ConnectorTool, PortsNearThePointerShowAsMarksAndTheSnapTargetInRed)
{
    ConnectorScene s;
    const CPoint port = s.PortNear(s.left, {200, 250});
    s.d.view->OnMouseMove(0, port + CPoint(1, 1));
    const auto marks = s.tool->PortMarks([&](DrawObject& o) {
        return s.d.view->GetTileEngine()->GetObjectToViewTransform(&o);
    });
    ASSERT_FALSE(marks.empty());
    int ports = 0;
    for (const ConnectorEditor::Mark& m : marks)
        if (m.kind == ConnectorEditor::MarkKind::Port) {
            EXPECT_EQ(m.object, s.left) << "the far shape is out of reach";
            ++ports;
        }
    EXPECT_EQ(ports, s.left->GetPortCount());
    EXPECT_EQ(marks.back().kind, ConnectorEditor::MarkKind::HoveredPort);
    EXPECT_EQ(s.d.view->PaperToClient(marks.back().at), port);

    // Far from both shapes nothing shows.
    s.d.view->OnMouseMove(0, {350, 500});
    EXPECT_TRUE(s.tool->GetHoverObjects().empty());
    EXPECT_EQ(s.tool->GetHoveredObject(), nullptr);
}

TEST(ConnectorTool, AClickOrAnEscapedDragMakesNoConnector)
{
    ConnectorScene s;
    const CPoint at{350, 450};
    s.d.view->OnMouseMove(0, at);
    s.d.Drag({at, at});
    EXPECT_TRUE(s.Connectors().empty());

    s.d.view->OnLButtonDown(1, at);
    s.d.view->OnMouseMove(1, at + CPoint(80, 40));
    EXPECT_TRUE(s.tool->GetDraft().IsDrawing());
    s.tool->CancelEdit();
    s.d.view->OnLButtonUp(0, at + CPoint(80, 40));
    EXPECT_TRUE(s.Connectors().empty());
    EXPECT_FALSE(s.tool->GetDraft().IsDrawing());
    EXPECT_EQ(s.Stack().GetSize(), 0);
}

TEST(ConnectorTool, AnElbowConnectorPassesAroundTheShapesItJoins)
{
    ConnectorScene s;
    s.tool->SetRouteType(ConnectorRouteType::Elbow);
    // From the bottom of the left shape to the top of the right one: a
    // straight line would cut through both.
    const CPoint from = s.PortNear(s.left, {150, 300});
    const CPoint to = s.PortNear(s.right, {550, 200});
    s.d.view->OnMouseMove(0, from);
    s.d.Drag({from, from + CPoint(150, 0), to});
    ASSERT_EQ(s.Connectors().size(), 1u);
    ConnectorObject* connector = s.Connectors()[0];
    EXPECT_EQ(connector->GetRouteType(), ConnectorRouteType::Elbow);
    EXPECT_EQ(connector->GetStartLink() ? connector->GetStartLink()->GetToObject() : nullptr, s.left);
    EXPECT_EQ(connector->GetEndLink() ? connector->GetEndLink()->GetToObject() : nullptr, s.right);
    O2DCurve route = connector->GetSubCurve(0);
    route.Transform(connector->GetTotalTransform());
    ASSERT_GT(route.GetPointCount(), 2u);
    for (QuickShape* shape : {s.left, s.right}) {
        CRect inside = shape->GetBBox(true);
        inside.DeflateRect(2, 2);
        for (size_t i = 1; i < route.GetPointCount(); ++i) {
            const CPoint a = route.GetPoint(i - 1), b = route.GetPoint(i);
            EXPECT_TRUE(a.x == b.x || a.y == b.y) << "segment " << i << " is not orthogonal";
            const CRect segment = CRect(a, b).Normalized();
            const bool crosses = segment.left < inside.right && segment.right > inside.left &&
                                 segment.top < inside.bottom && segment.bottom > inside.top;
            EXPECT_FALSE(crosses) << "segment " << i << " runs through a joined shape";
        }
    }
}
