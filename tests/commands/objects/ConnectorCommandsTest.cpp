// Connector ends attached and detached, connection points added, deleted
// and moved, and connectors inserted onto the objects under their ends.
#include "../CommandTestDoc.h"
#include "../SameSaved.h"

#include "commands/objects/InsertConnectorCmd.h"
#include "commands/objects/LinkCmd.h"
#include "commands/objects/PortCmd.h"
#include "objects/Link.h"
#include "objects/Port.h"
#include "objects/shapes/ConnectorObject.h"
#include "platform/geometry/O2DCurve.h"

#include <gtest/gtest.h>

#include <memory>

using vt::test::CmdDoc;

namespace {

struct LinkScene {
    CmdDoc d{1};
    QuickShape* box = d.AddShape(0, CRect(10000, 10000, 30000, 30000));
    QuickShape* other = d.AddShape(0, CRect(60000, 10000, 80000, 30000));
    ConnectorObject* connector = nullptr;
    LinkScene()
    {
        // A fresh shape gets its fixed ports when its geometry is next rebuilt.
        box->UpdateFixedPorts();
        other->UpdateFixedPorts();
        connector = new ConnectorObject();
        O2DCurve line;
        line.StartCurve(CPoint(30000, 20000));
        line.AddLine(CPoint(60000, 20000));
        connector->SetConnectorCurve(line);
        d.PageSpread(0)->GetTopLayer()->AppendChild(connector);
    }
    // A fixed port of the object, in spread coordinates.
    static CPoint FixedPortOf(DrawObject* o) { return o->GetTotalTransform().Applied(o->GetPort(0)->GetPosition()); }
    void RunLink(LinkCmd* command)
    {
        Selection one = d.Select({connector});
        d.Run(Kernel::CPtr<SelectionCmd>(command), one);
    }
    // Links of an object as (own port, far object, far port).
    static std::vector<std::tuple<int, DrawObject*, int>> Links(DrawObject* o)
    {
        std::vector<std::tuple<int, DrawObject*, int>> all;
        for (int i = 0; i < o->GetLinkCount(); ++i)
            all.emplace_back(o->GetLink(i)->GetFromPort(), o->GetLink(i)->GetToObject(), o->GetLink(i)->GetToPort());
        return all;
    }
};

} // namespace

TEST(ConnectorCommands, AttachingMakesAPortWhereThereIsNoneAndDetachingTakesItAway)
{
    // At a free point a user port is made and taken away again; at a fixed
    // port that port serves and stays.
    for (bool atFixedPort : {false, true}) {
        SCOPED_TRACE(atFixedPort ? "fixed port" : "free point");
        LinkScene s;
        const int ports = s.box->GetPortCount();
        ASSERT_GT(ports, 0);
        const CPoint at = atFixedPort ? LinkScene::FixedPortOf(s.box) : CPoint(15000, 15000);
        const std::string before = s.d.Saved();
        s.RunLink(new LinkCmd(LinkCmd::kAttach, nullptr, 1, s.box, at));
        const int port = atFixedPort ? 0 : ports;
        auto done = [&] {
            EXPECT_EQ(s.box->GetPortCount(), atFixedPort ? ports : ports + 1);
            EXPECT_EQ(LinkScene::Links(s.connector), (std::vector<std::tuple<int, DrawObject*, int>>{{1, s.box, port}}));
            EXPECT_EQ(LinkScene::Links(s.box), (std::vector<std::tuple<int, DrawObject*, int>>{{port, s.connector, 1}}));
        };
        done();
        vt::test::UndoRedoTwice(s.d, before, s.d.Saved(), done, [&] {
            EXPECT_EQ(s.box->GetPortCount(), ports);
            EXPECT_EQ(s.connector->GetLinkCount(), 0);
            EXPECT_EQ(s.box->GetLinkCount(), 0);
        });
    }
}

