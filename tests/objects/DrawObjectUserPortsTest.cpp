#include "DrawTestObjects.h"

#include "platform/common/props/OCClassPropertySession.h"
#include "platform/kernel/CVariant.h"

#include <gtest/gtest.h>

namespace {

struct Bag {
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
    Bag bag;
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
    Bag empty;
    plain.GetProperties(empty.node);
    EXPECT_FALSE(empty.node->HasAttribute(L"UserPorts"));
    back.SetProperties(empty.node);
    EXPECT_EQ(back.GetPortCount(), 0);
}

TEST(DrawObjectUserPorts, AStoredListBeyondTheLimitIsCut)
{
    RegisterDrawTestClasses();
    std::vector<CVariantPoint> points(Connectable::kMaxStoredUserPorts + 5, CVariantPoint{3, 4});
    Bag bag;
    bag.node->AddAttribute(L"UserPorts", CVariant(std::move(points)));
    Box box;
    box.SetProperties(bag.node);
    EXPECT_EQ(box.GetPortCount(), Connectable::kMaxStoredUserPorts);
}
