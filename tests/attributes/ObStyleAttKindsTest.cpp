#include "attributes/ObStyle.h"
#include "attributes/ObStyleAtt_Border.h"
#include "attributes/ObStyleAtt_Fill.h"
#include "attributes/ObStyleAtt_LineStyle.h"
#include "attributes/ObStyleAtt_PolyFillMode.h"
#include "attributes/ObStyleAtt_Warp.h"

#include "AttributeTestSupport.h"
#include "platform/classlib/CArchiveException.h"
#include "platform/graphics/CFillNone.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CLineStyleNone.h"
#include "platform/graphics/CLineStyleSolid.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/graphics/CWarpMesh.h"

#include <gtest/gtest.h>

using namespace attrtest;

namespace {

// A kind that leaves copying to the base.
class PlainKind : public ObStyleAtt {
    VT_DECLARE_SERIAL(PlainKind)
public:
    PlainKind() : ObStyleAtt(77) {}
    const char* GetRuntimeClassName() const override { return "PlainKind"; }
};
VT_IMPLEMENT_SERIAL(PlainKind, ObStyleAtt, VERSIONABLE_SCHEMA | 1)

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
    style.SetAtt(std::make_unique<ObStyleAtt_Border>(&wide), true);
    style.SetAtt(std::make_unique<ObStyleAtt_PolyFillMode>(ObStyleAtt_PolyFillMode::kWinding), true);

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

TEST(ObStyleAtt_Fill, CopiesSamenessAndStoredForms)
{
    RegisterAttributeClasses();
    const OrvelGDI::CFillSolid blue(OrvelGDI::CRGBColour(0xFFD4AE));
    ObStyleAtt_BrushFill fill(&blue);
    EXPECT_EQ(fill.GetId(), 1u);
    ASSERT_NE(fill.GetFill(), nullptr);
    EXPECT_NE(fill.GetFill(), &blue);
    std::unique_ptr<ObStyleAtt> clone(fill.Clone());
    EXPECT_TRUE(clone->IsSameAs(&fill));
    EXPECT_NE(DynamicDowncast<ObStyleAtt_BrushFill>(clone.get()), nullptr);

    const OrvelGDI::CFillSolid other(OrvelGDI::CRGBColour(0xBF824D));
    ObStyleAtt_BrushFill different(&other), none, none2;
    EXPECT_FALSE(fill.IsSameAs(&different));
    EXPECT_FALSE(fill.IsSameAs(&none));
    EXPECT_TRUE(none.IsSameAs(&none2));
    // The same fill as a line fill is another attribute.
    ObStyleAtt_LineFill line(&blue);
    EXPECT_FALSE(fill.IsSameAs(&line));

    ObStyle style;
    style.SetAtt(std::make_unique<ObStyleAtt_BrushFill>(&blue), true);
    style.SetAtt(std::make_unique<ObStyleAtt_LineTransparency>(), true);
    ObStyle fromArchive;
    LoadRecord(fromArchive, StoreRecord(style));
    EXPECT_TRUE(fromArchive.IsSameAs(style));
    EXPECT_EQ(static_cast<ObStyleAtt_Fill*>(fromArchive.GetAtt(4))->GetFill(), nullptr);
    Bag bag;
    style.GetProperties(bag.node);
    ObStyle fromBag;
    ASSERT_TRUE(fromBag.SetProperties(bag.node));
    EXPECT_TRUE(fromBag.IsSameAs(style));

    // A fill that cannot be read keeps the one held.
    Bag broken;
    broken.node->AddProperty(L"fill")->WriteClass(L"NoSuchFill");
    ObStyleAtt_BrushFill kept(&blue);
    kept.SetProperties(broken.node);
    ASSERT_NE(kept.GetFill(), nullptr);
    EXPECT_TRUE(*kept.GetFill() == blue);
    kept.SetFill(std::make_unique<OrvelGDI::CFillNone>());
    EXPECT_TRUE(kept.GetFill()->IsNone());
}

TEST(ObStyleAtt, DuplicateKeepsTheClassOfAKindWithoutItsOwnClone)
{
    PlainKind kind;
    kind.SetId(78);
    std::unique_ptr<ObStyleAtt> copy(kind.Duplicate());
    EXPECT_NE(DynamicDowncast<PlainKind>(copy.get()), nullptr);
    EXPECT_EQ(copy->GetId(), 78u);
    EXPECT_TRUE(copy->IsSameAs(&kind));
    EXPECT_FALSE(copy->IsSameAs(nullptr));
}

TEST(ObStyleAtt_LineStyle, ComponentsAndMasks)
{
    const OrvelGDI::CLineStyleSolid solid(1000);
    ObStyleAtt_LineStyle att(&solid);
    EXPECT_EQ(att.GetId(), 50u);
    EXPECT_TRUE(att.GetComponents().empty());
    att.SetScalableSource(CRect(0, 0, 50000, 50000));
    att.SetScalableSource(CRect(0, 0, 60000, 50000)); // builds once
    std::vector<uint32_t> ids;
    for (const auto& c : att.GetComponents()) {
        ids.push_back(c->GetId());
        EXPECT_EQ(c->GetParent(), &att);
        EXPECT_TRUE(c->IsEnabled());
    }
    EXPECT_EQ(ids, (std::vector<uint32_t>{52, 56, 58, 54, 55, 53, 57, 60, 61, 63}));

    ObStyle style;
    for (uint32_t id : {52u, 55u, 63u, 59u})
        style.GetAttBools().Add(id);
    EXPECT_EQ(att.GetLineStyleMask(style), unsigned(0x1 | 0x8 | 0x800 | 0x20));
    att.SetFromLineStyleMask(style, 0x4 | 0x200 | 0x20);
    EXPECT_EQ(att.GetLineStyleMask(style), unsigned(0x4 | 0x200 | 0x20));
    EXPECT_TRUE(style.GetAttBools().Contains(59)); // not a mask component: left alone
    ObStyle none;
    EXPECT_EQ(att.GetLineStyleMask(none), 0u);

    const OrvelGDI::CLineStyleNone noLine;
    ObStyleAtt_LineStyle empty(&noLine);
    empty.BuildComponents();
    EXPECT_FALSE(empty.GetComponents().front()->IsEnabled());
}

TEST(ObStyleAtt_LineStyle, CopiesSamenessAndStoredForms)
{
    RegisterAttributeClasses();
    const OrvelGDI::CLineStyleSolid solid(1000);
    auto owned = std::make_unique<ObStyleAtt_LineStyle>(&solid);
    ObStyleAtt_LineStyle* att = owned.get();
    att->SetScalableSource(CRect(0, 0, 50000, 50000));
    std::unique_ptr<ObStyleAtt> clone(att->Clone());
    EXPECT_TRUE(clone->IsSameAs(att));
    auto* copy = static_cast<ObStyleAtt_LineStyle*>(clone.get());
    EXPECT_EQ(copy->GetComponents().size(), 10u);
    EXPECT_EQ(copy->GetComponents().front()->GetParent(), copy);
    copy->SetScalableSource(CRect(0, 0, 1, 1));
    EXPECT_FALSE(copy->IsSameAs(att));
    const OrvelGDI::CLineStyleSolid thick(3000);
    ObStyleAtt_LineStyle other(&thick);
    other.SetScalableSource(att->GetScalableSource());
    EXPECT_FALSE(other.IsSameAs(att));

    // A component with a parent is not the same as one without.
    ObStyleAtt_LineStyleComponent loose(52);
    EXPECT_FALSE(att->GetComponents().front()->IsSameAs(&loose));

    ObStyle style;
    style.SetAtt(std::move(owned), true);
    ObStyle fromArchive;
    LoadRecord(fromArchive, StoreRecord(style));
    EXPECT_TRUE(fromArchive.IsSameAs(style));
    auto* read = DynamicDowncast<ObStyleAtt_LineStyle>(fromArchive.GetAtt(50));
    ASSERT_NE(read, nullptr);
    ASSERT_EQ(read->GetComponents().size(), 10u);
    EXPECT_EQ(read->GetComponents()[3]->GetParent(), read);
    EXPECT_EQ(read->GetScalableSource(), CRect(0, 0, 50000, 50000));

    Bag bag;
    style.GetProperties(bag.node);
    ObStyle fromBag;
    ASSERT_TRUE(fromBag.SetProperties(bag.node));
    EXPECT_TRUE(fromBag.IsSameAs(style));
    auto* readBag = DynamicDowncast<ObStyleAtt_LineStyle>(fromBag.GetAtt(50));
    ASSERT_NE(readBag, nullptr);
    EXPECT_EQ(readBag->GetComponents().back()->GetParent(), readBag);
}

TEST(ObStyleAtt_Warp, MeshesCopyCompareAndStore)
{
    RegisterAttributeClasses();
    OrvelGDI::CWarpMesh mesh;
    ASSERT_TRUE(mesh.Create(2, 3, CRect(0, 0, 50000, 50000)));
    mesh.GetNet().GetNode(0, 0).Offset(O2DDblPoint{-0.2, -0.1});
    mesh.GetNet().InvalidateBBox();
    ObStyleAtt_Warp warp(&mesh);
    EXPECT_EQ(warp.GetId(), 6u);
    ASSERT_NE(warp.GetMesh(), nullptr);
    EXPECT_TRUE(*warp.GetMesh() == mesh);
    std::unique_ptr<ObStyleAtt> clone(warp.Clone());
    EXPECT_TRUE(clone->IsSameAs(&warp));
    ObStyleAtt_Warp none, none2;
    EXPECT_FALSE(warp.IsSameAs(&none));
    EXPECT_TRUE(none.IsSameAs(&none2));

    ObStyle style;
    style.SetAtt(std::make_unique<ObStyleAtt_Warp>(warp), true);
    ObStyle fromArchive;
    LoadRecord(fromArchive, StoreRecord(style));
    EXPECT_TRUE(fromArchive.IsSameAs(style));
    Bag bag;
    style.GetProperties(bag.node);
    ObStyle fromBag;
    ASSERT_TRUE(fromBag.SetProperties(bag.node));
    EXPECT_TRUE(fromBag.IsSameAs(style));

    // Without a mesh a mesh that warps nothing is stored.
    ObStyleAtt_Warp read;
    LoadRecord(read, StoreRecord(none));
    ASSERT_NE(read.GetMesh(), nullptr);
    EXPECT_TRUE(read.GetMesh()->IsEmpty());
}

// A component's parent is the attribute read before it; a damaged record that
// holds a whole new attribute there is refused, since nothing would own it.
TEST(ObStyleAtt_Component, ParentOnlyRefersToAnAttributeReadBefore)
{
    RegisterAttributeClasses();
    ObStyleAtt_BrushTransparency parent;
    for (const bool readBefore : {true, false}) {
        SCOPED_TRACE(readBefore ? "back-reference" : "new attribute");
        ObStyleAtt_LineStyleComponent stored(52, &parent);
        const std::string bytes = Store([&](CArchive& ar) {
            if (readBefore)
                ar.MapObject(&parent);
            stored.Serialize(ar);
        });
        ObStyleAtt_LineStyleComponent read;
        auto load = [&] {
            Load(bytes, [&](CArchive& ar) {
                if (readBefore)
                    ar.MapObject(&parent);
                read.Serialize(ar);
            });
        };
        if (readBefore) {
            load();
            EXPECT_EQ(read.GetParent(), &parent);
        } else {
            try {
                load();
                ADD_FAILURE() << "read a new attribute as the parent";
            } catch (const CArchiveException& e) {
                EXPECT_EQ(e.m_cause, CArchiveException::badIndex);
            }
            EXPECT_EQ(read.GetParent(), nullptr);
        }
    }
}
