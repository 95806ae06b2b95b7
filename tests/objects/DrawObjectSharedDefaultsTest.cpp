#include "DrawTestObjects.h"

#include "document/core/PropertyBagHelpers.h"
#include "objects/DefaultedAttribute.h"
#include "objects/SharedFills.h"
#include "platform/common/props/OCClassPropertySession.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CLineStyleSolid.h"
#include "platform/graphics/CRGBColour.h"

#include <gtest/gtest.h>

using namespace OrvelGDI;

namespace {

// A group of fresh boxes: every box holds the shared defaults.
std::unique_ptr<Group> FreshBoxes(int count)
{
    auto group = std::make_unique<Group>();
    for (int i = 0; i < count; ++i)
        group->AppendChild(new Box(1000 + i, 500));
    return group;
}

void ExpectEqualChildren(const DrawObject& a, const DrawObject& b)
{
    const Tree* x = a.GetFirstChild();
    const Tree* y = b.GetFirstChild();
    ASSERT_NE(x, nullptr);
    for (; x || y; x = x->GetNextSibling(), y = y->GetNextSibling()) {
        ASSERT_TRUE(x && y) << "the trees differ";
        const auto* dx = static_cast<const DrawObject*>(x);
        const auto* dy = static_cast<const DrawObject*>(y);
        EXPECT_TRUE(dx->IsSameAs(*dy, 0));
        EXPECT_NE(dx->GetLineStyle(), dy->GetLineStyle());
    }
}

} // namespace

TEST(DrawObjectSharedDefaults, FreshObjectsHoldOneDefaultUntilOneChangesIt)
{
    Box a, b;
    EXPECT_EQ(a.GetLineStyle(), b.GetLineStyle());
    EXPECT_EQ(a.GetBrushFill(), &SharedFills::None());
    EXPECT_EQ(a.GetRememberedPenFill(), &SharedFills::Solid());
    a.SetLineStyle(CLineStyleSolid(2000));
    EXPECT_EQ(a.GetLineStyle()->GetWidth(), 2000);
    EXPECT_EQ(b.GetLineStyle()->GetWidth(), 750);
    EXPECT_EQ(SharedFills::DefaultLine().GetWidth(), 750);
    // A copy keeps what it copied: the shared default stays shared, an own
    // value is copied.
    Box copy(a);
    EXPECT_EQ(copy.GetBrushFill(), a.GetBrushFill());
    EXPECT_NE(copy.GetLineStyle(), a.GetLineStyle());
    EXPECT_TRUE(copy.IsSameAs(a, 0));
}

// The writer maps objects by address: a shared default written by two
// objects would come back as one object with two owners.
TEST(DrawObjectSharedDefaults, EachObjectWritesItsOwnCopyOfADefault)
{
    RegisterDrawTestClasses();
    auto source = FreshBoxes(3);

    auto session = OCClassPropertySession::Create();
    session->SetSaveDefaults(true);
    IClassProperty* node = session->CreateProperty(L"Object");
    source->GetProperties(node);
    Group fromBag;
    ASSERT_TRUE(fromBag.SetProperties(node));
    ExpectEqualChildren(*source, fromBag);

}

TEST(DefaultedAttribute, ChangesAndHandOversNeverReachTheSharedValue)
{
    const CFillSolid shared(CRGBColour(0x102030));
    const CFill& sharedFill = shared;
    DefaultedAttribute<CFill> slot(sharedFill);
    EXPECT_TRUE(slot.IsShared());

    DefaultedAttribute<CFill> copy = slot.Copy();
    EXPECT_EQ(copy.get(), &sharedFill);

    CFill* own = slot.GetOwned();
    EXPECT_NE(own, &sharedFill);
    EXPECT_FALSE(slot.IsShared());
    own->SetShade(40);
    EXPECT_EQ(shared.GetShade(), 0);
    EXPECT_EQ(slot.GetOwned(), own); // already its own: no second copy

    std::unique_ptr<CFill> handed = copy.Release();
    EXPECT_NE(handed.get(), &sharedFill);
    EXPECT_FALSE(copy);
    EXPECT_TRUE(*handed == sharedFill);

    DefaultedAttribute<CFill> moved = std::move(slot);
    EXPECT_EQ(moved.get(), own);
    EXPECT_FALSE(slot);
    moved.SetShared(sharedFill);
    EXPECT_EQ(moved.get(), &sharedFill);
}
