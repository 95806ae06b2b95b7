#include "DrawTestObjects.h"
#include "objects/Connection.h"
#include "objects/Link.h"

#include <gtest/gtest.h>

namespace {

// A page layer (a group) holding a connector joined to a box at one end and
// to the member of a group at the other, so every far link is a back link.
struct Linked {
    Group layer;
    Box* box = new Box(10, 10);
    Box* connector = new Box(5, 5);
    Group* group = new Group;
    Box* member = new Box(4, 4);

    Linked()
    {
        layer.AppendChild(box);
        layer.AppendChild(connector);
        layer.AppendChild(group);
        group->AppendChild(member);
        Join(*connector, 0, *box, 1);
        Join(*connector, 1, *member, 0);
    }
    static void Join(DrawObject& a, int pa, DrawObject& b, int pb)
    {
        a.AddLink(std::make_unique<Link>(&a, pa, &b, pb, CPoint(pa, pb)));
        b.AddLink(std::make_unique<Link>(&b, pb, &a, pa, CPoint(pa, pb)));
    }
    // The objects the connector's links name, in order.
    std::vector<const DrawObject*> ConnectorEnds() const
    {
        std::vector<const DrawObject*> ends;
        for (int i = 0; i < connector->GetLinkCount(); ++i)
            ends.push_back(connector->GetLink(i)->GetToObject());
        return ends;
    }
};

TEST(Connection, RemovalTakesTheFarLinksAlongAndUndoGivesThemBack)
{
    struct Case {
        const char* label;
        DrawObject* (*removed)(Linked&);
        std::vector<const DrawObject*> (*left)(Linked&);
    };
    const Case cases[] = {
        {"the box", [](Linked& l) -> DrawObject* { return l.box; },
         [](Linked& l) { return std::vector<const DrawObject*>{l.member}; }},
        {"a group: its member's links go too", [](Linked& l) -> DrawObject* { return l.group; },
         [](Linked& l) { return std::vector<const DrawObject*>{l.box}; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Linked l;
        DrawObject* removed = c.removed(l);
        std::unique_ptr<TreeConnection> record = removed->Disconnect();
        ASSERT_NE(dynamic_cast<Connection*>(record.get()), nullptr);
        EXPECT_EQ(removed->GetParent(), nullptr);
        EXPECT_EQ(l.ConnectorEnds(), c.left(l)) << "no link names an object out of the tree";
        EXPECT_FALSE(record->IsUnchanged());

        record->Restore();
        EXPECT_EQ(removed->GetParent(), &l.layer);
        EXPECT_EQ(l.ConnectorEnds(), (std::vector<const DrawObject*>{l.box, l.member}));
        EXPECT_TRUE(record->IsUnchanged());

        // Redo and undo again: the same links come and go.
        record->Capture();
        EXPECT_EQ(l.ConnectorEnds(), c.left(l));
        record->Restore();
        EXPECT_EQ(l.ConnectorEnds(), (std::vector<const DrawObject*>{l.box, l.member}));
    }
}

TEST(Connection, AnObjectDeletedForGoodLeavesNoLinkBehind)
{
    Linked l;
    Tree::RemoveFromTree(l.box);
    EXPECT_EQ(l.ConnectorEnds(), (std::vector<const DrawObject*>{l.member}));
}

TEST(Connection, ApplyToHandsTheFarLinksToTheReplacement)
{
    Linked l;
    Box* replacement = new Box(10, 10);
    l.box->InsertAfter(replacement);
    auto* record = static_cast<Connection*>(l.box->Disconnect().release());
    std::unique_ptr<Connection> owned(record);
    record->ApplyTo(*replacement);
    EXPECT_EQ(l.ConnectorEnds(), (std::vector<const DrawObject*>{l.member, replacement}));
    EXPECT_FALSE(record->HoldsLinks());
    record->DeleteObject();

    // Placed at the same spot of the tree, or not.
    Connection here(l.connector, false);
    Connection same(l.connector, false);
    Connection other(l.group, false);
    EXPECT_TRUE(here.IsSameKind(same));
    EXPECT_FALSE(here.IsSameKind(other));
}

} // namespace
