// The connector tool on a page view driven by synthetic events: a
// connector drawn from a port of one shape to a port of another, the marks
// it shows while hovering, a click or an Escape that makes nothing, and an
// elbow connector routed around the shapes it joins; then the edit tool's
// end and segment drags, a whole move and Reverse Curve.
#include "../ToolTestSupport.h"

#include "commands/KendrelCmdStack.h"
#include "document/Selection.h"
#include "document/tile/TileEngine.h"
#include "objects/Link.h"
#include "platform/classlib/CCmdUI.h"
#include "objects/Port.h"
#include "objects/shapes/QuickShape.h"
#include "objects/shapes/RegisterShapeClasses.h"
#include "tools/connector/ConnectorEditTool.h"
#include "tools/connector/ConnectorTool.h"
#include "platform/graphics/CAlphaBitmapRC.h"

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
    // A connector drawn with the tool from the left shape's right side to
    // the right shape's left side (or, for an elbow, bottom to top), then
    // the edit tool on it with an empty undo stack.
    ConnectorObject* DrawAndEdit(ConnectorRouteType type)
    {
        tool->SetRouteType(type);
        const bool elbow = type == ConnectorRouteType::Elbow;
        const CPoint from = PortNear(left, elbow ? CPoint(150, 300) : CPoint(200, 250));
        const CPoint to = PortNear(right, elbow ? CPoint(550, 200) : CPoint(500, 250));
        d.view->OnMouseMove(0, from);
        d.Drag({from, from + CPoint(40, 0), to});
        Stack().Clear();
        edit = d.Use<ConnectorEditTool>();
        return Connectors().at(0);
    }
    CPoint ClientOfEnd(ConnectorObject* c, int end)
    {
        const O2DCurve& curve = c->GetSubCurve(0);
        return ClientOf(c->GetTotalTransform().Applied(end == 0 ? curve.GetFirstPoint() : curve.GetLastPoint()));
    }
    CPoint MiddleOf(ConnectorObject* c)
    {
        const CPoint a = ClientOfEnd(c, 0), b = ClientOfEnd(c, 1);
        return CPoint((a.x + b.x) / 2, (a.y + b.y) / 2);
    }
    static DrawObject* LinkedTo(const Link* link) { return link ? link->GetToObject() : nullptr; }
    ConnectorEditTool* edit = nullptr;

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

