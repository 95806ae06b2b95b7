#include "attributes/ObStyle.h"
#include "attributes/ObStyleAtt_Border.h"
#include "attributes/ObStyleAtt_PolyFillMode.h"

#include "AttributeTestSupport.h"

#include <gtest/gtest.h>

using namespace attrtest;

namespace {

Border Wide(int32_t width)
{
    Border border;
    border.SetWidth(width);
    border.SetAlignment(Border::kInside);
    return border;
}

} // namespace

TEST(ObStyleAtt_Border, CopiesAndSameness)
{
    const Border wide = Wide(30000);
    ObStyleAtt_Border att(&wide);
    EXPECT_EQ(att.GetId(), 5u);
    ASSERT_NE(att.GetBorder(), nullptr);
    EXPECT_NE(att.GetBorder(), &wide);
    EXPECT_FALSE(att.HasArtwork());

    std::unique_ptr<ObStyleAtt> clone(att.Clone());
    EXPECT_TRUE(clone->IsSameAs(&att));
    EXPECT_NE(static_cast<ObStyleAtt_Border*>(clone.get())->GetBorder(), att.GetBorder());

    const Border narrow = Wide(100);
    ObStyleAtt_Border other(&narrow), none(nullptr);
    EXPECT_FALSE(att.IsSameAs(&other));
    EXPECT_FALSE(att.IsSameAs(&none));
    EXPECT_TRUE(none.IsSameAs(&none));
    EXPECT_TRUE(none.IsSameAs(std::unique_ptr<ObStyleAtt>(none.Clone()).get()));
    EXPECT_FALSE(att.IsSameAs(nullptr));
    // Another kind with the same id is not the same attribute.
    ObStyleAtt plain(5);
    EXPECT_FALSE(none.IsSameAs(&plain));
}

TEST(ObStyleAtt_PolyFillMode, EditSwitchesTheMode)
{
    ObStyle style;
    ObStyleAtt_PolyFillMode att;
    EXPECT_EQ(att.GetId(), 8u);
    EXPECT_TRUE(att.Edit(style));
    EXPECT_EQ(att.GetMode(), ObStyleAtt_PolyFillMode::kWinding);
    att.Edit(style);
    EXPECT_EQ(att.GetMode(), ObStyleAtt_PolyFillMode::kAlternate);
    att.SetMode(0);
    att.Edit(style);
    EXPECT_EQ(att.GetMode(), ObStyleAtt_PolyFillMode::kWinding);
    EXPECT_FALSE(att.IsSameAs(std::make_unique<ObStyleAtt_PolyFillMode>().get()));
}

TEST(ObStyleAttKinds, StoredInsideAStyle)
{
    RegisterAttributeClasses();
    const Border wide = Wide(30000);
    ObStyle style;
    style.SetAtt(new ObStyleAtt_Border(&wide), true);
    style.SetAtt(new ObStyleAtt_PolyFillMode(ObStyleAtt_PolyFillMode::kWinding), true);

    ObStyle fromArchive;
    LoadRecord(fromArchive, StoreRecord(style));
    EXPECT_TRUE(fromArchive.IsSameAs(style));
    const auto* border = DynamicDowncast<ObStyleAtt_Border>(fromArchive.GetAtt(ObStyleAtt_Border::kId));
    ASSERT_NE(border, nullptr);
    ASSERT_NE(border->GetBorder(), nullptr);
    EXPECT_EQ(border->GetBorder()->GetWidth(), 30000);

    Bag bag;
    style.GetProperties(bag.node);
    ObStyle fromBag;
    ASSERT_TRUE(fromBag.SetProperties(bag.node));
    EXPECT_TRUE(fromBag.IsSameAs(style));

    // Version 1 of the fill-mode record had no mode.
    ObStyleAtt_PolyFillMode old(ObStyleAtt_PolyFillMode::kWinding);
    LoadRecord(old, Store([](CArchive& ar) { ar << int32_t(1) << int32_t(1) << uint32_t(8); }));
    EXPECT_EQ(old.GetMode(), ObStyleAtt_PolyFillMode::kWinding);
    EXPECT_EQ(old.GetId(), 8u);
}
