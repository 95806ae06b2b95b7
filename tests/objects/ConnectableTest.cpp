#include "objects/Connectable.h"
#include "objects/PictureObject.h"
#include "objects/RegisterObjectClasses.h"
#include "platform/classlib/CArchive.h"
#include "platform/classlib/CArchiveException.h"
#include "platform/classlib/CMemFile.h"
#include "platform/geometry/O2DLtScale.h"
#include "platform/geometry/O2DLtTranslate.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Links and ports only carry their objects' addresses: tokens serve here.
char g_tokens[3];
DrawObject* const kA = reinterpret_cast<DrawObject*>(&g_tokens[0]);
DrawObject* const kB = reinterpret_cast<DrawObject*>(&g_tokens[1]);

std::vector<std::unique_ptr<Port>> Ports(std::initializer_list<CPoint> points)
{
    std::vector<std::unique_ptr<Port>> out;
    for (CPoint p : points)
        out.push_back(std::make_unique<Port>(kA, p));
    return out;
}

TEST(Connectable, PortNumberingFixedFirst)
{
    Connectable c;
    EXPECT_EQ(c.GetPortCount(), 0);
    EXPECT_EQ(c.GetPort(0), nullptr);
    c.AppendFixedPorts(Ports({{0, 0}, {100, 0}}));
    Port* user = new Port(kA, {100, 0}); // shares a fixed port's position
    EXPECT_EQ(c.AddUserPort(std::unique_ptr<Port>(user)), 2);
    EXPECT_EQ(c.GetPortCount(), 3);
    EXPECT_EQ(c.GetPort(2), user);
    EXPECT_EQ(c.GetPort(3), nullptr);
    EXPECT_THROW(c.GetPort(-1), std::out_of_range);
    EXPECT_EQ(c.IndexOfPort(user), 2);
    EXPECT_EQ(c.IndexOfPort(nullptr), -1);
    EXPECT_EQ(c.FindPortAt({100, 0}), 1); // the fixed port wins
    EXPECT_EQ(c.FindPortAt({5, 5}), -1);
    EXPECT_TRUE(c.IsFixedPort(c.GetPort(0)));
    EXPECT_FALSE(c.IsFixedPort(user));

    // Rebuilding the fixed ports shifts the user ports' numbers.
    c.ClearFixedPorts();
    EXPECT_EQ(c.IndexOfPort(user), 0);
}

struct BoundsCase {
    const char* label;
    std::vector<CPoint> ports;
    CRect bounds;
    CPoint probe;
    int32_t tolerance;
    bool near;
};

TEST(Connectable, PortBoundsAndNearness)
{
    const BoundsCase cases[] = {
        {"no ports: empty, never near", {}, {0, 0, 0, 0}, {0, 0}, 5, false},
        {"one port", {{10, 20}}, {10, 20, 11, 21}, {15, 25}, 5, true},
        {"right edge excluded", {{10, 20}}, {10, 20, 11, 21}, {16, 20}, 5, false},
        {"left edge included", {{10, 20}}, {10, 20, 11, 21}, {5, 15}, 5, true},
        {"several ports", {{10, 20}, {-30, 40}}, {-30, 20, 11, 41}, {-32, 42}, 2, true},
        {"zero tolerance", {{10, 20}}, {10, 20, 11, 21}, {10, 20}, 0, true},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.label);
        Connectable c;
        for (CPoint p : tc.ports)
            c.AddUserPort(std::make_unique<Port>(kA, p));
        EXPECT_EQ(c.GetPortBounds(false), tc.bounds);
        EXPECT_EQ(c.IsNearPorts(tc.probe.x, tc.probe.y, tc.tolerance), tc.near);
    }
}

TEST(Connectable, LinksArray)
{
    Connectable c;
    c.AppendFixedPorts(Ports({{0, 0}, {10, 0}}));
    EXPECT_TRUE(c.AddLink(std::make_unique<Link>(kA, 1, kB, 0, CPoint(10, 0))));
    EXPECT_FALSE(c.AddLink(std::make_unique<Link>(kA, 1, kB, 0, CPoint(10, 0)))); // equal: dropped
    EXPECT_TRUE(c.AddLink(std::make_unique<Link>(kA, 1, kB, 2, CPoint(10, 0))));
    EXPECT_EQ(c.GetLinkCount(), 2);
    EXPECT_TRUE(c.IsPortLinked(c.GetPort(1)));
    EXPECT_FALSE(c.IsPortLinked(c.GetPort(0)));

    std::unique_ptr<Link> old = c.SetLink(0, std::make_unique<Link>(kA, 0, kB, 0, CPoint()));
    EXPECT_EQ(old->GetToPort(), 0);
    EXPECT_EQ(old->GetFromPort(), 1);
    EXPECT_TRUE(c.IsPortLinked(c.GetPort(0)));

    Link* second = c.GetLink(1);
    std::unique_ptr<Link> removed = c.RemoveLink(second);
    EXPECT_EQ(removed.get(), second);
    EXPECT_EQ(c.RemoveLink(second), nullptr);
    EXPECT_EQ(c.GetLinkCount(), 1);
    EXPECT_NE(c.TakeLink(0), nullptr);
    EXPECT_EQ(c.GetLinkCount(), 0);

    for (int bad : {-1, 0, 5}) {
        EXPECT_THROW(c.GetLink(bad), std::out_of_range);
        EXPECT_THROW(c.TakeLink(bad), std::out_of_range);
    }
}

