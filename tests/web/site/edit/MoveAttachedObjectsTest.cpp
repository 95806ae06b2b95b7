#include "document/Layer.h"
#include "document/LayerInfo.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "platform/geometry/O2DLtGeneral.h"
#include "web/site/edit/MoveAttachedObjects.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class Box : public DrawObject {
public:
    Box(bool right, bool bottom)
    {
        SetAttachedToRight(right);
        SetAttachedToBottom(bottom);
    }
    std::unique_ptr<DrawObject> Duplicate() const override { return std::make_unique<Box>(*this); }
};

struct PageFixture {
    KendrelDoc doc;
    Spread* spread = new Spread;
    Layer* primary = new Layer(std::make_shared<LayerInfo>(L"Primary"));
    Layer* other = new Layer(std::make_shared<LayerInfo>(L"Other"));
    PageFixture()
    {
        doc.InsertSpread(spread);
        primary->GetInfo()->SetPrimary(true);
        other->GetInfo()->SetPrimary(false);
        spread->AppendChild(primary);
        spread->AppendChild(other);
    }
    Box* Add(Layer* layer, bool right, bool bottom)
    {
        auto* box = new Box(right, bottom);
        layer->AppendChild(box);
        return box;
    }
};

std::pair<double, double> Offset(DrawObject* object)
{
    const O2DLtGeneral& t = object->GetTransform();
    return {t.GetM13(), t.GetM23()};
}

TEST(MoveAttachedObjectsTest, AttachedObjectsFollowThePageEdges)
{
    PageFixture page;
    Box* right = page.Add(page.primary, true, false);
    Box* bottom = page.Add(page.primary, false, true);
    Box* both = page.Add(page.primary, true, true);
    Box* free = page.Add(page.primary, false, false);
    Box* otherLayer = page.Add(page.other, true, true);
    Box* group = page.Add(page.primary, false, false);
    auto* inside = new Box(true, true);
    group->AppendChild(inside);

    MoveAttachedObjects(page.spread, 0, 0);
    EXPECT_EQ(Offset(both), std::make_pair(0.0, 0.0));

    MoveAttachedObjects(page.spread, 7200, -3600);
    EXPECT_EQ(Offset(right), std::make_pair(7200.0, 0.0));
    EXPECT_EQ(Offset(bottom), std::make_pair(0.0, -3600.0));
    EXPECT_EQ(Offset(both), std::make_pair(7200.0, -3600.0));
    EXPECT_EQ(Offset(free), std::make_pair(0.0, 0.0));
    EXPECT_EQ(Offset(otherLayer), std::make_pair(0.0, 0.0)) << "only primary layers";
    EXPECT_EQ(Offset(inside), std::make_pair(0.0, 0.0)) << "only direct children of the layer";
}

TEST(MoveAttachedObjectsTest, TheAttachOffsetIsTakenOffTheMove)
{
    PageFixture page;
    Box* both = page.Add(page.primary, true, true);
    both->SetAttachOffsets(200, 300);
    MoveAttachedObjects(page.spread, 1000, 1000);
    EXPECT_EQ(Offset(both).first, 800.0);
    EXPECT_EQ(Offset(both).second, 700.0);
}

} // namespace