TEST(ConnectorCommands, ADetachLearnsItsFarEndAndUndoAttachesItAgain)
{
    LinkScene s;
    LinkCmd::Attach(*s.connector, 0, *s.box, CPoint(15000, 15000));
    auto* detach = new LinkCmd(LinkCmd::kDetach, nullptr, 0);
    s.RunLink(detach);
    EXPECT_EQ(detach->GetOtherObject(), s.box);
    EXPECT_EQ(detach->GetAttachPoint(), CPoint(15000, 15000));
    EXPECT_EQ(s.connector->GetLinkCount(), 0);
    ASSERT_TRUE(s.d.Stack().Undo());
    EXPECT_EQ(LinkScene::Links(s.connector).size(), 1u);
    EXPECT_EQ(s.box->GetLinkCount(), 1);

    // An end with no link: nothing is detached or remembered.
    LinkScene t;
    auto* none = new LinkCmd(LinkCmd::kDetach, nullptr, 1);
    t.RunLink(none);
    EXPECT_EQ(none->GetOtherObject(), nullptr);
    ASSERT_TRUE(t.d.Stack().Undo());
    EXPECT_EQ(t.connector->GetLinkCount(), 0);
}

TEST(ConnectorCommands, DeletingAUserPortRenumbersTheHigherPortsInBothLinksOfEachConnection)
{
    LinkScene s;
    const int fixed = s.box->GetPortCount();
    auto* first = new Port(s.box, CPoint(1, 1));
    auto* second = new Port(s.box, CPoint(2, 2));
    s.box->AddUserPort(std::unique_ptr<Port>(first));
    s.box->AddUserPort(std::unique_ptr<Port>(second));
    LinkCmd::Attach(*s.connector, 0, *s.box, s.box->GetTotalTransform().Applied(CPoint(2, 2)));
    ASSERT_EQ(std::get<0>(LinkScene::Links(s.box)[0]), fixed + 1);
    Selection box = s.d.Select({s.box});
    auto* remove = new PortCmd(PortCmd::kDelete, first);
    s.d.Run(Kernel::CPtr<SelectionCmd>(remove), box);
    auto done = [&] {
        EXPECT_TRUE(remove->OwnsPort());
        EXPECT_EQ(s.box->GetPortCount(), fixed + 1);
        EXPECT_EQ(LinkScene::Links(s.box), (std::vector<std::tuple<int, DrawObject*, int>>{{fixed, s.connector, 0}}));
        EXPECT_EQ(LinkScene::Links(s.connector), (std::vector<std::tuple<int, DrawObject*, int>>{{0, s.box, fixed}}));
        EXPECT_EQ(s.box->GetPort(fixed), second);
    };
    done();
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(s.d.Stack().Undo());
        EXPECT_FALSE(remove->OwnsPort());
        EXPECT_EQ(s.box->GetPortCount(), fixed + 2);
        EXPECT_EQ(s.box->IndexOfPort(first), fixed + 1) << "back at the end";
        ASSERT_TRUE(s.d.Stack().Redo());
        done();
    }

    // A port a link uses stays on its object, which keeps owning it.
    auto* refused = new PortCmd(PortCmd::kDelete, second);
    s.d.Run(Kernel::CPtr<SelectionCmd>(refused), box);
    EXPECT_FALSE(refused->OwnsPort());
    EXPECT_EQ(s.box->GetPort(fixed), second);
}

