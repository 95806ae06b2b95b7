// The connection point tool on a page view driven by synthetic events:
// ports added, dragged and deleted on the target, each one undo step; a
// click on another object retargets; leaving selects the target again.
#include "../ToolTestSupport.h"

#include "commands/KendrelCmdStack.h"
#include "document/Selection.h"
#include "document/tile/TileEngine.h"
#include "objects/Port.h"
#include "objects/shapes/QuickShape.h"
#include "objects/shapes/RegisterShapeClasses.h"
#include "tools/connector/PortTool.h"
#include "tools/select/SelectTool.h"

#include <gtest/gtest.h>

namespace {

struct PortScene {
    PortScene()
    {
        RegisterShapeClasses();
        d.doc.SetUndoStack(std::make_unique<KendrelCmdStack>(&d.doc, KendrelCmdStack::kDefaultLevels));
        spread = d.doc.GetSpread(0);
        shape = Add({100, 100}, {300, 300});
        other = Add({400, 100}, {500, 200});
        d.view->SelectObject(shape, true);
        tool = d.Use<PortTool>();
    }
    QuickShape* Add(CPoint topLeft, CPoint bottomRight)
    {
        auto* s = new QuickShape();
        const auto toSpread = d.view->GetTileEngine()->GetViewToSpreadTransform(spread);
        s->InitialiseInRect(
            CRect(toSpread.Applied(d.view->ClientToPaper(topLeft)), toSpread.Applied(d.view->ClientToPaper(bottomRight))));
        s->UpdateFixedPorts();
        spread->GetTopLayer()->AppendChild(s);
        return s;
    }
    // A port's place in client pixels.
    CPoint ClientOf(const Port* port)
    {
        return d.view->PaperToClient(
            d.view->GetTileEngine()->GetObjectToViewTransform(shape).Applied(port->GetPosition()));
    }
    int UserPorts() const
    {
        int n = 0;
        for (int i = 0; i < shape->GetPortCount(); ++i)
            n += shape->IsFixedPort(shape->GetPort(i)) ? 0 : 1;
        return n;
    }
    OCCmdStack& Stack() { return *d.doc.GetUndoStack(); }
    vt::test::ToolDoc d{1};
    Spread* spread = nullptr;
    QuickShape* shape = nullptr;
    QuickShape* other = nullptr;
    PortTool* tool = nullptr;
};

} // namespace

TEST(PortTool, AClickAddsAPortDeleteRemovesItAndLeavingSelectsTheTargetAgain)
{
    PortScene s;
    EXPECT_EQ(s.tool->GetTarget(), s.shape);
    EXPECT_TRUE(s.d.view->GetSelection() == nullptr || s.d.view->GetSelection()->IsEmpty());

    const CPoint at{180, 220};
    s.d.view->OnMouseMove(0, at);
    s.d.view->OnLButtonDown(1, at);
    s.d.view->OnLButtonUp(0, at);
    ASSERT_EQ(s.UserPorts(), 1);
    Port* added = s.tool->GetSelectedPort();
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(s.ClientOf(added), at);
    ASSERT_EQ(s.Stack().GetSize(), 1) << "a click adds, it does not move";
    EXPECT_EQ(s.Stack().GetUndo(0), L"Add Connection Point");

    s.tool->OnKeyDown(PortTool::kVkDelete, 1, 0);
    EXPECT_EQ(s.UserPorts(), 0);
    EXPECT_EQ(s.Stack().GetUndo(0), L"Delete Connection Point");
    ASSERT_TRUE(s.Stack().Undo());
    EXPECT_EQ(s.UserPorts(), 1);

    s.d.Use<SelectTool>();
    ASSERT_NE(s.d.view->GetSelection(), nullptr);
    EXPECT_EQ(s.d.view->GetSelection()->GetSingleObject(), s.shape);
}

TEST(PortTool, ANewPortCanBeDraggedAtOnceAndUndoneStepByStep)
{
    PortScene s;
    const CPoint at{150, 150}, to{250, 260};
    s.d.view->OnMouseMove(0, at);
    s.d.Drag({at, at + CPoint(30, 40), to});
    ASSERT_EQ(s.UserPorts(), 1);
    Port* port = s.shape->GetPort(s.shape->GetPortCount() - 1);
    EXPECT_EQ(s.ClientOf(port), to);
    ASSERT_EQ(s.Stack().GetSize(), 2);
    EXPECT_EQ(s.Stack().GetUndo(0), L"Move Connection Point");
    ASSERT_TRUE(s.Stack().Undo());
    EXPECT_EQ(s.ClientOf(port), at);
    ASSERT_TRUE(s.Stack().Undo());
    EXPECT_EQ(s.UserPorts(), 0);
}

TEST(PortTool, FixedPortsStayAndAClickOnAnotherObjectRetargets)
{
    PortScene s;
    const int fixed = s.shape->GetPortCount();
    ASSERT_GT(fixed, 0);
    const CPoint onFixed = s.ClientOf(s.shape->GetPort(0));
    s.d.view->OnMouseMove(0, onFixed);
    EXPECT_EQ(s.tool->GetDragMode(), PortTool::kOverFixedPort);
    int cursor = 0;
    s.tool->GetCursor(cursor);
    EXPECT_EQ(cursor, PortTool::kCursorFixedPort);
    s.tool->OnKeyDown(PortTool::kVkDelete, 1, 0);
    EXPECT_EQ(s.shape->GetPortCount(), fixed) << "nothing chosen, nothing deleted";

    const CPoint elsewhere{450, 150};
    s.d.view->OnMouseMove(0, elsewhere);
    EXPECT_EQ(s.tool->GetDragMode(), PortTool::kOverOtherObject);
    s.d.view->OnLButtonDown(1, elsewhere);
    s.d.view->OnLButtonUp(0, elsewhere);
    EXPECT_EQ(s.tool->GetTarget(), s.other);
    EXPECT_EQ(s.Stack().GetSize(), 0) << "retargeting adds no port";
}