TEST(Connectable, TransformsMoveLinksNotPorts)
{
    Connectable c;
    c.AddUserPort(std::make_unique<Port>(kA, CPoint(10, 20)));
    c.AddLink(std::make_unique<Link>(kA, 0, kB, 0, CPoint(10, 20)));
    c.TransformLinks(O2DLtTranslate(5, -5));
    EXPECT_EQ(c.GetLink(0)->GetPosition(), CPoint(15, 15));
    EXPECT_EQ(c.GetPort(0)->GetPosition(), CPoint(10, 20));

    Port port(kA, {10, 20});
    port.Transform(O2DLtScale(2));
    EXPECT_EQ(port.GetPosition(), CPoint(20, 40));
}

TEST(PortAndLink, CopiesAndComparisons)
{
    const Port p(kA, {1, 2});
    EXPECT_TRUE(p.Clone()->Equals(p));
    EXPECT_FALSE(p.Equals(Port(kB, {1, 2})));
    EXPECT_FALSE(p.Equals(Port(kA, {1, 3})));
    // Ports of two compared objects match by position; flags 2 asks for the
    // same owner too.
    EXPECT_TRUE(p.IsEquivalent(Port(kB, {1, 2}), 0));
    EXPECT_FALSE(p.IsEquivalent(Port(kB, {1, 2}), 2));
    EXPECT_TRUE(p.IsEquivalent(Port(kA, {1, 2}), 2));
    EXPECT_FALSE(p.IsEquivalent(Port(kA, {2, 2}), 0));

    const Link l(kA, 1, kB, 2, {3, 4});
    EXPECT_TRUE(l.Clone()->Equals(l));
    const Link variants[] = {{kB, 1, kB, 2, {3, 4}}, {kA, 0, kB, 2, {3, 4}}, {kA, 1, kA, 2, {3, 4}},
                             {kA, 1, kB, 0, {3, 4}}, {kA, 1, kB, 2, {3, 5}}};
    for (const Link& v : variants)
        EXPECT_FALSE(l.Equals(v));
}

} // namespace

// Links of old records and ports name objects read before them (the owner, the
// linked objects); a damaged record that holds a whole new object there is
// refused, since nothing would own it.
TEST(Connectable, StoredLinksAndPortsOnlyReferToObjectsReadBefore)
{
    RegisterObjectClasses();
    PictureObject earlier;
    struct Case {
        const char* label;
        bool inPort;     // else in an old link record
        bool mapEarlier; // the named object was read before the record
    };
    const Case cases[] = {
        {"link, back-reference", false, true},
        {"link, new object", false, false},
        {"port, back-reference", true, true},
        {"port, new object", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        CMemFile file;
        {
            CArchive ar(&file, CArchive::store);
            if (c.mapEarlier)
                ar.MapObject(&earlier);
            if (c.inPort) {
                ar << int32_t(5); // the current schema: ports only
                ar.WriteCount(0);
                ar.WriteCount(1);
                ar << int32_t(1); // port schema
                ar.WriteObject(&earlier);
                ar << int32_t(10) << int32_t(20);
            } else {
                ar << int32_t(4); // the schema that still carries links
                ar.WriteCount(1);
                ar << int32_t(3) << int32_t(0) << int32_t(1); // link schema, its two ports
                ar.WriteObject(&earlier);
                ar.WriteObject(nullptr);
                ar << int32_t(10) << int32_t(20);
                ar.WriteCount(0);
                ar.WriteCount(0);
            }
            ar.Close();
        }
        CMemFile in(file.Detach());
        CArchive ar(&in, CArchive::load);
        if (c.mapEarlier)
            ar.MapObject(&earlier);
        Connectable read;
        if (c.mapEarlier) {
            EXPECT_NO_THROW(read.Serialize(ar));
            EXPECT_EQ(read.GetPortCount(), c.inPort ? 1 : 0);
            if (c.inPort) {
                EXPECT_EQ(read.GetPort(0)->GetObject(), &earlier);
            }
        } else {
            try {
                read.Serialize(ar);
                ADD_FAILURE() << "read a new object where a reference belongs";
            } catch (const CArchiveException& e) {
                EXPECT_EQ(e.m_cause, CArchiveException::badIndex);
            }
        }
    }
}

TEST(Connectable, NearPortsOnlyWhenThereArePorts)
{
    // Without ports the bounds are the null box at the origin; a point there
    // is near nothing.
    Connectable none;
    EXPECT_FALSE(none.IsNearPorts(0, 0, 100));
    Connectable some;
    some.AppendFixedPorts(Ports({{1000, 1000}, {2000, 1000}}));
    EXPECT_TRUE(some.IsNearPorts(1500, 1050, 100));
    EXPECT_FALSE(some.IsNearPorts(1500, 1200, 100));
}
