#include "DrawTestObjects.h"

#include "platform/common/props/OCClassPropertySession.h"
#include "platform/kernel/CVariant.h"

#include <gtest/gtest.h>

namespace {

struct PortsBag {
    std::shared_ptr<OCClassPropertySession> session = OCClassPropertySession::Create();
    IClassProperty* node = session->CreateProperty(L"Object");
};

std::vector<CPoint> UserPorts(const DrawObject& object, int fixed)
{
    std::vector<CPoint> out;
    for (int i = fixed; i < object.GetPortCount(); ++i)
        out.push_back(object.GetPort(i)->GetPosition());
    return out;
}

} // namespace

TEST(DrawObjectUserPorts, UserPortsTravelInTheBagAndFixedPortsDoNot)
{
    RegisterDrawTestClasses();
    Box source(1000, 1000);
    std::vector<std::unique_ptr<Port>> fixed;
    fixed.push_back(std::make_unique<Port>(&source, CPoint(500, 0)));
    source.AppendFixedPorts(std::move(fixed));
    source.AddUserPort(std::make_unique<Port>(&source, CPoint(10, 20)));
    source.AddUserPort(std::make_unique<Port>(&source, CPoint(-30, 40)));
    PortsBag bag;
    source.GetProperties(bag.node);

    Box back;
    back.AddUserPort(std::make_unique<Port>(&back, CPoint(7, 7))); // replaced by what is stored
    back.SetProperties(bag.node);
    EXPECT_EQ(back.GetPortCount(), 2) << "fixed ports come from the object's geometry";
    EXPECT_EQ(UserPorts(back, 0), (std::vector<CPoint>{{10, 20}, {-30, 40}}));
    EXPECT_EQ(back.GetPort(0)->GetObject(), &back);
    EXPECT_EQ(back.GetPortBounds(true), CRect(-30, 20, 11, 41));

    // Without user ports nothing is written, and reading removes those held.
    Box plain(10, 10);
    PortsBag empty;
    plain.GetProperties(empty.node);
    EXPECT_FALSE(empty.node->HasAttribute(L"UserPorts"));
    back.SetProperties(empty.node);
    EXPECT_EQ(back.GetPortCount(), 0);
}

TEST(DrawObjectUserPorts, AStoredListBeyondTheLimitIsCut)
{
    RegisterDrawTestClasses();
    std::vector<CVariantPoint> points(Connectable::kMaxStoredUserPorts + 5, CVariantPoint{3, 4});
    PortsBag bag;
    bag.node->AddAttribute(L"UserPorts", CVariant(std::move(points)));
    Box box;
    box.SetProperties(bag.node);
    EXPECT_EQ(box.GetPortCount(), Connectable::kMaxStoredUserPorts);
}

TEST(DrawObjectUserPorts, ACopyHasThePortsButNoLinksAndComparesThem)
{
    Box source(1000, 1000);
    Box other(1000, 1000);
    source.AddUserPort(std::make_unique<Port>(&source, CPoint(10, 20)));
    source.AddLink(std::make_unique<Link>(&source, 0, &other, 0, CPoint(10, 20)));

    Box copy(source);
    ASSERT_EQ(copy.GetPortCount(), 1);
    EXPECT_EQ(copy.GetPort(0)->GetObject(), &copy);
    EXPECT_EQ(copy.GetPort(0)->GetPosition(), CPoint(10, 20));
    EXPECT_EQ(copy.GetPortBounds(false), source.GetPortBounds(false));
    EXPECT_EQ(copy.GetLinkCount(), 0);
    EXPECT_FALSE(copy.IsSameAs(source, 0)) << "the source is linked, the copy is not";
    copy.AddLink(std::make_unique<Link>(&copy, 0, &other, 0, CPoint(10, 20)));
    EXPECT_TRUE(copy.IsSameAs(source, 0));
    EXPECT_FALSE(copy.IsSameAs(source, 2)) << "flag 2 asks for the very same port owners";
    copy.GetPort(0)->SetPosition(CPoint(11, 20));
    EXPECT_FALSE(copy.IsSameAs(source, 0));
}

TEST(DrawObjectLinks, RemovingBackLinksClearsEveryLinkToThisObjectOnTheFarObject)
{
    RegisterDrawTestClasses();
    Box a(1000, 1000), b(1000, 1000), c(1000, 1000);
    a.AddLink(std::make_unique<Link>(&a, 0, &b, 1, CPoint(0, 0)));
    // On b: two links back to a from different ports, and one to c that stays.
    b.AddLink(std::make_unique<Link>(&b, 1, &a, 0, CPoint(0, 0)));
    b.AddLink(std::make_unique<Link>(&b, 2, &c, 0, CPoint(0, 0)));
    b.AddLink(std::make_unique<Link>(&b, 3, &a, 5, CPoint(0, 0)));

    a.RemoveBackLinks(a.GetLink(0));
    ASSERT_EQ(b.GetLinkCount(), 1);
    EXPECT_EQ(b.GetLink(0)->GetToObject(), &c);
    EXPECT_EQ(a.GetLinkCount(), 1) << "this object's own links are left to the caller";
    a.RemoveBackLinks(nullptr); // nothing to do
}