TEST(ConnectorTool, TheHoveredPortIsDrawnRedAndTheOthersWhite)
{
    ConnectorScene s;
    const CPoint hovered = s.PortNear(s.left, {200, 250});
    const CPoint other = s.PortNear(s.left, {150, 200});
    ASSERT_NE(hovered, other);
    s.d.view->OnMouseMove(0, hovered);
    OrvelGDI::CAlphaBitmapRC rc(800, 600);
    rc.Clear(0);
    s.d.view->PrepareRenderContext(rc);
    s.tool->DrawFeedbackShapes(rc, false);
    rc.Flush();
    EXPECT_EQ(rc.GetPixel(hovered.x, hovered.y), 0xFFFF0000u);
    EXPECT_EQ(rc.GetPixel(other.x, other.y), 0xFFFFFFFFu);
    EXPECT_EQ(rc.GetPixel(other.x + 8, other.y + 8) >> 24, 0u) << "a mark is 3 pixels each side";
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

TEST(ConnectorEditTool, AnEndDraggedOffItsPortComesFreeAndOntoAnotherPortAttaches)
{
    ConnectorScene s;
    ConnectorObject* c = s.DrawAndEdit(ConnectorRouteType::Straight);
    ASSERT_EQ(s.LinkedTo(c->GetEndLink()), s.right);
    std::wstring status;
    s.edit->GetStatusText(status);
    EXPECT_EQ(status, L"Connector:: |Click-drag| to move connector endpoints.");
    const O2DPolyCurve before = c->GetCurve();

    const CPoint end = s.ClientOfEnd(c, 1);
    s.d.view->OnMouseMove(0, end + CPoint(1, 0));
    ASSERT_EQ(s.edit->GetDragMode(), ConnectorEditor::kEndDragMode);
    EXPECT_EQ(s.edit->GetDraggedEnd(), 1);
    const CPoint free{400, 480};
    s.d.Drag({end, end + CPoint(-20, 100), free});
    EXPECT_EQ(s.LinkedTo(c->GetEndLink()), nullptr);
    EXPECT_EQ(s.right->GetLinkCount(), 0);
    EXPECT_EQ(s.LinkedTo(c->GetStartLink()), s.left) << "the other end stays";
    EXPECT_EQ(s.ClientOfEnd(c, 1), free);
    ASSERT_EQ(s.Stack().GetSize(), 1) << "detach and move in one step";
    ASSERT_TRUE(s.Stack().Undo());
    EXPECT_EQ(s.LinkedTo(c->GetEndLink()), s.right);
    EXPECT_EQ(c->GetCurve().GetAt(0).GetLastPoint(), before.GetAt(0).GetLastPoint());

    // Onto a port of a third shape.
    QuickShape* third = s.AddShape({450, 420}, {550, 520});
    const CPoint port = s.PortNear(third, {450, 470});
    s.d.view->OnMouseMove(0, end);
    s.d.Drag({end, port + CPoint(-30, 0), port + CPoint(2, 1)});
    EXPECT_EQ(s.LinkedTo(c->GetEndLink()), third);
    EXPECT_EQ(s.ClientOfEnd(c, 1), port);
    EXPECT_EQ(s.right->GetLinkCount(), 0);
}

TEST(ConnectorEditTool, EscapeDuringAnEndDragPutsTheLinkAndCurveBack)
{
    ConnectorScene s;
    ConnectorObject* c = s.DrawAndEdit(ConnectorRouteType::Straight);
    const O2DPolyCurve before = c->GetCurve();
    const CPoint end = s.ClientOfEnd(c, 0);
    s.d.view->OnMouseMove(0, end);
    s.d.view->OnLButtonDown(1, end);
    s.d.view->OnMouseMove(1, end + CPoint(30, 150));
    EXPECT_EQ(s.LinkedTo(c->GetStartLink()), nullptr) << "detached while dragging";
    s.edit->CancelEdit();
    s.d.view->OnLButtonUp(0, end + CPoint(30, 150));
    EXPECT_EQ(s.LinkedTo(c->GetStartLink()), s.left);
    EXPECT_EQ(c->GetCurve().GetAt(0).GetFirstPoint(), before.GetAt(0).GetFirstPoint());
    EXPECT_EQ(s.Stack().GetSize(), 0);
}

TEST(ConnectorEditTool, AnInnerSegmentOfAnElbowMovesSidewaysInOneStep)
{
    ConnectorScene s;
    ConnectorObject* c = s.DrawAndEdit(ConnectorRouteType::Elbow);
    std::wstring status;
    s.edit->GetStatusText(status);
    EXPECT_EQ(status, L"Connector:: |Click-drag| to move connector endpoints or line segments.");
    const std::vector<CPoint> handles = c->GetSegmentHandles();
    ASSERT_FALSE(handles.empty()) << "the route has inner segments";
    const bool vertical = c->IsVerticalSegment(0);
    const CPoint handle = s.ClientOf(c->GetTotalTransform().Applied(handles[0]));
    s.d.view->OnMouseMove(0, handle + CPoint(1, -1));
    ASSERT_EQ(s.edit->GetDragMode(), ConnectorEditor::kSegmentDragMode);
    int cursor = 0;
    ASSERT_TRUE(s.edit->GetCursor(cursor));
    EXPECT_EQ(cursor, vertical ? ConnectorEditor::kVerticalSegmentCursor : ConnectorEditor::kHorizontalSegmentCursor);

    const O2DCurve before = c->GetSubCurve(0);
    const CPoint shift = vertical ? CPoint(30, 0) : CPoint(0, 30);
    s.d.Drag({handle, handle + shift});
    const O2DCurve after = c->GetSubCurve(0);
    ASSERT_EQ(after.GetPointCount(), before.GetPointCount());
    EXPECT_EQ(after.GetFirstPoint(), before.GetFirstPoint());
    EXPECT_EQ(after.GetLastPoint(), before.GetLastPoint());
    // Nodes 1 and 2 carry segment 0; they moved across, nothing else did.
    for (size_t i = 0; i < after.GetPointCount(); ++i) {
        const bool moved = i == 1 || i == 2;
        const CPoint d = after.GetPoint(i) - before.GetPoint(i);
        if (!moved)
            EXPECT_EQ(d, CPoint(0, 0)) << "node " << i;
        else
            EXPECT_TRUE(vertical ? d.x > 0 && d.y == 0 : d.y > 0 && d.x == 0) << "node " << i;
    }
    EXPECT_EQ(s.LinkedTo(c->GetStartLink()), s.left) << "a segment drag keeps the links";
    ASSERT_EQ(s.Stack().GetSize(), 1);
    ASSERT_TRUE(s.Stack().Undo());
    EXPECT_EQ(c->GetSubCurve(0).GetPoint(1), before.GetPoint(1));
}

TEST(ConnectorEditTool, AStraightConnectorShowsNoSegmentHandles)
{
    ConnectorScene s;
    ConnectorObject* c = s.DrawAndEdit(ConnectorRouteType::Straight);
    EXPECT_TRUE(c->GetSegmentHandles().empty());
    const CPoint mid = s.MiddleOf(c);
    s.d.view->OnMouseMove(0, mid);
    EXPECT_NE(s.edit->GetDragMode(), ConnectorEditor::kSegmentDragMode);
    EXPECT_NE(s.edit->GetDragMode(), ConnectorEditor::kEndDragMode) << "inner points are not ends";
}

TEST(ConnectorEditTool, MovedAsAWholeTheConnectorComesOffBothShapesInTheMovesStep)
{
    ConnectorScene s;
    ConnectorObject* c = s.DrawAndEdit(ConnectorRouteType::Straight);
    const CPoint mid = s.MiddleOf(c);
    // A move given up with Escape keeps them.
    s.d.view->OnMouseMove(0, mid);
    s.d.view->OnLButtonDown(1, mid);
    s.d.view->OnMouseMove(1, mid + CPoint(0, 60));
    s.edit->CancelEdit();
    s.d.view->OnLButtonUp(0, mid + CPoint(0, 60));
    EXPECT_EQ(c->GetLinkCount(), 2);
    EXPECT_EQ(s.left->GetLinkCount(), 1);
    EXPECT_EQ(s.Stack().GetSize(), 0);

    s.d.view->OnMouseMove(0, mid);
    s.d.Drag({mid, mid + CPoint(0, 40), mid + CPoint(0, 120)});
    EXPECT_EQ(c->GetLinkCount(), 0);
    EXPECT_EQ(s.left->GetLinkCount(), 0);
    EXPECT_EQ(s.right->GetLinkCount(), 0);
    EXPECT_GT(s.ClientOfEnd(c, 0).y, mid.y + 60) << "the connector moved";
    ASSERT_EQ(s.Stack().GetSize(), 1);
    ASSERT_TRUE(s.Stack().Undo());
    EXPECT_EQ(s.LinkedTo(c->GetStartLink()), s.left);
    EXPECT_EQ(s.LinkedTo(c->GetEndLink()), s.right);
}

TEST(ConnectorEditTool, ReverseCurveSwapsTheEndsAndKeepsTheAttachments)
{
    ConnectorScene s;
    ConnectorObject* c = s.DrawAndEdit(ConnectorRouteType::Straight);
    const CPoint start = c->GetSubCurve(0).GetFirstPoint(), end = c->GetSubCurve(0).GetLastPoint();
    CCmdUI ui(ConnectorEditTool::kCmdReverseCurve);
    ASSERT_TRUE(s.d.view->OnCmdMsg(ConnectorEditTool::kCmdReverseCurve, CN_UPDATE_COMMAND_UI, &ui));
    EXPECT_TRUE(ui.m_enabled.value_or(false));
    ASSERT_TRUE(s.d.view->OnCmdMsg(ConnectorEditTool::kCmdReverseCurve, CN_COMMAND, nullptr));
    auto reversed = [&] {
        EXPECT_EQ(c->GetSubCurve(0).GetFirstPoint(), end);
        EXPECT_EQ(c->GetSubCurve(0).GetLastPoint(), start);
        EXPECT_EQ(s.LinkedTo(c->GetStartLink()), s.right);
        EXPECT_EQ(s.LinkedTo(c->GetEndLink()), s.left);
        // The mirrors name the connector's new ends.
        ASSERT_EQ(s.right->GetLinkCount(), 1);
        EXPECT_EQ(s.right->GetLink(0)->GetToPort(), 0);
    };
    reversed();
    ASSERT_EQ(s.Stack().GetSize(), 1);
    ASSERT_TRUE(s.Stack().Undo());
    EXPECT_EQ(c->GetSubCurve(0).GetFirstPoint(), start);
    EXPECT_EQ(s.LinkedTo(c->GetStartLink()), s.left);
    EXPECT_EQ(s.right->GetLink(0)->GetToPort(), 1);
    ASSERT_TRUE(s.Stack().Redo());
    reversed();
}