TEST(ConnectorCommands, AddingAndMovingConnectionPoints)
{
    LinkScene s;
    const int fixed = s.box->GetPortCount();
    Selection box = s.d.Select({s.box});
    auto* port = new Port(nullptr, CPoint(500, 700));
    auto* add = new PortCmd(PortCmd::kAdd, port);
    EXPECT_EQ(add->GetDescription(0), L"Add Connection Point");
    s.d.Run(Kernel::CPtr<SelectionCmd>(add), box);
    EXPECT_EQ(s.box->GetPort(fixed), port);
    EXPECT_EQ(port->GetObject(), s.box);
    ASSERT_TRUE(s.d.Stack().Undo());
    EXPECT_TRUE(add->OwnsPort());
    EXPECT_EQ(s.box->GetPortCount(), fixed);
    ASSERT_TRUE(s.d.Stack().Redo());

    auto* move = new PortCmd(PortCmd::kMove, port, CPoint(900, 100));
    s.d.Run(Kernel::CPtr<SelectionCmd>(move), box);
    EXPECT_EQ(port->GetPosition(), CPoint(900, 100));
    ASSERT_TRUE(s.d.Stack().Undo());
    EXPECT_EQ(port->GetPosition(), CPoint(500, 700));
    ASSERT_TRUE(s.d.Stack().Redo());
    EXPECT_EQ(port->GetPosition(), CPoint(900, 100));

    // Not exactly one object selected: nothing happens.
    auto* stray = new Port(nullptr, CPoint(1, 1));
    Selection two = s.d.Select({s.box, s.other});
    s.d.Run(Kernel::CPtr<SelectionCmd>(new PortCmd(PortCmd::kAdd, stray)), two);
    EXPECT_EQ(s.box->GetPortCount(), fixed + 1);
    EXPECT_EQ(s.other->IndexOfPort(stray), -1);
}

TEST(ConnectorCommands, AnInsertedConnectorAttachesToTheObjectsUnderItsEndsAndUndoLeavesThemAsTheyWere)
{
    CmdDoc d(1);
    QuickShape* left = d.AddShape(0, CRect(10000, 10000, 30000, 30000));
    QuickShape* right = d.AddShape(0, CRect(60000, 10000, 80000, 30000));
    left->UpdateFixedPorts();
    right->UpdateFixedPorts();
    const int leftPorts = left->GetPortCount();
    const int rightPorts = right->GetPortCount();
    auto* connector = new ConnectorObject();
    O2DCurve line;
    line.StartCurve(CPoint(20000, 20000));
    line.AddLine(CPoint(70000, 20000));
    connector->SetConnectorCurve(line);
    // The hit test's walk makes a typed spread (a known fault of the walk):
    // walk once first, so the saved forms differ only by the command.
    CPoint ignored;
    InsertConnectorCmd::FindConnectionTarget(d.PageSpread(0), CPoint(-1, -1), ignored, 1);
    const std::string before = d.Saved();
    d.Run(Kernel::CPtr<DocumentCmd>(
        new InsertConnectorCmd(nullptr, connector, d.PageSpread(0)->GetTopLayer(), InsertObject::kAppendToLayer)));
    auto done = [&] {
        ASSERT_NE(connector->GetParent(), nullptr);
        EXPECT_EQ(connector->GetStartLink() ? connector->GetStartLink()->GetToObject() : nullptr, left);
        EXPECT_EQ(connector->GetEndLink() ? connector->GetEndLink()->GetToObject() : nullptr, right);
        EXPECT_EQ(left->GetLinkCount(), 1);
        EXPECT_EQ(right->GetLinkCount(), 1);
    };
    done();
    vt::test::UndoRedoTwice(d, before, d.Saved(), done, [&] {
        EXPECT_EQ(connector->GetParent(), nullptr);
        EXPECT_EQ(left->GetLinkCount(), 0);
        EXPECT_EQ(right->GetLinkCount(), 0);
        EXPECT_EQ(left->GetPortCount(), leftPorts) << "the ports made for the joints go too";
        EXPECT_EQ(right->GetPortCount(), rightPorts);
    });

    // Nothing under an end: that end stays free.
    auto* loose = new ConnectorObject();
    O2DCurve into;
    into.StartCurve(CPoint(200000, 200000));
    into.AddLine(CPoint(20000, 20000));
    loose->SetConnectorCurve(into);
    d.Run(Kernel::CPtr<DocumentCmd>(
        new InsertConnectorCmd(nullptr, loose, d.PageSpread(0)->GetTopLayer(), InsertObject::kAppendToLayer)));
    EXPECT_EQ(loose->GetStartLink(), nullptr);
    ASSERT_NE(loose->GetEndLink(), nullptr);
    EXPECT_EQ(loose->GetEndLink()->GetToObject(), left);
}
